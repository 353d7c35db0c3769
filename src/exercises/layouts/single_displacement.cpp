#include "../layout.h"

namespace borilkax {

std::vector<WindowLayout> singleDisplacementLayouts()
{
    return {};
}

} // namespace borilkax
