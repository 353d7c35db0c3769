/*
 * Builds the layouts of all categories on the first call and keeps them, so returned pointers stay
 * valid; the lists must follow the order of the Category values.
 */
#include "layout.h"

namespace borilkax {

const WindowLayout *findLayout(Category c, int number)
{
    static const std::array<std::vector<WindowLayout>, kCategoryCount> all = {
        synthesisLayouts(), decompositionLayouts(), singleDisplacementLayouts(), doubleDisplacementLayouts(),
        neutralisationLayouts()};
    const auto &list = all[static_cast<std::size_t>(c)];
    if (number < 1 || number > static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<std::size_t>(number - 1)];
}

} // namespace borilkax
