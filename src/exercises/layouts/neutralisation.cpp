#include "../layout.h"

namespace borilkax {

std::vector<WindowLayout> neutralisationLayouts()
{
    return {};
}

} // namespace borilkax
