#!/bin/sh
# Builds the sprite sheet parser fuzzer with clang's libFuzzer and AddressSanitizer and runs it.
# Not part of CI or the CMake build. Usage: tools/fuzz/build_and_run.sh [seconds]  (default 60)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out="$root/build/fuzz"
seconds="${1:-60}"
mkdir -p "$out/corpus"
cp "$here"/sprite_sheet_corpus/* "$out/corpus/"

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined \
    -I"$root/engine/include" $(pkg-config --cflags glm 2>/dev/null || true) \
    "$here/SpriteSheetFuzz.cpp" \
    "$root/engine/src/render/SpriteSheet.cpp" "$root/engine/src/core/Log.cpp" "$root/engine/src/core/Format.cpp" \
    -o "$out/sprite_sheet_fuzz"

echo "Fuzzing the sprite sheet parser for $seconds s (findings go to $out)"
cd "$out"
./sprite_sheet_fuzz -max_total_time="$seconds" -max_len=4096 corpus
