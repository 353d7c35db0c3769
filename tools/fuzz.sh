#!/bin/bash
# Builds the answer-check fuzzer with clang++ into build-fuzz and runs it for a bounded time on
# a scratch copy of the seed corpus (fuzz/corpus/ stays as it is).
#   bash tools/fuzz.sh [seconds]     default 60
# The compiler is clang++-$BORILKAX_CLANG_VERSION (default 14), or BORILKAX_FUZZ_CXX where it is set.
# Exits non-zero on any crash, sanitizer report or disagreement with the fuzzer's model.
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
cxx=${BORILKAX_FUZZ_CXX:-clang++-${BORILKAX_CLANG_VERSION:-14}}

# A build configured with another compiler starts afresh (CMake would drop the options below).
if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$(command -v "$cxx")" "$build/CMakeCache.txt"; then
    rm -f "$build/CMakeCache.txt"
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBORILKAX_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target fuzz_check

scratch=$(mktemp -d /tmp/borilkax-fuzz.XXXXXX)
mkdir "$scratch/corpus" "$scratch/artifacts"
cp "$root"/fuzz/corpus/* "$scratch/corpus/"
echo "fuzzing for ${seconds}s in $scratch"

status=0
"$build/fuzz/fuzz_check" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$scratch/artifacts/" "$scratch/corpus" || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$scratch/artifacts")" ]; then
    echo "fuzz_check FAILED (exit $status); inputs kept in $scratch/artifacts:" >&2
    ls -l "$scratch/artifacts" >&2
    exit 1
fi
echo "fuzz_check: no crash or mismatch; corpus grew to $(ls "$scratch/corpus" | wc -l) inputs"
rm -rf "$scratch"
