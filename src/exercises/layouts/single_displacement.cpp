// Geometry, fonts and focus orders of the ten single-displacement windows: every one has the same row
// from its own origin.
#include "exercises/layouts/product_layout.h"

namespace borilkax {

// Builds the layouts of ten windows that share one equation row and differ in client size, row
// origin, button places and focus order. The shared productLayouts turns the table into layouts,
// and the one detail the table cannot express, an italic label, is set on the result afterwards.
std::vector<WindowLayout> singleDisplacementLayouts()
{
    using F = ProductFocus;
    // No entry gives a row, so the ProductRow defaults apply and changing them moves the controls
    // of all ten. From x = 840 the row ends at 7320 + 1335 = 8655, which just fits the narrowest
    // client width, 8700.
    static constexpr ProductWindow windows[] = {
        {.clientWidth = 9888, .clientHeight = 7104, .x = 840, .y = 1320, .offset = 240, .upperTop = 3600,
         .focus = F::ClearFirst},
        {.clientWidth = 9036, .clientHeight = 6540, .x = 720, .y = 960, .offset = 240, .upperTop = 3600,
         .focus = F::NextFirst},
        {.clientWidth = 9072, .clientHeight = 6540, .x = 720, .y = 1200, .offset = 120, .upperTop = 2760,
         .focus = F::AnswerFirst},
        {.clientWidth = 8700, .clientHeight = 6468, .x = 840, .y = 1200,
         .upperTop = 2880, .focus = F::PreviousBeforeNext},
        {.clientWidth = 8988, .clientHeight = 6444, .x = 720, .y = 1200,
         .upperTop = 2880, .focus = F::PreviousBeforeNext},
        {.clientWidth = 8916, .clientHeight = 6420, .x = 840, .y = 1200, .offset = 120, .upperTop = 2880,
         .focus = F::PreviousBeforeNext},
        {.clientWidth = 9132, .clientHeight = 6552, .x = 840, .y = 1320,
         .upperTop = 2880, .focus = F::PreviousBeforeNext},
        {.clientWidth = 9060, .clientHeight = 6444, .x = 840, .y = 1320,
         .upperTop = 2880, .focus = F::PreviousBeforeNext},
        {.clientWidth = 9216, .clientHeight = 6564, .x = 840, .y = 1320,
         .upperTop = 2880, .focus = F::PreviousBeforeNext},
        {.clientWidth = 9012, .clientHeight = 6504, .x = 840, .y = 1200,
         .offset = 120, .upperTop = 2760, .lowerGap = 720, .focus = F::EndFirst},
    };
    std::vector<WindowLayout> layouts = productLayouts(windows, 13.8, 13.8);
    // Both indexes count from zero: layouts[7] is window 8, and slot 4 follows Text1, Label1, the
    // "+" and Text2.
    layouts[7].italicSlot = 4; // Label2 of the eighth window, its second reactant Cl2
    return layouts;
}

} // namespace borilkax
