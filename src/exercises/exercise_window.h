#pragma once

#include "layout.h"
#include "reaction.h"

#include <QEventLoopLocker>
#include <QWidget>

#include <array>
#include <vector>

class QLineEdit;
class QPushButton;

namespace borilkax {

// The one window class of all fifty exercises: it builds itself from its reaction and its layout.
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
    QEventLoopLocker keepAlive_; // the program runs while any of its windows exists
};

} // namespace borilkax
