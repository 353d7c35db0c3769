// Opening an exercise window: create, load step, first paint, close (and the deferred delete),
// for one window of each family, against a bare top-level QWidget holding as many line edits,
// labels and push buttons, at the same places and with the same texts, built in the same run.
#include "bench_common.h"
#include "first_paint.h"

#include "common/show_message.h"
#include "exercises/exercise_window.h"
#include "exercises/exercise_windows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using borilkax::Category;

struct Sample {
    const char *family;
    const char *name;
    Category category;
    int number;
};
constexpr Sample kSamples[] = {
    {"Synthesis", "Form101", Category::Synthesis, 1},
    {"Decomposition", "Form201", Category::Decomposition, 1},
    {"DecompositionFormulaAtEnd", "Form208", Category::Decomposition, 8},
    {"TwoProducts", "Form301", Category::SingleDisplacement, 1},
    {"ThreeProducts", "Form405", Category::DoubleDisplacement, 5},
    {"OneProduct", "Form509", Category::Neutralisation, 9},
};

// What the bare twin copies from the real window: its size and each control's kind, place and text.
struct Shape {
    QSize size;
    struct Control {
        enum Kind { Edit, Label, Button } kind;
        QRect geometry;
        QString text;
    };
    std::vector<Control> controls;
    int edits = 0, labels = 0, buttons = 0;
};

Shape shapeOf(const QWidget *w)
{
    Shape s;
    s.size = w->size();
    for (const QObject *o : w->children()) {
        if (const auto *e = qobject_cast<const QLineEdit *>(o)) {
            s.controls.push_back({Shape::Control::Edit, e->geometry(), QString()});
            ++s.edits;
        } else if (const auto *l = qobject_cast<const QLabel *>(o)) {
            s.controls.push_back({Shape::Control::Label, l->geometry(), l->text()});
            ++s.labels;
        } else if (const auto *b = qobject_cast<const QPushButton *>(o)) {
            s.controls.push_back({Shape::Control::Button, b->geometry(), b->text()});
            ++s.buttons;
        }
    }
    return s;
}

QWidget *bareTwin(const Shape &s)
{
    auto *w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->resize(s.size);
    for (const Shape::Control &c : s.controls) {
        QWidget *child = nullptr;
        switch (c.kind) {
        case Shape::Control::Edit: child = new QLineEdit(w); break;
        case Shape::Control::Label: child = new QLabel(c.text, w); break;
        case Shape::Control::Button: child = new QPushButton(c.text, w); break;
        }
        child->setGeometry(c.geometry);
    }
    return w;
}

void closeAndDelete(QWidget *w)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 201;
    bench::defaultToOffscreen();
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    borilkax::setMessageSink([](const QString &) {});
    bench::FirstPaint paint;

    std::printf("== Opening an exercise window: create, load, first paint, close (median of %d)\n", rounds);
    std::printf("  %-26s %-8s %-12s %10s %10s %7s  %s\n", "family", "window", "controls", "window us", "bare us",
                "ratio", "target <= 1.25 x bare");
    for (const Sample &s : kSamples) {
        // One opening outside the clock: it tells whether the window exists and what it holds.
        paint.reset();
        borilkax::ExerciseWindow *probe = borilkax::showExercise(s.category, s.number, QRect());
        if (!probe) {
            std::printf("  %-26s %-8s not available (no layout yet)\n", s.family, s.name);
            continue;
        }
        paint.wait(probe);
        const Shape shape = shapeOf(probe);
        closeAndDelete(probe);
        {
            paint.reset();
            QWidget *warm = bareTwin(shape);
            warm->show();
            paint.wait(warm);
            closeAndDelete(warm);
        }

        std::vector<double> real, bare;
        bool painted = true;
        for (int i = 0; i < rounds; ++i) {
            paint.reset();
            std::int64_t t0 = bench::nowNs();
            QWidget *w = borilkax::showExercise(s.category, s.number, QRect());
            painted = paint.wait(w) && painted;
            closeAndDelete(w);
            real.push_back(static_cast<double>(bench::nowNs() - t0) / 1e3);

            paint.reset();
            t0 = bench::nowNs();
            QWidget *b = bareTwin(shape);
            b->show();
            painted = paint.wait(b) && painted;
            closeAndDelete(b);
            bare.push_back(static_cast<double>(bench::nowNs() - t0) / 1e3);
        }
        const double r = bench::median(real), b = bench::median(bare);
        const QString controls = QStringLiteral("%1E %2L %3B").arg(shape.edits).arg(shape.labels).arg(shape.buttons);
        std::printf("  %-26s %-8s %-12s %10.1f %10.1f %7.3f  %s%s\n", s.family, s.name, qPrintable(controls), r, b,
                    r / b, bench::verdict(r <= 1.25 * b), painted ? "" : "  (some paint never came)");
    }
    std::printf("  (controls: E line edits, L labels, B push buttons, counted from the opened window)\n");
    return 0;
}
