// The main window: start-up, the category list, "Εύρεση", the menus, and how long the program runs
// with any of its windows open.
#include "shell/category_list.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

using namespace borilkax;
using namespace testing;

// Starts the main window with startUp() and works it as a pupil would: picking or typing in the
// category list, pressing "Εύρεση", using the menus. Tests that call startUp() create a
// MessageRecorder first, which collects the messages, and call take() to empty it before the step
// whose messages they compare. The test of the message box goes without a recorder and inspects
// the real box. The last test plays written steps through runSteps() and checks that the program
// ends after the last of them and not sooner.
Q_DECLARE_METATYPE(borilkax::Category)

namespace {

const QString kPrompt = QStringLiteral("Επέλεξε κάποια κατηγορία αντιδράσεων");
const QString kChooseFirst = QStringLiteral("Διάλεξε πρώτα  κάποια κατηγορία");
// The two leading spaces belong to the text, since messages are compared whole.
const QString kReminder = QStringLiteral("  το πληκτρολόγιο πρέπει να είναι στα Αγγλικά");
// The order matters: item i stands for the category whose first window is Form(i+1)01, so item 0
// opens Form101 and item 4 opens Form501.
const QStringList kItems{"Σύνθεση", "Αποσύνθεση", "Απλή Αντικατάσταση", "Διπλή Αντικατάσταση", "Εξουδετέρωση"};

// Picks item `index` in the open drop-down list with the keyboard, as a pupil would.
void pick(CategoryList *list, int index)
{
    // The list has to be open first, because the Return key goes to its view and not to the closed
    // box.
    list->showPopup();
    QAbstractItemView *view = list->view();
    // This only moves the highlight; the Return key after it makes the choice.
    view->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    // Lets queued events run, so that the caller finds the pick finished.
    QCoreApplication::processEvents();
}

// Types text one key at a time into the list, Greek letters included.
void type(CategoryList *list, const QString &text)
{
    // QTest::keyClicks() turns its text into Latin-1, which has no Greek letters. Here the
    // character travels as the text of the event, with a key code that means nothing.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, list, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeAll(); }

    void startUpWarnsBeforeTheWindowIsShown();
    void windowAsDrawn();
    void menusWithoutAccessKeys();
    void findWithNothingChosen();
    void typingChoosesNothing_data();
    void typingChoosesNothing();
    void pickOpensFirstWindowThenReminds_data();
    void pickOpensFirstWindowThenReminds();
    void arrowKeysOnTheClosedListPick();
    void findAgainKeepsTheOpenWindow();
    void findOpensNewFirstWindowBesideSecond();
    void exitClosesEverythingSilently();
    void messageBoxAsShown();
    void programLivesWhileAWindowIsOpen_data();
    void programLivesWhileAWindowIsOpen();
};

void MainWindowTest::startUpWarnsBeforeTheWindowIsShown()
{
    MessageRecorder messages;
    // Starts with a value that the callback would not leave behind. If no message came, the
    // comparison with an empty list would fail instead of passing by chance.
    QStringList shownAtWarning{"not asked"};
    // Runs at the moment of the message, the only time at which the order of message and window
    // can be seen.
    messages.onMessage = [&](const QString &) { shownAtWarning = visibleWindows(); };
    MainWindow *w = startUp();
    QCOMPARE(messages.take(), QStringList{" ΠΡΟΣΟΧΗ   ΓΙΑΤΙ    ΒΡΙΖΕΙ"});
    QCOMPARE(shownAtWarning, QStringList());
    QVERIFY(w->isVisible());
    // The state is a set of flags, so the one bit is tested and others may be set beside it.
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QCOMPARE(w->focusWidget(), w->findButton());

    CategoryList *list = w->categoryList();
    QCOMPARE(list->currentText(), kPrompt);
    // The prompt is shown as text but is no item of the list: nothing is chosen, so the index is
    // -1.
    QCOMPARE(list->chosenIndex(), -1);
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    QCOMPARE(items, kItems);
}

void MainWindowTest::windowAsDrawn()
{
    MessageRecorder messages;
    MainWindow *w = startUp();
    QCOMPARE(w->objectName(), QStringLiteral("Form01"));
    QCOMPARE(w->windowTitle(), QStringLiteral("ΒΟΡΙΛΚΑΞ  (Ζουρβέλ)"));
    // QIcon may hand back a smaller pixmap than asked for but does not enlarge one, so this size
    // proves that the icon holds a picture at least that large.
    QCOMPARE(w->windowIcon().pixmap(72, 72).size(), QSize(72, 72));

    auto *intro = w->findChild<QLabel *>("Label1");
    QVERIFY(intro->text().startsWith("Κάθε κατηγορία αντιδράσεων περιέχει 10 αντιδράσεις . Το πρόγραμμα Θα"));
    QVERIFY(intro->text().endsWith("διάβασε τις πληροφορίες για το πρόγραμμα στο μενού βοήθεια"));
    QCOMPARE(intro->textFormat(), Qt::PlainText);
    QVERIFY(intro->wordWrap());
    // Masked, so that only the horizontal part is compared and the vertical one is left open.
    QCOMPARE(intro->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(intro->font().family(), QStringLiteral("Monotype Corsiva"));
    QCOMPARE(intro->font().pointSizeF(), 16.2);
    QVERIFY(intro->font().italic());
    QCOMPARE(intro->geometry(), QRect(344, 280, 441, 241));
    // The client area in the classic desktop colour; the introduction on the Light colour of the
    // palette, which stands for the system colour of a button's highlight.
    QCOMPARE(w->centralWidget()->grab().toImage().pixelColor(2, 2), QColor(0x00, 0x80, 0x80));
    const QColor light = QApplication::palette().color(QPalette::Light);
    // Light must differ from both neighbouring colours, or the checks below could not tell a
    // filled label from one that lets its background through.
    QVERIFY(light != QColor(0x00, 0x80, 0x80) && light != QApplication::palette().color(QPalette::Window));
    QVERIFY(intro->autoFillBackground());
    QCOMPARE(intro->palette().color(intro->backgroundRole()), light);
    const QImage drawn = intro->grab().toImage();
    // Counts the pixels of exactly the Light colour. The label has 441 x 241 = 106281 of them, so
    // more than 53140 must match; the letters and their smoothed edges take the rest.
    qsizetype onLight = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            onLight += drawn.pixelColor(x, y) == light;
    QVERIFY2(onLight > qsizetype(drawn.width()) * drawn.height() / 2, "the text stands on the Light colour");

    // The pictures fill their twips boxes at 96 dpi, scaled once and uniformly from their 341 by 275
    // and 360 by 360 pixels, and keep clear of the introduction.
    const struct {
        const char *name;
        QRect box;
        // The scale is 0.8 for both: 275 gives 220 and 341 gives 272.8, cut to 272, so the first
        // picture is one pixel narrower than its box; 360 gives 288 and fills its box exactly.
        QSize picture;
    } pictures[] = {{"Image2", {464, 48, 273, 220}, {272, 220}}, {"Image1", {40, 232, 288, 288}, {288, 288}}};
    for (const auto &p : pictures) {
        auto *image = w->findChild<QLabel *>(p.name);
        QCOMPARE(image->geometry(), p.box);
        QCOMPARE(image->pixmap().size(), p.picture);
        // With scaled contents the label would stretch the 272 pixels to 273 and so scale the
        // picture a second time.
        QVERIFY(!image->hasScaledContents());
        QVERIFY2(!image->geometry().intersects(intro->geometry()), p.name);
    }

    QCOMPARE(w->categoryList()->geometry(), QRect(80, 88, 337, 26));
    QCOMPARE(w->findButton()->geometry(), QRect(136, 144, 209, 41));
    QCOMPARE(w->findButton()->text(), QStringLiteral("Εύρεση"));
    // Both flags are off, so Enter pressed elsewhere in the window does not set the button off.
    QVERIFY(!w->findButton()->isDefault() && !w->findButton()->autoDefault());
    // Tab walks "Εύρεση", the list, and back.
    w->activateWindow();
    // QApplication::focusWidget() reports a widget only in the active window, so the Tab checks
    // have to wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), w->findButton());
    QTest::keyClick(w->findButton(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->categoryList());
    QTest::keyClick(w->categoryList(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->findButton());
}

void MainWindowTest::menusWithoutAccessKeys()
{
    MessageRecorder messages;
    MainWindow *w = startUp();
    const QList<QAction *> menus = w->menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    // The texts are compared whole. Qt marks an access key with an ampersand in the text, so a
    // match with these also shows that there is none. The trailing space of the last item counts
    // too.
    const struct {
        QString title, name;
        QStringList items, itemNames;
    } expected[] = {
        {"Αρχείο", "μνΑρχείο", {"Εξοδος"}, {"μνΑρχέιοΕξοδος"}},
        {"Βοήθεια", "μνΒοήθεια", {"Πληροφορίες για το πρόγραμμα", "Ποιος το δημιούργησε "},
         {"μνΠληροφορίεςγιατοπρόγραμμα", "μνΒοήθειαΠληροφορίεςγιατονΔημιουργό"}},
    };
    for (int m = 0; m < 2; ++m) {
        QCOMPARE(menus[m]->text(), expected[m].title);
        QMenu *menu = menus[m]->menu();
        QCOMPARE(menu->objectName(), expected[m].name);
        QStringList items, names;
        for (QAction *a : menu->actions()) {
            items << a->text();
            // The object names are checked as well as the captions, since the two differ.
            names << a->objectName();
            QVERIFY(a->shortcut().isEmpty() && !a->isSeparator());
        }
        QCOMPARE(items, expected[m].items);
        QCOMPARE(names, expected[m].itemNames);
    }
}

void MainWindowTest::findWithNothingChosen()
{
    MessageRecorder messages;
    MainWindow *w = startUp();
    // Removes the start-up message, so that the next take() holds only what the button caused.
    messages.take();
    w->findButton()->click();
    QCOMPARE(messages.take(), QStringList{kChooseFirst});
    QCOMPARE(visibleWindows(), QStringList{"Form01"});
    QCOMPARE(w->categoryList()->currentText(), kPrompt);
}

void MainWindowTest::typingChoosesNothing_data()
{
    QTest::addColumn<bool>("pickFirst");
    QTest::addColumn<QString>("typed");
    // Zero stands for no key after the typing.
    QTest::addColumn<int>("key");
    QTest::newRow("an item's text") << false << "Σύνθεση" << 0;
    QTest::newRow("an item's text and Enter") << false << "Σύνθεση" << int(Qt::Key_Return);
    QTest::newRow("an item's text and Tab") << false << "Εξουδετέρωση" << int(Qt::Key_Tab);
    QTest::newRow("other text and Enter") << false << "NaCl" << int(Qt::Key_Return);
    QTest::newRow("after a pick") << true << "x" << 0;
    QTest::newRow("after a pick, an item's text and Enter") << true << "Αποσύνθεση" << int(Qt::Key_Return);
}

void MainWindowTest::typingChoosesNothing()
{
    QFETCH(bool, pickFirst);
    QFETCH(QString, typed);
    QFETCH(int, key);
    MessageRecorder messages;
    MainWindow *w = startUp();
    w->activateWindow();
    CategoryList *list = w->categoryList();
    list->setFocus();
    // These rows show that typing also cancels an earlier choice: the index is 0 here, yet the
    // button must later answer as if nothing had been chosen.
    if (pickFirst) {
        pick(list, 0);
        QCOMPARE(list->chosenIndex(), 0);
    }
    // Selects the prompt or the picked text, so that the typing replaces it. Otherwise the letters
    // would be added to it and the last comparison would fail.
    list->lineEdit()->selectAll();
    type(list, typed);
    if (key)
        QTest::keyClick(list, Qt::Key(key));
    messages.take();
    w->findButton()->click();
    QCOMPARE(messages.take(), QStringList{kChooseFirst});
    QCOMPARE(visibleWindows(), QStringList{"Form01"});
    // By default an editable QComboBox adds the typed text as a new item on Enter, so a count
    // still at 5 shows that this does not happen.
    QCOMPARE(list->count(), 5);
    QCOMPARE(list->currentText(), typed);
}

void MainWindowTest::pickOpensFirstWindowThenReminds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("window");
    // The "01" is joined on after arg(). Written inside the pattern, "%101" would be read as
    // marker %10 followed by a 1, and item 0 would give Form11 instead of Form101.
    for (int i = 0; i < 5; ++i)
        QTest::newRow(qPrintable(kItems[i])) << i << QStringLiteral("Form%1").arg(i + 1) + "01";
}

void MainWindowTest::pickOpensFirstWindowThenReminds()
{
    QFETCH(int, index);
    QFETCH(QString, window);
    MessageRecorder messages;
    MainWindow *w = startUp();
    messages.take();
    pick(w->categoryList(), index);
    QStringList shownAtReminder;
    // Set only after the pick, so it notes the windows open when the button's own message comes
    // up.
    messages.onMessage = [&](const QString &) { shownAtReminder = visibleWindows(); };
    w->findButton()->click();
    QCOMPARE(messages.take(), QStringList{kReminder});
    // The exercise window is already visible when the reminder appears, so the order is first the
    // window, then the message.
    QCOMPARE(shownAtReminder, (QStringList{"Form01", window}));
    ExerciseWindow *opened = openExercise(window);
    QVERIFY(opened);
    QCOMPARE(boxTexts(opened), QStringList(static_cast<int>(opened->boxes().size()), QString()));
    // The list keeps its text and its choice.
    QCOMPARE(w->categoryList()->currentText(), kItems[index]);
    // The choice survives the search, so a second press works without a new pick, as
    // findAgainKeepsTheOpenWindow() relies on.
    QCOMPARE(w->categoryList()->chosenIndex(), index);
}

void MainWindowTest::arrowKeysOnTheClosedListPick()
{
    // Stepping through the items with the arrow keys picks them, as the list's own keyboard use.
    MessageRecorder messages;
    MainWindow *w = startUp();
    CategoryList *list = w->categoryList();
    list->setFocus();
    // The first press goes from no choice to item 0, the second to item 1, whose first window is
    // Form201.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->chosenIndex(), 1);
    QCOMPARE(list->currentText(), kItems[1]);
    messages.take();
    w->findButton()->click();
    QCOMPARE(messages.take(), QStringList{kReminder});
    QVERIFY(openExercise("Form201"));
}

void MainWindowTest::findAgainKeepsTheOpenWindow()
{
    MessageRecorder messages;
    MainWindow *w = startUp();
    pick(w->categoryList(), 0);
    w->findButton()->click();
    ExerciseWindow *first = openExercise("Form101");
    // The entries mark this window: a newly made one would have empty boxes, so finding them again
    // shows that it was neither replaced nor cleared.
    fill(first, {"3", "", "", "NH3"});
    messages.take();
    w->findButton()->click();
    // The reminder comes on every press, even when the window is open already.
    QCOMPARE(messages.take(), QStringList{kReminder});
    QCOMPARE(openExercise("Form101"), first);
    QCOMPARE(boxTexts(first), (QStringList{"3", "", "", "NH3"}));
    QCOMPARE(visibleWindows(), (QStringList{"Form01", "Form101"}));
}

void MainWindowTest::findOpensNewFirstWindowBesideSecond()
{
    MessageRecorder messages;
    MainWindow *w = startUp();
    pick(w->categoryList(), 0);
    w->findButton()->click();
    // Moving on closes Form101 and opens Form102, which the list of visible windows confirms once
    // the deletion has run.
    openExercise("Form101")->button(ButtonRole::NextOrEnd)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(visibleWindows(), (QStringList{"Form01", "Form102"}));
    w->findButton()->click();
    QCOMPARE(visibleWindows(), (QStringList{"Form01", "Form101", "Form102"}));
    // Four empty boxes.
    QCOMPARE(boxTexts(openExercise("Form101")), QStringList(4, QString()));
}

void MainWindowTest::exitClosesEverythingSilently()
{
    MessageRecorder messages;
    MainWindow *w = startUp();
    // Item 2 opens Form301; with the two windows of the synthesis category, three exercise windows
    // stand open at the exit.
    pick(w->categoryList(), 2);
    w->findButton()->click();
    ShowFirstExercise(Category::Synthesis, w);
    showExercise(Category::Synthesis, 8, w);
    messages.take();
    // Created only now, so that it logs what happens from the exit on and not the opening of the
    // windows above.
    WindowLog log;
    w->exitAction()->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(visibleWindows(), QStringList());
    QVERIFY(messages.texts.isEmpty());
    // Closing each window is all that happens: no window opens another on its way out.
    QVERIFY(log.events.filter("show").isEmpty());
}

void MainWindowTest::messageBoxAsShown()
{
    // The real box: inspected while it is up, then closed by its one button.
    const QString text = QStringLiteral("  <<Br>> <b>όχι</b>  διπλά  ");
    bool inspected = false;
    // Has to be set up before ShowMessage(), which does not return until the box is closed. The
    // timer fires inside the box's own event loop, while the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        inspected = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("ΒΟΡΙΛΚΑΞ"));
        QCOMPARE(box->text(), text);
        // The text holds tags and doubled spaces. If Qt were left to detect rich text it could
        // take the tags as formatting, so the format must be plain for them to be shown as
        // written.
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
        // The name Qt itself gives to the label inside a QMessageBox; it shows what is really
        // displayed, not only what was set.
        auto *label = box->findChild<QLabel *>("qt_msgbox_label");
        QCOMPARE(label->text(), text);
        // Closes the box and so lets ShowMessage() return. A failed check above leaves only this
        // function, and the box then stays up.
        box->buttons().front()->click();
    });
    ShowMessage(text);
    // Guards against a pass in which the function never found a box.
    QVERIFY(inspected);
}

void MainWindowTest::programLivesWhileAWindowIsOpen_data()
{
    QTest::addColumn<QString>("steps");
    // Each step runs once the previous one has been handled; after the last the program must end,
    // and not before. "find:n" picks item n and presses "Εύρεση"; "close:" uses the close box.
    QTest::newRow("main window closed first, exercise window last") << "find:0 close:Form01 close:Form101";
    QTest::newRow("exercise window closed first") << "find:0 close:Form101 close:Form01";
    // Every order of closing the main window, an exercise window and an information window.
    QStringList names{"Form01", "Form03", "Form501"};
    // next_permutation() visits all orders only when it starts from the sorted one, which the list
    // above is, and so gives 3! = 6 rows. The first join yields "close:Form01 close:Form03
    // close:Form501".
    do
        QTest::newRow(qPrintable(names.join(" then "))) << "find:4 info close:" + names.join(" close:");
    while (std::next_permutation(names.begin(), names.end()));
    QTest::newRow("author window last") << "author close:Form01 close:Form02";
    // After the main window has gone, Form402 is the only window left. It closes before Form401
    // opens, so for a moment nothing is open, and the program must not end there.
    QTest::newRow("last window left by a Previous that closes it first")
        << "find:3 next:Form401 close:Form01 previous:Form402 close:Form401";
    QTest::newRow("exit") << "find:0 info author exit";
}

void MainWindowTest::programLivesWhileAWindowIsOpen()
{
    QFETCH(QString, steps);
    MessageRecorder messages;
    MainWindow *main = startUp();
    const Run run = runSteps(steps.split(' '), [&](const QString &s) {
        // Everything after the first colon: "find:0" gives "0", "close:Form01" gives "Form01", and
        // a step without a colon gives an empty string.
        const QString name = s.section(':', 1);
        if (s.startsWith("find:")) {
            pick(main->categoryList(), name.toInt());
            main->findButton()->click();
        } else if (s == "info") {
            main->programInfoAction()->trigger();
        } else if (s == "author") {
            main->authorAction()->trigger();
        } else if (s.startsWith("next:") || s.startsWith("previous:")) {
            if (ExerciseWindow *w = openExercise(name)) // else the step is left undone
                w->button(s.startsWith("next:") ? ButtonRole::NextOrEnd : ButtonRole::Previous)->click();
        } else if (s == "exit") {
            main->exitAction()->trigger();
        } else if (s.startsWith("close:")) {
            closeWindow(name);
        }
    });
    QCOMPARE(run.exitCode, 0);
    // Steps still left mean that the program ended too soon; the message then lists what was seen
    // until that point.
    QVERIFY2(run.left.isEmpty(), qPrintable("ended early: " + run.seen.join(" | ")));
    // Joined into one string, so that a failure prints the names of the windows that were still
    // open.
    QCOMPARE(run.openAtQuit.join(QLatin1Char(',')), QString()); // nothing open when it is asked to end
    QCOMPARE(visibleWindows(), QStringList());
}

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
