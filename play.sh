#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the game. Arguments go to count-along,
# e.g. ./play.sh --headless --seconds 3
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
preset="${COUNT_ALONG_PRESET:-release}"
[ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
cmake --build "build/$preset" --target count-along -- --quiet
exec "build/$preset/count-along" "$@"
