#pragma once

// What the thirty windows with product places share: the row of two products with the third place
// or only one product where a window has it, the buttons placed from the row origin, and the shapes
// of their focus orders. Each category file lists only what differs per window.
#include "../layout.h"

#include <cstddef>
#include <initializer_list>

namespace borilkax {

// The widths that differ between the rows; a text6 of 0 ends the row at Text4 (one product).
// The third product place is given by its absolute lefts; a label5 of 0 means there is none.
struct ProductRow {
    int label1 = 855, label2 = 1095, text4 = 1545, text6 = 1335;
    int label5 = 0, text7 = 0, text8 = 0, text8Width = 0;
};

// The orders in which the focus walks a product window; the first stop has the focus on opening.
// Text7 and Text8, where a window has them, follow Clear; window 1 has no Previous.
enum class ProductFocus {
    ClearFirst,         // Clear, Text1..Text6, Check, Answer, Next, Previous
    NextFirst,          // Next, Answer, Check, Text6..Text1, Clear, Previous
    AnswerFirst,        // Answer, Check, Text6..Text1, Clear, Text7, Text8, Next, Previous
    PreviousBeforeNext, // Answer, Check, Text6..Text1, Clear, Previous, Next
    EndFirst,           // End, Answer, Check, Text6..Text1, Clear, Text7, Text8, Previous
};

// One product window. The last two buttons stand one above the other, `lowerGap` apart:
// Next over Previous in windows 2 to 9, Previous over End in window 10, Next alone in window 1.
struct ProductWindow {
    int clientWidth = 0, clientHeight = 0;
    int x = 0, y = 0; // the row origin, the left and top of Text1
    ProductRow row{};
    int checkFromX = 960;
    int offset = 0;   // how far right of Clear the last two buttons stand
    int upperTop = 0; // top of the upper of the last two buttons, below y
    int lowerGap = 600;
    ProductFocus focus = ProductFocus::AnswerFirst;
};

inline constexpr int kBoxHeight = 405, kLabelHeight = 375, kThirdPlaceHeight = 375;

// Each control begins where the one before it ends, with the gaps of every product row.
inline std::vector<RowSlot> productRow(int x, const ProductRow &w)
{
    const int label1 = x + 360, plus1 = label1 + w.label1 - 15, text2 = plus1 + 240, label2 = text2 + 360,
              arrow = label2 + w.label2 - 15, text3 = arrow + 600, text4 = text3 + 480;
    std::vector<RowSlot> row = {
        {x, 255, kBoxHeight},             // Text1
        {label1, w.label1, kLabelHeight}, // Label1, first reactant
        {plus1, 255, kLabelHeight},       // Label4 "+"
        {text2, 255, kBoxHeight},         // Text2
        {label2, w.label2, kLabelHeight}, // Label2, second reactant
        {arrow, 495, kLabelHeight},       // Label41, the arrow
        {text3, 255, kBoxHeight},         // Text3
        {text4, w.text4, kBoxHeight},     // Text4
    };
    if (w.text6 == 0)
        return row;
    const int plus2 = text4 + w.text4 + 255, text5 = plus2 + 240;
    row.push_back({plus2, 255, kLabelHeight});         // Label3 "+"
    row.push_back({text5, 375, kBoxHeight});           // Text5
    row.push_back({text5 + 480, w.text6, kBoxHeight}); // Text6
    if (w.label5 != 0) {
        row.push_back({w.label5, 255, kLabelHeight});              // Label5 "+"
        row.push_back({w.text7, 255, kThirdPlaceHeight});          // Text7
        row.push_back({w.text8, w.text8Width, kThirdPlaceHeight}); // Text8
    }
    return row;
}

inline std::vector<FocusStop> productFocus(ProductFocus order, int boxes, bool hasPrevious)
{
    using B = ButtonRole;
    using Stops = std::vector<FocusStop>;
    const int rowBoxes = boxes < 6 ? boxes : 6; // Text7 and Text8 come after Clear
    Stops up, down, third;
    for (int i = 1; i <= rowBoxes; ++i) {
        up.push_back(box(i));
        down.insert(down.begin(), box(i));
    }
    for (int i = 7; i <= boxes; ++i)
        third.push_back(box(i));
    const auto b = [](B role) { return Stops{button(role)}; };
    const auto join = [](std::initializer_list<Stops> parts) {
        Stops all;
        for (const Stops &p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    switch (order) {
    case ProductFocus::ClearFirst:
        return join({b(B::Clear), up, b(B::Check), b(B::Answer), b(B::NextOrEnd),
                     hasPrevious ? b(B::Previous) : Stops{}});
    case ProductFocus::NextFirst:
        return join({b(B::NextOrEnd), b(B::Answer), b(B::Check), down, b(B::Clear), b(B::Previous)});
    case ProductFocus::AnswerFirst:
        return join({b(B::Answer), b(B::Check), down, b(B::Clear), third, b(B::NextOrEnd), b(B::Previous)});
    case ProductFocus::PreviousBeforeNext:
        return join({b(B::Answer), b(B::Check), down, b(B::Clear), b(B::Previous), b(B::NextOrEnd)});
    case ProductFocus::EndFirst:
        return join({b(B::NextOrEnd), b(B::Answer), b(B::Check), down, b(B::Clear), third, b(B::Previous)});
    }
    return {};
}

// The layout of window `number` (1..10) of its category, all in one font but the Previous button's.
inline WindowLayout productLayout(const ProductWindow &w, int number, double pointSize, double previousPointSize)
{
    const int check = w.x + w.checkFromX, clear = check + 1320, last = clear + w.offset;
    const Rect upper{last, w.y + w.upperTop, 2055, 495}, lower{last, w.y + w.upperTop + w.lowerGap, 2055, 495};
    const bool first = number == 1, tenth = number == 10;
    const int boxes = w.row.text6 == 0 ? 4 : w.row.label5 == 0 ? 6 : 8;
    return WindowLayout{
        .clientWidth = w.clientWidth,
        .clientHeight = w.clientHeight,
        .rowTop = w.y,
        .row = productRow(w.x, w.row),
        .buttons = {{
            {check, w.y + 1080, 1935, 495},         // Check
            {check + 3600, w.y + 1080, 1695, 495},  // Answer
            {clear, w.y + 2160, 2175, 495},         // Clear
            tenth ? lower : upper,                  // Next or End
            first ? Rect{} : tenth ? upper : lower, // Previous
        }},
        .pointSize = pointSize,
        .previousPointSize = previousPointSize,
        .focus = productFocus(w.focus, boxes, !first),
    };
}

// The ten layouts of a category, in chain order.
template <std::size_t N>
std::vector<WindowLayout> productLayouts(const ProductWindow (&windows)[N], double pointSize, double previousPointSize)
{
    std::vector<WindowLayout> layouts;
    for (std::size_t i = 0; i < N; ++i)
        layouts.push_back(productLayout(windows[i], static_cast<int>(i) + 1, pointSize, previousPointSize));
    return layouts;
}

} // namespace borilkax
