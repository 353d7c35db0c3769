#pragma once

#include "exercises/category.h"

#include <QRect>
#include <QString>

class QWidget;

namespace borilkax {

class ExerciseWindow;

// The registry of open exercise windows: at most one per name. Showing a window that is not
// open creates it, runs its load step, shows it with its client area centred on the owner's
// client area (`ownerClient`, or the screen's available area where it is empty), whole on the
// screen, and answers the moves it asks for; showing one that is open brings it to the front,
// restored if minimised, with its boxes as they stand. Returns null for a window that the
// catalogue does not hold.
ExerciseWindow *showExercise(Category c, int number, const QRect &ownerClient);
ExerciseWindow *showExercise(Category c, int number, const QWidget *owner);

// The open window of that name, or null.
ExerciseWindow *openExercise(const QString &name);

// Shows window 1 of the category.
void ShowFirstExercise(Category c, const QWidget *owner = nullptr);

} // namespace borilkax
