/*
 * Builds an exercise window from a reaction and its layout, and runs its buttons. The constructor
 * lays out the equation row, then the buttons, then links both into the tab order. Check sends the
 * box texts to checkAnswer and shows the messages chosen for the verdict, while Answer and Clear
 * rewrite the boxes. Moves to a neighbouring window leave as signals, sent before or after this
 * window closes.
 */
#include "exercise_window.h"

#include "common/app_icon.h"
#include "common/fonts.h"
#include "common/show_message.h"
#include "common/text.h"
#include "common/twips.h"
#include "exercises/answer_check.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace borilkax {

namespace {

bool isSynthesisOrDecomposition(Category c) { return c == Category::Synthesis || c == Category::Decomposition; }

} // namespace

// Keeps references, not copies, so the reaction and the layout must outlive the window. It has no
// parent; closing it is what deletes it. chainFocus() comes last because it looks up the boxes and
// buttons made by the two steps before it.
ExerciseWindow::ExerciseWindow(const Reaction &reaction, const WindowLayout &layout)
    : QWidget(nullptr), reaction_(reaction), layout_(layout)
{
    setObjectName(toQString(windowName(reaction)));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQString(reaction.caption));
    setWindowIcon(applicationIcon());
    setFixedSize(pxSize(layout.clientWidth, layout.clientHeight));
    if (layout.fontOnWindow)
        setFont(windowFont(kSansFace, layout.pointSize));

    buildRow();
    buildButtons();
    chainFocus();
}

// Walks the family's row and the layout's slots in step, so both must list the controls in the
// same order; at() throws if the layout has too few slots. Boxes are stored by their own index,
// not by their position in the row, which keeps boxes_ in the order of the answer even where Text2
// stands at the right end.
void ExerciseWindow::buildRow()
{
    const auto &row = familyRow(reaction_.family);
    boxes_.assign(static_cast<std::size_t>(boxCount(reaction_.family)), nullptr);
    // The row's two fonts, each matched to a face once for the whole row.
    const QFont upright = windowFont(kSansFace, layout_.pointSize);
    const QFont italic = layout_.italicSlot >= 0 ? windowFont(kSansFace, layout_.pointSize, true) : upright;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const RowControl &control = row[i];
        const RowSlot &slot = layout_.row.at(i);
        // A control takes its own font where the window carries none, or where it is the italic
        // one; otherwise it inherits the window's font.
        const bool ownFont = !layout_.fontOnWindow || static_cast<int>(i) == layout_.italicSlot;
        const QFont &font = static_cast<int>(i) == layout_.italicSlot ? italic : upright;
        QWidget *widget = nullptr;
        if (control.kind == RowControl::Kind::Box) {
            auto *edit = new QLineEdit(this);
            // Font and length limit first: each of them lays the box's text out again.
            if (ownFont)
                edit->setFont(font);
            edit->setMaxLength(std::numeric_limits<int>::max()); // a box takes any text of any length
            // The box shows its control name until load() empties it, so load() must run before
            // the window is shown.
            edit->setText(toQString(control.name));
            boxes_[static_cast<std::size_t>(control.index)] = edit;
            widget = edit;
        } else {
            // The lead blanks shift a given formula to the right inside its label: a lead of 1
            // puts one blank before it.
            const QString text = control.kind == RowControl::Kind::Given
                                     ? QString(slot.lead, QLatin1Char(' ')) +
                                           toQString(reaction_.given.at(static_cast<std::size_t>(control.index)))
                                     : toQString(control.sign);
            auto *label = new QLabel(text, this);
            // Plain text keeps Qt from guessing a format and reading markup into a formula or
            // sign.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setAutoFillBackground(true);
            widget = label;
        }
        widget->setObjectName(toQString(control.name));
        if (ownFont && control.kind != RowControl::Kind::Box)
            widget->setFont(font);
        widget->setGeometry(pxRect(slot.left, layout_.rowTop, slot.width, slot.height));
    }
    // Where a label and a box touch, the box stands in front, so its frame stays whole.
    for (QLineEdit *b : boxes_)
        b->raise();
}

void ExerciseWindow::buildButtons()
{
    const bool classic = isSynthesisOrDecomposition(reaction_.category);
    const bool last = reaction_.number == kReactionsPerCategory;
    struct Plan {
        ButtonRole role;
        const char *name;
        QString caption;
        void (ExerciseWindow::*handler)();
    };
    // Clear and NextOrEnd swap their object names between the classic categories and the others.
    // In the last window the fourth button gets the closing caption and end() as its handler, as
    // there is no next window to ask for.
    const Plan plans[] = {
        {ButtonRole::Check, "Command1", QStringLiteral("Έλεγχος"), &ExerciseWindow::check},
        {ButtonRole::Answer, "Command2", QStringLiteral("Απάντηση"), &ExerciseWindow::answer},
        {ButtonRole::Clear, classic ? "Command3" : "Command4", QStringLiteral("Καθάρισε"), &ExerciseWindow::clear},
        {ButtonRole::NextOrEnd, classic ? "Command4" : "Command3",
         last ? QStringLiteral("Τέλος") : classic ? QStringLiteral("Επόμενη") : QStringLiteral("Επόμενη "),
         last ? &ExerciseWindow::end : &ExerciseWindow::next},
        {ButtonRole::Previous, "Command5", QStringLiteral("Προηγούμενη"), &ExerciseWindow::previous},
    };
    for (const Plan &plan : plans) {
        // The entry in buttons_ stays null, and chainFocus() passes over it.
        if (plan.role == ButtonRole::Previous && reaction_.number == 1)
            continue;
        auto *b = new QPushButton(plan.caption, this);
        b->setObjectName(QLatin1String(plan.name));
        b->setAutoDefault(false);
        b->setDefault(false);
        const bool previous = plan.role == ButtonRole::Previous;
        // Previous has its own point size, so it needs a font even where the window's font is
        // inherited: the sixth double-displacement window has 12 pt on the window and 13.8 pt on
        // Previous.
        if (previous || !layout_.fontOnWindow)
            b->setFont(windowFont(kSansFace, previous ? layout_.previousPointSize : layout_.pointSize));
        const Rect &r = layout_.buttons[static_cast<std::size_t>(plan.role)];
        b->setGeometry(pxRect(r.left, r.top, r.width, r.height));
        connect(b, &QPushButton::clicked, this, plan.handler);
        buttons_[static_cast<std::size_t>(plan.role)] = b;
    }
}

// May return null, for a Previous stop in window 1.
QWidget *ExerciseWindow::focusStop(const FocusStop &stop) const
{
    if (stop.isBox)
        return boxes_.at(static_cast<std::size_t>(stop.index));
    return buttons_.at(static_cast<std::size_t>(stop.index));
}

void ExerciseWindow::chainFocus()
{
    QWidget *before = nullptr;
    for (const FocusStop &stop : layout_.focus) {
        QWidget *w = focusStop(stop);
        // `before` is left as it was, so the stops on either side of a missing button are still
        // linked to each other.
        if (!w)
            continue;
        if (before)
            setTabOrder(before, w);
        before = w;
    }
}

QWidget *ExerciseWindow::firstInFocusOrder() const { return focusStop(layout_.focus.front()); }

void ExerciseWindow::load() { clear(); }

void ExerciseWindow::clear()
{
    for (QLineEdit *b : boxes_)
        b->setText(QString());
}

void ExerciseWindow::answer()
{
    // Fills in the stored arrangement, box by box; the answer must hold at least as many texts as
    // there are boxes.
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(toQString(reaction_.answer[i]));
}

void ExerciseWindow::check()
{
    std::vector<std::string> texts;
    texts.reserve(boxes_.size());
    for (const QLineEdit *b : boxes_)
        texts.push_back(b->text().toStdString());
    const Verdict verdict = checkAnswer(reaction_, texts);
    for (std::string_view text : messagesFor(reaction_, verdict))
        ShowMessage(toQString(text));
}

void ExerciseWindow::next()
{
    // Sent while this window is still open, because the receiver reads its geometry and frame to
    // place the next one.
    emit nextRequested();
    close();
}

void ExerciseWindow::previous()
{
    // Taken before either branch, so both orders pass on the same rectangle. Synthesis window 8
    // closes first and then asks for window 7; window 7 asks for window 6 and then closes.
    const QRect left = geometry();
    if (previousOrder(reaction_.category, reaction_.number) == PreviousOrder::CloseThenShow) {
        close(); // deleted later, so the signal below still has its sender
        emit previousRequested(left);
    } else {
        emit previousRequested(left);
        close();
    }
}

void ExerciseWindow::end() { close(); }

} // namespace borilkax
