#pragma once

// What the thirty windows with product places share: the row of two products with the third place
// or only one product where a window has it, the buttons placed from the row origin, and the shapes
// of their focus orders. Each category file lists only what differs per window.
#include "exercises/layout.h"

#include <span>
#include <vector>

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

// The ten layouts of a category, in chain order, all in one font but the Previous button's.
std::vector<WindowLayout> productLayouts(std::span<const ProductWindow> windows, double pointSize,
                                         double previousPointSize);

} // namespace borilkax
