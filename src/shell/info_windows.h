#pragma once

#include <QPushButton>
#include <QRgb>
#include <QWidget>

#include <array>

class QLabel;

namespace borilkax {

// A command button whose caption wraps at word boundaries when it is wider than the button,
// as a classic command button's does; text() keeps the caption as given.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // The caption's flags as the button draws it.
    static constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // Where the caption is drawn.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The background that both information windows get in their load step.
inline constexpr QRgb kInfoBackground = qRgb(10, 125, 50);

// Form03: eight notes on how to use the program and one button back. The notes are the
// control array Label1(0) to Label1(7), named "Label1_0" to "Label1_7"; the button is "Command1".
class ProgramInfoWindow : public QWidget {
    Q_OBJECT
public:
    ProgramInfoWindow();

    // The load step: the dark green background. Runs before the window is first shown.
    void load();

    static constexpr int kNotes = 8;
    // Label1(index).
    QLabel *note(int index) const { return notes_.at(static_cast<std::size_t>(index)); }
    WrappingButton *returnButton() const { return return_; }

private:
    std::array<QLabel *, kNotes> notes_{};
    WrappingButton *return_ = nullptr;
};

// Form02: a few words from the author and one button back. The text is "Label1", the button
// "Command1".
class AuthorWindow : public QWidget {
    Q_OBJECT
public:
    AuthorWindow();

    // The load step: the dark green background. Runs before the window is first shown.
    void load();

    QLabel *text() const { return text_; }
    WrappingButton *returnButton() const { return return_; }

private:
    QLabel *text_ = nullptr;
    WrappingButton *return_ = nullptr;
};

// Show the window, modeless, beside whatever is open: created and loaded if it is not open,
// else the open one is only brought to the front as it stands.
ProgramInfoWindow *showProgramInfo();
AuthorWindow *showAuthor();

// The open window, or null.
ProgramInfoWindow *openProgramInfo();
AuthorWindow *openAuthor();

} // namespace borilkax
