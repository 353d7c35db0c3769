#include "exercises/layouts/product_layout.h"

#include <initializer_list>

namespace borilkax {

namespace {

constexpr int kBoxHeight = 405, kLabelHeight = 375, kThirdPlaceHeight = 375;
constexpr int kCoefficientWidth = 255, kPlusWidth = 255, kArrowWidth = 495;
constexpr int kText5Width = 375; // the second product's coefficient box is wider than the others

// The distances along every product row, each from the left of one control to the left of the next
// unless it says otherwise.
constexpr int kCoefficientToFormula = 360;    // a reactant's coefficient box to its formula label
constexpr int kLabelOverlap = 15;             // a formula label's right edge over the control after it
constexpr int kPlusToCoefficient = 240;       // a "+" to the coefficient box after it
constexpr int kArrowToCoefficient = 600;      // the arrow to Text3
constexpr int kCoefficientToFormulaBox = 480; // within a product place, its coefficient box to its formula box
constexpr int kFormulaBoxToPlus = 255;        // from Text4's right edge to the "+" after it

// Each control begins where the one before it ends, with the gaps of every product row.
std::vector<RowSlot> productRow(int x, const ProductRow &w)
{
    const int label1 = x + kCoefficientToFormula, plus1 = label1 + w.label1 - kLabelOverlap,
              text2 = plus1 + kPlusToCoefficient, label2 = text2 + kCoefficientToFormula,
              arrow = label2 + w.label2 - kLabelOverlap, text3 = arrow + kArrowToCoefficient,
              text4 = text3 + kCoefficientToFormulaBox;
    std::vector<RowSlot> row = {
        {x, kCoefficientWidth, kBoxHeight},     // Text1
        {label1, w.label1, kLabelHeight},       // Label1, first reactant
        {plus1, kPlusWidth, kLabelHeight},      // Label4 "+"
        {text2, kCoefficientWidth, kBoxHeight}, // Text2
        {label2, w.label2, kLabelHeight},       // Label2, second reactant
        {arrow, kArrowWidth, kLabelHeight},     // Label41, the arrow
        {text3, kCoefficientWidth, kBoxHeight}, // Text3
        {text4, w.text4, kBoxHeight},           // Text4
    };
    if (w.text6 == 0)
        return row;
    const int plus2 = text4 + w.text4 + kFormulaBoxToPlus, text5 = plus2 + kPlusToCoefficient;
    row.push_back({plus2, kPlusWidth, kLabelHeight});                       // Label3 "+"
    row.push_back({text5, kText5Width, kBoxHeight});                        // Text5
    row.push_back({text5 + kCoefficientToFormulaBox, w.text6, kBoxHeight}); // Text6
    if (w.label5 != 0) {
        row.push_back({w.label5, kPlusWidth, kLabelHeight});            // Label5 "+"
        row.push_back({w.text7, kCoefficientWidth, kThirdPlaceHeight}); // Text7
        row.push_back({w.text8, w.text8Width, kThirdPlaceHeight});      // Text8
    }
    return row;
}

std::vector<FocusStop> productFocus(ProductFocus order, int boxes, bool hasPrevious)
{
    using B = ButtonRole;
    using Stops = std::vector<FocusStop>;
    const int rowBoxes = boxes < 6 ? boxes : 6; // Text7 and Text8 come after Clear
    Stops up, down, third;
    for (int i = 1; i <= rowBoxes; ++i) {
        up.push_back(boxStop(i));
        down.insert(down.begin(), boxStop(i));
    }
    for (int i = 7; i <= boxes; ++i)
        third.push_back(boxStop(i));
    const auto b = [](B role) { return Stops{buttonStop(role)}; };
    const auto join = [](std::initializer_list<Stops> parts) {
        Stops all;
        for (const Stops &p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    switch (order) {
    case ProductFocus::ClearFirst:
        return join(
            {b(B::Clear), up, b(B::Check), b(B::Answer), b(B::NextOrEnd), hasPrevious ? b(B::Previous) : Stops{}});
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

WindowLayout productLayout(const ProductWindow &w, int number, double pointSize, double previousPointSize)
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
            {check, w.y + 1080, 1935, 495},        // Check
            {check + 3600, w.y + 1080, 1695, 495}, // Answer
            {clear, w.y + 2160, 2175, 495},        // Clear
            tenth ? lower : upper,                 // Next or End
            first   ? Rect{}
            : tenth ? upper
                    : lower, // Previous
        }},
        .pointSize = pointSize,
        .previousPointSize = previousPointSize,
        .focus = productFocus(w.focus, boxes, !first),
    };
}

} // namespace

std::vector<WindowLayout> productLayouts(std::span<const ProductWindow> windows, double pointSize,
                                         double previousPointSize)
{
    std::vector<WindowLayout> layouts;
    for (std::size_t i = 0; i < windows.size(); ++i)
        layouts.push_back(productLayout(windows[i], static_cast<int>(i) + 1, pointSize, previousPointSize));
    return layouts;
}

} // namespace borilkax
