// The decision of the Check button, as tables of boxes and verdicts.
#include "exercises/answer_check.h"
#include "exercises/catalogue.h"

#include <QTest>

using namespace borilkax;

// QTest keeps the values of its data columns as variants, so both enums have to be known to Qt's
// type system before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(borilkax::Category)
Q_DECLARE_METATYPE(borilkax::CheckBranch)

namespace {

// Converts to UTF-8, the form in which checkAnswer() gets its boxes. A Greek capital that looks
// like a Latin one becomes different bytes here, which the look-alike row depends on.
std::vector<std::string> toBoxes(const QStringList &texts)
{
    std::vector<std::string> boxes;
    for (const QString &t : texts)
        boxes.push_back(t.toStdString());
    return boxes;
}

} // namespace

// QTest runs decision() once for each row that decision_data() adds, so a new case needs a new row
// and no new code.
class AnswerCheckTest : public QObject {
    Q_OBJECT
private slots:
    void decision_data();
    void decision();
};

// The boxes are listed in the order Text1, Text2 and so on, coefficients and formulas mixed. An
// empty coefficient box stands for 1. The arrangement is the number of the product order that was
// recognised, starting at 1, and is 0 with every verdict other than AllRight.
void AnswerCheckTest::decision_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<CheckBranch>("branch");
    QTest::addColumn<int>("arrangement");

    using B = CheckBranch;
    const auto row = [](const char *name, Category c, int n, QStringList boxes, CheckBranch b, int arrangement) {
        QTest::newRow(name) << c << n << boxes << b << arrangement;
    };
    const auto S = Category::Synthesis;
    // One formula.
    row("101 right", S, 1, {"3", "", "2", "NH3"}, B::AllRight, 1);
    // Formulas are compared character by character: a change of case, a blank at either end or a
    // look-alike letter makes the formula wrong.
    row("101 formula in small letters", S, 1, {"3", "", "2", "nh3"}, B::WrongFormula, 0);
    row("101 trailing blank on formula", S, 1, {"3", "", "2", "NH3 "}, B::WrongFormula, 0);
    row("101 leading blank on formula", S, 1, {"3", "", "2", " NH3"}, B::WrongFormula, 0);
    row("101 Greek look-alike capitals", S, 1, {"3", "", "2", "ΝΗ3"}, B::WrongFormula, 0);
    // A coefficient of 1 is answered by leaving the box empty; writing "1", or a blank, counts as
    // a wrong coefficient.
    row("101 one written as 1", S, 1, {"3", "1", "2", "NH3"}, B::WrongCoefficient, 0);
    row("101 blank for an empty box", S, 1, {"3", " ", "2", "NH3"}, B::WrongCoefficient, 0);
    row("101 all empty", S, 1, {"", "", "", ""}, B::WrongFormula, 0);
    // Both the formula and a coefficient are wrong here. The formula is judged first, so the
    // verdict names it alone.
    row("101 formula wins over coefficients", S, 1, {"4", "", "2", "NH4"}, B::WrongFormula, 0);
    row("102 digit with a blank", S, 2, {"2 ", "", "2", "H2O"}, B::WrongCoefficient, 0);
    row("102 leading zero", S, 2, {"02", "", "2", "H2O"}, B::WrongCoefficient, 0);
    // 4 Al + 6 Br2 gives 4 AlBr3 and balances, but 2, 3, 2 is the smallest set and the one
    // accepted.
    row("103 balanced, not smallest", S, 3, {"4", "6", "4", "AlBr3"}, B::WrongCoefficient, 0);
    row("104 reactant coefficients swapped", S, 4, {"4", "3", "2", "Al2O3"}, B::WrongCoefficient, 0);
    row("105 product's 2 forgotten", S, 5, {"", "", "", "HCl"}, B::WrongCoefficient, 0);
    row("106 coefficients, no formula", S, 6, {"3", "3", "3", ""}, B::WrongFormula, 0);
    row("107 all ones, formula alone", S, 7, {"", "", "", "H2S"}, B::AllRight, 1);
    row("110 digit zero for letter O", S, 10, {"2", "", "2", "Ba0"}, B::WrongFormula, 0);

    // Two products whose coefficients are equal (301: P "CaCl2", Q "H2") or differ (302: "2" AlBr3, "3" H2).
    const auto A = Category::SingleDisplacement;
    row("301 first", A, 1, {"", "2", "", "CaCl2", "", "H2"}, B::AllRight, 1);
    // With equal coefficients, swapping the formulas gives a complete right answer in the second
    // order, hence arrangement 2.
    row("301 formulas swapped", A, 1, {"", "2", "", "H2", "", "CaCl2"}, B::AllRight, 2);
    // One right product among the boxes is enough to leave NoProduct and reach WrongFormula.
    // NoProduct, in the rows below, needs both product boxes to miss.
    row("301 one product left out", A, 1, {"", "2", "", "CaCl2", "", ""}, B::WrongFormula, 0);
    row("301 one product twice", A, 1, {"", "2", "", "H2", "", "H2"}, B::WrongFormula, 0);
    row("301 trailing blank on a product", A, 1, {"", "2", "", "CaCl2", "", "H2 "}, B::WrongFormula, 0);
    row("301 reactants as products", A, 1, {"", "2", "", "Ca", "", "HCl"}, B::NoProduct, 0);
    row("301 all empty", A, 1, {"", "", "", "", "", ""}, B::NoProduct, 0);
    row("301 reactant coefficient missing", A, 1, {"", "", "", "CaCl2", "", "H2"}, B::WrongCoefficient, 0);
    // Each coefficient belongs to its formula and moves with it: 3 H2 and 2 AlBr3 is right in
    // either order, while the next row moves the formulas and leaves 2 and 3 in place.
    row("302 second", A, 2, {"2", "6", "3", "H2", "2", "AlBr3"}, B::AllRight, 2);
    row("302 swapped, coefficients left", A, 2, {"2", "6", "2", "H2", "3", "AlBr3"}, B::WrongCoefficient, 0);
    row("302 one coefficient wrong", A, 2, {"2", "6", "2", "AlBr3", "2", "H2"}, B::WrongCoefficient, 0);
    row("302 one formula twice", A, 2, {"2", "6", "2", "AlBr3", "3", "AlBr3"}, B::WrongFormula, 0);
    row("302 coefficients only", A, 2, {"2", "6", "2", "", "3", ""}, B::NoProduct, 0);
    // Zn + 2 HCl gives one ZnCl2, so the 2 before it is wrong. The pair of rows checks that this
    // is noticed in both product orders.
    row("310 coefficient before place one", A, 10, {"", "2", "2", "ZnCl2", "", "H2"}, B::WrongCoefficient, 0);
    row("310 coefficient before place two", A, 10, {"", "2", "", "H2", "2", "ZnCl2"}, B::WrongCoefficient, 0);

    // No reaction: only the zero answer is right; every other answer gets the no-product texts.
    row("304 zero answer", A, 4, {"", "", "", "0", "", "0"}, B::AllRight, 1);
    row("304 all empty", A, 4, {"", "", "", "", "", ""}, B::NoProduct, 0);
    row("304 a reaction written", A, 4, {"2", "", "", "H2", "", "Cu"}, B::NoProduct, 0);
    row("304 zeros with blanks", A, 4, {"", "", "", "0 ", "", "0 "}, B::NoProduct, 0);
    row("304 one zero only", A, 4, {"", "", "", "0", "", ""}, B::NoProduct, 0);
    row("304 other zero only", A, 4, {"", "", "", "Cu", "", "0"}, B::NoProduct, 0);
    row("305 zeros with a coefficient", A, 5, {"1", "", "", "0", "", "0"}, B::NoProduct, 0);
    const auto D = Category::DoubleDisplacement;
    row("404 zero answer", D, 4, {"", "", "", "0", "", "0"}, B::AllRight, 1);
    // This pair does react, so zeros name none of its products and the verdict is the same as for
    // empty boxes.
    row("402 answered with zeros", D, 2, {"", "", "", "0", "", "0"}, B::NoProduct, 0);

    // Three products (405: CaSO4, CO2, H2O, all ""; 406: "" CaCl2, "2" NH3, "2" H2O; 410: NaCl, CO2, H2O).
    row("405 order R P Q", D, 5, {"", "", "", "H2O", "", "CaSO4", "", "CO2"}, B::AllRight, 6);
    // The order numbers used here follow from P, Q, R as listed above: 4 is Q R P, 5 is R Q P and
    // 6 is R P Q.
    row("405 order R P Q, a coefficient", D, 5, {"", "", "", "H2O", "", "CaSO4", "2", "CO2"}, B::WrongCoefficient, 0);
    row("405 one product twice", D, 5, {"", "", "", "CaSO4", "", "CaSO4", "", "H2O"}, B::WrongFormula, 0);
    row("405 last place empty", D, 5, {"", "", "", "CaSO4", "", "CO2", "", ""}, B::WrongFormula, 0);
    row("405 reactants as products", D, 5, {"2", "", "", "CaCO3", "", "H2SO4", "", ""}, B::NoProduct, 0);
    row("406 fifth", D, 6, {"2", "", "2", "H2O", "2", "NH3", "", "CaCl2"}, B::AllRight, 5);
    row("406 fourth", D, 6, {"2", "", "2", "NH3", "2", "H2O", "", "CaCl2"}, B::AllRight, 4);
    // The formulas stand in the fourth order but the coefficients still fit another one: NH3 has
    // lost its 2 and CaCl2 has gained one.
    row("406 fourth, coefficients left", D, 6, {"2", "", "", "NH3", "2", "H2O", "2", "CaCl2"}, B::WrongCoefficient, 0);
    row("410 fourth", D, 10, {"", "", "", "CO2", "", "H2O", "", "NaCl"}, B::AllRight, 4);

    // One product in a neutralisation window: the one-formula decision on Text4.
    const auto N = Category::Neutralisation;
    row("509 right", N, 9, {"3", "", "", "(NH4)3PO4"}, B::AllRight, 1);
    // A single product has no NoProduct verdict; empty boxes count as a wrong formula, unlike in
    // the windows with two or three products.
    row("509 all empty", N, 9, {"", "", "", ""}, B::WrongFormula, 0);
    row("509 coefficient missing", N, 9, {"", "", "", "(NH4)3PO4"}, B::WrongCoefficient, 0);
    row("509 parenthesis missing", N, 9, {"3", "", "", "NH4)3PO4"}, B::WrongFormula, 0);
    row("503 first", N, 3, {"", "2", "", "CaCl2", "2", "H2O"}, B::AllRight, 1);
    row("503 second", N, 3, {"", "2", "2", "H2O", "", "CaCl2"}, B::AllRight, 2);
}

void AnswerCheckTest::decision()
{
    QFETCH(Category, category);
    QFETCH(int, number);
    QFETCH(QStringList, boxes);
    QFETCH(CheckBranch, branch);
    QFETCH(int, arrangement);

    const Reaction *r = ReactionCatalogue::instance().find(category, number);
    // Ends the row here when the catalogue lacks the window, before the pointer is dereferenced.
    QVERIFY(r);
    const Verdict v = checkAnswer(*r, toBoxes(boxes));
    QCOMPARE(v.branch, branch);
    QCOMPARE(v.arrangement, arrangement);
}

// The decision needs no widgets or event loop, so the test runs without an application object.
QTEST_APPLESS_MAIN(AnswerCheckTest)
#include "test_answer_check.moc"
