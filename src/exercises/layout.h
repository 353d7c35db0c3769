#pragma once

#include "exercises/category.h"

#include <array>
#include <string_view>
#include <vector>

namespace borilkax {

// Geometry of one exercise window, in twips from the client area's top left corner.
struct Rect {
    int left, top, width, height;
};

// One control of the equation row, in the family's row order; its top is the row's top.
struct RowSlot {
    int left, width, height;
    int lead = 0; // blanks before the text of a given-formula label
};

enum class ButtonRole { Check, Answer, Clear, NextOrEnd, Previous };
inline constexpr int kButtonRoles = 5;

// A stop of the focus order: a button role or an answer box (zero-based).
struct FocusStop {
    bool isBox;
    int index; // box number, or ButtonRole as int
};
constexpr FocusStop boxStop(int oneBased) { return {true, oneBased - 1}; }
constexpr FocusStop buttonStop(ButtonRole r) { return {false, static_cast<int>(r)}; }

struct WindowLayout {
    int clientWidth, clientHeight;
    int rowTop;
    std::vector<RowSlot> row;
    std::array<Rect, kButtonRoles> buttons; // by ButtonRole; Previous unused in window 1
    double pointSize;         // row labels, boxes and every button but Previous
    double previousPointSize; // the Previous button
    bool fontOnWindow = false; // the font is set once on the window and inherited
    int italicSlot = -1;       // index into row of the one italic control, if any
    std::vector<FocusStop> focus; // the first stop has the focus on opening
};

// The ten layouts of a category, in chain order.
std::vector<WindowLayout> synthesisLayouts();
std::vector<WindowLayout> decompositionLayouts();
std::vector<WindowLayout> singleDisplacementLayouts();
std::vector<WindowLayout> doubleDisplacementLayouts();
std::vector<WindowLayout> neutralisationLayouts();

// Null for a number outside 1 to 10.
const WindowLayout *findLayout(Category c, int number);

} // namespace borilkax
