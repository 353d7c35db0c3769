#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace borilkax {

// The frame the window manager has put around a shown window; none while it has not framed it yet.
QMargins frameMargins(const QWidget *w);

// The frame the window manager puts around our windows, as seen on `w` or else on any of our framed
// windows; none before the first is framed. A window manager frames all of them alike.
QMargins expectedFrame(const QWidget *w = nullptr);

// The client rectangle of that size centred on `on`, then moved the least distance that keeps it and
// the frame around it wholly inside `available` (to its top left corner where it is larger).
QRect centredClient(const QSize &client, const QRect &on, const QRect &available, const QMargins &frame);

// The available area of the screen that holds the point, or of the primary screen.
QRect availableAreaAt(const QPoint &point);

// Places the top-level window `w` (not yet shown) with its client area centred on `on`, or on the
// available screen area where `on` is empty, and whole on the screen.
void placeCentred(QWidget *w, const QRect &on, const QMargins &frame);

// Shows an open top-level window whole: out of the minimised state, in front, active.
void showWhole(QWidget *w);

} // namespace borilkax
