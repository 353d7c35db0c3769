/*
 * Turns a reaction's family, category and number into what a window needs: its name, its row of
 * controls, how many answer boxes it has and which of them take formulas. It also picks the praise
 * text and names the check branches. boxCount, formulaBoxes and familyRow describe the same
 * families separately, so a change to one family must be made in all three. The rows are built on
 * the first call to familyRow and shared from then on.
 */
#include "reaction.h"


namespace borilkax {

std::string windowName(Category c, int number)
{
    return "Form" + std::to_string(categoryDigit(c)) + (number < 10 ? "0" : "") + std::to_string(number);
}

// Families not named here get 4, so a new family with more boxes needs its own case.
int boxCount(Family f)
{
    switch (f) {
    case Family::TwoProducts: return 6;
    case Family::ThreeProducts: return 8;
    default: return 4;
    }
}

// The indexes are box numbers, not places on the screen: 1 means Text2 in both decomposition
// families, though one of them shows it last.
std::vector<int> formulaBoxes(Family f)
{
    switch (f) {
    case Family::Synthesis:
    case Family::OneProduct: return {3};
    case Family::Decomposition:
    case Family::DecompositionFormulaAtEnd: return {1};
    case Family::TwoProducts: return {3, 5};
    case Family::ThreeProducts: return {3, 5, 7};
    }
    return {};
}

// The returned reference stays valid while the program runs, because the rows are static.
const std::vector<RowControl> &familyRow(Family f)
{
    using K = RowControl::Kind;
    static const std::vector<RowControl> synthesis = {
        {"Text1", K::Box, 0, {}}, {"Label1", K::Given, 0, {}}, {"Label2", K::Sign, 0, "+"},
        {"Text2", K::Box, 1, {}}, {"Label3", K::Given, 1, {}}, {"Label4", K::Sign, 0, "-------->"},
        {"Text3", K::Box, 2, {}}, {"Text4", K::Box, 3, {}}};
    static const std::vector<RowControl> decomposition = {
        {"Text1", K::Box, 0, {}}, {"Text2", K::Box, 1, {}}, {"Label1", K::Sign, 0, "------->"},
        {"Text3", K::Box, 2, {}}, {"Label2", K::Given, 0, {}}, {"Label3", K::Sign, 0, "+"},
        {"Text4", K::Box, 3, {}}, {"Label4", K::Given, 1, {}}};
    // Text2 stands last here but keeps box number 1, so answers are still listed as Text1, Text2,
    // Text3, Text4.
    static const std::vector<RowControl> formulaAtEnd = {
        {"Text1", K::Box, 0, {}}, {"Label2", K::Given, 0, {}}, {"Label1", K::Sign, 0, "------->"},
        {"Text3", K::Box, 2, {}}, {"Label4", K::Given, 1, {}}, {"Label3", K::Sign, 0, "+"},
        {"Text4", K::Box, 3, {}}, {"Text2", K::Box, 1, {}}};
    static const std::vector<RowControl> oneProduct = {
        {"Text1", K::Box, 0, {}}, {"Label1", K::Given, 0, {}}, {"Label4", K::Sign, 0, "+"},
        {"Text2", K::Box, 1, {}}, {"Label2", K::Given, 1, {}}, {"Label41", K::Sign, 0, "--->"},
        {"Text3", K::Box, 2, {}}, {"Text4", K::Box, 3, {}}};
    // Copies the row above and extends it, so oneProduct must be defined first; an edit there
    // reaches both longer rows.
    static const std::vector<RowControl> twoProducts = [] {
        auto row = oneProduct;
        row.insert(row.end(), {{"Label3", K::Sign, 0, "+"}, {"Text5", K::Box, 4, {}}, {"Text6", K::Box, 5, {}}});
        return row;
    }();
    static const std::vector<RowControl> threeProducts = [] {
        auto row = twoProducts;
        row.insert(row.end(), {{"Label5", K::Sign, 0, "+"}, {"Text7", K::Box, 6, {}}, {"Text8", K::Box, 7, {}}});
        return row;
    }();
    switch (f) {
    case Family::Synthesis: return synthesis;
    case Family::Decomposition: return decomposition;
    case Family::DecompositionFormulaAtEnd: return formulaAtEnd;
    case Family::TwoProducts: return twoProducts;
    case Family::ThreeProducts: return threeProducts;
    case Family::OneProduct: return oneProduct;
    }
    return synthesis;
}

const char *branchName(CheckBranch b)
{
    switch (b) {
    case CheckBranch::AllRight: return "AllRight";
    case CheckBranch::NoProduct: return "NoProduct";
    case CheckBranch::WrongFormula: return "WrongFormula";
    case CheckBranch::WrongCoefficient: return "WrongCoefficient";
    }
    return "?";
}

// With several texts, arrangement 2 reads index 1. An arrangement of 0 or one past the last text
// makes at() throw std::out_of_range, as does an empty list.
std::string_view praiseFor(const Reaction &r, int arrangement)
{
    if (r.praise.size() == 1)
        return r.praise.front();
    return r.praise.at(static_cast<std::size_t>(arrangement - 1));
}

} // namespace borilkax
