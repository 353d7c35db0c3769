#pragma once
// Small helpers shared by the benchmarks: clocks, medians, resident memory, an optimisation barrier.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace bench {

inline std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
inline long statusKb(const std::string &key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, key.size() + 1, key + ":") == 0)
            return std::stol(line.substr(key.size() + 1));
    return -1;
}
inline long rssKb() { return statusKb("VmRSS"); }

// Keeps the compiler from dropping a computed value.
template <class T> inline void doNotOptimize(const T &value) { asm volatile("" : : "r,m"(value) : "memory"); }

// The start-up programs are given the parent's steady clock at their start as argv[1]; once their
// window is painted each prints the nanoseconds since then and exits at once: the figure is start-up
// only, no teardown.
inline std::int64_t spawnedAt(int argc, char **argv) { return argc > 1 ? std::atoll(argv[1]) : 0; }
[[noreturn]] inline void reportStartUpAndExit(std::int64_t spawned)
{
    std::printf("%lld\n", static_cast<long long>(nowNs() - spawned));
    std::fflush(stdout);
    _exit(0);
}

// "measured (target)" with the verdict, reported and never asserted.
inline const char *verdict(bool met) { return met ? "meets target" : "MISSES target"; }

} // namespace bench
