#!/usr/bin/env bash
# The game copied out of its build tree, laid out like an install (root/bin/count-along),
# finds its assets only in root/share/count-along: never in the checkout it was built in.
# Usage: moved_binary.sh GAME ASSETS WORK
set -uo pipefail
game="$1" assets="$2" work="$3"
rm -rf "$work"
mkdir -p "$work/root/bin" "$work/data"
ln "$game" "$work/root/bin/count-along" 2>/dev/null || cp "$game" "$work/root/bin/count-along"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software
run() { timeout 60 "$work/root/bin/count-along" --headless --seconds 3 --data-dir "$work/data" 2>&1; }
fail() { printf '%s; output:\n%s\n' "$1" "$output"; exit 1; }

output="$(run)"
status=$?
[ "$status" -eq 1 ] || fail "without assets: exit status $status, expected 1"
grep -qF "$work/root/share/count-along" <<<"$output" || fail "the message does not name the install's folder"

mkdir -p "$work/root/share"
ln -s "$assets" "$work/root/share/count-along"
output="$(run)"
status=$?
[ "$status" -eq 0 ] || fail "with assets in share/count-along: exit status $status, expected 0"
grep -qF "Page 'MainMenu' is active" <<<"$output" || fail "the main menu did not open"
rm -rf "$work"
