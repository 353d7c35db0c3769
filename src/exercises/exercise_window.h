#pragma once

#include "exercises/layout.h"
#include "exercises/reaction.h"

#include <QWidget>

#include <array>
#include <vector>

class QLineEdit;
class QPushButton;

namespace borilkax {

// The one window class of all fifty exercises: it builds itself from its reaction and its layout.
// It shows no other window: for a move it asks by a signal, and whoever created it answers.
class ExerciseWindow : public QWidget {
    Q_OBJECT
public:
    ExerciseWindow(const Reaction &reaction, const WindowLayout &layout);

    const Reaction &reaction() const { return reaction_; }
    const WindowLayout &layout() const { return layout_; }

    // The answer boxes, Text1 first.
    const std::vector<QLineEdit *> &boxes() const { return boxes_; }
    // Null where the window has no button of that role (Previous in window 1).
    QPushButton *button(ButtonRole role) const { return buttons_[static_cast<std::size_t>(role)]; }
    // The control that has the focus when the window opens.
    QWidget *firstInFocusOrder() const;

    // The load step: empties every box. Runs once, before the window is first shown.
    void load();

signals:
    // Next: show the next window of the category. The window closes itself right after.
    void nextRequested();
    // Previous: show the window before it. `left` is this window's client rectangle; in the
    // windows that close their own first, the window is already closed when this comes.
    void previousRequested(const QRect &left);

private:
    void buildRow();
    void buildButtons();
    void chainFocus();
    QWidget *focusStop(const FocusStop &stop) const;

    void check();
    void answer();
    void clear();
    void next();
    void previous();
    void end();

    const Reaction &reaction_;
    const WindowLayout &layout_;
    std::vector<QLineEdit *> boxes_;
    std::array<QPushButton *, kButtonRoles> buttons_{};
};

} // namespace borilkax
