// One start-up of the program, for bench_startup: the program's own start-up, its warning shown in
// the real message box and answered once painted, up to the first paint of the main window. Prints
// the time from the moment the parent started this process (argv[1], steady-clock ns) and exits at once.
#include "answer_box.h"
#include "bench_common.h"
#include "first_paint.h"

#include "shell/main_window.h"
#include "shell/startup.h"

#include <QApplication>


int main(int argc, char *argv[])
{
    const std::int64_t spawned = bench::spawnedAt(argc, argv);
    bench::defaultToOffscreen();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ΒΟΡΙΛΚΑΞ"));

    bench::AnswerBoxes answer;
    bench::FirstPaint paint;
    borilkax::MainWindow *w = borilkax::startUp();
    if (!paint.wait(w))
        return 1;
    bench::reportStartUpAndExit(spawned);
}
