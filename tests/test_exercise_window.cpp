// The exercise window: what every window shows and does, the check's message boxes, the moves
// between the windows of a category, focus orders and geometry.
#include "common/twips.h"
#include "exercises/answer_check.h"
#include "exercises/layout.h"
#include "window_fixture.h"

#include <QLabel>

using namespace borilkax;
using namespace testing;

// Lets the enum travel through the data columns of the slots below.
Q_DECLARE_METATYPE(borilkax::Category)

namespace {

// The null rectangle stands for no owner, for tests in which the place on the screen does not
// matter.
ExerciseWindow *open(Category c, int n) { return showExercise(c, n, QRect()); }

// One data row per window that the catalogue holds.
void addWindowRows()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("number");
    for (const Reaction &r : ReactionCatalogue::instance().all())
        QTest::newRow(windowName(r).c_str()) << r.category << r.number;
}

// The first two categories give the names Command3 and Command4 to Clear and Next; the other three
// have them the other way round.
bool classic(Category c) { return c == Category::Synthesis || c == Category::Decomposition; }

} // namespace

// Each slot works on real windows opened through showExercise(), except the one that constructs a
// window directly to watch its signals. Slots whose names end in _data supply the rows for the
// slot of the same name. Names ending in AsListed compare with values written out by hand, while
// the geometry and focus walks compare with the layout tables themselves; together they check both
// the tables and their use.
class ExerciseWindowTest : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this after every row. A window left open would be found again by the next
    // showExercise() for it, with the old texts still in its boxes.
    void cleanup() { closeAll(); }

    void opensEmptyAndAnswers_data() { addWindowRows(); }
    void opensEmptyAndAnswers();
    void buttonsByRole_data() { addWindowRows(); }
    void buttonsByRole();
    void rowShowsGivenFormulasAsPlainText_data() { addWindowRows(); }
    void rowShowsGivenFormulasAsPlainText();
    void geometryInTwips_data() { addWindowRows(); }
    void geometryInTwips();
    void layoutAsListed_data();
    void layoutAsListed();
    void boxesStandOverTouchingLabels();
    void focusOrderWalksAndWraps_data() { addWindowRows(); }
    void focusOrderWalksAndWraps();
    void focusOrdersAsListed_data();
    void focusOrdersAsListed();
    void fontsAsListed_data();
    void fontsAsListed();

    void checkMessages_data();
    void checkMessages();
    void checkTwiceShowsTwiceAndChangesNothing();
    void keysBeforeAnyBoxIsFocusedGoNowhere();

    void moves_data();
    void moves();
    void windowAsksForMovesBySignals_data();
    void windowAsksForMovesBySignals();
    void moveOntoOpenWindowKeepsItsTexts();
    void showingAnOpenWindowKeepsItsTexts();
    void opensCentredOnItsOwner();
    void opensWholeOnTheScreen_data();
    void opensWholeOnTheScreen();
};

// Walks one window through a full session: opened empty, answered, checked, cleared and checked
// again. The checks in between make sure that neither Answer nor Clear shows a message.
void ExerciseWindowTest::opensEmptyAndAnswers()
{
    QFETCH(Category, category);
    QFETCH(int, number);
    // Made before the window opens, so that a message shown at any point from then on is recorded.
    MessageRecorder messages;
    const Reaction &r = *ReactionCatalogue::instance().find(category, number);
    ExerciseWindow *w = open(category, number);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->objectName(), QString::fromStdString(windowName(r)));
    QCOMPARE(w->windowTitle(), qs(r.caption));
    QVERIFY(!w->windowIcon().isNull());
    QCOMPARE(w->boxes().size(), static_cast<std::size_t>(boxCount(r.family)));
    for (const QLineEdit *b : w->boxes()) {
        QVERIFY(b->text().isEmpty()); // never its own name
        QVERIFY(b->isEnabled() && !b->isReadOnly());
        // A line edit stops at 32767 characters unless told otherwise; these boxes have that limit
        // lifted.
        QCOMPARE(b->maxLength(), std::numeric_limits<int>::max());
    }
    // Asks the window for its own focus widget, which is known even when the window is not the
    // active one.
    QCOMPARE(w->focusWidget(), w->firstInFocusOrder());

    command(w, 2)->click(); // Answer
    QCOMPARE(boxTexts(w), qsl(r.answer));
    QVERIFY(messages.texts.isEmpty());
    command(w, 1)->click(); // Check
    // The stored answer is the first arrangement, so the first praise is expected, and as the one
    // message.
    QCOMPARE(messages.take(), QStringList{qs(praiseFor(r, 1))});

    w->button(ButtonRole::Clear)->click();
    QCOMPARE(boxTexts(w), QStringList(static_cast<int>(w->boxes().size()), QString()));
    QVERIFY(messages.texts.isEmpty());
    command(w, 1)->click();
    // Empty boxes lead to different texts by shape: with one formula it is simply wrong, while in
    // the other shapes no product was named, which also covers the windows without a reaction.
    const Texts expected = r.shape == CheckShape::OneFormula ? r.wrongFormula : r.noProduct;
    QCOMPARE(messages.take(), qsl(expected));
}

// Finds the buttons by role and compares names and captions, because the same role has a different
// name depending on the category.
void ExerciseWindowTest::buttonsByRole()
{
    QFETCH(Category, category);
    QFETCH(int, number);
    ExerciseWindow *w = open(category, number);
    QVERIFY(w);
    const bool first = number == 1, last = number == 10;
    const QString clear = classic(category) ? "Command3" : "Command4";
    const QString nextOrEnd = classic(category) ? "Command4" : "Command3";
    // The blank at the end of the second caption belongs to the expected text; the comparison is
    // exact.
    const QString nextCaption = classic(category) ? "Επόμενη" : "Επόμενη ";
    struct Expected {
        ButtonRole role;
        QString name, caption;
    };
    const Expected expected[] = {
        {ButtonRole::Check, "Command1", "Έλεγχος"},
        {ButtonRole::Answer, "Command2", "Απάντηση"},
        {ButtonRole::Clear, clear, "Καθάρισε"},
        {ButtonRole::NextOrEnd, nextOrEnd, last ? QStringLiteral("Τέλος") : nextCaption},
        {ButtonRole::Previous, "Command5", "Προηγούμενη"},
    };
    for (const Expected &e : expected) {
        QPushButton *b = w->button(e.role);
        // Window 1 has nothing before it. The button must be missing altogether, by role and by
        // name, not merely hidden or disabled.
        if (e.role == ButtonRole::Previous && first) {
            QVERIFY(!b);
            QVERIFY(!command(w, 5));
            continue;
        }
        QVERIFY(b);
        QCOMPARE(b->objectName(), e.name);
        QCOMPARE(b->text(), e.caption);
        QVERIFY(!b->isDefault() && !b->autoDefault());
    }
    // Counts the buttons in the window, so an extra one that has no role is noticed too.
    QCOMPARE(w->findChildren<QPushButton *>().size(), first ? 4 : 5);
}

void ExerciseWindowTest::rowShowsGivenFormulasAsPlainText()
{
    QFETCH(Category, category);
    QFETCH(int, number);
    const Reaction &r = *ReactionCatalogue::instance().find(category, number);
    ExerciseWindow *w = open(category, number);
    QVERIFY(w);
    const auto &row = familyRow(r.family);
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Boxes have no fixed text to compare; the signs and given formulas are labels and are
        // checked below.
        if (row[i].kind == RowControl::Kind::Box)
            continue;
        auto *label = w->findChild<QLabel *>(qs(row[i].name));
        QVERIFY2(label, row[i].name.data());
        // Left to itself a label guesses whether its text is markup; plain text shows the formula
        // exactly as stored.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QVERIFY(label->alignment() & Qt::AlignLeft);
        // A sign is shown as it stands. A given formula has its layout's number of blanks in
        // front, so with a lead of 2 the label's text is two blanks and then the formula.
        const QString expected =
            row[i].kind == RowControl::Kind::Sign
                ? qs(row[i].sign)
                : QString(w->layout().row[i].lead, QLatin1Char(' ')) +
                      qs(r.given.at(static_cast<std::size_t>(row[i].index)));
        QCOMPARE(label->text(), expected);
    }
}

// Compares each control with the layout table the window was built from. A twip is 1/1440 inch, so
// at 96 dpi a pixel is 15 twips and a client height of 6540 twips must come out as 436 pixels.
void ExerciseWindowTest::geometryInTwips()
{
    QFETCH(Category, category);
    QFETCH(int, number);
    const Reaction &r = *ReactionCatalogue::instance().find(category, number);
    ExerciseWindow *w = open(category, number);
    QVERIFY(w);
    const WindowLayout &l = w->layout();
    // The expected pixels hold for this resolution alone; a different one should fail here and not
    // at some control further down.
    QCOMPARE(logicalDpi(), 96.0);
    QCOMPARE(w->size(), QSize(at96(l.clientWidth), at96(l.clientHeight)));

    const auto &row = familyRow(r.family);
    // First pixel to the right of the control before. Neighbours may share one pixel: in Form102
    // Text1 covers 64 to 80, since 960 / 15 = 64 and 255 / 15 = 17, and Label1 starts at 1200 / 15
    // = 80.
    int rightOfPrevious = -1;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const RowSlot &s = l.row[i];
        auto *c = w->findChild<QWidget *>(qs(row[i].name));
        QVERIFY(c);
        QCOMPARE(c->geometry(), at96(s.left, l.rowTop, s.width, s.height));
        // Left to right in the family's order, inside the window.
        QVERIFY2(c->x() >= rightOfPrevious - 1, row[i].name.data());
        // QRect::right() is the last pixel inside the rectangle, hence the 1 added to get past it.
        rightOfPrevious = c->geometry().right() + 1;
        QVERIFY2(rightOfPrevious <= w->width(), row[i].name.data());
        // The layout names at most one slot of the row for italic type; the other controls must be
        // upright.
        const bool italic = static_cast<int>(i) == l.italicSlot;
        QCOMPARE(c->font().italic(), italic);
        QCOMPARE(c->font().pointSizeF(), l.pointSize);
        QCOMPARE(c->font().weight(), QFont::Normal);
    }
    for (int role = 0; role < kButtonRoles; ++role) {
        QPushButton *b = w->button(static_cast<ButtonRole>(role));
        // A role without a button gives null, which is the case for Previous in the first window
        // of a category.
        if (!b)
            continue;
        const Rect &g = l.buttons[static_cast<std::size_t>(role)];
        QCOMPARE(b->geometry(), at96(g.left, g.top, g.width, g.height));
        QVERIFY(w->rect().contains(b->geometry()));
        const bool previous = role == static_cast<int>(ButtonRole::Previous);
        // Previous has a font size of its own in the layout, which may differ from the size shared
        // by the row and the other buttons.
        QCOMPARE(b->font().pointSizeF(), previous ? l.previousPointSize : l.pointSize);
    }
}

// Guards the tables themselves: geometryInTwips() would still pass if a table and its window
// changed together, while these numbers would not follow.
void ExerciseWindowTest::layoutAsListed_data()
{
    // Places, sizes and leading blanks written out in twips, independently of the layout tables.
    // A row names a control and its rectangle, "client" and the client area, or a label and the
    // number of blanks before its formula.
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("twips"); // null where only the blanks are checked
    QTest::addColumn<int>("blanks");  // -1 where only the rectangle is checked
    const auto S = Category::Synthesis, D = Category::Decomposition, A = Category::SingleDisplacement,
               B = Category::DoubleDisplacement, N = Category::Neutralisation;
    // Three small builders keep the two placeholder values in one place: at() and client() pass -1
    // for the blanks, and blanks() passes a null rectangle. layoutAsListed() skips the part that a
    // placeholder stands for.
    const auto at = [](Category c, int n, const char *control, int left, int top, int width, int height) {
        QTest::addRow("%s %s", windowName(c, n).c_str(), control)
            << c << n << QString::fromLatin1(control) << QRect(left, top, width, height) << -1;
    };
    const auto client = [](Category c, int n, int width, int height) {
        QTest::addRow("%s client", windowName(c, n).c_str())
            << c << n << QStringLiteral("client") << QRect(0, 0, width, height) << -1;
    };
    const auto blanks = [](Category c, int n, const char *label, int count) {
        QTest::addRow("%s %s blanks", windowName(c, n).c_str(), label)
            << c << n << QString::fromLatin1(label) << QRect() << count;
    };

    // Client areas, one window of each series and the tallest and widest.
    client(S, 1, 7956, 6648);
    client(S, 2, 7992, 6540);
    client(D, 10, 7980, 6492);
    client(A, 2, 9036, 6540);
    client(B, 5, 10500, 6456);
    client(B, 6, 11172, 6408);
    client(N, 6, 9936, 6420);

    // The row of Form102, origin 960, 720, and two of its buttons.
    at(S, 2, "Text1", 960, 720, 255, 495);
    at(S, 2, "Label1", 1200, 720, 972, 492);
    at(S, 2, "Label2", 2160, 720, 252, 492);
    at(S, 2, "Text2", 2400, 720, 255, 495);
    at(S, 2, "Label3", 2640, 720, 852, 492);
    at(S, 2, "Label4", 3480, 720, 1092, 492);
    at(S, 2, "Text3", 4560, 720, 255, 495);
    at(S, 2, "Text4", 4800, 720, 1335, 495);
    at(S, 2, "Command1", 1200, 1680, 1815, 495);
    at(S, 2, "Command5", 2280, 4200, 1812, 492);
    at(S, 1, "Text1", 840, 720, 255, 495);

    // The row of Form208, its formula box at the right end.
    at(D, 8, "Text1", 960, 720, 255, 375);
    at(D, 8, "Label2", 1320, 720, 735, 375);
    at(D, 8, "Label1", 2520, 720, 1092, 372);
    at(D, 8, "Text3", 3600, 720, 255, 375);
    at(D, 8, "Label4", 3960, 720, 735, 375);
    at(D, 8, "Label3", 4800, 720, 255, 375);
    at(D, 8, "Text4", 5160, 720, 255, 375);
    at(D, 8, "Text2", 5520, 720, 855, 375);

    // Form210: the row and every button 240 twips lower.
    at(D, 10, "Text1", 960, 960, 255, 375);
    at(D, 10, "Command1", 1200, 1920, 1815, 495);
    at(D, 10, "Command2", 3480, 1920, 1815, 495);
    at(D, 10, "Command3", 2280, 2880, 1815, 495);
    at(D, 10, "Command4", 2280, 3840, 1815, 495);
    at(D, 10, "Command5", 2280, 4440, 1812, 492);

    // The row of Form302, origin 720, 960, and its buttons (the last two 240 right of Clear).
    at(A, 2, "Text1", 720, 960, 255, 405);
    at(A, 2, "Label1", 1080, 960, 855, 375);
    at(A, 2, "Label4", 1920, 960, 255, 375);
    at(A, 2, "Text2", 2160, 960, 255, 405);
    at(A, 2, "Label2", 2520, 960, 1095, 375);
    at(A, 2, "Label41", 3600, 960, 495, 375);
    at(A, 2, "Text3", 4200, 960, 255, 405);
    at(A, 2, "Text4", 4680, 960, 1545, 405);
    at(A, 2, "Label3", 6480, 960, 255, 375);
    at(A, 2, "Text5", 6720, 960, 375, 405);
    at(A, 2, "Text6", 7200, 960, 1335, 405);
    at(A, 2, "Command1", 1680, 2040, 1935, 495);
    at(A, 2, "Command2", 5280, 2040, 1695, 495);
    at(A, 2, "Command4", 3000, 3120, 2175, 495);
    at(A, 2, "Command3", 3240, 4560, 2055, 495);
    at(A, 2, "Command5", 3240, 5160, 2055, 495);

    // The third product place, origin 720, 1440.
    at(B, 5, "Text6", 7200, 1440, 1095, 405);
    at(B, 5, "Text7", 8640, 1440, 255, 375);
    at(B, 5, "Text8", 9000, 1440, 855, 375);
    at(B, 6, "Label5", 8640, 1440, 255, 375);
    at(B, 6, "Text7", 9000, 1440, 255, 375);
    at(B, 6, "Text8", 9360, 1440, 975, 375);

    // Form506, origin 840, 960: Check 1080 right of the origin, Next at y + 3000, no offset.
    at(N, 6, "Text1", 840, 960, 255, 405);
    at(N, 6, "Command1", 1920, 2040, 1935, 495);
    at(N, 6, "Command2", 5520, 2040, 1695, 495);
    at(N, 6, "Command4", 3240, 3120, 2175, 495);
    at(N, 6, "Command3", 3240, 3960, 2055, 495);
    at(N, 6, "Command5", 3240, 4560, 2055, 495);

    // Blanks before the formula of a given-formula label.
    blanks(S, 2, "Label1", 2);
    blanks(S, 4, "Label1", 2);
    blanks(S, 4, "Label3", 1);
    blanks(S, 6, "Label1", 1);
    blanks(S, 6, "Label3", 2);
    blanks(D, 2, "Label2", 0);
    blanks(D, 2, "Label4", 1);
    blanks(D, 3, "Label4", 0);
    blanks(A, 2, "Label1", 0);
}

// One body serves three kinds of row: a client area, a control's rectangle, or the blanks that
// lead a label's text.
void ExerciseWindowTest::layoutAsListed()
{
    QFETCH(Category, category);
    QFETCH(int, number);
    QFETCH(QString, control);
    QFETCH(QRect, twips);
    QFETCH(int, blanks);
    QCOMPARE(logicalDpi(), 96.0);
    ExerciseWindow *w = open(category, number);
    QVERIFY(w);
    // "client" is a marker and no control's name, so the size is compared and the lookup by name
    // is passed over.
    if (control == QLatin1String("client")) {
        QCOMPARE(w->size(), QSize(at96(twips.width()), at96(twips.height())));
        return;
    }
    auto *c = w->findChild<QWidget *>(control);
    QVERIFY(c);
    // A row made by blanks() has no rectangle, and comparing against the null one would fail for
    // any control.
    if (!twips.isNull())
        QCOMPARE(c->geometry(), at96(twips.left(), twips.top(), twips.width(), twips.height()));
    // Zero is a real expectation, that the formula starts at once, so the test is for -1 and not
    // for zero.
    if (blanks >= 0) {
        auto *label = qobject_cast<QLabel *>(c);
        QVERIFY(label);
        const QString text = label->text();
        int lead = 0;
        // Stops at the end of the text as well, so a label of nothing but blanks ends the loop and
        // is then refused by the check that a formula follows.
        while (lead < text.size() && text[lead] == QLatin1Char(' '))
            ++lead;
        QCOMPARE(lead, blanks);
        QVERIFY(lead < text.size()); // a formula follows
    }
}

void ExerciseWindowTest::boxesStandOverTouchingLabels()
{
    // Where a box and a label of the row overlap, the box is in front: a click there reaches it.
    int overlaps102 = 0;
    for (const Reaction &r : ReactionCatalogue::instance().all()) {
        ExerciseWindow *w = open(r.category, r.number);
        QVERIFY(w);
        for (QLineEdit *b : w->boxes())
            for (QLabel *label : w->findChildren<QLabel *>()) {
                // The common part of the two rectangles, empty when they merely touch or lie
                // apart.
                const QRect both = b->geometry() & label->geometry();
                if (both.isEmpty())
                    continue;
                // Counts overlaps between a box and a label alone. Text3 also reaches into Text4,
                // as 4560 + 255 is more than 4800, but both are boxes and do not count. The total
                // proves that the check below really ran on overlapping pairs.
                overlaps102 += w->objectName() == QLatin1String("Form102");
                // childAt() returns the topmost child at a point. Both corners and the centre of
                // the shared strip are tried, and the box must win at each.
                for (const QPoint p : {both.topLeft(), both.center(), both.bottomRight()})
                    QVERIFY2(w->childAt(p) == b, qPrintable(w->objectName() + ' ' + b->objectName() + " under " +
                                                             label->objectName()));
            }
        // Closes the window before the next one opens, so the loop does not pile up the whole
        // catalogue on the screen.
        closeAll();
    }
    // In Form102 Text1 reaches into Label1, Label2 into Text2, Text2 into Label3 and Label4 into Text3.
    QCOMPARE(overlaps102, 4);
}

// Builds the expected order from the layout, then walks it with the Tab key, once round and back
// to the start, and finally one step backwards.
void ExerciseWindowTest::focusOrderWalksAndWraps()
{
    QFETCH(Category, category);
    QFETCH(int, number);
    ExerciseWindow *w = open(category, number);
    QVERIFY(w);
    // The application has a focus widget only while one of its windows is active, so the key
    // presses have to wait for that.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QList<QWidget *> order;
    // The layout's list may name stops that this window lacks: a box index beyond the family's
    // boxes, or Previous in window 1, for which button() gives null. Both are left out, as they
    // are in the real walk.
    for (const FocusStop &stop : w->layout().focus)
        if (!stop.isBox || stop.index < static_cast<int>(w->boxes().size()))
            if (QWidget *c = stop.isBox ? static_cast<QWidget *>(w->boxes()[static_cast<std::size_t>(stop.index)])
                                        : w->button(static_cast<ButtonRole>(stop.index)))
                order << c;
    // Every box and button once, no label.
    QCOMPARE(order.size(), static_cast<int>(w->boxes().size()) + (number == 1 ? 4 : 5));
    QCOMPARE(QApplication::focusWidget(), order.front());
    // Runs up to and including order.size(), where the remainder is 0 and the walk must be back at
    // the start. Form102 has 4 boxes and 5 buttons, so the ninth Tab returns to Text1.
    for (int i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i % order.size()]->objectName());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), order.back());
}

// Each string begins with the control that has the focus when the window opens, so a row fixes the
// starting point together with the order.
void ExerciseWindowTest::focusOrdersAsListed_data()
{
    // The orders written out by control name, independently of the layout tables. In the first two
    // categories Command3 is Clear and Command4 Next or End; in the others the two are swapped.
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("order");
    const auto S = Category::Synthesis, D = Category::Decomposition, A = Category::SingleDisplacement,
               B = Category::DoubleDisplacement, N = Category::Neutralisation;
    // Most windows with six boxes walk through them in one direction or the other; the two strings
    // keep the rows below short.
    const QString up = "Text1 Text2 Text3 Text4 Text5 Text6", down = "Text6 Text5 Text4 Text3 Text2 Text1";
    QTest::newRow("101") << S << 1 << "Command4 Command3 Command2 Command1 Text4 Text3 Text2 Text1";
    QTest::newRow("102") << S << 2 << "Text1 Text2 Text3 Text4 Command1 Command2 Command3 Command4 Command5";
    QTest::newRow("201") << D << 1 << "Command4 Command3 Command2 Command1 Text1 Text2 Text3 Text4";
    QTest::newRow("208") << D << 8 << "Command1 Command2 Command3 Command4 Text1 Text2 Text3 Text4 Command5";
    QTest::newRow("209") << D << 9 << "Command1 Command2 Command3 Command4 Text4 Text3 Text2 Text1 Command5";
    QTest::newRow("301") << A << 1 << "Command4 " + up + " Command1 Command2 Command3";
    QTest::newRow("302") << A << 2 << "Command3 Command2 Command1 " + down + " Command4 Command5";
    QTest::newRow("303") << A << 3 << "Command2 Command1 " + down + " Command4 Command3 Command5";
    QTest::newRow("304") << A << 4 << "Command2 Command1 " + down + " Command4 Command5 Command3";
    QTest::newRow("310") << A << 10 << "Command3 Command2 Command1 " + down + " Command4 Command5";
    // With eight boxes the last two do not follow the other six: Text7 and Text8 come after
    // Command4 here, and also in Form410.
    QTest::newRow("405") << B << 5 << "Command2 Command1 " + down + " Command4 Text7 Text8 Command3 Command5";
    QTest::newRow("410") << B << 10 << "Command3 Command2 Command1 " + down + " Command4 Text7 Text8 Command5";
    QTest::newRow("505") << N << 5 << "Command4 " + up + " Command1 Command2 Command3 Command5";
    QTest::newRow("509") << N << 9 << "Command2 Command1 Text4 Text3 Text2 Text1 Command4 Command3 Command5";
}

// Walks the window with Tab and writes down the names until the first one comes round again,
// without asking the layout for anything.
void ExerciseWindowTest::focusOrdersAsListed()
{
    QFETCH(Category, category);
    QFETCH(int, number);
    QFETCH(QString, order);
    ExerciseWindow *w = open(category, number);
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (;;) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget()->objectName() == walked.front())
            break;
        walked << QApplication::focusWidget()->objectName();
        // Ends a walk that never returns to its start. The longest listed order has 13 stops, 8
        // boxes and 5 buttons, so 20 leaves room.
        QVERIFY(walked.size() < 20);
    }
    QCOMPARE(walked.join(' '), order);
}

// Sizes in points, with one row or more from every category. A Previous size of 0.0 marks a first
// window, which has no such button, so the value is not compared with anything.
void ExerciseWindowTest::fontsAsListed_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("rowSize");      // row labels, boxes and every button but Previous
    QTest::addColumn<double>("previousSize"); // the Previous button
    const auto S = Category::Synthesis, D = Category::Decomposition, A = Category::SingleDisplacement,
               B = Category::DoubleDisplacement, N = Category::Neutralisation;
    QTest::newRow("102") << S << 2 << 13.8 << 12.0;
    QTest::newRow("205") << D << 5 << 13.8 << 12.0;
    QTest::newRow("308") << A << 8 << 13.8 << 13.8;
    QTest::newRow("401") << B << 1 << 13.8 << 0.0;
    QTest::newRow("402") << B << 2 << 12.0 << 13.8;
    QTest::newRow("406") << B << 6 << 12.0 << 13.8;
    QTest::newRow("410") << B << 10 << 12.0 << 13.8;
    QTest::newRow("507") << N << 7 << 13.8 << 13.8;
}

void ExerciseWindowTest::fontsAsListed()
{
    QFETCH(Category, category);
    QFETCH(int, number);
    QFETCH(double, rowSize);
    QFETCH(double, previousSize);
    ExerciseWindow *w = open(category, number);
    QVERIFY(w);
    for (QWidget *c : w->findChildren<QWidget *>()) {
        // Line edits and other controls may contain helper widgets of their own; just the direct
        // children of the window are its controls.
        if (c->parentWidget() != w)
            continue;
        const bool previous = c->objectName() == "Command5";
        // QFont::family() gives the name that was asked for, not the font found for it, so this
        // holds on machines without that font.
        QCOMPARE(c->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(c->font().pointSizeF(), previous ? previousSize : rowSize);
        // Among the listed windows this one label is the exception; everywhere else italic type
        // would be a failure.
        const bool italic = category == Category::SingleDisplacement && number == 8 && c->objectName() == "Label2";
        QCOMPARE(c->font().italic(), italic);
        QCOMPARE(c->font().weight(), QFont::Normal);
    }
    if (category == Category::DoubleDisplacement && number == 6) {
        // Set once on the window and inherited by every control but Previous.
        QCOMPARE(w->font().pointSizeF(), 12.0);
        // Qt sets this attribute on a widget that was given a font of its own. Its absence on the
        // box shows that the size came from the window, and its presence on Previous that it was
        // set there.
        QVERIFY(!box(w, 1)->testAttribute(Qt::WA_SetFont));
        QVERIFY(command(w, 5)->testAttribute(Qt::WA_SetFont));
    }
}

// Each row gives the texts of the boxes, in the order Text1, Text2 and so on, and the messages
// expected from one press of Check. Order, blanks and punctuation of the messages all count, since
// the lists are compared exactly.
void ExerciseWindowTest::checkMessages_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("messages");
    const auto S = Category::Synthesis;
    QTest::newRow("101 formula in small letters")
        << S << 1 << QStringList{"3", "", "2", "nh3"}
        << QStringList{" Άσχετε, έχεις κάνει λάθος στους μοριακούς τύπους"};
    QTest::newRow("101 one written as 1")
        << S << 1 << QStringList{"3", "1", "2", "NH3"}
        << QStringList{"Με τα δάκτυλα μετράς;", " Έχεις κάνει λάθος στην ισοστάθμιση"};
    // NH4 is wrong and so is the 4, yet the coefficient texts must not follow: the formula is
    // judged first and ends the check.
    QTest::newRow("101 formula and coefficient wrong: formula alone")
        << S << 1 << QStringList{"4", "", "2", "NH4"}
        << QStringList{" Άσχετε, έχεις κάνει λάθος στους μοριακούς τύπους"};
    QTest::newRow("101 trailing blank") << S << 1 << QStringList{"3", "", "2", "NH3 "}
                                        << QStringList{" Άσχετε, έχεις κάνει λάθος στους μοριακούς τύπους"};
    QTest::newRow("101 right") << S << 1 << QStringList{"3", "", "2", "NH3"} << QStringList{"Καλά άρχισες"};
    QTest::newRow("102 wrong formula, two texts")
        << S << 2 << QStringList{"2", "", "2", "H2O2"}
        << QStringList{" Είσαι πολύ μαϊντανός .", " Έχεις κάνει λάθος στους μοριακούς τύπους"};
    QTest::newRow("102 wrong coefficient, blanks kept")
        << S << 2 << QStringList{"", "", "2", "H2O"}
        << QStringList{" Είσαι απαράδεκτος ", "  έχεις κάνει λάθος στην ισοστάθμιση"};

    const auto D = Category::Decomposition;
    // 2 NH3 gives N2 + 3 H2, where the coefficient of N2 is left empty. Writing the 1 is an error
    // here as in the first category.
    QTest::newRow("201 one written as 1") << D << 1 << QStringList{"2", "NH3", "1", "3"}
        << QStringList{"πρέπει να είσαι πολύ κολλημένος για να  κάνεις λάθος στην ισοστάθμιση"};
    // 4, 2, 4 balances but is twice 2, 1, 2, and only the smallest whole numbers are accepted.
    QTest::newRow("202 coefficients doubled") << D << 2 << QStringList{"4", "HgO", "2", "4"}
        << QStringList{"Με τέτοιο μυαλό τι προκοπή περιμένεις;", "Έχεις κάνει λάθος στην ισοστάθμιση"};
    // In these windows the formula asked for is that of the reactant. The coefficients are missing
    // as well, but the formula texts come alone.
    QTest::newRow("204 product for reactant, coefficients empty") << D << 4 << QStringList{"", "CO", "", ""}
        << QStringList{"  .Έχεις καμιά συγγένεια με τις αγελάδες", "   Έχεις κάνει λάθος στους μοριακούς τύπους "};
    // A branch may have up to three texts; they appear one after another in the stored order.
    QTest::newRow("205 three texts") << D << 5 << QStringList{"2", "CaCO3", "", ""}
        << QStringList{"Οι συντελεστές είναι αριθμοί", "Εσύ είσαι όμως νούμερο ", "Έχεις  κάνεις λάθος στην ισοστάθμιση"};
    // Box numbers are not positions: in Form208 the boxes stand from left to right as Text1,
    // Text3, Text4, Text2. The formula belongs in Text2 at the right end, and here it was typed
    // into Text4.
    QTest::newRow("208 formula in the wrong box") << D << 8 << QStringList{"2", "", "2", "O2"}
        << QStringList{" Χάνεις;", " Έχεις κάνει λάθος στους μοριακούς τύπους"};
    QTest::newRow("208 right") << D << 8 << QStringList{"2", "O2", "2", ""}
        << QStringList{" φώναξε τους γονείς σου να σε καμαρώσουν "};
    QTest::newRow("209 coefficients empty") << D << 9 << QStringList{"", "O2", "", ""}
        << QStringList{" Δεν σε βρίζω άλλο, κουράστηκα ", "  Έχεις κάνει λάθος στην ισοστάθμιση"};

    const auto A = Category::SingleDisplacement;
    // Fe + 2 HI gives FeI2 + H2, so the missing 2 is the fault. This window names the fault before
    // the jibe, the reverse of most rows here.
    QTest::newRow("303 fault first, jibe second") << A << 3 << QStringList{"", "", "", "FeI2", "", "H2"}
        << QStringList{"Έχεις κάνει λάθος στην ισοστάθμιση .", "Μήπως δεν είναι απλά μια ακόμη ατυχία αλλά έχεις κάποιο πρόβλημα"};
    QTest::newRow("304 no product") << A << 4 << QStringList{"2", "", "", "H2", "", "Cu"}
        << QStringList{" Το κεφάλι δεν το έχουμε μόνο για να το χτενίζουμε"};
    QTest::newRow("304 zero answer") << A << 4 << QStringList{"", "", "", "0", "", "0"}
        << QStringList{"Μπράβο πήρες σωστές στροφές"};
    // This row and the next differ in the order of the products, and their praises differ by
    // blanks alone, which shows that each order has its own text.
    QTest::newRow("308 first praise") << A << 8 << QStringList{"2", "", "2", "KCl", "", "I2"}
        << QStringList{"Καλό.Μα ποιος είσαι τέλος πάντων"};
    QTest::newRow("308 second praise") << A << 8 << QStringList{"2", "", "", "I2", "2", "KCl"}
        << QStringList{" Καλό .Μα ποιος είσαι τέλος πάντων"};
    QTest::newRow("308 no product, two texts") << A << 8 << QStringList{"", "", "", "", "", ""}
        << QStringList{" Σε τί διαφέρεις από το ντουβάρι; ", " Άσε μην το ψάχνεις, σε τίποτε  "};

    const auto B = Category::DoubleDisplacement;
    // The six orders in which three products can stand. This window stores a single praise, so
    // each order must lead to the same text.
    const QStringList orders410[] = {{"NaCl", "CO2", "H2O"}, {"NaCl", "H2O", "CO2"}, {"CO2", "NaCl", "H2O"},
                                     {"CO2", "H2O", "NaCl"}, {"H2O", "CO2", "NaCl"}, {"H2O", "NaCl", "CO2"}};
    for (const QStringList &o : orders410)
        QTest::addRow("410 %s, one praise", qPrintable(o.join(' ')))
            << B << 10 << QStringList{"", "", "", o[0], "", o[1], "", o[2]} << QStringList{"Ηρέμησε σωστό είναι"};
    const auto N = Category::Neutralisation;
    QTest::newRow("503 first praise") << N << 3 << QStringList{"", "2", "", "CaCl2", "2", "H2O"}
        << QStringList{"σωστά συνέχισε"};
    QTest::newRow("503 second praise") << N << 3 << QStringList{"", "2", "2", "H2O", "", "CaCl2"}
        << QStringList{"Καλό συνέχισε"};
    // Empty boxes in a window with two products name no product, which takes the branch with three
    // texts.
    QTest::newRow("510 three no-product texts") << N << 10 << QStringList{"", "", "", "", "", ""}
        << QStringList{"Μετά από τόσες αντιδράσεις ακόμη δεν έμαθες; ", "Αυτό νομίζω ότι δεν είναι φυσιολογικό;",
                       "Κοινώς έχεις κάποιο κόλλημα στον εγκέφαλο."};
}

// Presses Check once on a freshly opened window. The whole list is compared, so a missing message,
// an extra one or a changed order fails the row.
void ExerciseWindowTest::checkMessages()
{
    QFETCH(Category, category);
    QFETCH(int, number);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, messages);
    MessageRecorder recorder;
    ExerciseWindow *w = open(category, number);
    QVERIFY(w);
    fill(w, boxes);
    w->button(ButtonRole::Check)->click();
    QCOMPARE(recorder.take(), messages);
}

// Check must leave no trace: the second press has to give the same messages, and texts and focus
// have to be as they were.
void ExerciseWindowTest::checkTwiceShowsTwiceAndChangesNothing()
{
    MessageRecorder recorder;
    ExerciseWindow *w = open(Category::Synthesis, 1);
    // Chosen because its wrong coefficient leads to two messages, so a repeat that showed just one
    // of them would be noticed.
    const QStringList typed{"3", "1", "2", "NH3"};
    fill(w, typed);
    // click() presses the button without moving the focus, so the box should still have it after
    // both checks.
    box(w, 2)->setFocus();
    w->button(ButtonRole::Check)->click();
    const QStringList once = recorder.take();
    QCOMPARE(once.size(), 2);
    w->button(ButtonRole::Check)->click();
    QCOMPARE(recorder.take(), once);
    QCOMPARE(boxTexts(w), typed);
    QCOMPARE(w->focusWidget(), box(w, 2));
}

// Typing while a button has the focus must not be passed on to some box. The window itself must
// survive too, since the focused button is the one that would leave it.
void ExerciseWindowTest::keysBeforeAnyBoxIsFocusedGoNowhere()
{
    ExerciseWindow *w = open(Category::Synthesis, 1); // opens on its Next button
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), w->button(ButtonRole::NextOrEnd));
    // Digits and letters only; a space would press the focused button and move to the next window.
    QTest::keyClicks(QApplication::focusWidget(), "32NH");
    QCOMPARE(boxTexts(w), QStringList(4, QString()));
    QVERIFY(openExercise("Form101"));
}

// The events are the shows and closes one click causes, in order. Next shows the neighbour before
// closing its own window, Previous does either depending on the window, and End closes without
// showing anything.
void ExerciseWindowTest::moves_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("events");
    const auto S = Category::Synthesis;
    QTest::newRow("101 next") << S << 1 << "Command4" << QStringList{"show Form102", "close Form101"};
    QTest::newRow("107 previous shows first") << S << 7 << "Command5" << QStringList{"show Form106", "close Form107"};
    QTest::newRow("108 previous closes first") << S << 8 << "Command5" << QStringList{"close Form108", "show Form107"};
    QTest::newRow("110 previous closes first") << S << 10 << "Command5" << QStringList{"close Form110", "show Form109"};
    QTest::newRow("110 end") << S << 10 << "Command4" << QStringList{"close Form110"};
    const auto D = Category::Decomposition;
    QTest::newRow("201 next") << D << 1 << "Command4" << QStringList{"show Form202", "close Form201"};
    QTest::newRow("210 previous shows first") << D << 10 << "Command5" << QStringList{"show Form209", "close Form210"};
    QTest::newRow("210 end") << D << 10 << "Command4" << QStringList{"close Form210"};
    const auto A = Category::SingleDisplacement;
    QTest::newRow("301 next") << A << 1 << "Command3" << QStringList{"show Form302", "close Form301"};
    QTest::newRow("305 previous shows first") << A << 5 << "Command5" << QStringList{"show Form304", "close Form305"};
    QTest::newRow("310 end") << A << 10 << "Command3" << QStringList{"close Form310"};
    const auto B = Category::DoubleDisplacement;
    QTest::newRow("402 previous closes first") << B << 2 << "Command5" << QStringList{"close Form402", "show Form401"};
    QTest::newRow("409 next") << B << 9 << "Command3" << QStringList{"show Form410", "close Form409"};
    const auto N = Category::Neutralisation;
    QTest::newRow("510 previous closes first") << N << 10 << "Command5" << QStringList{"close Form510", "show Form509"};
    QTest::newRow("510 end") << N << 10 << "Command3" << QStringList{"close Form510"};
}

void ExerciseWindowTest::moves()
{
    QFETCH(Category, category);
    QFETCH(int, number);
    QFETCH(QString, button);
    QFETCH(QStringList, events);
    ExerciseWindow *w = open(category, number);
    QVERIFY(w);
    // A bystander from outside the move. For the first category it is window 5, which is neither
    // left nor moved to in any of the rows: they leave 1, 7, 8 and 10 and show 2, 6, 7 and 9.
    auto *other = showExercise(Category::Synthesis, category == Category::Synthesis ? 5 : 1, QRect());
    // Starts after both windows are open, so the log holds just what the click brings about.
    WindowLog log;
    w->findChild<QPushButton *>(button)->click();
    QCOMPARE(log.events, events);
    // A closed window is deleted through a posted event. The test does not return to an event loop
    // here, so the deletion is carried out by hand before anyone looks for the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window left is gone; the window moved to is open with empty boxes; others stay.
    QVERIFY(!openExercise(QString::fromStdString(windowName(category, number))));
    // Two events mean a move, one means End, after which there is no new window to look at.
    if (events.size() == 2) {
        // "show " is 5 characters long, so mid(5) turns "show Form102" into "Form102". Filtering
        // first is needed because the show may be the first or the second event.
        ExerciseWindow *shown = openExercise(events.filter("show").front().mid(5));
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(boxTexts(shown), QStringList(static_cast<int>(shown->boxes().size()), QString()));
    }
    QVERIFY(other->isVisible());
}

// The last column tells whether the window is still visible when its signal arrives, which is how
// the two orders of Previous look from outside.
void ExerciseWindowTest::windowAsksForMovesBySignals_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("asks");
    QTest::addColumn<bool>("openWhenAsking");
    QTest::newRow("101 next") << 1 << "Command4" << "next" << true;
    QTest::newRow("107 previous shows first") << 7 << "Command5" << "previous" << true;
    QTest::newRow("108 previous closes first") << 8 << "Command5" << "previous" << false;
}

void ExerciseWindowTest::windowAsksForMovesBySignals()
{
    // A window made without the registry shows no other window: it only asks, once, and closes.
    QFETCH(int, number);
    QFETCH(QString, button);
    QFETCH(QString, asks);
    QFETCH(bool, openWhenAsking);
    const Category c = Category::Synthesis;
    // Constructed directly, so nothing is connected to its signals but the two functions below,
    // and no neighbour can appear.
    auto *w = new ExerciseWindow(*ReactionCatalogue::instance().find(c, number), *findLayout(c, number));
    w->show();
    // Kept from before the click: where Previous closes first, the signal still has to bring the
    // place the window had, although it is no longer on the screen.
    const QRect client = w->geometry();
    QStringList asked;
    QList<bool> visible;
    connect(w, &ExerciseWindow::nextRequested, w, [&] { asked << "next"; visible << w->isVisible(); });
    // The rectangle comes with the signal because the receiver may get it after the window has
    // closed. A failed comparison leaves this function alone, but QTest still counts it against
    // the test.
    connect(w, &ExerciseWindow::previousRequested, w, [&](const QRect &left) {
        asked << "previous";
        visible << w->isVisible();
        QCOMPARE(left, client);
    });
    WindowLog log;
    w->findChild<QPushButton *>(button)->click();
    QCOMPARE(asked, QStringList{asks});
    QCOMPARE(visible, QList<bool>{openWhenAsking});
    // The number is padded to two digits, so 7 gives "close Form107". A single close and no show
    // is expected in both orders.
    QCOMPARE(log.events, QStringList{QStringLiteral("close Form1%1").arg(number, 2, 10, QLatin1Char('0'))});
}

// Moving to a neighbour that is already open must reuse it with what was typed, while a window
// that was closed comes back empty.
void ExerciseWindowTest::moveOntoOpenWindowKeepsItsTexts()
{
    ExerciseWindow *second = open(Category::Synthesis, 2);
    fill(second, {"2", "", "", "H2O"});
    ExerciseWindow *first = open(Category::Synthesis, 1);
    fill(first, {"1", "1", "1", "1"});
    first->button(ButtonRole::NextOrEnd)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Compares the pointers: it must be the very window opened at the start, not a new one with
    // the same name.
    QCOMPARE(openExercise("Form102"), second);
    QCOMPARE(boxTexts(second), (QStringList{"2", "", "", "H2O"}));
    QVERIFY(!openExercise("Form101"));

    // Back again: Form101 was closed, so it opens anew with empty boxes.
    second->button(ButtonRole::Previous)->click();
    // Form102 has to be gone before the lookup, as after any move; the window found next is the
    // new Form101.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ExerciseWindow *again = openExercise("Form101");
    QVERIFY(again);
    QCOMPARE(boxTexts(again), QStringList(4, QString()));
}

// Asking for a window that is open must give the same one back, restored from its minimised state
// and with its texts untouched.
void ExerciseWindowTest::showingAnOpenWindowKeepsItsTexts()
{
    ExerciseWindow *w = open(Category::Synthesis, 1);
    fill(w, {"3", "", "2", "NH3"});
    w->showMinimized();
    QCOMPARE(open(Category::Synthesis, 1), w);
    QVERIFY2(!w->isMinimized(), "shown again whole");
    QCOMPARE(boxTexts(w), (QStringList{"3", "", "2", "NH3"}));
    // The pointer comparison alone would not notice a second window that was made and forgotten,
    // so the windows of this name are counted.
    int windows = 0;
    for (QWidget *t : QApplication::topLevelWidgets())
        windows += t->objectName() == "Form101";
    QCOMPARE(windows, 1);
}

// First centres a window on a given rectangle, then moves it and checks that its neighbour is
// centred on the new place.
void ExerciseWindowTest::opensCentredOnItsOwner()
{
    // Halving odd sizes and adding the frame can shift a centre by a pixel each way, so a total of
    // 2 pixels is allowed.
    const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 2; };
    // Lies well inside the screen, so the window has room around the owner's centre and is not
    // pushed aside as in the next test.
    const QRect owner(40, 30, 900, 700);
    ExerciseWindow *first = showExercise(Category::Neutralisation, 1, owner);
    QVERIFY(near(first->frameGeometry().center(), owner.center()));
    // A move opens the neighbour centred on the window that was left.
    first->move(10, 20);
    // Taken before the click, since the first window closes during the move.
    const QRect left = first->frameGeometry();
    first->button(ButtonRole::NextOrEnd)->click();
    ExerciseWindow *second = openExercise("Form502");
    QVERIFY(second);
    QVERIFY(near(second->frameGeometry().center(), left.center()));
}

// The window is centred on its owner and then shifted back onto the screen, each direction by
// itself. For the right edge the owner's centre is x 1000, which would put the left side near 692;
// 692 + 615 is beyond 1024, so it becomes 1024 - 615 = 409. Vertically the centre is 300, and 300
// - 474 / 2 = 63 fits and stays. At the bottom edge the limit is 768 - 474 = 294.
void ExerciseWindowTest::opensWholeOnTheScreen_data()
{
    // Owners dragged partly off the 1024 by 768 screen; Form501 is 615 by 474 px at 96 dpi.
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("right edge") << QRect(700, 100, 600, 400) << QPoint(409, 63);
    QTest::newRow("bottom edge") << QRect(100, 600, 600, 400) << QPoint(92, 294);
    QTest::newRow("bottom right corner") << QRect(800, 600, 600, 400) << QPoint(409, 294);
    QTest::newRow("inside") << QRect(100, 100, 800, 600) << QPoint(192, 163);
}

// Compares place and size exactly, since a window shrunk to fit the screen would be just as wrong
// as one hanging over its edge.
void ExerciseWindowTest::opensWholeOnTheScreen()
{
    QFETCH(QRect, owner);
    QFETCH(QPoint, topLeft);
    ExerciseWindow *w = showExercise(Category::Neutralisation, 1, owner);
    QCOMPARE(w->geometry(), QRect(topLeft, QSize(615, 474)));
}

// These tests open real widgets, so this main creates a full application object before running
// them.
QTEST_MAIN(ExerciseWindowTest)
#include "test_exercise_window.moc"
