// The ten double-displacement exercises: captions, given formulas, answers and messages, letter for letter.
#include "../catalogue.h"

namespace borilkax {

std::vector<Reaction> doubleDisplacementReactions()
{
    return {};
}

} // namespace borilkax
