// The answer check.
//  - The decision, checkAnswer() on the core: per check shape, a pass over a shuffled pool of varied
//    fillings of every reaction of that shape (every accepted arrangement, and each of them spoilt
//    box by box in the ways a pupil spoils it), against a plain compare of the boxes with the first
//    arrangement. Median over passes of the time per call.
//  - One full press of Check in an open window: the handler reads the boxes, decides and hands the
//    texts to the message seam, here a recorder. The filling changes from press to press (untimed).
#include "bench_common.h"
#include "first_paint.h"

#include "common/show_message.h"
#include "exercises/answer_check.h"
#include "exercises/catalogue.h"
#include "exercises/exercise_window.h"
#include "exercises/exercise_windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cctype>
#include <map>

namespace {

using namespace borilkax;

const char *shapeName(CheckShape s)
{
    switch (s) {
    case CheckShape::OneFormula: return "OneFormula";
    case CheckShape::TwoProducts: return "TwoProducts";
    case CheckShape::ThreeProducts: return "ThreeProducts";
    case CheckShape::NoReaction: return "NoReaction";
    }
    return "?";
}

using Boxes = std::vector<std::string>;

struct Input {
    const Reaction *reaction;
    Boxes boxes;
};

// A small deterministic generator, so that every run checks the same inputs.
struct XorShift {
    std::uint64_t s = 0x9E3779B97F4A7C15ull;
    std::uint64_t next()
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
};

// The fillings a pupil sends for one reaction: every accepted arrangement as it is, and each one
// spoilt in one box: a coefficient changed, emptied or written "1", a formula in small letters,
// cut short or with a blank after it, a "0" in a product box; then every box empty.
std::vector<Boxes> fillingsFor(const Reaction &r)
{
    std::vector<Boxes> out;
    const std::vector<int> formulas = formulaBoxes(r.family);
    auto isFormula = [&](std::size_t i) { return std::find(formulas.begin(), formulas.end(), int(i)) != formulas.end(); };
    for (const Arrangement &a : arrangements(r)) {
        const Boxes right(a.begin(), a.end());
        out.push_back(right);
        for (std::size_t i = 0; i < right.size(); ++i) {
            auto spoil = [&](auto &&change) {
                Boxes b = right;
                change(b[i]);
                if (b != right)
                    out.push_back(std::move(b));
            };
            if (isFormula(i)) {
                spoil([](std::string &t) {
                    for (char &c : t)
                        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                });
                spoil([](std::string &t) {
                    if (!t.empty())
                        t.pop_back();
                });
                spoil([](std::string &t) { t += ' '; });
                spoil([](std::string &t) { t.assign(1, '0'); });
            } else {
                spoil([](std::string &t) { t.assign(1, t == "2" ? '3' : '2'); });
                spoil([](std::string &t) { t.clear(); });
                spoil([](std::string &t) { t.assign(1, '1'); });
            }
        }
    }
    out.push_back(Boxes(r.answer.size()));
    return out;
}

// Median over passes of the time per call of `call` over the whole pool, in ns.
template <class F> double nsPerCall(const std::vector<Input> &pool, F &&call)
{
    constexpr int kPasses = 31;
    const int repeat = std::max<int>(1, 20000 / static_cast<int>(pool.size()));
    std::vector<double> perCall;
    for (int p = 0; p < kPasses; ++p) {
        const std::int64_t t0 = bench::nowNs();
        for (int k = 0; k < repeat; ++k)
            for (const Input &in : pool)
                call(in);
        perCall.push_back(static_cast<double>(bench::nowNs() - t0) / (repeat * static_cast<double>(pool.size())));
    }
    return bench::median(perCall);
}

double decisions()
{
    std::map<CheckShape, std::vector<Input>> pools;
    for (const Reaction &r : ReactionCatalogue::instance().all())
        for (Boxes &b : fillingsFor(r))
            pools[r.shape].push_back({&r, std::move(b)});
    XorShift rng;
    std::printf("== The decision: checkAnswer() on the core, varied fillings (median of passes over each pool)\n");
    std::printf("  %-13s %9s %-40s %9s %9s %7s  %s\n", "shape", "fillings", "verdicts in the pool", "check ns",
                "bare ns", "ratio", "target <= 1000 ns");
    double worst = 0;
    for (auto &[shape, pool] : pools) {
        for (std::size_t i = pool.size(); i > 1; --i) // shuffled: no two calls in a row alike
            std::swap(pool[i - 1], pool[rng.below(i)]);
        std::map<CheckBranch, int> mix;
        for (const Input &in : pool)
            ++mix[checkAnswer(*in.reaction, in.boxes).branch];
        std::string mixText;
        for (const auto &[branch, n] : mix)
            mixText += std::string(mixText.empty() ? "" : " ") + branchName(branch) + " " + std::to_string(n);
        const double check = nsPerCall(pool, [](const Input &in) {
            const Verdict v = checkAnswer(*in.reaction, in.boxes);
            bench::doNotOptimize(v);
        });
        const double bare = nsPerCall(pool, [](const Input &in) {
            const Arrangement &a = in.reaction->answer;
            const bool same = std::equal(in.boxes.begin(), in.boxes.end(), a.begin(), a.end());
            bench::doNotOptimize(same);
        });
        worst = std::max(worst, check);
        std::printf("  %-13s %9zu %-40s %9.1f %9.1f %7.1f  %s\n", shapeName(shape), pool.size(), mixText.c_str(), check,
                    bare, check / bare, bench::verdict(check <= 1000));
    }
    std::printf("  slowest shape: %.1f ns per decision (target <= 1000 ns: %s)\n", worst, bench::verdict(worst <= 1000));
    return worst;
}

void presses()
{
    struct Sample {
        const char *name;
        Category category;
        int number;
    };
    const Sample samples[] = {
        {"Form101", Category::Synthesis, 1},
        {"Form302", Category::SingleDisplacement, 2},
        {"Form406", Category::DoubleDisplacement, 6},
        {"Form304", Category::SingleDisplacement, 4},
    };
    int shown = 0;
    borilkax::setMessageSink([&shown](const QString &text) {
        bench::doNotOptimize(text);
        ++shown;
    });
    bench::FirstPaint paint;

    constexpr int kRounds = 301;
    std::printf("\n== One press of Check in an open window: read the boxes, decide, hand the texts to the seam\n");
    std::printf("  (a recorder in place of the message box; the filling changes from press to press; %d rounds)\n",
                kRounds);
    std::printf("  %-8s %-13s %9s %10s %10s %10s  %s\n", "window", "shape", "fillings", "median us", "p90 us",
                "texts", "target <= 50 us");
    for (const Sample &s : samples) {
        const Reaction *r = ReactionCatalogue::instance().find(s.category, s.number);
        ExerciseWindow *w = showExercise(s.category, s.number, QRect());
        if (!r || !w)
            continue;
        paint.wait(w);
        QPushButton *check = w->button(ButtonRole::Check);
        const std::vector<Boxes> fillings = fillingsFor(*r);
        std::vector<QStringList> texts;
        for (const Boxes &f : fillings) {
            QStringList t;
            for (const std::string &b : f)
                t.push_back(QString::fromStdString(b));
            texts.push_back(t);
        }
        std::vector<double> times;
        shown = 0;
        for (int round = 0; round < kRounds; ++round) {
            for (const QStringList &t : texts) {
                for (int i = 0; i < t.size(); ++i)
                    w->boxes()[static_cast<std::size_t>(i)]->setText(t[i]);
                const std::int64_t t0 = bench::nowNs();
                check->click();
                times.push_back(static_cast<double>(bench::nowNs() - t0) / 1e3);
            }
        }
        const double med = bench::median(times);
        std::sort(times.begin(), times.end());
        const double p90 = times[times.size() * 9 / 10];
        std::printf("  %-8s %-13s %9zu %10.2f %10.2f %10.2f  %s\n", s.name, shapeName(r->shape), fillings.size(), med,
                    p90, static_cast<double>(shown) / static_cast<double>(times.size()), bench::verdict(med <= 50));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("  (texts: message texts handed to the seam per press, on average)\n");
    borilkax::setMessageSink({});
}

} // namespace

int main(int argc, char *argv[])
{
    decisions();

    bench::defaultToOffscreen();
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    presses();
    return 0;
}
