#!/bin/bash
# Builds the benchmarks in Release into build-bench and runs each of them, printing its figures.
#   bash tools/bench.sh
# Window benchmarks run on Qt's offscreen platform with a 1024×768 screen at 96 dpi.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Release \
    -DBORILKAX_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target borilkax_benchmarks

export QT_QPA_PLATFORM="offscreen:configfile=$root/tests/offscreen_screen.json"
# Qt wants a private runtime folder; a fresh one per run, removed however the run ends.
runtime=$(mktemp -d /tmp/borilkax-bench.XXXXXX)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"

echo "machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
for b in bench_check bench_startup bench_windows bench_memory; do
    echo
    "$build/bench/$b"
done
