#include "exercise_windows.h"

#include "catalogue.h"
#include "exercise_window.h"

#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>

namespace borilkax {

namespace {

QHash<QString, QPointer<ExerciseWindow>> &registry()
{
    static QHash<QString, QPointer<ExerciseWindow>> windows;
    return windows;
}

void centreOn(QWidget *w, const QRect &ownerFrame)
{
    QRect target = ownerFrame;
    if (!target.isValid()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            target = screen->availableGeometry();
    }
    QRect frame = w->frameGeometry();
    frame.moveCenter(target.center());
    w->move(frame.topLeft());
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

ExerciseWindow *showExercise(Category c, int number, const QRect &ownerFrame)
{
    const Reaction *reaction = ReactionCatalogue::instance().find(c, number);
    const WindowLayout *layout = findLayout(c, number);
    if (!reaction || !layout)
        return nullptr;

    const QString name = QString::fromStdString(windowName(*reaction));
    if (ExerciseWindow *open = openExercise(name)) {
        open->raise();
        open->activateWindow();
        return open;
    }

    auto *w = new ExerciseWindow(*reaction, *layout);
    registry().insert(name, w);
    w->load();
    w->firstInFocusOrder()->setFocus();
    centreOn(w, ownerFrame);
    w->show();
    centreOn(w, ownerFrame); // the frame's size is known only once it is shown
    w->activateWindow();
    return w;
}

ExerciseWindow *showExercise(Category c, int number, const QWidget *owner)
{
    return showExercise(c, number, owner ? owner->frameGeometry() : QRect());
}

void ShowFirstExercise(Category c, const QWidget *owner) { showExercise(c, 1, owner); }

} // namespace borilkax
