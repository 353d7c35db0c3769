// Geometry, fonts and focus orders of the ten decomposition windows.
#include "exercises/layouts/classic_buttons.h"

namespace borilkax {

namespace {

constexpr int kBoxHeight = 375;   // every box and given-formula label
constexpr int kArrowHeight = 372; // the arrow label

// Text1 Text2 Label1 Text3 Label2 Label3 Text4 Label4, as in the second window.
std::vector<RowSlot> formulaFirstRow(int arrowWidth, int lead4)
{
    return {
        {960, 255, kBoxHeight},                // Text1
        {1320, 1335, kBoxHeight},              // Text2, the reactant
        {2640, arrowWidth, kArrowHeight},      // Label1, the arrow
        {3600, 255, kBoxHeight},               // Text3
        {3960, 735, kBoxHeight},               // Label2, first product
        {4800, 255, kBoxHeight},               // Label3 "+"
        {5160, 255, kBoxHeight},               // Text4
        {5520, 1095, kBoxHeight, lead4},       // Label4, second product
    };
}

// Text1 Label2 Label1 Text3 Label4 Label3 Text4 Text2: the formula box at the right end.
std::vector<RowSlot> formulaAtEndRow(int reactantWidth, int arrowLeft, int arrowWidth)
{
    return {
        {960, 255, kBoxHeight},                // Text1
        {1320, reactantWidth, kBoxHeight},     // Label2, the reactant
        {arrowLeft, arrowWidth, kArrowHeight}, // Label1, the arrow
        {3600, 255, kBoxHeight},               // Text3
        {3960, 735, kBoxHeight},               // Label4, first product
        {4800, 255, kBoxHeight},               // Label3 "+"
        {5160, 255, kBoxHeight},               // Text4
        {5520, 855, kBoxHeight},               // Text2, second product
    };
}

std::vector<RowSlot> rowOf(int n)
{
    // The arrow's width in the windows that share the second window's lefts (0: not such a window).
    constexpr std::array<int, 10> arrowWidth = {0, 852, 852, 852, 972, 972, 972, 0, 0, 852};
    if (n == 1) // the same order, shifted right from the arrow on; every label 372 high
        return {
            {960, 255, kBoxHeight},  {1320, 1335, kBoxHeight},  {2760, 972, kArrowHeight},
            {3840, 255, kBoxHeight}, {4200, 732, kArrowHeight}, {5040, 252, kArrowHeight},
            {5400, 255, kBoxHeight}, {5760, 1092, kArrowHeight},
        };
    if (n == 8)
        return formulaAtEndRow(735, 2520, 1092);
    if (n == 9)
        return formulaAtEndRow(1095, 2640, 972);
    return formulaFirstRow(arrowWidth[static_cast<std::size_t>(n - 1)], n == 2 ? 1 : 0);
}

} // namespace

std::vector<WindowLayout> decompositionLayouts()
{
    using B = ButtonRole;
    std::vector<WindowLayout> layouts;
    for (int n = 1; n <= 10; ++n) {
        const int down = n == 10 ? 240 : 0; // the last window stands lower, row and buttons alike
        WindowLayout w{
            .clientWidth = kClassicClientAreas[static_cast<std::size_t>(n - 1)][0],
            .clientHeight = kClassicClientAreas[static_cast<std::size_t>(n - 1)][1],
            .rowTop = 720 + down,
            .row = rowOf(n),
            .buttons = classicButtons(down),
            .pointSize = 13.8,
            .previousPointSize = 12,
            .focus = {},
        };
        if (n == 1) {
            w.focus = {buttonStop(B::NextOrEnd), buttonStop(B::Clear), buttonStop(B::Answer), buttonStop(B::Check),
                       boxStop(1), boxStop(2), boxStop(3), boxStop(4)};
        } else {
            w.focus = {buttonStop(B::Check), buttonStop(B::Answer), buttonStop(B::Clear), buttonStop(B::NextOrEnd)};
            const bool backwards = n == 9; // from the right end of the row to its left end
            for (int i = 1; i <= 4; ++i)
                w.focus.push_back(boxStop(backwards ? 5 - i : i));
            w.focus.push_back(buttonStop(B::Previous));
        }
        layouts.push_back(std::move(w));
    }
    return layouts;
}

} // namespace borilkax
