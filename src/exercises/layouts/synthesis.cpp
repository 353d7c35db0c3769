// Geometry, fonts and focus orders of the ten synthesis windows.
#include "exercises/layouts/classic_buttons.h"

namespace borilkax {

std::vector<WindowLayout> synthesisLayouts()
{
    using B = ButtonRole;
    std::vector<WindowLayout> layouts;
    for (int n = 1; n <= 10; ++n) {
        const int shift = n == 1 ? -120 : 0; // the first window's row begins at 840, the others at 960
        const int formulaWidth = (n == 3 || n == 4 || n == 5 || n == 8) ? 1572 : 1335;
        const int lead1 = n == 6 ? 1 : 2;
        const int lead3 = n == 4 ? 1 : 2;
        WindowLayout w{
            .clientWidth = kClassicClientAreas[static_cast<std::size_t>(n - 1)][0],
            .clientHeight = kClassicClientAreas[static_cast<std::size_t>(n - 1)][1],
            .rowTop = 720,
            .row = {
                {960 + shift, 255, 495},           // Text1
                {1200 + shift, 972, 492, lead1},   // Label1, first reactant
                {2160 + shift, 252, 492},          // Label2 "+"
                {2400 + shift, 255, 495},          // Text2
                {2640 + shift, 852, 492, lead3},   // Label3, second reactant
                {3480 + shift, 1092, 492},         // Label4, the arrow
                {4560 + shift, 255, 495},          // Text3
                {4800 + shift, formulaWidth, 495}, // Text4, the product
            },
            .buttons = classicButtons(),
            .pointSize = 13.8,
            .previousPointSize = 12,
            .focus = {},
        };
        if (n == 1)
            w.focus = {buttonStop(B::NextOrEnd), buttonStop(B::Clear), buttonStop(B::Answer), buttonStop(B::Check),
                       boxStop(4), boxStop(3), boxStop(2), boxStop(1)};
        else
            w.focus = {boxStop(1), boxStop(2), boxStop(3), boxStop(4), buttonStop(B::Check),
                       buttonStop(B::Answer), buttonStop(B::Clear), buttonStop(B::NextOrEnd), buttonStop(B::Previous)};
        layouts.push_back(std::move(w));
    }
    return layouts;
}

} // namespace borilkax
