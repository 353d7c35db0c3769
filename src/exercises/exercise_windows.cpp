#include "exercise_windows.h"

#include "../common/top_level.h"
#include "catalogue.h"
#include "exercise_window.h"

#include <QHash>
#include <QPointer>

namespace borilkax {

namespace {

QHash<QString, QPointer<ExerciseWindow>> &registry()
{
    static QHash<QString, QPointer<ExerciseWindow>> windows;
    return windows;
}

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

    const QString name = QString::fromStdString(windowName(*reaction));
    if (ExerciseWindow *open = openExercise(name)) {
        showWhole(open);
        return open;
    }

    auto *w = new ExerciseWindow(*reaction, *layout);
    registry().insert(name, w);
    w->load();
    w->firstInFocusOrder()->setFocus();
    // The frame is added by the window manager after show() returns: centre the client areas,
    // so that equal frames cancel out.
    placeCentred(w, ownerClient, frame);
    w->show();
    w->activateWindow();
    return w;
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
