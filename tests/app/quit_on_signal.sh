#!/usr/bin/env bash
# Starts the game with no end time, sends it a signal once the main menu is up, and
# expects a clean quit: exit status 0 within a few seconds, and the settings saved on the
# way out (the file written at start is removed first, so only that save brings it back).
# Usage: quit_on_signal.sh GAME SIGNAL headless|window
set -uo pipefail
game="$1" signal="$2" mode="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
arguments=(--data-dir "$work/data")
[ "$mode" = headless ] && arguments+=(--headless)
fail() { printf 'SIG%s, %s: %s; log:\n' "$signal" "$mode" "$1"; cat "$work/log"; exit 1; }

SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software \
  "$game" "${arguments[@]}" >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 600); do
  grep -qF "Page 'MainMenu' is active" "$work/log" && break
  sleep 0.1
done
grep -qF "Page 'MainMenu' is active" "$work/log" || { kill -KILL "$pid"; fail "the main menu did not open"; }

rm -f "$work/data/preferences.json"
kill -s "$signal" "$pid"
# A watchdog ends a game that ignores the signal; its SIGKILL shows in the exit status.
(for _ in $(seq 50); do sleep 0.1; done; kill -KILL "$pid") >/dev/null 2>&1 &
watchdog=$!
wait "$pid"
status=$?
kill "$watchdog" 2>/dev/null
[ "$status" -eq 0 ] || fail "exit status $status, expected 0 within 5 s"
grep -qF '"LaunchCountValue"' "$work/data/preferences.json" 2>/dev/null || fail "the settings were not saved"
