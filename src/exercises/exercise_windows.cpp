#include "exercise_windows.h"

#include "common/text.h"
#include "common/top_level.h"
#include "exercises/catalogue.h"
#include "exercises/exercise_window.h"

#include <QHash>
#include <QPointer>

namespace borilkax {

namespace {

QHash<QString, QPointer<ExerciseWindow>> &registry()
{
    static QHash<QString, QPointer<ExerciseWindow>> windows;
    return windows;
}

// Connects the moves that the window asks for to its neighbours in the category.
void answerMoves(ExerciseWindow *w);

} // namespace

ExerciseWindow *openExercise(const QString &name)
{
    const auto it = registry().constFind(name);
    if (it == registry().constEnd() || !*it)
        return nullptr;
    ExerciseWindow *w = *it;
    // A window closed in this very event is gone for the pupil, though its deletion is still queued.
    return w->isVisible() ? w : nullptr;
}

namespace {

ExerciseWindow *showExercise(Category c, int number, const QRect &ownerClient, const QMargins &frame)
{
    const Reaction *reaction = ReactionCatalogue::instance().find(c, number);
    const WindowLayout *layout = findLayout(c, number);
    if (!reaction || !layout)
        return nullptr;

    const QString name = toQString(windowName(*reaction));
    if (ExerciseWindow *open = openExercise(name)) {
        showWhole(open);
        return open;
    }

    auto *w = new ExerciseWindow(*reaction, *layout);
    registry().insert(name, w);
    answerMoves(w);
    w->load();
    w->firstInFocusOrder()->setFocus();
    // The frame is added by the window manager after show() returns: centre the client areas,
    // so that equal frames cancel out.
    placeCentred(w, ownerClient, frame);
    w->show();
    w->activateWindow();
    return w;
}

void answerMoves(ExerciseWindow *w)
{
    const Category c = w->reaction().category;
    const int n = w->reaction().number;
    QObject::connect(w, &ExerciseWindow::nextRequested, w, [c, n, w] { borilkax::showExercise(c, n + 1, w); });
    // A window that closes first is hidden by now; its frame is then read from another window.
    QObject::connect(w, &ExerciseWindow::previousRequested, w,
                     [c, n, w](const QRect &left) { showExercise(c, n - 1, left, expectedFrame(w)); });
}

} // namespace

ExerciseWindow *showExercise(Category c, int number, const QRect &ownerClient)
{
    return showExercise(c, number, ownerClient, expectedFrame());
}

ExerciseWindow *showExercise(Category c, int number, const QWidget *owner)
{
    return owner ? showExercise(c, number, owner->geometry(), expectedFrame(owner))
                 : showExercise(c, number, QRect());
}

void ShowFirstExercise(Category c, const QWidget *owner) { showExercise(c, 1, owner); }

} // namespace borilkax
