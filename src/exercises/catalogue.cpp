/*
 * Joins the five category lists into one table, built on the first call of instance() and
 * unchanged afterwards, so the pointers that find() returns stay valid while the program runs.
 */
#include "catalogue.h"

namespace borilkax {

ReactionCatalogue::ReactionCatalogue()
{
    for (auto part : {synthesisReactions, decompositionReactions, singleDisplacementReactions,
                      doubleDisplacementReactions, neutralisationReactions}) {
        auto list = part();
        reactions_.insert(reactions_.end(), list.begin(), list.end());
    }
}

const ReactionCatalogue &ReactionCatalogue::instance()
{
    static const ReactionCatalogue catalogue;
    return catalogue;
}

const Reaction *ReactionCatalogue::find(Category c, int number) const
{
    for (const Reaction &r : reactions_)
        if (r.category == c && r.number == number)
            return &r;
    return nullptr;
}

} // namespace borilkax
