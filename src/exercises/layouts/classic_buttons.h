#pragma once

#include "exercises/layout.h"

namespace borilkax {

// The buttons of the synthesis and decomposition windows, `down` twips below their usual place.
inline std::array<Rect, kButtonRoles> classicButtons(int down = 0)
{
    return {{
        {1200, 1680 + down, 1815, 495}, // Check
        {3480, 1680 + down, 1815, 495}, // Answer
        {2280, 2640 + down, 1815, 495}, // Clear
        {2280, 3600 + down, 1815, 495}, // Next or End
        {2280, 4200 + down, 1812, 492}, // Previous
    }};
}

// The client areas that a synthesis window and the decomposition window of the same number share.
inline constexpr std::array<std::array<int, 2>, 10> kClassicClientAreas = {{
    {7956, 6648}, {7992, 6540}, {7980, 6552}, {7980, 6504}, {8076, 6552},
    {8028, 6552}, {8016, 6564}, {7932, 6552}, {7908, 6444}, {7980, 6492},
}};

} // namespace borilkax
