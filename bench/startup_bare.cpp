// The baseline of bench_startup: a bare Qt main window with a menu and a label, shown maximised,
// up to its first paint. Prints the time since the parent started this process and exits at once.
#include "bench_common.h"
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>


int main(int argc, char *argv[])
{
    const std::int64_t spawned = bench::spawnedAt(argc, argv);
    bench::defaultToOffscreen();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ΒΟΡΙΛΚΑΞ"));

    bench::FirstPaint paint;
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("Αρχείο"))->addAction(QStringLiteral("Εξοδος"));
    w.setCentralWidget(new QLabel(QStringLiteral("Επέλεξε κάποια κατηγορία αντιδράσεων")));
    w.showMaximized();
    if (!paint.wait(&w))
        return 1;
    bench::reportStartUpAndExit(spawned);
}
