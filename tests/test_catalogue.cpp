// Properties that every reaction of the catalogue must have: the answer that the Answer button
// writes is accepted, every order of the products is accepted with its own number, and every
// stored answer balances its equation with the smallest whole coefficients.
#include "exercises/answer_check.h"
#include "exercises/catalogue.h"
#include "exercises/layout.h"

#include <QTest>

#include <cctype>
#include <map>
#include <numeric>
#include <optional>

using namespace borilkax;

namespace {

using Atoms = std::map<std::string, long>;

// Atoms of one formula such as "Al2(SO4)3"; nullopt when it is not a formula.
std::optional<Atoms> parseFormula(std::string_view f)
{
    // One map for each open parenthesis, with the whole formula at the bottom. In "Ca(OH)2" the
    // parenthesis pushes a map that collects O 1 and H 1; closing it reads the 2, pops the map and
    // adds O 2 and H 2 to the Ca below.
    std::vector<Atoms> stack(1);
    std::size_t i = 0;
    // Reads the digits at i and moves past them. No digits means 1, so "Ca" counts as one atom.
    const auto number = [&] {
        long n = 0;
        bool any = false;
        while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) {
            n = n * 10 + (f[i++] - '0');
            any = true;
        }
        return any ? n : 1;
    };
    while (i < f.size()) {
        const char c = f[i];
        if (c == '(') {
            stack.emplace_back();
            ++i;
        } else if (c == ')') {
            // With just the bottom map left, this parenthesis closes nothing, so the text is not a
            // formula.
            if (stack.size() < 2)
                return std::nullopt;
            ++i;
            const long n = number();
            // Taken out before the pop, which destroys the map; after the pop, back() is the
            // enclosing group that receives the multiplied counts.
            Atoms group = std::move(stack.back());
            stack.pop_back();
            for (const auto &[element, count] : group)
                stack.back()[element] += count * n;
        } else if (std::isupper(static_cast<unsigned char>(c))) {
            // A symbol is one capital and the small letters after it, so "Cl" is one element while
            // "CO" is two.
            std::string element(1, c);
            ++i;
            while (i < f.size() && std::islower(static_cast<unsigned char>(f[i])))
                element += f[i++];
            // Adds to what is there, because an element may occur more than once, as N does in
            // NH4NO3.
            stack.back()[element] += number();
        } else {
            return std::nullopt;
        }
    }
    // More than one map means a parenthesis was left open, as in "Ca(OH2"; an empty bottom map
    // means there was no element at all.
    if (stack.size() != 1 || stack.front().empty())
        return std::nullopt;
    return stack.front();
}

// Value of a coefficient box: empty is 1, digits are their number, and zero or any other character
// gives nullopt.
std::optional<long> coefficient(std::string_view text)
{
    if (text.empty())
        return 1;
    long n = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n > 0 ? std::optional<long>(n) : std::nullopt;
}

// Both members are views that copy nothing, so a Term is usable only as long as the texts it was
// made from exist.
struct Term {
    std::string_view coefficient, formula;
};

// The equation as the row shows it: each coefficient box with the formula at its right,
// the terms before the arrow on the left side.
void sides(const Reaction &r, std::vector<Term> &left, std::vector<Term> &right)
{
    const auto &row = familyRow(r.family);
    // Boxes come in two kinds that the row itself does not tell apart; this list of formula boxes
    // separates them from the coefficient boxes.
    const std::vector<int> formulas = formulaBoxes(r.family);
    bool afterArrow = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const RowControl &c = row[i];
        if (c.kind == RowControl::Kind::Sign) {
            // The first sign other than "+" is taken as the arrow. The flag then stays set, so a
            // later "+" does not move the following terms back to the left side.
            afterArrow = afterArrow || c.sign != "+";
            continue;
        }
        const bool isCoefficient = c.kind == RowControl::Kind::Box &&
                                   std::find(formulas.begin(), formulas.end(), c.index) == formulas.end();
        if (!isCoefficient)
            continue;
        // Relies on a formula standing directly after its coefficient box. at() throws if a row
        // should end in a coefficient. The formula comes from the given texts when a label shows
        // it and from the stored answer when it belongs in a box.
        const RowControl &next = row.at(i + 1);
        const std::string_view formula = next.kind == RowControl::Kind::Given
                                             ? r.given.at(static_cast<std::size_t>(next.index))
                                             : r.answer.at(static_cast<std::size_t>(next.index));
        (afterArrow ? right : left).push_back({r.answer.at(static_cast<std::size_t>(c.index)), formula});
    }
}

QString name(const Reaction &r) { return QString::fromStdString(windowName(r)); }

} // namespace

// Apart from the parser's own check, the slots loop over catalogue windows inside one function. A
// failed check leaves the slot at once, so the window name in its message tells which entry to
// look at.
class CatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void formulaParser();
    void everyCategoryIsWhole();
    void answerIsAccepted();
    void everyArrangementHasItsNumber();
    void answersBalance();
    void textsForEveryBranch();
    void previousOrderOfEveryWindow();
};

void CatalogueTest::formulaParser()
{
    // The 3 after the parenthesis multiplies the whole group: S 1 x 3 = 3 and O 4 x 3 = 12, while
    // Al keeps its own 2.
    QCOMPARE(parseFormula("Al2(SO4)3"), std::optional<Atoms>(Atoms{{"Al", 2}, {"S", 3}, {"O", 12}}));
    QCOMPARE(parseFormula("Ca(OH)2"), std::optional<Atoms>(Atoms{{"Ca", 1}, {"O", 2}, {"H", 2}}));
    QCOMPARE(parseFormula("NH4Cl"), std::optional<Atoms>(Atoms{{"N", 1}, {"H", 4}, {"Cl", 1}}));
    QVERIFY(!parseFormula("Ca(OH2"));
    QVERIFY(!parseFormula("nh3"));
    QVERIFY(!parseFormula("0"));
}

void CatalogueTest::everyCategoryIsWhole()
{
    // Fifty windows: the ten of every category, each with its layout.
    QCOMPARE(ReactionCatalogue::instance().all().size(), std::size_t{50});
    for (Category c : kAllCategories) {
        for (int n = 1; n <= 10; ++n) {
            const Reaction *r = ReactionCatalogue::instance().find(c, n);
            QVERIFY2(r, qPrintable(QString::fromStdString(windowName(c, n))));
            QCOMPARE(r->category, c);
            QCOMPARE(r->number, n);
            QVERIFY2(findLayout(c, n), qPrintable(name(*r)));
            QCOMPARE(findLayout(c, n)->row.size(), familyRow(r->family).size());
            // The stored answer has one text for each box, empty ones included; otherwise filling
            // boxes by index would go wrong.
            QCOMPARE(static_cast<int>(r->answer.size()), boxCount(r->family));
        }
        // Numbers just outside 1 to 10 give null and do not wrap into a neighbouring category.
        QVERIFY(!ReactionCatalogue::instance().find(c, 0));
        QVERIFY(!ReactionCatalogue::instance().find(c, 11));
    }
}

void CatalogueTest::answerIsAccepted()
{
    for (const Reaction &r : ReactionCatalogue::instance().all()) {
        const std::vector<std::string> boxes(r.answer.begin(), r.answer.end());
        // The stored answer is itself the first arrangement, so the number must be 1 as well as
        // the branch AllRight.
        QVERIFY2((checkAnswer(r, boxes) == Verdict{CheckBranch::AllRight, 1}), qPrintable(name(r)));
    }
}

void CatalogueTest::everyArrangementHasItsNumber()
{
    for (const Reaction &r : ReactionCatalogue::instance().all()) {
        const auto all = arrangements(r);
        // Two products can stand in 2 orders and three in 3 x 2 x 1 = 6; the other shapes have one
        // answer.
        const std::size_t expected =
            r.shape == CheckShape::TwoProducts ? 2 : r.shape == CheckShape::ThreeProducts ? 6 : 1;
        QCOMPARE(all.size(), expected);
        // Either one praise serves every order, or there is one for each, picked by the
        // arrangement number.
        QVERIFY2(r.praise.size() == 1 || r.praise.size() == all.size(), qPrintable(name(r)));
        for (std::size_t i = 0; i < all.size(); ++i) {
            const std::vector<std::string> boxes(all[i].begin(), all[i].end());
            const Verdict v = checkAnswer(r, boxes);
            // Arrangement numbers start at 1 and the index at 0. The order in which arrangements()
            // lists the answers is therefore part of the contract.
            QVERIFY2((v == Verdict{CheckBranch::AllRight, static_cast<int>(i) + 1}),
                     qPrintable(name(r) + QStringLiteral(" arrangement %1").arg(i + 1)));
            QVERIFY(!praiseFor(r, v.arrangement).empty());
        }
    }
}

// Adds up the atoms with a plus sign on the left and a minus sign on the right, so a balanced
// equation leaves zero for each element. For 3 H2 + N2 giving 2 NH3, hydrogen gives 3 x 2 - 2 x 3
// = 0 and nitrogen 2 - 2 = 0.
void CatalogueTest::answersBalance()
{
    for (const Reaction &r : ReactionCatalogue::instance().all()) {
        // The answer to these windows is "0" in the product boxes, which is no formula and has
        // nothing to balance.
        if (r.shape == CheckShape::NoReaction)
            continue;
        const QString window = name(r);
        std::vector<Term> left, right;
        sides(r, left, right);
        // Without terms the sums below would be empty and the test would pass without having
        // checked anything.
        QVERIFY2(!left.empty() && !right.empty(), qPrintable(window));
        Atoms balance;
        // Zero is the neutral start, since gcd(0, n) is n. Coefficients 4, 6, 4 would end at 2 and
        // fail the last check; 2, 3, 2 end at 1.
        long divisor = 0;
        for (const auto *side : {&left, &right}) {
            for (const Term &t : *side) {
                const auto atoms = parseFormula(t.formula);
                const auto n = coefficient(t.coefficient);
                QVERIFY2(atoms && n, qPrintable(window + QStringLiteral(": ") + QString::fromUtf8(t.formula.data())));
                divisor = std::gcd(divisor, *n);
                for (const auto &[element, count] : *atoms)
                    balance[element] += (side == &left ? 1 : -1) * count * *n;
            }
        }
        for (const auto &[element, count] : balance)
            QVERIFY2(count == 0, qPrintable(window + QStringLiteral(" does not balance in ") +
                                            QString::fromStdString(element)));
        QVERIFY2(divisor == 1, qPrintable(window + QStringLiteral(": coefficients not the smallest")));
    }
}

void CatalogueTest::textsForEveryBranch()
{
    for (const Reaction &r : ReactionCatalogue::instance().all()) {
        const QString window = name(r);
        QVERIFY2(!r.caption.empty(), qPrintable(window));
        const bool products = r.shape != CheckShape::OneFormula;
        const bool reacts = r.shape != CheckShape::NoReaction;
        // Comparing two truth values with != demands that texts exist exactly when the branch can
        // occur: noProduct for any shape but OneFormula, and the two lines below for any shape but
        // NoReaction.
        QVERIFY2(r.noProduct.empty() != products, qPrintable(window));
        QVERIFY2(r.wrongFormula.empty() != reacts, qPrintable(window));
        QVERIFY2(r.wrongCoefficient.empty() != reacts, qPrintable(window));
        for (const Texts *texts : {&r.praise, &r.noProduct, &r.wrongFormula, &r.wrongCoefficient}) {
            QVERIFY2(texts->size() <= 3, qPrintable(window));
            for (std::string_view t : *texts)
                QVERIFY2(!t.empty(), qPrintable(window));
        }
    }
}

void CatalogueTest::previousOrderOfEveryWindow()
{
    // The windows with a Previous button, by the order in which it shows the window before and
    // closes its own: Form102 to Form107, Form202 to Form210 and Form302 to Form310 show first;
    // Form108 to Form110, Form402 to Form410 and Form502 to Form510 close first.
    struct Range {
        // One run of consecutive window numbers, both ends included, that share an order. Runs
        // start at 2 because the first window has no Previous button.
        Category category;
        int from, to;
        PreviousOrder order;
    };
    constexpr Range ranges[] = {
        {Category::Synthesis, 2, 7, PreviousOrder::ShowThenClose},
        {Category::Synthesis, 8, 10, PreviousOrder::CloseThenShow},
        {Category::Decomposition, 2, 10, PreviousOrder::ShowThenClose},
        {Category::SingleDisplacement, 2, 10, PreviousOrder::ShowThenClose},
        {Category::DoubleDisplacement, 2, 10, PreviousOrder::CloseThenShow},
        {Category::Neutralisation, 2, 10, PreviousOrder::CloseThenShow},
    };
    for (const Range &range : ranges)
        for (int n = range.from; n <= range.to; ++n)
            QVERIFY2(previousOrder(range.category, n) == range.order,
                     qPrintable(QString::fromStdString(windowName(range.category, n))));
}

QTEST_APPLESS_MAIN(CatalogueTest)
#include "test_catalogue.moc"
