#include "../layout.h"

namespace borilkax {

std::vector<WindowLayout> doubleDisplacementLayouts()
{
    return {};
}

} // namespace borilkax
