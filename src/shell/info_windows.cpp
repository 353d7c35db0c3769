#include "info_windows.h"

#include "common/fonts.h"
#include "common/top_level.h"
#include "common/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace borilkax {

namespace {

// Form03's notes from top to bottom; the index of each in Label1 does not follow the screen.
// All share left 360 and width 9012 twips; each overlaps the one above by 12 twips.
struct Note {
    int index;
    int top, height; // twips
    const char16_t *text;
};

constexpr Note kNoteTable[] = {
    {7, 120, 972,
     u"Για να  ξεκινήσεις πρέπει να διαλέξεις κάποια κατηγορία αντιδράσεων και στη συνέχεια να  πατήσεις το "
     u"κουμπί < Εύρεση> στην κεντρική σελίδα του προγράμματος"},
    {0, 1080, 732, u"Για να συμληρώσεις σωστά τις αντιδράσεις πρέπει το πληκτρολόγιο να είναι στα Αγγλικά. "},
    {1, 1800, 732,
     u"Στα μικρά λευκά ορθογώνια πρέπει να γράφεις τους συντελεστές ενώ στα μεγάλα ορθογώνια τους μοριακούς "
     u"τύπους."},
    {2, 2520, 732, u"Ο συντελεστής 1 δεν γραφεται αλλά πρέπει να αφήνεις κενό το αντίστοιχο μικρο ορθογώνιο. "},
    {3, 3240, 732,
     u"Αν μια αντίδραση δεν γίνεται τότε πρέπει στη θέση των προϊόντων να βάλεις το μηδέν  και να αφήσεις κενές "
     u"τις θέσεις των συντελεστών."},
    {5, 3960, 492, u""},
    {4, 4440, 1092,
     u"Αν έχεις κάποια παρατήρηση ή κάποια πρόταση για να γίνει καλύτερο το πρόγραμμα, στείλε μου ένα "
     u"ηλεκτρονικό μήνυμα στη διεύθυνση borilkax@example.org"},
    {6, 5520, 372, u"Συνιστώμενη ανάλυση οθόνης 1024Χ768 ή ανώτερη"},
};
constexpr int kNoteLeft = 360, kNoteWidth = 9012;

const QString kAuthorText = QStringLiteral(
    "Είμαι καθηγητής Χημείας σε ένα γυμνάσιο. Έγραψα αυτό το πρόγραμμα στον ελεύθερο χρόνο μου, για να "
    "εξασκούνται οι μαθητές μου στη συμπλήρωση των χημικών εξισώσεων όσες φορές θέλουν, χωρίς να περιμένουν "
    "εμένα να τους διορθώσω. Οι βρισιές του είναι για να γελάς και να προσέχεις περισσότερο, όχι για να σε "
    "στενοχωρήσουν. Καλή επιτυχία!");

// A fixed box of wrapped, centred plain text on an opaque background of the given role.
QLabel *textBox(QWidget *parent, const QString &name, const QString &text, QPalette::ColorRole background)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // "< Εύρεση>" and doubled blanks stay as stored
    label->setText(text);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(windowFont(kSerifFace, 13.8));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(background));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

WrappingButton *makeReturnButton(QWidget *parent, const QString &caption, const QRect &geometry)
{
    auto *button = new WrappingButton(caption, parent);
    button->setObjectName(QStringLiteral("Command1"));
    button->setFont(windowFont(kSerifFace, 12));
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    QObject::connect(button, &QPushButton::clicked, parent, &QWidget::close);
    return button;
}

void setBackground(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(kInfoBackground));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

// At most one window of each kind. A window closed in this very event is gone for the pupil,
// though its deletion is still queued, so only a visible one counts as open.
template <class Window> Window *openIn(const QPointer<Window> &slot)
{
    return slot && slot->isVisible() ? slot.data() : nullptr;
}

template <class Window> Window *showIn(QPointer<Window> &slot, const QPoint *clientTopLeft)
{
    if (Window *open = openIn(slot)) {
        showWhole(open);
        return open;
    }
    auto *w = new Window;
    slot = w;
    w->load();
    w->returnButton()->setFocus();
    if (clientTopLeft)
        w->setGeometry(QRect(*clientTopLeft, w->size())); // places the client area, not the frame
    w->show();
    w->activateWindow();
    return w;
}

QPointer<ProgramInfoWindow> &programInfoSlot()
{
    static QPointer<ProgramInfoWindow> w;
    return w;
}

QPointer<AuthorWindow> &authorSlot()
{
    static QPointer<AuthorWindow> w;
    return w;
}

} // namespace

QRect WrappingButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear(); // the frame and the focus mark as usual, the caption by hand
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(captionRect(), kTextFlags, option.palette, isEnabled(), text(), QPalette::ButtonText);
}

ProgramInfoWindow::ProgramInfoWindow()
{
    setObjectName(QStringLiteral("Form03"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Πληροφορίες για το πρόγραμμα"));
    setFixedSize(pxSize(9984, 6984));

    for (const Note &n : kNoteTable) {
        QLabel *label = textBox(this, QStringLiteral("Label1_%1").arg(n.index), QString::fromUtf16(n.text),
                                QPalette::ToolTipBase);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setIndent(0); // a frame would otherwise push the text half an "x" down
        label->setGeometry(pxRect(kNoteLeft, n.top, kNoteWidth, n.height));
        notes_.at(static_cast<std::size_t>(n.index)) = label;
    }

    return_ = makeReturnButton(this, QStringLiteral("Επιστροφή στο πρόγραμμα"), pxRect(3240, 6000, 3492, 612));
}

void ProgramInfoWindow::load() { setBackground(this); }

AuthorWindow::AuthorWindow()
{
    setObjectName(QStringLiteral("Form02"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ποιος  είμαι"));
    setFixedSize(pxSize(8268, 5628));

    text_ = textBox(this, QStringLiteral("Label1"), kAuthorText, QPalette::HighlightedText);
    text_->setGeometry(pxRect(480, 120, 6732, 3612));

    return_ = makeReturnButton(this, QStringLiteral("Επιστροφή στο πρόγραμμα "), pxRect(2640, 3960, 2292, 972));
}

void AuthorWindow::load() { setBackground(this); }

ProgramInfoWindow *openProgramInfo() { return openIn(programInfoSlot()); }
AuthorWindow *openAuthor() { return openIn(authorSlot()); }

ProgramInfoWindow *showProgramInfo()
{
    // Its stored place: the client area 408 twips from the screen's left edge and 336 from its top.
    QPoint place(px(408), px(336));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        place += screen->geometry().topLeft();
    return showIn(programInfoSlot(), &place);
}

AuthorWindow *showAuthor() { return showIn(authorSlot(), nullptr); } // where the system puts a new window

} // namespace borilkax
