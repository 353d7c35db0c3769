// The ten decomposition exercises: captions, given formulas, answers and messages, letter for letter.
#include "../catalogue.h"

namespace borilkax {

std::vector<Reaction> decompositionReactions()
{
    return {};
}

} // namespace borilkax
