#!/usr/bin/env bash
# Runs the game with the given arguments and checks its exit status and that its
# output holds a text. Usage: exit_status.sh GAME STATUS TEXT [ARGUMENT...]
set -uo pipefail
game="$1" expected="$2" text="$3"
shift 3
output="$(SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software \
  timeout 60 "$game" "$@" 2>&1)"
status=$?
if [ "$status" -ne "$expected" ]; then
  printf 'count-along %s: exit status %s, expected %s; output:\n%s\n' "$*" "$status" "$expected" "$output"
  exit 1
fi
if ! grep -qF -- "$text" <<<"$output"; then
  printf 'count-along %s: the output lacks "%s"; output:\n%s\n' "$*" "$text" "$output"
  exit 1
fi
