/*
 * Judges the texts typed into a reaction's boxes and picks the messages to show for them. For two
 * or three products the stored answer is expanded into every order of the products, and the typed
 * boxes must equal one of these exactly. If none matches, the product formulas are looked for in
 * whatever product place they stand, which tells missing products, a partly right set and wrong
 * coefficients apart. The verdict then selects the texts, and a right answer's arrangement number
 * goes on to praiseFor.
 */
#include "answer_check.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace borilkax {

namespace {

// A product place: the coefficient box and the formula box at its right.
struct Place {
    int coefficient;
    int formula;
};
constexpr std::array<Place, 3> kPlaces = {{{2, 3}, {4, 5}, {6, 7}}};

// Which product of the first arrangement (P = 0, Q = 1, R = 2) stands in each place,
// one row per arrangement number.
constexpr std::array<std::array<int, 3>, 2> kTwoOrders = {{{0, 1, 0}, {1, 0, 0}}};
constexpr std::array<std::array<int, 3>, 6> kThreeOrders = {
    {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}}};

int productCount(CheckShape s)
{
    switch (s) {
    case CheckShape::TwoProducts: return 2;
    case CheckShape::ThreeProducts: return 3;
    default: return 0;
    }
}

// Copies the stored answer once per order and rewrites just the product places, so boxes 0 and 1
// keep their texts. Row {1, 0, 0} with two products puts boxes 4 and 5 of `first` into 2 and 3,
// and boxes 2 and 3 into 4 and 5.
std::vector<Arrangement> permuted(const Arrangement &first, std::span<const std::array<int, 3>> orders, int products)
{
    std::vector<Arrangement> all;
    all.reserve(orders.size());
    for (const auto &order : orders) {
        Arrangement a = first;
        // Stops at `products`, so the closing 0 of a two-product row is filler and is not read.
        for (int place = 0; place < products; ++place) {
            const Place &from = kPlaces[static_cast<std::size_t>(order[static_cast<std::size_t>(place)])];
            const Place &to = kPlaces[static_cast<std::size_t>(place)];
            // Reads from `first`, not from `a`: in a swap, `a` has already lost the pair that the
            // next place needs.
            a[static_cast<std::size_t>(to.coefficient)] = first[static_cast<std::size_t>(from.coefficient)];
            a[static_cast<std::size_t>(to.formula)] = first[static_cast<std::size_t>(from.formula)];
        }
        all.push_back(std::move(a));
    }
    return all;
}

bool equalBoxes(std::span<const std::string> boxes, const Arrangement &a)
{
    return boxes.size() == a.size() && std::equal(a.begin(), a.end(), boxes.begin());
}

const std::string &box(std::span<const std::string> boxes, int i) { return boxes[static_cast<std::size_t>(i)]; }

} // namespace

std::vector<Arrangement> arrangements(const Reaction &r)
{
    switch (r.shape) {
    case CheckShape::TwoProducts: return permuted(r.answer, kTwoOrders, 2);
    case CheckShape::ThreeProducts: return permuted(r.answer, kThreeOrders, 3);
    case CheckShape::OneFormula:
    case CheckShape::NoReaction: break;
    }
    return {r.answer};
}

Verdict checkAnswer(const Reaction &r, std::span<const std::string> boxes)
{
    // box() indexes without a bounds check, so the caller must pass one text per box.
    assert(boxes.size() == r.answer.size());

    if (r.shape == CheckShape::OneFormula) {
        if (equalBoxes(boxes, r.answer))
            return {CheckBranch::AllRight, 1};
        const int f = formulaBoxes(r.family).front();
        if (box(boxes, f) != r.answer[static_cast<std::size_t>(f)])
            return {CheckBranch::WrongFormula};
        return {CheckBranch::WrongCoefficient};
    }

    if (r.shape == CheckShape::NoReaction) {
        // Only the zero answer is right; every other answer gets the no-product texts,
        // so that no press of Check goes unanswered.
        if (equalBoxes(boxes, r.answer))
            return {CheckBranch::AllRight, 1};
        return {CheckBranch::NoProduct};
    }

    const std::vector<Arrangement> all = arrangements(r);
    // Index 0 is the stored order, so a match on Q P, at index 1, gives arrangement 2.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (equalBoxes(boxes, all[i]))
            return {CheckBranch::AllRight, static_cast<int>(i) + 1};

    const int n = productCount(r.shape);
    bool anyProductTyped = false;
    bool everyProductTyped = true;
    for (int p = 0; p < n; ++p) {
        const std::string_view product = r.answer[static_cast<std::size_t>(kPlaces[static_cast<std::size_t>(p)].formula)];
        bool found = false;
        // The place does not count here. With P typed in both places of a P, Q answer, P is found
        // and Q is not, which ends as WrongFormula.
        for (int q = 0; q < n; ++q)
            found = found || box(boxes, kPlaces[static_cast<std::size_t>(q)].formula) == product;
        anyProductTyped = anyProductTyped || found;
        everyProductTyped = everyProductTyped && found;
    }
    if (!anyProductTyped)
        return {CheckBranch::NoProduct};
    if (!everyProductTyped)
        return {CheckBranch::WrongFormula};
    return {CheckBranch::WrongCoefficient};
}

Texts messagesFor(const Reaction &r, const Verdict &v)
{
    switch (v.branch) {
    case CheckBranch::AllRight: return {praiseFor(r, v.arrangement)};
    case CheckBranch::NoProduct: return r.noProduct;
    case CheckBranch::WrongFormula: return r.wrongFormula;
    case CheckBranch::WrongCoefficient: return r.wrongCoefficient;
    }
    return {};
}

} // namespace borilkax
