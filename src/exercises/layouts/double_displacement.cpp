// Geometry, fonts and focus orders of the ten double-displacement windows, three of them with a third
// product place.
#include "exercises/layouts/product_layout.h"

namespace borilkax {

std::vector<WindowLayout> doubleDisplacementLayouts()
{
    using F = ProductFocus;
    static constexpr ProductWindow windows[] = {
        {.clientWidth = 8508, .clientHeight = 7104, .x = 240, .y = 720, .row = {.label1 = 1335, .label2 = 615},
         .offset = 240, .upperTop = 3600, .focus = F::ClearFirst},
        {.clientWidth = 8952, .clientHeight = 6540, .x = 720, .y = 1680, .offset = 120, .upperTop = 2880,
         .focus = F::NextFirst},
        {.clientWidth = 9240, .clientHeight = 6540, .x = 840, .y = 1800, .offset = 120, .upperTop = 2760},
        {.clientWidth = 9300, .clientHeight = 6468, .x = 840, .y = 1560, .row = {.label1 = 1095, .label2 = 855},
         .upperTop = 2760},
        {.clientWidth = 10500, .clientHeight = 6456, .x = 720, .y = 1440,
         .row = {.label1 = 975, .label2 = 975, .text6 = 1095, .label5 = 8400, .text7 = 8640, .text8 = 9000,
                 .text8Width = 855},
         .offset = 120, .upperTop = 2880},
        {.clientWidth = 11172, .clientHeight = 6408, .x = 720, .y = 1440,
         .row = {.label5 = 8640, .text7 = 9000, .text8 = 9360, .text8Width = 975}, .offset = 120, .upperTop = 2760},
        {.clientWidth = 9108, .clientHeight = 6552, .x = 720, .y = 1080, .upperTop = 2880},
        {.clientWidth = 9204, .clientHeight = 6456, .x = 720, .y = 1080, .upperTop = 2760},
        {.clientWidth = 9204, .clientHeight = 6564, .x = 720, .y = 1080, .upperTop = 2880},
        {.clientWidth = 10956, .clientHeight = 6504, .x = 840, .y = 1320,
         .row = {.label1 = 1095, .label2 = 855, .text4 = 1425, .label5 = 8520, .text7 = 8760, .text8 = 9120,
                 .text8Width = 1215},
         .upperTop = 2760, .focus = F::EndFirst},
    };
    // The first window is all in 13.8 pt; the others show their rows and buttons in 12 pt, Previous in 13.8.
    std::vector<WindowLayout> layouts = productLayouts(windows, 12, 13.8);
    layouts[0].pointSize = 13.8;
    layouts[5].fontOnWindow = true; // the sixth window sets its 12-pt font once, on the window
    return layouts;
}

} // namespace borilkax
