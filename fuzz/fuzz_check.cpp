// Fuzzes the answer check against a naive model written here from the rules of the check alone.
//
// Input: byte 0 picks the window (index into the catalogue, modulo its size); byte 1 picks the base
// filling of the boxes (0: all empty, k: the model's own arrangement k); the rest, split at '|',
// edits the boxes in order:
//   ""               keep the base text of that box
//   "\xFE"           the empty text
//   "\xFF" b rest    text b (modulo the box count) of the window's first arrangement, then rest
//   anything else    the bytes as they stand
// So the fuzzer starts from right answers and moves the window's own texts between boxes, which
// reaches every branch rather than only "nothing right".
#include "exercises/answer_check.h"
#include "exercises/catalogue.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace borilkax;
using Boxes = std::vector<std::string>;

[[noreturn]] void fail(const char *what, const Reaction &r)
{
    std::fprintf(stderr, "fuzz_check: %s in %s\n", what, windowName(r).c_str());
    std::abort();
}

// ---- The model -------------------------------------------------------------------------------

// Answer boxes per family, counted on the equation rows: four, or six with two products, eight with three.
std::size_t modelBoxCount(Family f)
{
    switch (f) {
    case Family::TwoProducts: return 6;
    case Family::ThreeProducts: return 8;
    case Family::Synthesis:
    case Family::Decomposition:
    case Family::DecompositionFormulaAtEnd:
    case Family::OneProduct: return 4;
    }
    std::abort();
}

// The one formula box of a one-formula window: Text4 in synthesis and neutralisation, Text2 in
// decomposition (also where it stands at the end of the row).
std::size_t modelFormulaBox(Family f)
{
    switch (f) {
    case Family::Synthesis:
    case Family::OneProduct: return 3;
    case Family::Decomposition:
    case Family::DecompositionFormulaAtEnd: return 1;
    case Family::TwoProducts:
    case Family::ThreeProducts: break;
    }
    std::abort();
}

struct Product {
    std::string coefficient, formula;
};

// Which product (0 = P, 1 = Q, 2 = R) goes into place 1, 2, 3, per arrangement number.
const std::vector<std::vector<int>> kTwo = {{0, 1}, {1, 0}};
const std::vector<std::vector<int>> kThree = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 1, 0}, {2, 0, 1}};

int productsOf(CheckShape s) { return s == CheckShape::TwoProducts ? 2 : s == CheckShape::ThreeProducts ? 3 : 0; }

// Products read off the first arrangement: place k is boxes 2 + 2k (coefficient) and 3 + 2k (formula).
std::vector<Product> products(const Reaction &r)
{
    std::vector<Product> ps;
    for (int k = 0; k < productsOf(r.shape); ++k)
        ps.push_back({std::string(r.answer.at(2 + 2 * k)), std::string(r.answer.at(3 + 2 * k))});
    return ps;
}

std::vector<Boxes> modelArrangements(const Reaction &r)
{
    const Boxes first(r.answer.begin(), r.answer.end());
    const int n = productsOf(r.shape);
    if (n == 0)
        return {first};
    const std::vector<Product> ps = products(r);
    std::vector<Boxes> all;
    for (const std::vector<int> &order : n == 2 ? kTwo : kThree) {
        Boxes a = {first[0], first[1]};
        for (int product : order) {
            a.push_back(ps[static_cast<std::size_t>(product)].coefficient);
            a.push_back(ps[static_cast<std::size_t>(product)].formula);
        }
        all.push_back(a);
    }
    return all;
}

Verdict model(const Reaction &r, const Boxes &boxes)
{
    switch (r.shape) {
    case CheckShape::OneFormula: {
        if (boxes == Boxes(r.answer.begin(), r.answer.end()))
            return {CheckBranch::AllRight, 1};
        const std::size_t f = modelFormulaBox(r.family);
        if (boxes[f] != r.answer[f])
            return {CheckBranch::WrongFormula};
        return {CheckBranch::WrongCoefficient};
    }
    case CheckShape::NoReaction: {
        // Only the zero answer is right; anything else gets the no-product texts.
        if (boxes == Boxes{"", "", "", "0", "", "0"})
            return {CheckBranch::AllRight, 1};
        return {CheckBranch::NoProduct};
    }
    case CheckShape::TwoProducts:
    case CheckShape::ThreeProducts: break;
    }

    const std::vector<Boxes> all = modelArrangements(r);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (boxes == all[i])
            return {CheckBranch::AllRight, static_cast<int>(i) + 1};

    const std::vector<Product> ps = products(r);
    int placesWithAProduct = 0;
    for (std::size_t place = 0; place < ps.size(); ++place)
        for (const Product &p : ps)
            if (boxes[3 + 2 * place] == p.formula) {
                ++placesWithAProduct;
                break;
            }
    if (placesWithAProduct == 0)
        return {CheckBranch::NoProduct};
    for (const Product &p : ps) {
        bool typed = false;
        for (std::size_t place = 0; place < ps.size(); ++place)
            typed = typed || boxes[3 + 2 * place] == p.formula;
        if (!typed)
            return {CheckBranch::WrongFormula};
    }
    return {CheckBranch::WrongCoefficient};
}

// What the model takes for granted about a record; a record that breaks it is a data fault.
void checkRecord(const Reaction &r)
{
    if (r.answer.size() != modelBoxCount(r.family))
        fail("first arrangement does not fill every box", r);
    if (r.shape == CheckShape::NoReaction && Boxes(r.answer.begin(), r.answer.end()) != Boxes{"", "", "", "0", "", "0"})
        fail("no-reaction window whose answer is not the zero answer", r);
    const std::vector<Product> ps = products(r);
    for (std::size_t i = 0; i < ps.size(); ++i) {
        if (ps[i].formula.empty())
            fail("empty product formula", r);
        for (std::size_t j = 0; j < i; ++j)
            if (ps[i].formula == ps[j].formula)
                fail("two products with one formula", r);
    }
}

// ---- The input -------------------------------------------------------------------------------

Boxes decode(const Reaction &r, const std::vector<Boxes> &all, const std::uint8_t *data, std::size_t size)
{
    const std::size_t n = r.answer.size();
    const std::size_t base = size > 1 ? data[1] % (all.size() + 1) : 0;
    Boxes boxes = base == 0 ? Boxes(n) : all[base - 1];
    std::size_t box = 0;
    for (std::size_t i = 2; i <= size && box < n; ++box) {
        std::size_t end = i;
        while (end < size && data[end] != '|')
            ++end;
        const std::string token(reinterpret_cast<const char *>(data) + i, end - i);
        i = end + 1;
        if (token.empty())
            continue;
        if (token == "\xFE")
            boxes[box].clear();
        else if (token[0] == '\xFF' && token.size() > 1)
            boxes[box] = std::string(r.answer[static_cast<unsigned char>(token[1]) % n]) + token.substr(2);
        else
            boxes[box] = token;
    }
    return boxes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto all = ReactionCatalogue::instance().all();
    if (all.empty() || size == 0)
        return 0;
    const Reaction &r = all[data[0] % all.size()];
    checkRecord(r);

    const std::vector<Boxes> arrangementsOfModel = modelArrangements(r);
    const std::vector<Arrangement> arrangementsOfCore = arrangements(r);
    if (arrangementsOfCore.size() != arrangementsOfModel.size())
        fail("arrangement count differs from the model", r);
    for (std::size_t i = 0; i < arrangementsOfCore.size(); ++i)
        if (Boxes(arrangementsOfCore[i].begin(), arrangementsOfCore[i].end()) != arrangementsOfModel[i])
            fail("an arrangement differs from the model", r);

    const Boxes boxes = decode(r, arrangementsOfModel, data, size);
    const Verdict got = checkAnswer(r, boxes);
    const Verdict want = model(r, boxes);
    if (!(got == want)) {
        std::fprintf(stderr, "fuzz_check: %s: checkAnswer says %s/%d, the model %s/%d for boxes:\n",
                     windowName(r).c_str(), branchName(got.branch), got.arrangement, branchName(want.branch), want.arrangement);
        for (const std::string &b : boxes)
            std::fprintf(stderr, "  \"%s\"\n", b.c_str());
        std::abort();
    }
    // Every press shows one to three message boxes.
    const Texts shown = messagesFor(r, got);
    if (shown.empty() || shown.size() > 3)
        fail("a verdict with no or too many texts", r);
    return 0;
}
