#!/bin/sh
# Builds the SVG preview tool into build/tools (or the folder given as $1).
set -e
out="${1:-$(dirname "$0")/../../build/tools}"
mkdir -p "$out" && g++ -std=c++20 -O1 -Wall -Wextra "$(dirname "$0")/svg_preview.cpp" -o "$out/svg_preview" $(pkg-config --cflags --libs sdl2 SDL2_image)
