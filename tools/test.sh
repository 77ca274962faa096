#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# The program as users build it (the default, optimised build type) must be
# warning-free too: the optimiser finds warnings a Debug build does not.
cmake -S . -B build-release-check -G Ninja -DZENOVAL_TESTS=OFF -DZENOVAL_BENCH=OFF -DZENOVAL_WERROR=ON >/dev/null
cmake --build build-release-check --target zenoval
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZENOVAL_SANITIZE=ON -DZENOVAL_WERROR=ON >/dev/null
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-test
# On every core: the binaries run as shards, so there is work for each.
ctest --output-on-failure --timeout 180 -j "$(nproc)"
