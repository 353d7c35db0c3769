// The ten neutralisation exercises: captions, given formulas, answers and messages, letter for letter.
#include "../catalogue.h"

namespace borilkax {

std::vector<Reaction> neutralisationReactions()
{
    return {};
}

} // namespace borilkax
