// Geometry, fonts and focus orders of the ten neutralisation windows; the ninth has one product only.
#include "exercises/layouts/product_layout.h"

namespace borilkax {

// Builds the layouts of ten windows from a table that holds only what differs between them, such
// as client size, row origin, label and box widths and focus order. productLayouts works out the
// place of each control from the row origin and returns one layout per entry, in table order.
std::vector<WindowLayout> neutralisationLayouts()
{
    using F = ProductFocus;
    // An entry's position is its window number: the first gets no Previous button, and the tenth
    // has its last two buttons the other way up. Fields left out take their defaults, so the ninth
    // must write text6 = 0, or 1335 would give it a second product. In the first, Text1 at 600
    // puts Label1 at 960 and the "+" at 960 + 1215 - 15 = 2160.
    static constexpr ProductWindow windows[] = {
        {.clientWidth = 9228, .clientHeight = 7104, .x = 600, .y = 1320,
         .row = {.label1 = 1215, .label2 = 495, .text4 = 1785, .text6 = 1575}, .offset = 240, .upperTop = 3600,
         .focus = F::ClearFirst},
        {.clientWidth = 9312, .clientHeight = 6540, .x = 840, .y = 960,
         .row = {.label1 = 1095, .label2 = 615, .text4 = 1785, .text6 = 1575}, .upperTop = 2880, .focus = F::NextFirst},
        {.clientWidth = 9168, .clientHeight = 6540, .x = 720, .y = 720,
         .row = {.label1 = 1215, .label2 = 615, .text4 = 1785, .text6 = 1575}, .upperTop = 2880},
        {.clientWidth = 9432, .clientHeight = 6468, .x = 840, .y = 1560,
         .row = {.label1 = 1215, .label2 = 615, .text4 = 1785, .text6 = 1575}, .upperTop = 2760},
        {.clientWidth = 9432, .clientHeight = 6444, .x = 720, .y = 1200,
         .row = {.label1 = 1095, .label2 = 735, .text4 = 1785, .text6 = 1575}, .upperTop = 2760,
         .focus = F::ClearFirst},
        {.clientWidth = 9936, .clientHeight = 6420, .x = 840, .y = 960,
         .row = {.label1 = 1095, .label2 = 1215, .text4 = 1545, .text6 = 1575}, .checkFromX = 1080, .upperTop = 3000,
         .focus = F::ClearFirst},
        {.clientWidth = 9396, .clientHeight = 6552, .x = 720, .y = 1080,
         .row = {.label1 = 1095, .label2 = 855, .text4 = 1785, .text6 = 1575}, .upperTop = 2880},
        {.clientWidth = 10020, .clientHeight = 6444, .x = 720, .y = 1080,
         .row = {.label1 = 975, .label2 = 1095, .text4 = 2025, .text6 = 1575}, .upperTop = 2880},
        {.clientWidth = 8772, .clientHeight = 6564, .x = 720, .y = 1080,
         .row = {.label1 = 855, .label2 = 1095, .text4 = 1785, .text6 = 0}, .upperTop = 2760},
        {.clientWidth = 9792, .clientHeight = 6504, .x = 840, .y = 1320,
         .row = {.label1 = 855, .label2 = 975, .text4 = 1665, .text6 = 1575}, .upperTop = 2880, .focus = F::EndFirst},
    };
    return productLayouts(windows, 13.8, 13.8);
}

} // namespace borilkax
