/*
 * Builds the program's first window in two steps and routes its commands. The constructor lays out
 * the pictures, introduction, category list, button and menus; load() then shows a warning and
 * fills the list, so it runs once, after construction. The button leads to openChosenCategory(),
 * which turns the picked row into a Category and opens its first exercise. The menu actions call
 * free functions that show an information window or end the program.
 */
#include "main_window.h"

#include "common/app_icon.h"
#include "common/fonts.h"
#include "common/show_message.h"
#include "common/text.h"
#include "common/top_level.h"
#include "common/twips.h"
#include "exercises/exercise_windows.h"
#include "shell/category_list.h"
#include "shell/info_windows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace borilkax {

namespace {

const QString kIntroduction = QStringLiteral(
    "Κάθε κατηγορία αντιδράσεων περιέχει 10 αντιδράσεις . Το πρόγραμμα Θα σε βρίζει κάθε φορά που θα κάνεις "
    "λάθος .   Κατά την γνώμη μου οι βρισιές που χρησιμοποιεί είναι ήπιες (κατόπιν πιέσεων που δέχτηκα)  .  Αν "
    "δεν θέλεις να σε βρίζει πρέπει ή να είσαι πολύ προσεκτικός και διαβασμένος ή από το μενού  Αρχείο να κάνεις "
    "κλίκ στο Έξοδος .   Πρίν ξεκινήσεις  διάβασε τις πληροφορίες για το πρόγραμμα στο μενού βοήθεια");

const QString kPrompt = QStringLiteral("Επέλεξε κάποια κατηγορία αντιδράσεων");

// The classic desktop colour; Qt has no role for it.
const QColor kDesktop(0x00, 0x80, 0x80);

// A picture filling its box, given in twips like every other control: at 120 dpi, where a pixel is
// 12 twips, that is the picture's own size; elsewhere it is scaled once, smoothly, keeping its aspect,
// so that it keeps clear of its neighbours at every DPI.
QLabel *picture(QWidget *parent, const char *name, const QString &resource, const QRect &twipsBox)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    const QRect box = pxRect(twipsBox.x(), twipsBox.y(), twipsBox.width(), twipsBox.height());
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    QPixmap pixmap(resource);
    // The label's box is in logical pixels but the pixmap is scaled in device pixels: a box 288
    // wide on a screen of ratio 2 needs 576, or the picture would be blurred by a second scaling.
    const QSize device = (QSizeF(box.size()) * ratio).toSize();
    if (pixmap.size() != device)
        pixmap = pixmap.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Set after scaling: it makes the label draw the device-sized pixmap at its logical size, so
    // 576 device pixels again take up 288.
    pixmap.setDevicePixelRatio(ratio);
    label->setPixmap(pixmap);
    label->setGeometry(box);
    return label;
}

} // namespace

MainWindow::MainWindow()
{
    setObjectName(QStringLiteral("Form01"));
    // Closing deletes the window, so it has to live on the heap, as startUp() makes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ΒΟΡΙΛΚΑΞ  (Ζουρβέλ)"));
    setWindowIcon(applicationIcon());

    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("client"));
    QPalette desktop = area->palette();
    desktop.setColor(QPalette::Window, kDesktop);
    area->setPalette(desktop);
    // A plain child widget paints no background of its own; without this the desktop colour in its
    // palette would not show.
    area->setAutoFillBackground(true);
    setCentralWidget(area);

    picture(area, "Image2", QStringLiteral(":/assets/glassware.gif"), QRect(6960, 720, 4092, 3300));
    picture(area, "Image1", QStringLiteral(":/assets/atom.jpg"), QRect(600, 3480, 4320, 4320));

    auto *intro = new QLabel(kIntroduction, area);
    intro->setObjectName(QStringLiteral("Label1"));
    intro->setTextFormat(Qt::PlainText);
    intro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    intro->setWordWrap(true);
    intro->setFont(windowFont(kChanceryFace, 16.2, true));
    QPalette highlight = intro->palette();
    // The automatic background is painted with the Window role, so the palette's Light colour is
    // copied into that role.
    highlight.setColor(QPalette::Window, highlight.color(QPalette::Light));
    intro->setPalette(highlight);
    intro->setAutoFillBackground(true);
    intro->setGeometry(pxRect(5160, 4200, 6612, 3612));

    list_ = new CategoryList(area);
    list_->setObjectName(QStringLiteral("Combo1"));
    list_->setFont(windowFont(kSansFace, 12));
    list_->setGeometry(pxRect(1200, 1320, 5052, 396));

    find_ = new QPushButton(QStringLiteral("Εύρεση"), area);
    find_->setObjectName(QStringLiteral("Command1"));
    find_->setAutoDefault(false);
    find_->setFont(windowFont(kSansFace, 13.8));
    find_->setGeometry(pxRect(2040, 2160, 3135, 615));
    connect(find_, &QPushButton::clicked, this, &MainWindow::openChosenCategory);

    // The list was created first and would come first in the tab order; this puts the button ahead
    // of it.
    setTabOrder(find_, list_);

    QMenu *file = menuBar()->addMenu(QStringLiteral("Αρχείο"));
    file->setObjectName(QStringLiteral("μνΑρχείο"));
    exit_ = file->addAction(QStringLiteral("Εξοδος"));
    exit_->setObjectName(QStringLiteral("μνΑρχέιοΕξοδος"));
    connect(exit_, &QAction::triggered, this, &exitProgram);

    QMenu *help = menuBar()->addMenu(QStringLiteral("Βοήθεια"));
    help->setObjectName(QStringLiteral("μνΒοήθεια"));
    programInfo_ = help->addAction(QStringLiteral("Πληροφορίες για το πρόγραμμα"));
    programInfo_->setObjectName(QStringLiteral("μνΠληροφορίεςγιατοπρόγραμμα"));
    author_ = help->addAction(QStringLiteral("Ποιος το δημιούργησε "));
    author_->setObjectName(QStringLiteral("μνΒοήθειαΠληροφορίεςγιατονΔημιουργό"));
    connect(programInfo_, &QAction::triggered, this, &showProgramInfo);
    connect(author_, &QAction::triggered, this, &showAuthor);

    // Size and place when not maximised: the client area 9348 by 6588 twips, centred on the screen.
    resize(px(9348), px(6588) + menuBar()->sizeHint().height());
    // Has to follow resize(), since the centred position depends on the window's size.
    placeCentred(this, QRect(), expectedFrame());
}

void MainWindow::load()
{
    ShowMessage(QStringLiteral(" ΠΡΟΣΟΧΗ   ΓΙΑΤΙ    ΒΡΙΖΕΙ"));
    for (Category c : kAllCategories)
        list_->addItem(toQString(categoryText(c)));
    // Adding the first item makes it current and writes its text: none is current, and the prompt
    // stands in the text part.
    list_->setCurrentIndex(-1);
    list_->setEditText(kPrompt);
}

void MainWindow::openChosenCategory()
{
    // The row number is cast to Category below. That holds as long as kAllCategories, the order in
    // which load() adds the rows, follows the enum's values from 0 up. With nothing picked, the
    // range test sends the user back with a message.
    const int index = list_->chosenIndex();
    if (index < 0 || index >= kCategoryCount) {
        ShowMessage(QStringLiteral("Διάλεξε πρώτα  κάποια κατηγορία"));
        return;
    }
    // The exercise opens first, so the reminder about the keyboard comes up with its window
    // already there.
    ShowFirstExercise(static_cast<Category>(index), this);
    ShowMessage(QStringLiteral("  το πληκτρολόγιο πρέπει να είναι στα Αγγλικά"));
}

void exitProgram()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace borilkax
