#include "top_level.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace borilkax {

namespace {

// The frame the window manager has put around a shown window; none while it has not framed it yet.
QMargins frameMargins(const QWidget *w)
{
    const QRect frame = w->frameGeometry();
    const QRect client = w->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The least shift that brings [low, high] inside [min, max]; to `min` where it is longer.
int shiftInto(int low, int high, int min, int max)
{
    if (high - low > max - min || low < min)
        return min - low;
    if (high > max)
        return max - high;
    return 0;
}

// The client rectangle of that size centred on `on`, then moved the least distance that keeps it and
// the frame around it wholly inside `available`.
QRect centredClient(const QSize &client, const QRect &on, const QRect &available, const QMargins &frame)
{
    QRect r(QPoint(0, 0), client);
    r.moveCenter(on.center());
    const QRect framed = r.marginsAdded(frame);
    r.translate(shiftInto(framed.left(), framed.right(), available.left(), available.right()),
                shiftInto(framed.top(), framed.bottom(), available.top(), available.bottom()));
    return r;
}

QRect availableAreaAt(const QPoint &point)
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QMargins expectedFrame(const QWidget *w)
{
    if (w && w->isVisible() && !frameMargins(w).isNull())
        return frameMargins(w);
    for (const QWidget *t : QApplication::topLevelWidgets()) {
        if (t->isVisible() && !t->isMinimized() && !frameMargins(t).isNull())
            return frameMargins(t);
    }
    return {};
}

void placeCentred(QWidget *w, const QRect &on, const QMargins &frame)
{
    const QRect available = availableAreaAt(on.isValid() ? on.center() : QPoint());
    // setGeometry places the client area, whenever and however the window manager then frames it.
    w->setGeometry(centredClient(w->size(), on.isValid() ? on : available, available, frame));
}

void showWhole(QWidget *w)
{
    // raise() and activateWindow() alone leave a minimised window minimised.
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace borilkax
