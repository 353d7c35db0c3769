// The answer check per press, on the core alone: checkAnswer() for each check shape on a few
// representative answers, against a plain compare of as many strings with the first arrangement.
#include "bench_common.h"

#include "exercises/answer_check.h"
#include "exercises/catalogue.h"

#include <cctype>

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

Boxes toBoxes(const Arrangement &a) { return Boxes(a.begin(), a.end()); }

struct Case {
    const char *what;
    Boxes boxes;
};

// The answers a pupil typically sends: right in the first and in the last arrangement, a wrong
// coefficient, a formula in small letters, every box empty.
std::vector<Case> casesFor(const Reaction &r)
{
    const std::vector<Arrangement> all = arrangements(r);
    std::vector<Case> cases;
    cases.push_back({"first arrangement", toBoxes(all.front())});
    if (all.size() > 1)
        cases.push_back({"last arrangement", toBoxes(all.back())});
    if (r.shape == CheckShape::NoReaction) {
        Boxes blank = toBoxes(r.answer);
        blank[3] += ' ';
        blank[5] += ' ';
        cases.push_back({"\"0 \" in both products", blank});
    } else {
        Boxes coefficient = toBoxes(r.answer);
        coefficient[0].assign(1, coefficient[0] == "2" ? '3' : '2');
        cases.push_back({"wrong coefficient", coefficient});
        Boxes formula = toBoxes(r.answer);
        const int f = formulaBoxes(r.family).back();
        for (char &c : formula[static_cast<std::size_t>(f)])
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        cases.push_back({"formula in small letters", formula});
    }
    cases.push_back({"every box empty", Boxes(r.answer.size())});
    return cases;
}

// Median over batches of the time per call, in ns.
template <class F> double nsPerCall(F &&call)
{
    constexpr int kBatch = 20000, kBatches = 31;
    std::vector<double> perCall;
    for (int b = 0; b < kBatches; ++b) {
        const std::int64_t t0 = bench::nowNs();
        for (int i = 0; i < kBatch; ++i)
            call();
        perCall.push_back(static_cast<double>(bench::nowNs() - t0) / kBatch);
    }
    return bench::median(perCall);
}

} // namespace

int main()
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

    std::printf("== The check per press: checkAnswer() on the core (median of batches)\n");
    std::printf("  %-13s %-8s %-26s %-16s %9s %9s %7s  %s\n", "shape", "window", "answer", "verdict", "check ns",
                "bare ns", "ratio", "target <= 1000 ns");
    double worst = 0;
    for (const Sample &s : samples) {
        const Reaction *r = ReactionCatalogue::instance().find(s.category, s.number);
        if (!r) {
            std::printf("  %-13s %-8s not in the catalogue\n", "?", s.name);
            continue;
        }
        const Boxes expected = toBoxes(r->answer);
        for (const Case &c : casesFor(*r)) {
            const Verdict v = checkAnswer(*r, c.boxes);
            const double check = nsPerCall([&] {
                const Verdict got = checkAnswer(*r, c.boxes);
                bench::doNotOptimize(got);
            });
            const double bare = nsPerCall([&] {
                const bool same = c.boxes == expected;
                bench::doNotOptimize(same);
            });
            worst = std::max(worst, check);
            std::printf("  %-13s %-8s %-26s %-16s %9.1f %9.1f %7.1f  %s\n", shapeName(r->shape), s.name, c.what,
                        branchName(v.branch), check, bare, check / bare, bench::verdict(check <= 1000));
        }
    }
    std::printf("  slowest case: %.1f ns per press (target <= 1000 ns: %s)\n", worst, bench::verdict(worst <= 1000));
    return 0;
}
