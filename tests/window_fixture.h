// What the window suites share: a recorder in place of the message box, a log of windows shown
// and closed, and helpers that find controls by name.
#pragma once

#include "common/show_message.h"
#include "exercises/catalogue.h"
#include "exercises/exercise_window.h"
#include "exercises/exercise_windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace testing {

// Records every message instead of showing it.
struct MessageRecorder {
    QStringList texts;
    borilkax::MessageSink previous;
    std::function<void(const QString &)> onMessage; // runs inside ShowMessage, like a modal box would
    MessageRecorder()
    {
        previous = borilkax::setMessageSink([this](const QString &t) {
            texts << t;
            if (onMessage)
                onMessage(t);
        });
    }
    ~MessageRecorder() { borilkax::setMessageSink(previous); }
    QStringList take() { return std::exchange(texts, {}); }
};

// Logs "show Form102" and "close Form101" as top-level windows come and go.
class WindowLog : public QObject {
public:
    QStringList events;
    WindowLog() { qApp->installEventFilter(this); }
    ~WindowLog() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && w->isWindow() && !w->objectName().isEmpty()) {
            if (e->type() == QEvent::Show)
                events << QStringLiteral("show ") + w->objectName();
            else if (e->type() == QEvent::Close)
                events << QStringLiteral("close ") + w->objectName();
        }
        return false;
    }
};

inline QLineEdit *box(QWidget *w, int n) { return w->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(n)); }
inline QPushButton *command(QWidget *w, int n)
{
    return w->findChild<QPushButton *>(QStringLiteral("Command%1").arg(n));
}

inline void fill(QWidget *w, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        box(w, i + 1)->setText(texts[i]);
}

inline QStringList boxTexts(const borilkax::ExerciseWindow *w)
{
    QStringList texts;
    for (const QLineEdit *b : w->boxes())
        texts << b->text();
    return texts;
}

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

inline QStringList qsl(const borilkax::Texts &texts)
{
    QStringList list;
    for (std::string_view t : texts)
        list << qs(t);
    return list;
}

// Twips in pixels on the 96-dpi screen the suites run on: 15 twips to the pixel.
inline int at96(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
inline QRect at96(int left, int top, int width, int height)
{
    return {at96(left), at96(top), at96(width), at96(height)};
}

// The names of the visible top-level windows, sorted.
inline QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->objectName().isEmpty())
            names << w->objectName();
    names.sort();
    return names;
}

// What the close box does: the window system's close request, delivered to the window.
inline void pressCloseBox(QWidget *w)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(w->windowHandle(), &close);
}

// Closes the visible top-level window of that name by its close box.
inline void closeWindow(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            pressCloseBox(w);
}

// Runs the event loop and acts out one step each time the previous one has been handled; after the
// last step the program must end by itself. A watchdog ends a loop that would never end.
struct Run {
    int exitCode;
    QStringList left;       // steps not reached before the loop ended
    QStringList seen;       // the visible windows before each step
    QStringList openAtQuit; // the visible windows when the program was asked to end
    bool askedToEnd = false;
};
inline Run runSteps(QStringList steps, const std::function<void(const QString &)> &act)
{
    Run run{0, steps, {}, {QStringLiteral("never asked to end")}, false};
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit); // left over from an earlier run
    // However the program comes to end (its last window closed, a quit lock released, the exit
    // item), the request reaches the application as a Quit event.
    struct QuitWatch : QObject {
        Run &run;
        explicit QuitWatch(Run &r) : run(r) { qApp->installEventFilter(this); }
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (o == qApp && e->type() == QEvent::Quit && !run.askedToEnd) {
                run.askedToEnd = true;
                run.openAtQuit = visibleWindows();
            }
            return false;
        }
    } watch(run);
    std::function<void()> step = [&] {
        run.seen << visibleWindows().join(',');
        if (run.left.isEmpty() || run.askedToEnd) // no step after the request to end
            return;
        act(run.left.takeFirst());
        QTimer::singleShot(0, &watch, step); // dropped with the watch if the loop has ended
    };
    QTimer::singleShot(0, &watch, step);
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(10000);
    run.exitCode = QCoreApplication::exec();
    return run;
}

// Closes every top-level window and lets queued deletions run.
inline void closeAll()
{
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testing
