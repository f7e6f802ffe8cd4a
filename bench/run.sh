#!/usr/bin/env bash
# Prints the game's speed and memory figures for the release build: start-up time, processor
# share of a still window, peak memory per page, then the in-process figures of
# count_along_bench (frame costs, scene switches, memory over round trips). Medians of several
# runs, since shared machines are noisy. Figures only: nothing passes or fails on time.
#   bench/run.sh [--quick]    --quick: fewer runs, no in-process figures
set -euo pipefail
cd "$(dirname "$0")/.."
runs=9
quick=false
if [ "${1:-}" = "--quick" ]; then runs=3; quick=true; fi

tools/setup.sh bench
cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)" -- --quiet
game="$PWD/build/release/count-along"
data="$(mktemp -d)"
display_pid=""
trap 'rm -rf "$data"; [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null || true' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "n/a" }'; }

# Milliseconds from exec to the log line of the first presented frame.
first_frame_ms() {
  local start
  start="$(date +%s%N)"
  "$game" --seconds 0.001 --data-dir "$data" "$@" 2>&1 >/dev/null | while IFS= read -r line; do
    if [[ "$line" == *"First frame presented"* ]]; then
      echo $((($(date +%s%N) - start) / 1000000))
    fi
  done
}

repeat() {
  local i
  for ((i = 0; i < runs; i++)); do "$@"; done
}

echo "== start-up: exec to first frame (median of $runs) =="
echo "headless 1920x1080: $(repeat first_frame_ms --headless | median) ms"

window=false
if command -v Xvfb >/dev/null; then
  Xvfb :87 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  display_pid=$!
  sleep 1
  export DISPLAY=:87
  window=true
  echo "window 1280x720 (virtual display): $(repeat first_frame_ms --size 1280x720 | median) ms"
fi

if $window; then
  echo "== processor share of a still main menu in a window =="
  # The processor time (all threads) the game used between its 4th and 14th second, read from
  # /proc in clock ticks, over those 10 seconds.
  cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
  cpu_share() {
    "$game" --seconds 16 --size 1280x720 --data-dir "$data" >/dev/null 2>&1 &
    local pid=$! first
    sleep 4
    first="$(cpu_ticks "$pid")"
    sleep 10
    awk -v a="$first" -v b="$(cpu_ticks "$pid")" -v hz="$(getconf CLK_TCK)" \
      'BEGIN { printf "%.2f\n", (b - a) / hz * 10 }'
    wait "$pid"
  }
  echo "main menu: $(repeat cpu_share | median) % of a core"
  unset DISPLAY
fi

echo "== peak memory, headless 1920x1080 (maximum resident size) =="
peak_mib() {
  /usr/bin/time -f "%M" "$game" --headless --seconds 4 --data-dir "$data" "$@" 2>&1 >/dev/null |
    tail -1 | awk '{ printf "%.1f", $1 / 1024 }'
}
echo "main menu: $(peak_mib) MiB"
for activity in $(seq 1 20); do
  echo "activity $activity: $(peak_mib --activity "$activity") MiB"
done

if ! $quick; then
  echo "== in process: frame costs, scene switches, memory over round trips =="
  build/release/bench/count_along_bench --benchmark_counters_tabular=true
fi
