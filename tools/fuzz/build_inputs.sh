#!/usr/bin/env bash
# Builds the libFuzzer targets for what the game reads from the user and the system: the settings
# file, play files, locale variables, the command line and stored dates and times. Not part of
# the CMake build or CI. Seed corpora come from tools/fuzz/settings_corpus, the end-to-end play
# files and a few typical values written below.
#
#   tools/fuzz/build_inputs.sh [output folder, default build/fuzz-inputs]
#   build/fuzz-inputs/fuzz_settings_file -max_total_time=60 build/fuzz-inputs/corpus/settings_file
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
here="$root/tools/fuzz"
out=${1:-$root/build/fuzz-inputs}
mkdir -p "$out"

flags=(-std=c++20 -g -O1
       -fsanitize=fuzzer,address,undefined,float-cast-overflow,implicit-integer-truncation
       -fno-sanitize-recover=all
       -I"$root/engine/include" -I"$root/framework/include" -I"$root/game/include" -I"$root/app")
log=("$root/engine/src/core/Log.cpp" "$root/engine/src/core/Format.cpp")
engine="$root/engine/src"
framework="$root/framework/src"

# One at a time: the build machine may have only two cores.
clang++ "${flags[@]}" "$here/fuzz_settings_file.cpp" "$engine/platform/Preferences.cpp" \
    "${log[@]}" -o "$out/fuzz_settings_file"
clang++ "${flags[@]}" "$here/fuzz_play_script.cpp" "$root/game/src/scripting/PlayScript.cpp" \
    "${log[@]}" -o "$out/fuzz_play_script"
# SystemLanguage falls back to SDL's preferred locales.
clang++ "${flags[@]}" $(pkg-config --cflags sdl2) "$here/fuzz_locale.cpp" \
    "$engine/platform/SystemLanguage.cpp" "$framework/localization/LocaleCodes.cpp" "${log[@]}" \
    $(pkg-config --libs sdl2) -o "$out/fuzz_locale"
clang++ "${flags[@]}" "$here/fuzz_command_line.cpp" "$root/app/CommandLine.cpp" \
    -o "$out/fuzz_command_line"
# The date and time functions live with the settings they are stored in.
clang++ "${flags[@]}" "$here/fuzz_date_time.cpp" "$framework/application/OptionsProviderBase.cpp" \
    "$engine/platform/Preferences.cpp" "${log[@]}" -o "$out/fuzz_date_time"

corpus="$out/corpus"
mkdir -p "$corpus"/{settings_file,play_script,locale,command_line,date_time}
cp "$here"/settings_corpus/* "$corpus/settings_file/"
cp "$root"/tests/e2e/*.play "$corpus/play_script/"
# Writes its arguments to a seed file, separated by NUL bytes as the locale and command-line
# targets read them.
seed() {
  local file="$1"
  shift
  printf '%s\0' "$@" | head -c -1 >"$file"
}
# LC_ALL, LC_MESSAGES and LANG.
seed "$corpus/locale/posix" fr_FR.UTF-8
seed "$corpus/locale/bcp47_second" "" zh-Hant-TW de_DE@euro
seed "$corpus/locale/default_first" C "" es_419
seed "$corpus/command_line/run" --headless --seconds 2.5 --size 1280x720 --activity 3
seed "$corpus/command_line/random" --random-input 42 --data-dir /tmp/data --play a.play
seed "$corpus/command_line/shots" --screenshot-every 0.5 shots --screenshot last.png
# Dates and times: the hour daylight saving skips, the one it repeats, and the ends of the range.
printf '2024-03-31 02:30:00' >"$corpus/date_time/missing_hour"
printf '2024-10-27 02:30:00' >"$corpus/date_time/repeated_hour"
printf '1970-01-01 00:00:00' >"$corpus/date_time/epoch"
printf '1678-01-01 00:00:00' >"$corpus/date_time/first"
printf '2261-12-31 23:59:59' >"$corpus/date_time/last"
echo "Fuzz targets in $out: fuzz_settings_file fuzz_play_script fuzz_locale fuzz_command_line" \
    "fuzz_date_time"
