// The decision of the Check button, as tables of boxes and verdicts.
#include "exercises/answer_check.h"
#include "exercises/catalogue.h"

#include <QTest>

using namespace borilkax;

Q_DECLARE_METATYPE(borilkax::Category)
Q_DECLARE_METATYPE(borilkax::CheckBranch)

namespace {

std::vector<std::string> toBoxes(const QStringList &texts)
{
    std::vector<std::string> boxes;
    for (const QString &t : texts)
        boxes.push_back(t.toStdString());
    return boxes;
}

} // namespace

class AnswerCheckTest : public QObject {
    Q_OBJECT
private slots:
    void decision_data();
    void decision();
};

void AnswerCheckTest::decision_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<CheckBranch>("branch");
    QTest::addColumn<int>("arrangement");

    const auto S = Category::Synthesis;
    using B = CheckBranch;
    // One formula.
    QTest::newRow("101 right") << S << 1 << QStringList{"3", "", "2", "NH3"} << B::AllRight << 1;
    QTest::newRow("101 formula in small letters") << S << 1 << QStringList{"3", "", "2", "nh3"} << B::WrongFormula << 0;
    QTest::newRow("101 trailing blank on formula") << S << 1 << QStringList{"3", "", "2", "NH3 "} << B::WrongFormula << 0;
    QTest::newRow("101 leading blank on formula") << S << 1 << QStringList{"3", "", "2", " NH3"} << B::WrongFormula << 0;
    QTest::newRow("101 Greek look-alike capitals") << S << 1 << QStringList{"3", "", "2", "ΝΗ3"} << B::WrongFormula << 0;
    QTest::newRow("101 one written as 1") << S << 1 << QStringList{"3", "1", "2", "NH3"} << B::WrongCoefficient << 0;
    QTest::newRow("101 blank for an empty box") << S << 1 << QStringList{"3", " ", "2", "NH3"} << B::WrongCoefficient << 0;
    QTest::newRow("101 all empty") << S << 1 << QStringList{"", "", "", ""} << B::WrongFormula << 0;
    QTest::newRow("101 formula wins over coefficients") << S << 1 << QStringList{"4", "", "2", "NH4"} << B::WrongFormula << 0;
    QTest::newRow("102 digit with a blank") << S << 2 << QStringList{"2 ", "", "2", "H2O"} << B::WrongCoefficient << 0;
    QTest::newRow("102 leading zero") << S << 2 << QStringList{"02", "", "2", "H2O"} << B::WrongCoefficient << 0;
    QTest::newRow("103 balanced, not smallest") << S << 3 << QStringList{"4", "6", "4", "AlBr3"} << B::WrongCoefficient << 0;
    QTest::newRow("104 reactant coefficients swapped") << S << 4 << QStringList{"4", "3", "2", "Al2O3"} << B::WrongCoefficient << 0;
    QTest::newRow("105 product's 2 forgotten") << S << 5 << QStringList{"", "", "", "HCl"} << B::WrongCoefficient << 0;
    QTest::newRow("106 coefficients, no formula") << S << 6 << QStringList{"3", "3", "3", ""} << B::WrongFormula << 0;
    QTest::newRow("107 all ones, formula alone") << S << 7 << QStringList{"", "", "", "H2S"} << B::AllRight << 1;
    QTest::newRow("110 digit zero for letter O") << S << 10 << QStringList{"2", "", "2", "Ba0"} << B::WrongFormula << 0;
}

void AnswerCheckTest::decision()
{
    QFETCH(Category, category);
    QFETCH(int, number);
    QFETCH(QStringList, boxes);
    QFETCH(CheckBranch, branch);
    QFETCH(int, arrangement);

    const Reaction *r = ReactionCatalogue::instance().find(category, number);
    QVERIFY(r);
    const Verdict v = checkAnswer(*r, toBoxes(boxes));
    QCOMPARE(v.branch, branch);
    QCOMPARE(v.arrangement, arrangement);
}

QTEST_APPLESS_MAIN(AnswerCheckTest)
#include "test_answer_check.moc"
