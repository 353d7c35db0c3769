// Start-up: from process start to the painted main window, the program against a bare Qt main
// window built in the same run. Each is started N times as a separate process, alternately; the
// child reports the time from its spawn to its first paint, the parent also times spawn to exit.
// Then one run of each under callgrind counts the instructions.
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
    const std::string app = BORILKAX_STARTUP_APP, bare = BORILKAX_STARTUP_BARE;

    std::printf("== Start-up: process start to painted main window (%d runs each, separate processes)\n", runs);
    // One run each first, so the page cache holds both and a broken child shows its messages.
    for (const std::string &exe : {app, bare}) {
        const Run r = spawn({exe}, true);
        if (!r.ok) {
            std::printf("  %s failed:\n%s%s\n", exe.c_str(), r.out.c_str(), r.err.c_str());
            return 1;
        }
    }

    std::vector<double> appPaint, barePaint, appExit, bareExit;
    for (int i = 0; i < runs; ++i) {
        const Run a = spawn({app}, true), b = spawn({bare}, true);
        if (!a.ok || !b.ok) {
            std::printf("  a run failed:\n%s%s\n", a.err.c_str(), b.err.c_str());
            return 1;
        }
        appPaint.push_back(a.paintMs);
        appExit.push_back(a.exitMs);
        barePaint.push_back(b.paintMs);
        bareExit.push_back(b.exitMs);
    }
    const double ap = bench::median(appPaint), bp = bench::median(barePaint);
    std::printf("  program    : median %7.2f ms to first paint (%7.2f ms to exit)\n", ap, bench::median(appExit));
    std::printf("  bare window: median %7.2f ms to first paint (%7.2f ms to exit)\n", bp, bench::median(bareExit));
    std::printf("  ratio program/bare: %.3f   target <= 1.10 x bare: %s\n", ap / bp, bench::verdict(ap <= 1.10 * bp));

    std::printf("== Start-up: instructions to first paint (callgrind, one run each)\n");
    const std::vector<std::string> grind = {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"};
    auto count = [&](const std::string &exe) {
        std::vector<std::string> args = grind;
        args.push_back(exe);
        const Run r = spawn(args, true);
        return collectedIr(r.err);
    };
    const long long ai = count(app), bi = count(bare);
    if (ai < 0 || bi < 0) {
        std::printf("  callgrind not available (valgrind missing or its summary not found)\n");
        return 0;
    }
    std::printf("  program    : %lld Ir\n", ai);
    std::printf("  bare window: %lld Ir\n", bi);
    std::printf("  ratio program/bare: %.3f\n", static_cast<double>(ai) / static_cast<double>(bi));
    return 0;
}
