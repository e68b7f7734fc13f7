#!/usr/bin/env bash
# Builds every libFuzzer target (tools/fuzz_*/) with clang and runs each for a
# bounded time over a scratch copy of its committed seeds. Fails when a target
# finds a crash, a leak, a time-out or runaway memory; the input that did it
# is kept under <build>/artifacts/<target>/.
#
# Usage: scripts/fuzz.sh [target...]     (default: every target)
# Settings: TAVRIN_FUZZ_SECONDS (per target, default 20),
#           TAVRIN_FUZZ_BUILD (build folder, default build-fuzz).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAVRIN_FUZZ_BUILD:-$here/build-fuzz}"
seconds="${TAVRIN_FUZZ_SECONDS:-20}"

command -v clang++ >/dev/null 2>&1 || "$here/scripts/install-deps.sh"

# The libraries get coverage instrumentation too (fuzzer-no-link), so that
# the fuzzer is guided by the code under test and not only by the target.
# Tools run during the build (the resource compiler) are sanitized as well;
# leaks at their exit do not matter.
export ASAN_OPTIONS="detect_leaks=0"
mkdir -p "$build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" \
      -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" \
      -DTAVRIN_TESTS=OFF -DTAVRIN_SANITIZE=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
      >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }

# Targets: the folders asked for, else every tools/fuzz_*/ that the build
# defines (a folder without its target is passed over).
names=()
if [ $# -gt 0 ]; then
  names=("$@")
else
  for dir in "$here"/tools/fuzz_*/; do
    name="$(basename "$dir")"
    if ninja -C "$build" -t query "$name" >/dev/null 2>&1; then
      names+=("$name")
    else
      echo "fuzz: $name has no build target, passed over"
    fi
  done
fi
if [ ${#names[@]} -eq 0 ]; then
  echo "fuzz: no targets"
  exit 0
fi
cmake --build "$build" --parallel "$(nproc)" --target "${names[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Each target runs in the background; the results are collected in order.
pids=()
for name in "${names[@]}"; do
  binary="$build/tools/$name/$name"
  if [ ! -x "$binary" ]; then
    echo "fuzz: $name was not built at $binary" >"$scratch/$name.log"
    false &
    pids+=($!)
    continue
  fi
  corpus="$scratch/$name/corpus"
  artifacts="$build/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  seeds="$here/tools/$name/seeds"
  [ -d "$seeds" ] && cp -R "$seeds/." "$corpus/"
  "$binary" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=60 -print_final_stats=1 \
            -artifact_prefix="$artifacts/" "$corpus" >"$scratch/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
  name="${names[$i]}"
  log="$scratch/$name.log"
  if wait "${pids[$i]}"; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    echo "fuzz: $name ok (${runs:-?} runs in ${seconds} s)"
  else
    failed=1
    echo "fuzz: $name FAILED; inputs kept in $build/artifacts/$name/"
    tail -n 60 "$log"
  fi
done
exit "$failed"
