// The two information windows: opened from the main window's help menu at most once each, beside
// the other windows; closed by their button or close box alike; their captions, texts and geometry.
#include "common/fonts.h"
#include "common/twips.h"
#include "shell/info_windows.h"
#include "shell/main_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>

using namespace borilkax;
using namespace testing;

namespace {

// Drives the two information windows, told apart by this enum, through the main window's menu
// actions or by showing them directly. The menu tests tell a kept window from a newly loaded one
// by its background colour and by its address, and follow its closing with a QPointer. The
// data-driven layout tests compare captions, sizes, fonts and colours with fixed values, where
// lengths given in twips pass through at96() first. The last test sets both windows beside two
// exercise windows and leaves through the exit action.
enum class Info { Program, Author };

QAction *menuItem(const MainWindow *main, Info which)
{
    return which == Info::Program ? main->programInfoAction() : main->authorAction();
}

// Gives null while the window is not open, which the tests use to check that it is closed. The
// cast makes QWidget pointer the type of both arms.
QWidget *openInfo(Info which)
{
    return which == Info::Program ? static_cast<QWidget *>(openProgramInfo()) : openAuthor();
}

// Shows the window directly, without startUp() and the message that raises.
MainWindow *showMain()
{
    auto *main = new MainWindow; // deleted on close
    main->show();
    return main;
}

// The background that each window's load step sets: red 10, green 125, blue 50.
const QColor kDarkGreen(10, 125, 50);

// The corner of the client area, which no control covers.
QColor background(QWidget *w) { return w->grab().toImage().pixelColor(2, 2); }

// Adds the name once for each visible window that bears it, so a duplicate gives a list of two and
// fails a comparison with a list of one.
QStringList windowsNamed(const QString &name)
{
    QStringList found;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            found << name;
    return found;
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a template of the global
// namespace, and before the tests because their columns and QFETCH need it.
Q_DECLARE_METATYPE(Info)

class InfoWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before the first window is made, since the tests compare font families and the height
    // that wrapped text needs.
    void initTestCase() { installFontSubstitutes(); }
    // Runs after each data row as well, so a row starts with no information window left over from
    // the one before.
    void cleanup() { closeAll(); }

    void menuItemOpensOneWindow_data();
    void menuItemOpensOneWindow();
    void closeAndReopenGivesNewLoadedWindow_data();
    void closeAndReopenGivesNewLoadedWindow();
    void window_data();
    void window();
    void textBoxes_data();
    void textBoxes();
    void openTogetherBesideExercisesAndExitClosesAll();
};

void InfoWindowsTest::menuItemOpensOneWindow_data()
{
    QTest::addColumn<Info>("which");
    QTest::addColumn<QString>("name");
    QTest::newRow("program information") << Info::Program << "Form03";
    QTest::newRow("author") << Info::Author << "Form02";
}

void InfoWindowsTest::menuItemOpensOneWindow()
{
    QFETCH(Info, which);
    QFETCH(QString, name);
    MainWindow *main = showMain();
    // Without this a leftover window could pass for the one that the menu item should open.
    QVERIFY(!openInfo(which));
    menuItem(main, which)->trigger();
    QWidget *w = openInfo(which);
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->objectName(), name);
    QCOMPARE(background(w), kDarkGreen);

    // Chosen again: the same window as it stands, brought to the front; no second load step.
    QPalette marked = w->palette();
    // Red serves as a mark on this one window. A second load step would set the dark green again,
    // so red still there later shows that none ran.
    marked.setColor(QPalette::Window, Qt::red);
    w->setPalette(marked);
    main->activateWindow();
    // Puts the main window in front first; otherwise the information window might be active
    // already and the wait for it further down would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(main));
    menuItem(main, which)->trigger();
    // Carries out any waiting deletion, so the comparisons below see only a window that really
    // stays.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openInfo(which), w);
    QCOMPARE(windowsNamed(name), QStringList{name});
    QCOMPARE(background(w), QColor(Qt::red));
    QVERIFY(QTest::qWaitForWindowActive(w));

    // Chosen while minimised: shown again whole.
    w->showMinimized();
    // A minimised window still counts as visible in Qt, so the check has to ask isMinimized()
    // instead.
    menuItem(main, which)->trigger();
    QCOMPARE(openInfo(which), w);
    QVERIFY(!w->isMinimized());
}

void InfoWindowsTest::closeAndReopenGivesNewLoadedWindow_data()
{
    QTest::addColumn<Info>("which");
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Form03 by its button") << Info::Program << true;
    QTest::newRow("Form03 by its close box") << Info::Program << false;
    QTest::newRow("Form02 by its button") << Info::Author << true;
    QTest::newRow("Form02 by its close box") << Info::Author << false;
}

void InfoWindowsTest::closeAndReopenGivesNewLoadedWindow()
{
    QFETCH(Info, which);
    QFETCH(bool, byButton);
    MainWindow *main = showMain();
    menuItem(main, which)->trigger();
    // Has to be a QPointer: the window is destroyed during the test and a plain pointer could not
    // show that.
    QPointer<QWidget> first = openInfo(which);
    QVERIFY(first);
    if (byButton)
        QTest::mouseClick(command(first, 1), Qt::LeftButton);
    else
        pressCloseBox(first);
    // Asked before the deferred deletion runs: a window that is closed but not yet destroyed must
    // no longer be found, or the menu item could bring back one that is about to go.
    QVERIFY(!openInfo(which));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!first, "a closed window is destroyed");
    QVERIFY(main->isVisible()); // it closes its own window alone

    menuItem(main, which)->trigger();
    QWidget *again = openInfo(which);
    QVERIFY(again && again->isVisible());
    // The colour shows that the load step ran for the new window too.
    QCOMPARE(background(again), kDarkGreen);
    QCOMPARE(again->focusWidget(), command(again, 1));
}

void InfoWindowsTest::window_data()
{
    QTest::addColumn<Info>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRect>("buttonAt");
    QTest::addColumn<int>("labels");
    // A twip is 1/1440 inch, so 15 make a pixel at 96 dpi: the button at 3240, 6000 stands at
    // pixel 216, 400. Captions are compared with their spaces, such as the two inside the author
    // window's caption and the one that ends its button text.
    QTest::newRow("Form03") << Info::Program << "Πληροφορίες για το πρόγραμμα" << QSize(at96(9984), at96(6984))
                            << "Επιστροφή στο πρόγραμμα" << at96(3240, 6000, 3492, 612) << 8;
    QTest::newRow("Form02") << Info::Author << "Ποιος  είμαι" << QSize(at96(8268), at96(5628))
                            << "Επιστροφή στο πρόγραμμα " << at96(2640, 3960, 2292, 972) << 1;
}

void InfoWindowsTest::window()
{
    QFETCH(Info, which);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QString, button);
    QFETCH(QRect, buttonAt);
    QFETCH(int, labels);
    // The expected sizes hold for 96 dpi only. Checked first, another resolution fails here with a
    // clear cause and not as a wrong geometry further down.
    QCOMPARE(logicalDpi(), 96.0);
    QWidget *w = which == Info::Program ? static_cast<QWidget *>(showProgramInfo()) : showAuthor();
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), client);
    QVERIFY2(w->windowIcon().isNull(), "no icon of its own");
    QCOMPARE(w->windowModality(), Qt::NonModal);
    // A fixed position is expected of the program information window alone; the place of the
    // author window is left open.
    if (which == Info::Program)
        QCOMPARE(w->geometry().topLeft(), QPoint(at96(408), at96(336)));
    QCOMPARE(w->findChildren<QLabel *>().size(), labels);

    // The cast gives null for any other kind of button, so the next line checks the type as well
    // as the presence.
    auto *b = qobject_cast<WrappingButton *>(command(w, 1));
    QVERIFY(b);
    QCOMPARE(b->text(), button);
    QCOMPARE(b->geometry(), buttonAt);
    QCOMPARE(b->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(b->font().pointSizeF(), 12.0);
    QVERIFY(!b->isDefault() && !b->autoDefault());

    // The button is the one control that takes the focus, and has it from the start.
    QCOMPARE(w->focusWidget(), b);
    for (const QWidget *c : w->findChildren<QWidget *>())
        QVERIFY2(c == b || c->focusPolicy() == Qt::NoFocus, qPrintable(c->objectName()));
}

void InfoWindowsTest::textBoxes_data()
{
    QTest::addColumn<Info>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("at");
    // Null and empty differ here: textBoxes() compares an empty text like any other, while a null
    // one leads to a looser check of the content.
    QTest::addColumn<QString>("text"); // null: a text of ours
    // Top to bottom as the notes stand on the screen.
    const auto note = [](int index, int top, int height, const char *text) {
        // The notes share their left edge and width, so a row needs only index, top, height and
        // text. A null pointer is passed on as a null QString.
        QTest::addRow("Label1(%d)", index) << Info::Program << QStringLiteral("Label1_%1").arg(index)
                                          << at96(360, top, 9012, height)
                                          << (text ? QString::fromUtf8(text) : QString());
    };
    // The index does not follow the order on the screen: 7 stands first and 5 comes before 4. Each
    // later box starts 12 twips above the foot of the one before, less than a pixel: this one ends
    // at 120 + 972 = 1092 and the next begins at 1080.
    note(7, 120, 972,
         "Για να  ξεκινήσεις πρέπει να διαλέξεις κάποια κατηγορία αντιδράσεων και στη συνέχεια να  πατήσεις το "
         "κουμπί < Εύρεση> στην κεντρική σελίδα του προγράμματος");
    note(0, 1080, 732, "Για να συμληρώσεις σωστά τις αντιδράσεις πρέπει το πληκτρολόγιο να είναι στα Αγγλικά. ");
    note(1, 1800, 732,
         "Στα μικρά λευκά ορθογώνια πρέπει να γράφεις τους συντελεστές ενώ στα μεγάλα ορθογώνια τους μοριακούς "
         "τύπους.");
    note(2, 2520, 732, "Ο συντελεστής 1 δεν γραφεται αλλά πρέπει να αφήνεις κενό το αντίστοιχο μικρο ορθογώνιο. ");
    note(3, 3240, 732,
         "Αν μια αντίδραση δεν γίνεται τότε πρέπει στη θέση των προϊόντων να βάλεις το μηδέν  και να αφήσεις κενές "
         "τις θέσεις των συντελεστών.");
    note(5, 3960, 492, "");
    note(4, 4440, 1092, nullptr);
    // The escape is the Greek capital chi, not the Latin X it resembles. It takes exactly four hex
    // digits, so the 768 after it is plain text.
    note(6, 5520, 372, "Συνιστώμενη ανάλυση οθόνης 1024\u03a7768 ή ανώτερη");
    QTest::newRow("Form02 Label1") << Info::Author << "Label1" << at96(480, 120, 6732, 3612) << QString();
}

void InfoWindowsTest::textBoxes()
{
    QFETCH(Info, which);
    QFETCH(QString, name);
    QFETCH(QRect, at);
    QFETCH(QString, text);
    QWidget *w = which == Info::Program ? static_cast<QWidget *>(showProgramInfo()) : showAuthor();
    auto *label = w->findChild<QLabel *>(name);
    QVERIFY(label);
    if (which == Info::Program) {
        // Takes the last character only, which is enough while the indices run from 0 to 7:
        // "Label1_7" gives 7. The label found by name must be the one that note() returns.
        const int index = name.back().digitValue();
        QCOMPARE(showProgramInfo()->note(index), label);
    }
    QCOMPARE(label->geometry(), at);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // Fixed texts must match to the letter. Where the row gives none, the note is checked by its
    // pattern, from a first character that is no space to the address at its end, and the author
    // text only by being longer than 100 characters.
    if (!text.isNull())
        QCOMPARE(label->text(), text);
    else if (which == Info::Program) // asks for remarks and gives an address
        QVERIFY2(label->text().contains(QRegularExpression(QStringLiteral("^\\S.* \\S+@example\\.org$"))),
                 qPrintable(label->text()));
    else
        QVERIFY(label->text().size() > 100);

    const bool framed = which == Info::Program;
    QCOMPARE(label->frameShape(), framed ? QFrame::Box : QFrame::NoFrame);
    if (framed) {
        QCOMPARE(label->frameShadow(), QFrame::Plain);
        QCOMPARE(label->lineWidth(), 1);
    }
    // The expected colours are read from the application's palette and not written as numbers, so
    // the test holds under any desktop colours.
    const QPalette::ColorRole role = framed ? QPalette::ToolTipBase : QPalette::HighlightedText;
    // Without this flag the label would not paint the Window colour set in its palette, and the
    // colour check below would pass with nothing to see.
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::Window), QApplication::palette().color(role));
    QCOMPARE(label->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(label->font().pointSizeF(), 13.8);
    QCOMPARE(label->font().weight(), QFont::Normal);
    QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QVERIFY(label->wordWrap());

    // The label asks for no more height than its fixed box; the text-fit suite checks the ink.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
}

void InfoWindowsTest::openTogetherBesideExercisesAndExitClosesAll()
{
    MainWindow *main = showMain();
    ShowFirstExercise(Category::Synthesis, main);
    ShowFirstExercise(Category::Neutralisation, main);
    main->programInfoAction()->trigger();
    main->authorAction()->trigger();
    // Taken before the exit, while the windows can still be looked up; the QPointers then follow
    // them to their end.
    const QList<QPointer<QWidget>> windows = {main, openExercise("Form101"), openExercise("Form501"),
                                              openProgramInfo(), openAuthor()};
    for (const QPointer<QWidget> &w : windows) {
        QVERIFY(w && w->isVisible() && w->isEnabled());
        // With no parent, a window is not destroyed along with the main window and can stay open
        // after it.
        QVERIFY2(w->isWindow() && !w->parentWidget(), qPrintable(w->objectName()));
    }
    QVERIFY2(!QApplication::activeModalWidget(), "all stay usable");

    main->exitAction()->trigger();
    // Right after the exit a window may be either gone or hidden and waiting for deletion; both
    // are accepted. Only after the deferred deletions have run must the pointers be null.
    for (const QPointer<QWidget> &w : windows)
        QVERIFY2(!w || !w->isVisible(), qPrintable(w->objectName()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget> &w : windows)
        QVERIFY(!w);
    QVERIFY(!openProgramInfo() && !openAuthor());
}

QTEST_MAIN(InfoWindowsTest)
#include "test_info_windows.moc"
