#!/bin/bash
# Installs what is missing on Debian 12, builds, and then either starts the program or runs every test.
#   bash tools/setup.sh run    build and start the program
#   bash tools/setup.sh test   build and run every test, then again under AddressSanitizer and
#                              UndefinedBehaviorSanitizer (build-asan/), then fuzz the answer check
#                              for a minute (build-fuzz/)
# Safe to run again: only missing packages are installed and the build is incremental.
# BORILKAX_CLANG_VERSION picks the clang release of the fuzzer (default 14, as Debian 12 ships it).
set -euo pipefail

mode=${1:-run}
export BORILKAX_CLANG_VERSION=${BORILKAX_CLANG_VERSION:-14}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

packages=(
    cmake ninja-build g++ qt6-base-dev                 # compiler, build tools and Qt 6 Widgets
    fonts-liberation fonts-urw-base35 fonts-dejavu-core # stand-ins for the classic Windows faces
)
if [ "$mode" = test ]; then
    packages+=(xvfb xauth openbox xdotool imagemagick) # the real-window test and its screenshots
    packages+=("clang-$BORILKAX_CLANG_VERSION" "libclang-rt-$BORILKAX_CLANG_VERSION-dev") # the fuzzer (libFuzzer)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
fi

cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build"

case "$mode" in
    run) exec "$build/src/borilkax" ;;
    test)
        (cd "$build" && ctest --output-on-failure --no-tests=error)
        cmake -S "$root" -B "$root/build-asan" -G Ninja -DBORILKAX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
        cmake --build "$root/build-asan"
        (cd "$root/build-asan" && ctest --output-on-failure --no-tests=error)
        bash "$root/tools/fuzz.sh" 60
        ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
