// Memory: resident set with the main window alone, with every exercise window open together with
// both information windows (beside its floor, the pixels of their backing stores), and after 10 and
// after 10,000 open/close cycles of exercise windows.
#include "bench_common.h"
#include "first_paint.h"

#include "common/show_message.h"
#include "exercises/category.h"
#include "exercises/exercise_window.h"
#include "exercises/exercise_windows.h"
#include "shell/info_windows.h"
#include "shell/main_window.h"
#include "shell/startup.h"

#include <QApplication>

namespace {

using borilkax::Category;

double mb(long kb) { return static_cast<double>(kb) / 1024.0; }

// Lets every shown window get its first paint.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// What the backing stores of the visible top-level windows hold at least: width x height x 4 bytes
// each, in kB.
long backingStoresKb()
{
    qint64 bytes = 0;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            bytes += qint64(w->width()) * w->height() * 4;
    return static_cast<long>(bytes / 1024);
}

} // namespace

int main(int argc, char *argv[])
{
    const int cycles = argc > 1 ? std::max(11, std::atoi(argv[1])) : 10000;
    bench::defaultToOffscreen();
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    borilkax::setMessageSink([](const QString &) {});
    bench::FirstPaint paint;

    std::printf("== Memory (VmRSS)\n");
    borilkax::MainWindow *main = borilkax::startUp();
    paint.wait(main);
    settle();
    const long alone = bench::rssKb();
    const long mainFloor = backingStoresKb();
    std::printf("  main window alone                      : %8.1f MB\n", mb(alone));

    // Every exercise window that exists, all open at once.
    struct Id {
        Category category;
        int number;
    };
    std::vector<Id> available;
    for (Category c : borilkax::kAllCategories)
        for (int n = 1; n <= borilkax::kReactionsPerCategory; ++n)
            if (borilkax::showExercise(c, n, main))
                available.push_back({c, n});
    settle();
    const long exercises = bench::rssKb();
    const long exercisesFloor = backingStoresKb() - mainFloor;
    std::printf("  + %2zu exercise windows open             : %8.1f MB (+%.1f MB; their backing stores %.1f MB)\n",
                available.size(), mb(exercises), mb(exercises - alone), mb(exercisesFloor));
    borilkax::showProgramInfo();
    borilkax::showAuthor();
    settle();
    const long info = bench::rssKb();
    const long floor = backingStoresKb() - mainFloor;
    std::printf("  + both information windows             : %8.1f MB (+%.1f MB over the main window alone)\n",
                mb(info), mb(info - alone));
    std::printf("  floor: width x height x 4 bytes summed over the windows opened after the main window: %.1f MB\n",
                mb(floor));
    std::printf("  growth over the main window alone: +%.1f MB = floor %+.1f MB   target <= floor + 5 MB: %s\n",
                mb(info - alone), mb(info - alone - floor), bench::verdict(info - alone <= floor + 5 * 1024));
    if (available.empty()) {
        std::printf("  no exercise window available: open/close cycles skipped\n");
        return 0;
    }
    for (const Id &id : available) {
        const QString name = QStringLiteral("Form%1%2").arg(borilkax::categoryDigit(id.category)).arg(id.number, 2, 10, QLatin1Char('0'));
        if (QWidget *w = borilkax::openExercise(name))
            w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();

    // Open, paint and close one exercise window per cycle, walking every available window.
    long after10 = 0;
    std::vector<std::pair<int, long>> marks;
    for (int i = 1; i <= cycles; ++i) {
        const Id &id = available[static_cast<std::size_t>(i - 1) % available.size()];
        paint.reset();
        QWidget *w = borilkax::showExercise(id.category, id.number, main);
        paint.wait(w);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (i == 10)
            after10 = bench::rssKb();
        if (i == 100 || i == 1000 || i == cycles)
            marks.emplace_back(i, bench::rssKb());
    }
    std::printf("  after %6d open/close cycles         : %8.1f MB\n", 10, mb(after10));
    for (const auto &[i, kb] : marks)
        std::printf("  after %6d open/close cycles         : %8.1f MB\n", i, mb(kb));
    const long growth = marks.back().second - after10;
    std::printf("  growth %d -> %d cycles: %+ld kB (%.1f bytes per cycle)\n", 10, cycles, growth,
                static_cast<double>(growth) * 1024.0 / (cycles - 10));
    if (marks.size() > 1) {
        // From cycle 100 on every window has been opened and closed at least once in the cycles.
        const long warm = marks.back().second - marks.front().second;
        std::printf("  growth %d -> %d cycles: %+ld kB   target 0: %s\n", marks.front().first, cycles, warm,
                    bench::verdict(warm <= 0));
    }
    std::printf("  peak (VmHWM): %.1f MB\n", mb(bench::statusKb("VmHWM")));
    return 0;
}
