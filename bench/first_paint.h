#pragma once
// Waits for the first paint of a top-level widget, watching every paint event of the application.

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace bench {

class FirstPaint : public QObject {
public:
    FirstPaint() { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

    // Forget what was painted so far; call before creating the window to watch.
    void reset() { painted_ = nullptr; }

    // Processes events until `window` has had its paint event handled (its children are painted
    // in the same pass). False if it never came.
    bool wait(const QWidget *window, int maxRounds = 100000)
    {
        for (int i = 0; painted_ != window; ++i) {
            if (i == maxRounds)
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            painted_ = watched;
        return false;
    }

private:
    const QObject *painted_ = nullptr;
};

// The offscreen platform with a 1024×768 screen at 96 dpi, unless the caller chose a platform.
inline void defaultToOffscreen()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BORILKAX_BENCH_SCREEN);
}

} // namespace bench
