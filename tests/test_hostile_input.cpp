// Input no pupil should type but some will: huge and strange texts in the boxes, and every window
// open at once.
#include "exercises/answer_check.h"
#include "shell/info_windows.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "window_fixture.h"

#include <QPointer>

using namespace borilkax;
using namespace testing;

// Puts a million digits or a mix of odd characters into the boxes of six exercise windows, presses
// the check button and compares the messages with the branch expected for that row, then presses
// the clear button and expects empty boxes. A second test opens the main window, a window for each
// reaction in the catalogue and both information windows at once, then exits through the main
// window. The data rows carry categories and branches, so both enums have to be known as metatypes
// before a column or QFETCH uses them.
Q_DECLARE_METATYPE(borilkax::Category)
Q_DECLARE_METATYPE(borilkax::CheckBranch)

namespace {

// Control characters, a lone surrogate, right-to-left text with an override, and an emoji.
QString strangeText()
{
    // The hex escape ends at the next backslash, so these are five separate characters: U+0001,
    // tab, line feed, carriage return and U+007F.
    QString s = QStringLiteral("\x01\t\n\r\x7f");
    s += QChar(0xD800);
    s += QStringLiteral("\u202Eשלום مرحبا\u202C");
    s += QString::fromUtf8("🧪");
    // The emoji before it is a complete surrogate pair, so this low half has no partner and stays
    // alone, as the high half above does.
    s += QChar(0xDC00);
    return s;
}

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeAll(); }

    void boxesFilledWithAnything_data();
    void boxesFilledWithAnything();
    void everyWindowOpenThenExit();
};

void HostileInputTest::boxesFilledWithAnything_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("keepFormulas"); // the right formulas stay, only the coefficients are hostile
    QTest::addColumn<CheckBranch>("branch");
    using C = Category;
    using B = CheckBranch;
    const struct {
        C category;
        int number;
        // The branch expected when the formulas are overwritten too, then the one when they stay
        // right. They differ except for single displacement 4, where spoilt coefficients alone
        // already give NoProduct.
        B everyBox, coefficientsOnly;
    } windows[] = {
        {C::Synthesis, 1, B::WrongFormula, B::WrongCoefficient},
        {C::Decomposition, 8, B::WrongFormula, B::WrongCoefficient},
        {C::SingleDisplacement, 2, B::NoProduct, B::WrongCoefficient},
        {C::SingleDisplacement, 4, B::NoProduct, B::NoProduct},
        {C::DoubleDisplacement, 6, B::NoProduct, B::WrongCoefficient},
        {C::Neutralisation, 9, B::WrongFormula, B::WrongCoefficient},
    };
    // Six windows, two kinds of text and two ways of filling give 24 rows.
    for (const auto &w : windows) {
        const std::string name = windowName(w.category, w.number);
        for (const char *kind : {"million", "strange"}) {
            QTest::addRow("%s %s in every box", name.c_str(), kind)
                << w.category << w.number << QString(kind) << false << w.everyBox;
            QTest::addRow("%s %s coefficients", name.c_str(), kind)
                << w.category << w.number << QString(kind) << true << w.coefficientsOnly;
        }
    }
}

void HostileInputTest::boxesFilledWithAnything()
{
    QFETCH(Category, category);
    QFETCH(int, number);
    QFETCH(QString, kind);
    QFETCH(bool, keepFormulas);
    QFETCH(CheckBranch, branch);
    MessageRecorder messages;
    ExerciseWindow *w = showExercise(category, number, QRect());
    QVERIFY(w);
    const Reaction &r = w->reaction();

    const QString text = kind == "million" ? QString(1'000'000, QLatin1Char('7')) : strangeText();
    // Must come before the filling: it puts the right formulas in the boxes, and the rows with
    // keepFormulas rely on finding them there.
    w->button(ButtonRole::Answer)->click();
    // Indices into boxes(); the boxes not listed take coefficients.
    const std::vector<int> formulas = formulaBoxes(r.family);
    for (int i = 0; i < static_cast<int>(w->boxes().size()); ++i) {
        const bool formula = std::find(formulas.begin(), formulas.end(), i) != formulas.end();
        if (keepFormulas && formula)
            continue;
        QLineEdit *b = w->boxes()[static_cast<std::size_t>(i)];
        b->setText(text);
        // QLineEdit cuts text at its maximum length, 32767 characters unless set higher, so the
        // row with a million digits also needs that limit raised.
        QCOMPARE(b->text(), text); // kept whole: nothing cut, nothing filtered
    }

    w->button(ButtonRole::Check)->click();
    // The whole list is compared, so a message beyond those of this one branch fails the row.
    QCOMPARE(messages.take(), qsl(messagesFor(r, {branch})));
    w->button(ButtonRole::Clear)->click();
    QCOMPARE(boxTexts(w), QStringList(static_cast<int>(w->boxes().size()), QString()));
}

void HostileInputTest::everyWindowOpenThenExit()
{
    MessageRecorder messages;
    MainWindow *main = startUp();
    // A QPointer turns null when its window is destroyed, which tells a deleted window from one
    // merely hidden.
    QList<QPointer<QWidget>> windows{main};
    for (const Reaction &r : ReactionCatalogue::instance().all()) {
        ExerciseWindow *w = showExercise(r.category, r.number, main);
        QVERIFY(w);
        windows << w;
    }
    windows << showProgramInfo() << showAuthor();
    // The main window, the two information windows and 50 exercise windows.
    QCOMPARE(visibleWindows().size(), 53);
    // Drops what was recorded up to here, so that the last check speaks of the exit alone.
    messages.take();

    main->exitAction()->trigger();
    // No event loop runs here, so deletions asked for with deleteLater() have to be carried out by
    // hand before the pointers are looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget> &w : windows)
        QVERIFY(w.isNull());
    QVERIFY(messages.texts.isEmpty());
}

QTEST_MAIN(HostileInputTest)
#include "test_hostile_input.moc"
