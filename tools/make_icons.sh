#!/usr/bin/env bash
# Renders the game's icon, assets/Icons/count-along.svg, into the PNG sizes that
# the desktop's icon theme and the game's window use (count-along-48.png …).
# Needs rsvg-convert (Debian package librsvg2-bin). The output is committed, so a
# build needs no SVG renderer.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ICONS_DIR="$ROOT/assets/Icons"
SIZES=(48 64 128 256)

if ! command -v rsvg-convert >/dev/null; then
  echo "make_icons.sh needs rsvg-convert: apt-get install librsvg2-bin" >&2
  exit 1
fi
for size in "${SIZES[@]}"; do
  rsvg-convert --width "$size" --height "$size" \
    --output "$ICONS_DIR/count-along-$size.png" "$ICONS_DIR/count-along.svg"
done
