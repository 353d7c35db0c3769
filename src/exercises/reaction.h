#pragma once

#include "exercises/category.h"

#include <string>
#include <string_view>
#include <vector>

namespace borilkax {

// The controls of a window's equation row follow one of six families.
enum class Family {
    Synthesis,                 // Text1 Label1 Label2"+" Text2 Label3 Label4"-------->" Text3 Text4
    Decomposition,             // Text1 Text2 Label1"------->" Text3 Label2 Label3"+" Text4 Label4
    DecompositionFormulaAtEnd, // Text1 Label2 Label1"------->" Text3 Label4 Label3"+" Text4 Text2
    TwoProducts,               // Text1 Label1 Label4"+" Text2 Label2 Label41"--->" Text3 Text4 Label3"+" Text5 Text6
    ThreeProducts,             // the row of two products, then Label5"+" Text7 Text8
    OneProduct,                // Text1 Label1 Label4"+" Text2 Label2 Label41"--->" Text3 Text4
};

enum class CheckShape { OneFormula, TwoProducts, ThreeProducts, NoReaction };

enum class CheckBranch { AllRight, NoProduct, WrongFormula, WrongCoefficient };

// The branch's name as written here ("AllRight", ...), for reports.
const char *branchName(CheckBranch b);

using Texts = std::vector<std::string_view>;

// One accepted filling of every answer box, in box order (Text1, Text2, ...).
using Arrangement = std::vector<std::string_view>;

// One exercise: everything that differs between the fifty windows apart from geometry.
struct Reaction {
    Category category;
    int number; // 1..10, the place in the chain of its category
    std::string_view caption;
    Family family;
    CheckShape shape;
    Texts given;        // the formulas of the GivenFormula labels, left to right along the row
    Arrangement answer; // the first arrangement: what Answer writes
    Texts praise{};     // one per arrangement; a single text serves every arrangement
    Texts noProduct{};
    Texts wrongFormula{};
    Texts wrongCoefficient{};
};

// Window name, "Form" + category digit + two-digit number.
std::string windowName(Category c, int number);
inline std::string windowName(const Reaction &r) { return windowName(r.category, r.number); }

// How many answer boxes (Text1..TextN) a family has.
int boxCount(Family f);

// Zero-based indexes of the formula boxes, in box order.
std::vector<int> formulaBoxes(Family f);

// One control of the equation row, as the family places it.
struct RowControl {
    enum class Kind { Box, Given, Sign };
    std::string_view name; // objectName: Text1, Label4, ...
    Kind kind;
    int index;             // Box: zero-based box number; Given: index into Reaction::given; Sign: unused
    std::string_view sign; // Sign: the text it shows ("+" or the arrow)
};

// The row of a family, left to right.
const std::vector<RowControl> &familyRow(Family f);

// The praise text for arrangement `arrangement` (1-based).
std::string_view praiseFor(const Reaction &r, int arrangement);

} // namespace borilkax
