#!/usr/bin/env bash
# Builds the random-event soak with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-soak/ and drives every window with 100,000 events. Any report fails the run.
# SOAK_EVENTS and SOAK_JOBS override the events per window and the parallel jobs (default 4);
# SOAK_SEED picks the seed of the random events (a failure reports its seed), without it the
# fixed seeds that CI runs.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${SOAK_JOBS:-4}"
sanitizers="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" > /dev/null
cmake --build build-soak --parallel "$jobs" --target soak_tests
export QT_QPA_PLATFORM=offscreen
export SOAK_EVENTS="${SOAK_EVENTS:-100000}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/soak-leak-suppressions.txt:print_suppressions=0"
# One process per window, run side by side (a long run outlasts the per-test limit of ctest).
soak=build-soak/tests/soak/soak_tests
"$soak" --gtest_list_tests | awk '/^ / { print $1 }' |
    xargs -P "$jobs" -I{} "$soak" --gtest_filter='*.{}' --gtest_brief=1
