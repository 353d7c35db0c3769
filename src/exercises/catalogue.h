#pragma once

#include "exercises/reaction.h"

#include <span>

namespace borilkax {

// The fixed table of reactions, ten per category in chain order.
class ReactionCatalogue {
public:
    static const ReactionCatalogue &instance();

    // Null for a number outside 1 to 10.
    const Reaction *find(Category c, int number) const;
    std::span<const Reaction> all() const { return reactions_; }

private:
    ReactionCatalogue();
    std::vector<Reaction> reactions_;
};

// One list per category, each in its own file under catalogue/.
std::vector<Reaction> synthesisReactions();
std::vector<Reaction> decompositionReactions();
std::vector<Reaction> singleDisplacementReactions();
std::vector<Reaction> doubleDisplacementReactions();
std::vector<Reaction> neutralisationReactions();

} // namespace borilkax
