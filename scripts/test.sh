#!/usr/bin/env bash
# Sets up, builds and runs every test under AddressSanitizer and
# UndefinedBehaviorSanitizer. Usage: scripts/test.sh [ctest arguments...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAVRIN_TEST_BUILD:-$here/build-test}"

"$here/scripts/install-deps.sh"

# -O1: the sanitizers' usual level; it compiles in half the time of -O2,
# which keeps the whole run short on a machine of two cores.
cmake -S "$here" -B "$build" -G Ninja \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_SANITIZE=ON -DTAVRIN_TESTS=ON \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG"
cmake --build "$build" --parallel "$(nproc)"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# Bounded randomised runs of every libFuzzer target (clang build); any
# finding fails the run. TAVRIN_FUZZ=0 skips them. They run before the unit
# tests so that the test runner's summary is the run's closing line.
fuzz_status=0
if [ "${TAVRIN_FUZZ:-1}" != 0 ]; then
  bash "$here/scripts/fuzz.sh" || fuzz_status=$?
fi

cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"
if [ "$fuzz_status" != 0 ]; then
  echo "fuzz targets failed (see above)" >&2
  exit "$fuzz_status"
fi
