#include "../layout.h"

namespace borilkax {

std::vector<WindowLayout> decompositionLayouts()
{
    return {};
}

} // namespace borilkax
