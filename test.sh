#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test. In CI the formatting is checked,
# warnings are errors, the sanitizer build runs too, and the release build makes and checks
# the package.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${CI:-}" = "true" ]; then
  tools/setup.sh packaging format
  tools/check_format.sh
else
  tools/setup.sh
fi
jobs="$(nproc)"
run_preset() {
  local preset="$1"
  local werror=OFF
  if [ "${CI:-}" = "true" ]; then werror=ON; fi
  cmake --preset "$preset" -DCOUNT_ALONG_WERROR="$werror" >/dev/null
  cmake --build "build/$preset" -j "$jobs" -- --quiet
  # Passing tests stay quiet: what is left is each failing test with its output, and the summary.
  ctest --test-dir "build/$preset" -j "$jobs" --output-on-failure --timeout 300 |
    grep -v -E '^ +Start +[0-9]+: |Test +#[0-9]+: .* Passed +[0-9.]+ sec$'
}
run_preset debug
if [ "${CI:-}" = "true" ] || [ "${COUNT_ALONG_ASAN:-}" = "1" ]; then
  # clang's sanitizers: GCC's checks, and also floats converted to out-of-range integers and
  # implicit conversions to a narrower integer that lose the value.
  tools/setup.sh sanitizers
  run_preset asan-clang
fi
if [ "${CI:-}" = "true" ]; then
  # The optimiser warns about more than a debug build does, so the release build
  # compiles everything with warnings as errors; its tests already ran as debug.
  cmake --preset release -DCOUNT_ALONG_WERROR=ON >/dev/null
  cmake --build build/release -j "$jobs" -- --quiet
  tools/check_package.sh build/release
fi
