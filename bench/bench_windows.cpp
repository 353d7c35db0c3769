// Opening an exercise window: create, load step, first paint, close (and the deferred delete), with
// the main window up, as the program opens them.
//  - First opening of every window of the catalogue, each once, in the order of the categories.
//  - Warm openings of one window of each family, alternating with two twins built in the same run:
//    a fair twin, a plain top-level QWidget showing the same content the straightforward way (the
//    same controls at the same places with the same texts, fonts, title, icon, fixed size, place and
//    first focus), and a plain twin with the controls and texts alone. Timed, then counted in
//    instructions by a second run of this program under callgrind.
#include "bench_common.h"
#include "first_paint.h"

#include "common/show_message.h"
#include "exercises/catalogue.h"
#include "exercises/exercise_window.h"
#include "exercises/exercise_windows.h"
#include "shell/main_window.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <valgrind/callgrind.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>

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

// What the twins copy from the real window as it stands when first painted.
struct Shape {
    QString title;
    QRect geometry;
    bool ownFont = false;
    QFont font;
    struct Control {
        enum Kind { Edit, Label, Button } kind;
        QRect geometry;
        QString text;
        bool ownFont;
        QFont font;
        Qt::Alignment alignment;
        bool focus;
    };
    std::vector<Control> controls;
    int edits = 0, labels = 0, buttons = 0;
};

Shape shapeOf(const QWidget *w)
{
    Shape s;
    s.title = w->windowTitle();
    s.geometry = w->geometry();
    s.ownFont = w->testAttribute(Qt::WA_SetFont);
    s.font = w->font();
    for (const QObject *o : w->children()) {
        const auto *c = qobject_cast<const QWidget *>(o);
        if (!c)
            continue;
        const bool own = c->testAttribute(Qt::WA_SetFont), focus = c == w->focusWidget();
        if (const auto *e = qobject_cast<const QLineEdit *>(c)) {
            s.controls.push_back({Shape::Control::Edit, e->geometry(), QString(), own, e->font(), {}, focus});
            ++s.edits;
        } else if (const auto *l = qobject_cast<const QLabel *>(c)) {
            s.controls.push_back({Shape::Control::Label, l->geometry(), l->text(), own, l->font(), l->alignment(), focus});
            ++s.labels;
        } else if (const auto *b = qobject_cast<const QPushButton *>(c)) {
            s.controls.push_back({Shape::Control::Button, b->geometry(), b->text(), own, b->font(), {}, focus});
            ++s.buttons;
        }
    }
    return s;
}

const QIcon &twinIcon()
{
    static const QIcon icon(QPixmap(QStringLiteral(":/assets/icon.png")));
    return icon;
}

// fair: fonts, title, icon, fixed size, place and first focus as the real window has them.
QWidget *twin(const Shape &s, bool fair)
{
    auto *w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (fair) {
        w->setWindowTitle(s.title);
        w->setWindowIcon(twinIcon());
        w->setFixedSize(s.geometry.size());
        if (s.ownFont)
            w->setFont(s.font);
    } else {
        w->resize(s.geometry.size());
    }
    QWidget *focus = nullptr;
    for (const Shape::Control &c : s.controls) {
        QWidget *child = nullptr;
        switch (c.kind) {
        case Shape::Control::Edit: {
            auto *e = new QLineEdit(w);
            if (fair) {
                if (c.ownFont)
                    e->setFont(c.font);
                e->setMaxLength(std::numeric_limits<int>::max());
            }
            child = e;
            break;
        }
        case Shape::Control::Label: {
            auto *l = new QLabel(w);
            if (fair) {
                if (c.ownFont)
                    l->setFont(c.font);
                l->setTextFormat(Qt::PlainText);
                l->setAlignment(c.alignment);
                l->setAutoFillBackground(true);
            }
            l->setText(c.text);
            child = l;
            break;
        }
        case Shape::Control::Button: {
            auto *b = new QPushButton(w);
            if (fair) {
                if (c.ownFont)
                    b->setFont(c.font);
                b->setAutoDefault(false);
            }
            b->setText(c.text);
            child = b;
            break;
        }
        }
        child->setGeometry(c.geometry);
        if (c.focus)
            focus = child;
    }
    if (fair) {
        if (focus)
            focus->setFocus();
        w->move(s.geometry.topLeft());
    }
    return w;
}

void closeAndDelete(QWidget *w)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double us(std::int64_t ns) { return static_cast<double>(ns) / 1e3; }

enum class Kind { Window, Fair, Plain };

// One opening of the kind, up to its first paint, then closed and deleted. False if no paint came.
bool openOnce(Kind kind, const Sample &s, const Shape &shape, const QWidget *main, bench::FirstPaint &paint)
{
    paint.reset();
    QWidget *w = nullptr;
    if (kind == Kind::Window) {
        w = borilkax::showExercise(s.category, s.number, main);
    } else {
        w = twin(shape, kind == Kind::Fair);
        w->show();
    }
    const bool painted = paint.wait(w);
    closeAndDelete(w);
    return painted;
}

// The probe: one opening of the real window, whose content the twins copy; then one of each twin.
Shape probe(const Sample &s, const QWidget *main, bench::FirstPaint &paint)
{
    paint.reset();
    QWidget *w = borilkax::showExercise(s.category, s.number, main);
    paint.wait(w);
    const Shape shape = shapeOf(w);
    closeAndDelete(w);
    openOnce(Kind::Fair, s, shape, main, paint);
    openOnce(Kind::Plain, s, shape, main, paint);
    return shape;
}

constexpr int kCounted = 20;
const char *const kKindNames[] = {"window", "fair", "plain"};

// Under callgrind: the instructions of kCounted warm openings of each kind, one dump each.
void countInstructions(const QWidget *main, bench::FirstPaint &paint)
{
    for (const Sample &s : kSamples) {
        const Shape shape = probe(s, main, paint);
        for (Kind kind : {Kind::Window, Kind::Fair, Kind::Plain}) {
            openOnce(kind, s, shape, main, paint);
            CALLGRIND_ZERO_STATS;
            for (int i = 0; i < kCounted; ++i)
                openOnce(kind, s, shape, main, paint);
            const std::string label = std::string(s.name) + " " + kKindNames[static_cast<int>(kind)];
            CALLGRIND_DUMP_STATS_AT(label.c_str());
        }
    }
}

// Runs this benchmark again under callgrind in count mode; the instructions per opening by
// "<window> <kind>", empty when callgrind is not there.
std::map<std::string, double> instructionsPerOpening()
{
    std::map<std::string, double> ir;
    QTemporaryDir dir;
    if (!dir.isValid())
        return ir;
    const QString out = dir.filePath(QStringLiteral("cg.out"));
    const QString command = QStringLiteral("valgrind --tool=callgrind --callgrind-out-file='%1' '%2' --count >/dev/null 2>&1")
                                .arg(out, QCoreApplication::applicationFilePath());
    if (std::system(command.toLocal8Bit().constData()) != 0)
        return ir;
    for (const QFileInfo &f : QDir(dir.path()).entryInfoList({QStringLiteral("cg.out.*")}, QDir::Files)) {
        QFile file(f.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        std::string label;
        double total = -1;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.startsWith("desc: Trigger: Client Request: "))
                label = line.mid(31).toStdString();
            else if (line.startsWith("totals: ") || line.startsWith("summary: "))
                total = line.mid(line.indexOf(' ') + 1).toDouble();
        }
        if (!label.empty() && total >= 0)
            ir[label] = total / kCounted;
    }
    return ir;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool counting = argc > 1 && std::strcmp(argv[1], "--count") == 0;
    const int rounds = argc > 1 && !counting ? std::max(1, std::atoi(argv[1])) : 201;
    bench::defaultToOffscreen();
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    borilkax::setMessageSink([](const QString &) {});
    bench::FirstPaint paint;
    borilkax::MainWindow *main = borilkax::startUp();
    paint.wait(main);
    if (counting) {
        countInstructions(main, paint);
        return 0;
    }

    std::printf("== Opening an exercise window, first time: create, load, first paint, close (main window up)\n");
    std::vector<double> first;
    double worst = 0;
    QString worstName;
    bool painted = true;
    for (Category c : borilkax::kAllCategories) {
        for (int n = 1; n <= borilkax::kReactionsPerCategory; ++n) {
            paint.reset();
            const std::int64_t t0 = bench::nowNs();
            QWidget *w = borilkax::showExercise(c, n, main);
            painted = paint.wait(w) && painted;
            const std::int64_t shown = bench::nowNs();
            const QString name = w->objectName();
            closeAndDelete(w);
            const double t = us(bench::nowNs() - t0);
            first.push_back(t);
            if (t > worst) {
                worst = t;
                worstName = name;
            }
            if (n == 1)
                std::printf("  %-8s (first of its category): %8.1f us (%.1f us to its first paint)\n",
                            qPrintable(name), t, us(shown - t0));
        }
    }
    std::printf("  all %zu windows: median %.1f us, slowest %.1f us (%s)   target <= 16 ms each: %s%s\n", first.size(),
                bench::median(first), worst, qPrintable(worstName), bench::verdict(worst <= 16000),
                painted ? "" : "  (some paint never came)");

    std::printf("\n== Opening an exercise window again (warm), against its twins (median of %d, rotated)\n", rounds);
    std::printf("  %-26s %-8s %-12s %10s %10s %7s %10s %7s  %s\n", "family", "window", "controls", "window us",
                "fair us", "ratio", "plain us", "ratio", "target <= 1.10 x fair, <= 16 ms");
    for (const Sample &s : kSamples) {
        const Shape shape = probe(s, main, paint);
        std::vector<double> times[3];
        painted = true;
        for (int i = 0; i < rounds; ++i) {
            // Rotate the order, so that none of the three always follows the same one.
            for (int k = 0; k < 3; ++k) {
                const int kind = (i + k) % 3;
                const std::int64_t t0 = bench::nowNs();
                painted = openOnce(static_cast<Kind>(kind), s, shape, main, paint) && painted;
                times[kind].push_back(us(bench::nowNs() - t0));
            }
        }
        // Ratios within each round, where the three ran back to back: the load of the machine drifts.
        std::vector<double> toFair, toPlain;
        for (int i = 0; i < rounds; ++i) {
            const auto at = static_cast<std::size_t>(i);
            toFair.push_back(times[0][at] / times[1][at]);
            toPlain.push_back(times[0][at] / times[2][at]);
        }
        const double r = bench::median(times[0]), f = bench::median(times[1]), p = bench::median(times[2]);
        const double rf = bench::median(toFair), rp = bench::median(toPlain);
        const QString controls = QStringLiteral("%1E %2L %3B").arg(shape.edits).arg(shape.labels).arg(shape.buttons);
        std::printf("  %-26s %-8s %-12s %10.1f %10.1f %7.3f %10.1f %7.3f  %s%s\n", s.family, s.name,
                    qPrintable(controls), r, f, rf, p, rp, bench::verdict(rf <= 1.10 && r <= 16000),
                    painted ? "" : "  (some paint never came)");
    }
    std::printf("  (controls: E line edits, L labels, B push buttons, counted from the opened window;\n"
                "   ratios: median of each round's own ratio)\n");

    std::printf("\n== Opening an exercise window again (warm): instructions per opening (callgrind, %d openings each)\n",
                kCounted);
    const std::map<std::string, double> ir = instructionsPerOpening();
    if (ir.empty()) {
        std::printf("  callgrind not available (valgrind missing or its dumps not found)\n");
        return 0;
    }
    std::printf("  %-8s %12s %12s %7s %12s %7s  %s\n", "window", "window Ir", "fair Ir", "ratio", "plain Ir", "ratio",
                "target <= 1.10 x fair");
    for (const Sample &s : kSamples) {
        auto at = [&](const char *kind) {
            const auto it = ir.find(std::string(s.name) + " " + kind);
            return it == ir.end() ? 0.0 : it->second;
        };
        const double r = at("window"), f = at("fair"), p = at("plain");
        if (r <= 0 || f <= 0 || p <= 0)
            continue;
        std::printf("  %-8s %12.0f %12.0f %7.3f %12.0f %7.3f  %s\n", s.name, r, f, r / f, p, r / p,
                    bench::verdict(r <= 1.10 * f));
    }
    return 0;
}
