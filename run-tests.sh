#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with warnings as errors in build-tests/ (apart
# from the game's own build/) and runs every test.
#   --sanitize  all of it once more under AddressSanitizer and UBSan, in build-sanitize/
#   --tsan      the engine and the analysis tool under ThreadSanitizer, in build-tsan/
#   --help      show this usage
# Under a sanitizer any finding fails the run.
usage() { echo "usage: $0 [--sanitize | --tsan | --help]"; }
case "${1:-}" in
  "" | --sanitize | --tsan) ;;
  --help) usage; exit 0 ;;
  *) usage >&2; exit 2 ;;
esac
if [ $# -gt 1 ]; then usage >&2; exit 2; fi
ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROOT/scripts/common.sh"
install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
EVERYTHING=(-DBUILD_TESTING=ON -DTURMELO_BUILD_BENCHMARKS=ON)
# The plain build guards against warnings. The sanitizers' instrumentation makes GCC 12 see
# uninitialised values inside its own vector intrinsics, so there they are only shown.
case "${1:-}" in
  "")
    DIR=$ROOT/build-tests
    build "$DIR" "${EVERYTHING[@]}" -DTURMELO_WERROR=ON
    ctest --test-dir "$DIR" --output-on-failure --no-tests=error -j "$(nproc)"
    ;;
  --sanitize)
    DIR=$ROOT/build-sanitize
    # The build runs programs of its own (icons, test lists), so the options come first.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS=suppressions=$ROOT/tests/lsan.supp
    build "$DIR" "${EVERYTHING[@]}" -DTURMELO_WERROR=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTURMELO_SANITIZE=ON
    ctest --test-dir "$DIR" --output-on-failure --no-tests=error -j "$(nproc)"
    ;;
  --tsan)
    # Only the engine runs threads; the windows and their tests stay unbuilt.
    DIR=$ROOT/build-tsan
    export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
    # GCC 12's ThreadSanitizer cannot place its shadow memory under the wide address
    # randomisation of newer kernels; where allowed, the instrumented programs run without it.
    FIXED=()
    if setarch "$(uname -m)" -R true 2> /dev/null; then FIXED=(setarch "$(uname -m)" -R); fi
    configure "$DIR" "${EVERYTHING[@]}" -DTURMELO_WERROR=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTURMELO_TSAN=ON
    "${FIXED[@]}" cmake --build "$DIR" --target game_tests tool_tests
    "${FIXED[@]}" ctest --test-dir "$DIR" --output-on-failure --no-tests=error -j "$(nproc)" \
      -R '^(game|tool)\.'
    ;;
esac
