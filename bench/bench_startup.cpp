// Start-up: from process start to the painted main window, the program against its same-content
// twin and, for reference, a bare Qt main window, all built in the same run. Each is started N
// times as a separate process, in rotated order; the child reports the time from its spawn to its
// first paint, the parent also times spawn to exit. Then one run of each under callgrind counts
// the instructions.
#include "bench_common.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Run {
    bool ok = false;
    double paintMs = 0; // as the child measured it
    double exitMs = 0;  // spawn to reaped exit, as the parent measured it
    std::string out, err;
};

std::string readAll(int fd)
{
    std::string s;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) != 0;) {
        if (n < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        s.append(buf, static_cast<std::size_t>(n));
    }
    return s;
}

// Starts argv[0] (searched in PATH) with stdout and stderr captured to temporary files, waits.
Run spawn(std::vector<std::string> args, bool stampArg)
{
    Run run;
    char outName[] = "/tmp/bench_startup_out_XXXXXX";
    char errName[] = "/tmp/bench_startup_err_XXXXXX";
    const int out = mkstemp(outName), err = mkstemp(errName);
    unlink(outName);
    unlink(errName);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);

    const std::int64_t start = bench::nowNs();
    if (stampArg)
        args.push_back(std::to_string(start));
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (rc == 0)
        waitpid(pid, &status, 0);
    run.exitMs = static_cast<double>(bench::nowNs() - start) / 1e6;
    lseek(out, 0, SEEK_SET);
    lseek(err, 0, SEEK_SET);
    run.out = readAll(out);
    run.err = readAll(err);
    close(out);
    close(err);
    run.ok = rc == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (run.ok && stampArg && !run.out.empty())
        run.paintMs = std::stod(run.out) / 1e6;
    return run;
}

// The "Collected : N" line of callgrind's summary, or -1.
long long collectedIr(const std::string &err)
{
    const std::string key = "Collected :";
    const std::size_t at = err.rfind(key);
    return at == std::string::npos ? -1 : std::stoll(err.substr(at + key.size()));
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    struct Child {
        const char *label;
        std::string exe;
        std::vector<double> paint, exit;
        long long ir = -1;
    };
    Child children[] = {
        {"program", BORILKAX_STARTUP_APP, {}, {}},
        {"same-content twin", BORILKAX_STARTUP_TWIN, {}, {}},
        {"bare window (reference)", BORILKAX_STARTUP_BARE, {}, {}},
    };
    constexpr int kChildren = 3;

    std::printf("== Start-up: process start to painted main window (%d runs each, separate processes, rotated)\n",
                runs);
    std::printf("  program and twin show the warning in a real message box, answered once painted;\n"
                "  the bare window (a main window with a menu and a label) shows none\n");
    // One run each first, so the page cache holds all three and a broken child shows its messages.
    for (const Child &c : children) {
        const Run r = spawn({c.exe}, true);
        if (!r.ok) {
            std::printf("  %s failed:\n%s%s\n", c.exe.c_str(), r.out.c_str(), r.err.c_str());
            return 1;
        }
    }
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < kChildren; ++k) {
            Child &c = children[(i + k) % kChildren];
            const Run r = spawn({c.exe}, true);
            if (!r.ok) {
                std::printf("  a run of %s failed:\n%s\n", c.label, r.err.c_str());
                return 1;
            }
            c.paint.push_back(r.paintMs);
            c.exit.push_back(r.exitMs);
        }
    }
    const double twin = bench::median(children[1].paint), bare = bench::median(children[2].paint);
    for (const Child &c : children) {
        const double p = bench::median(c.paint);
        std::printf("  %-24s: median %7.2f ms to first paint (%7.2f ms to exit)   %.3f x twin, %.3f x bare\n",
                    c.label, p, bench::median(c.exit), p / twin, p / bare);
    }
    // The load of the machine drifts; within one round the three ran back to back.
    std::vector<double> paired;
    for (int i = 0; i < runs; ++i)
        paired.push_back(children[0].paint[static_cast<std::size_t>(i)] / children[1].paint[static_cast<std::size_t>(i)]);
    const double ratio = bench::median(paired);
    std::printf("  program / twin, median of the %d rounds' own ratios: %.3f   target <= 1.05: %s\n", runs, ratio,
                bench::verdict(ratio <= 1.05));

    std::printf("== Start-up: instructions to first paint (callgrind, one run each)\n");
    const std::vector<std::string> grind = {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"};
    for (Child &c : children) {
        std::vector<std::string> args = grind;
        args.push_back(c.exe);
        c.ir = collectedIr(spawn(args, true).err);
        if (c.ir < 0) {
            std::printf("  callgrind not available (valgrind missing or its summary not found)\n");
            return 0;
        }
    }
    for (const Child &c : children)
        std::printf("  %-24s: %7.1f M Ir   %.3f x twin, %.3f x bare\n", c.label, static_cast<double>(c.ir) / 1e6,
                    static_cast<double>(c.ir) / static_cast<double>(children[1].ir),
                    static_cast<double>(c.ir) / static_cast<double>(children[2].ir));
    std::printf("  program / twin: %.3f   target <= 1.05: %s\n",
                static_cast<double>(children[0].ir) / static_cast<double>(children[1].ir),
                bench::verdict(children[0].ir <= 1.05 * static_cast<double>(children[1].ir)));
    return 0;
}
