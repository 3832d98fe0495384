#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; --sanitize does it all once more
# under AddressSanitizer and UBSan, where any finding fails the run.
ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROOT/scripts/common.sh"
install_missing
if [ "${1:-}" = "--sanitize" ]; then
  DIR=$ROOT/build-sanitize
  build "$DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTURMELO_SANITIZE=ON
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS=suppressions=$ROOT/tests/lsan.supp
else
  DIR=$ROOT/build
  build "$DIR"
fi
ctest --test-dir "$DIR" --output-on-failure -j "$(nproc)"
