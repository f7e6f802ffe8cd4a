#!/usr/bin/env bash
# Plays the game with seeded random input (taps, double taps, drags, holds, back, pauses)
# and fails on anything a child must never meet: a crash, a sanitizer report, a hang or an
# error in the log. Each seed also picks the screen size, the device language and where the
# session starts (the main menu or an activity), so a seed says everything needed to replay
# it. Usage: tools/random_sessions.sh GAME FIRST_SEED LAST_SEED [GAME_SECONDS]
set -uo pipefail
if [ $# -lt 3 ]; then
  echo "usage: $0 GAME FIRST_SEED LAST_SEED [GAME_SECONDS]" >&2
  exit 2
fi
game="$1" first="$2" last="$3" seconds="${4:-30}"
sizes=(1920x1080 2048x1536 1440x1080 2340x1080 2560x1080 1280x720)
languages=(en_US de_DE ru_RU fr_FR es_ES it_IT ja_JP ko_KR zh_TW)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
for ((seed = first; seed <= last; ++seed)); do
  size="${sizes[seed % ${#sizes[@]}]}"
  language="${languages[(seed / ${#sizes[@]}) % ${#languages[@]}]}.UTF-8"
  start=$((seed % 21))  # 0: the main menu
  arguments=(--headless --random-input "$seed" --seconds "$seconds" --size "$size" --data-dir "$work/data-$seed")
  [ "$start" -gt 0 ] && arguments+=(--activity "$start")
  log="$work/seed-$seed.log"
  # Wall-clock bound: game time runs as fast as the machine allows, so this is a hang.
  LANG="$language" LC_ALL= timeout --kill-after=10 900 "$game" "${arguments[@]}" >"$log" 2>&1
  status=$?
  problem=""
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    problem="hung (no end after 900 s)"
  elif [ "$status" -ne 0 ]; then
    problem="exit status $status"
  elif grep -q -E "runtime error:|AddressSanitizer|LeakSanitizer|^\[error\]" "$log"; then
    problem="a sanitizer report or an error in the log"
  fi
  if [ -n "$problem" ]; then
    failed=$((failed + 1))
    echo "seed $seed: $problem"
    echo "  replay: LANG=$language $game ${arguments[*]}"
    grep -n -E "runtime error:|AddressSanitizer|LeakSanitizer|^\[error\]" "$log" | head -n 20 | sed 's/^/  /'
    tail -n 15 "$log" | sed 's/^/  | /'
  else
    echo "seed $seed: ok ($(grep -c '^\[info\] Random input:' "$log") actions, $size, $language, start $start)"
  fi
done
exit $((failed > 0))
