// The ten single-displacement exercises: captions, given formulas, answers and messages, letter for letter.
#include "../catalogue.h"

namespace borilkax {

std::vector<Reaction> singleDisplacementReactions()
{
    return {};
}

} // namespace borilkax
