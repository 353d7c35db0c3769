#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace borilkax {

// The frame the window manager puts around our windows, as seen on `w` or else on any of our framed
// windows; none before the first is framed. A window manager frames all of them alike.
QMargins expectedFrame(const QWidget *w = nullptr);

// Places the top-level window `w` (not yet shown) with its client area centred on `on`, or on the
// available screen area where `on` is empty; then moves it the least distance that keeps it and the
// frame around it wholly on the screen's available area (to its top left corner where it is larger).
void placeCentred(QWidget *w, const QRect &on, const QMargins &frame);

// Shows an open top-level window whole: out of the minimised state, in front, active.
void showWhole(QWidget *w);

} // namespace borilkax
