#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test. In CI warnings are errors
# and the sanitizer build runs too.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
jobs="$(nproc)"
run_preset() {
  local preset="$1"
  local werror=OFF
  if [ "${CI:-}" = "true" ]; then werror=ON; fi
  cmake --preset "$preset" -DCOUNT_ALONG_WERROR="$werror" >/dev/null
  cmake --build "build/$preset" -j "$jobs" -- --quiet
  ctest --test-dir "build/$preset" -j "$jobs" --output-on-failure --timeout 300
}
run_preset debug
if [ "${CI:-}" = "true" ] || [ "${COUNT_ALONG_ASAN:-}" = "1" ]; then
  run_preset asan
fi
