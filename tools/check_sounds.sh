#!/usr/bin/env bash
# Checks the generated sounds under assets/Resources/Sounds: every number clip
# exists, is mono Ogg Vorbis, lasts 0.3 s to 1.5 s and is not silent; every
# effect exists, is not silent and is not louder than the loudest voice; every
# music loop (the game's and the town's two) has the right length, sits well
# below the voices and has no jump at its seam. Prints one line per problem and exits 1 if there is any.
#
# Usage: tools/check_sounds.sh [--report]
#   --report  also prints durations and levels per language, effect and tune.
# SOUNDS_DIR=path checks another tree of the same layout.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SOUNDS="${SOUNDS_DIR:-$ROOT/assets/Resources/Sounds}"

# The numbers languages of the game's language table (tools/make_voices.sh).
LANGUAGES=(Default French Italian German Spanish Russian Korean Thai
           Chinese ChineseSimplified ChineseTraditional Japanese)
# The effects of tools/sound_effects.txt.
mapfile -t EFFECTS < <(grep -v -E '^(#|$)' "$ROOT/tools/sound_effects.txt")
# The tunes of tools/make_sounds.sh: the game's music and the town's night and day.
MUSIC_TUNES=(Music/background.ogg Music/town_night.ogg Music/town_day.ogg)

VOICE_MIN_SECONDS=0.3
VOICE_MAX_SECONDS=1.5
# Below this peak (about -26 dBFS) a clip counts as silent.
SILENT_PEAK=0.05
MUSIC_MIN_SECONDS=20
MUSIC_MAX_SECONDS=40
# How far the tune's RMS must stay under the voices' average RMS.
MUSIC_HEADROOM_DB=10

problems=0
report=false

problem() {
  printf 'check_sounds: %s\n' "$*"
  problems=$((problems + 1))
}

if (($# > 1)) || { (($# == 1)) && [[ "$1" != "--report" ]]; }; then
  printf 'usage: %s [--report]\n' "$0" >&2
  exit 2
fi
[[ "${1:-}" == "--report" ]] && report=true

for tool in sox soxi awk; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    printf 'check_sounds: missing tool %s (apt-get install sox libsox-fmt-all)\n' "$tool" >&2
    exit 2
  fi
done

# Prints "seconds peak rms channels rate encoding" of $1, peak and RMS as
# linear amplitudes (peak over both signs), or nothing if sox cannot read it.
measure() {
  local file="$1" stats info
  stats="$(sox "$file" -n stat 2>&1)" || return 0
  info="$(soxi "$file" 2>/dev/null)" || return 0
  awk -F: -v info="$info" '
    /^Length/ { len = $2 + 0 }
    /^Maximum amplitude/ { top = $2 + 0 }
    /^Minimum amplitude/ { bottom = -($2 + 0) }
    /^RMS +amplitude/ { rms = $2 + 0 }
    END {
      n = split(info, lines, "\n")
      for (i = 1; i <= n; i++) {
        split(lines[i], kv, ": *")
        key = kv[1]; gsub(/ +$/, "", key)
        if (key == "Channels") channels = kv[2]
        if (key == "Sample Rate") rate = kv[2]
        if (key == "Sample Encoding") encoding = kv[2]
      }
      printf "%s %s %s %s %s %s\n", len, (top > bottom ? top : bottom), rms, channels, rate, encoding
    }' <<<"$stats"
}

# Reads one clip into seconds, peak, rms, channels, rate and encoding; a missing or
# unreadable file, or one not in Ogg Vorbis, is reported. Returns 1 when it cannot be measured.
read_sound() {
  local rel="$1" missing="$2"
  if [[ ! -f "$SOUNDS/$rel" ]]; then
    problem "$rel: $missing"
    return 1
  fi
  read -r seconds peak rms channels rate encoding <<<"$(measure "$SOUNDS/$rel")" || true
  if [[ -z "${seconds:-}" ]]; then
    problem "$rel: not a readable sound file"
    return 1
  fi
  [[ "$encoding" == "Vorbis" ]] || problem "$rel: encoded as $encoding, not Ogg Vorbis"
  return 0
}

# The largest change between two neighbouring samples of $1, over every
# channel on its own (sox's stat would interleave them).
largest_step() {
  local file="$1" channels channel largest=0 step
  channels="$(soxi -c "$file")"
  for channel in $(seq 1 "$channels"); do
    step="$(sox "$file" -n remix "$channel" stat 2>&1 | awk -F: '/^Maximum delta/ { print $2 + 0 }')"
    largest="$(awk -v a="$largest" -v b="$step" 'BEGIN { print (b > a ? b : a) }')"
  done
  printf '%s\n' "$largest"
}
db() { awk -v a="$1" 'BEGIN { printf "%.1f", (a > 0 ? 20 * log(a) / log(10) : -200) }'; }
less_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# --- number voices ---
voice_rows="$(mktemp)"
trap 'rm -f "$voice_rows"' EXIT
for language in "${LANGUAGES[@]}"; do
  if [[ ! -d "$SOUNDS/$language" ]]; then
    problem "$language: folder missing (run tools/make_voices.sh)"
    continue
  fi
  for number in $(seq 1 20); do
    rel="$language/en_$number.ogg"
    read_sound "$rel" "missing" || continue
    [[ "$channels" == 1 ]] || problem "$rel: $channels channels, not mono"
    [[ "$rate" == 22050 || "$rate" == 44100 ]] || problem "$rel: sample rate $rate, not 22050 or 44100"
    if less_than "$seconds" "$VOICE_MIN_SECONDS" || less_than "$VOICE_MAX_SECONDS" "$seconds"; then
      problem "$rel: lasts ${seconds}s, outside ${VOICE_MIN_SECONDS}..${VOICE_MAX_SECONDS}s"
    fi
    less_than "$peak" "$SILENT_PEAK" && problem "$rel: silent (peak $(db "$peak") dBFS)"
    printf '%s %s %s %s\n' "$language" "$seconds" "$peak" "$rms" >>"$voice_rows"
  done
done

if [[ ! -s "$voice_rows" ]]; then
  problem "no number voice could be measured; effects and music are not compared"
  printf 'check_sounds: %d problem(s)\n' "$problems"
  exit 1
fi
read -r loudest_peak loudest_rms mean_rms <<<"$(awk '
  { if ($3 > p) p = $3; if ($4 > r) r = $4; sum += $4 * $4; n++ }
  END { print p, r, sqrt(sum / n) }' "$voice_rows")"

# --- effects ---
effect_rows=""
for effect in "${EFFECTS[@]}"; do
  rel="Effects/$effect.ogg"
  read_sound "$rel" "missing (run tools/make_sounds.sh)" || continue
  less_than "$peak" "$SILENT_PEAK" && problem "$rel: silent (peak $(db "$peak") dBFS)"
  less_than "$loudest_peak" "$peak" &&
    problem "$rel: peak $(db "$peak") dBFS is above the loudest voice's $(db "$loudest_peak") dBFS"
  less_than "$loudest_rms" "$rms" &&
    problem "$rel: RMS $(db "$rms") dB is above the loudest voice's $(db "$loudest_rms") dB"
  effect_rows+="$(printf '  %-8s %5.2fs  peak %6s dBFS  RMS %6s dB' "$effect" "$seconds" "$(db "$peak")" "$(db "$rms")")"$'\n'
done

# --- music ---
music_rows=""
music_lengths=""
for MUSIC in "${MUSIC_TUNES[@]}"; do
  read_sound "$MUSIC" "missing (run tools/make_sounds.sh)" || continue
  music_lengths+="${music_lengths:+ }$seconds"
  if less_than "$seconds" "$MUSIC_MIN_SECONDS" || less_than "$MUSIC_MAX_SECONDS" "$seconds"; then
    problem "$MUSIC: loop lasts ${seconds}s, outside ${MUSIC_MIN_SECONDS}..${MUSIC_MAX_SECONDS}s"
  fi
  less_than "$peak" 0.005 && problem "$MUSIC: silent (peak $(db "$peak") dBFS)"
  headroom="$(awk -v m="$rms" -v v="$mean_rms" 'BEGIN { printf "%.1f", 20 * log(v / m) / log(10) }')"
  less_than "$headroom" "$MUSIC_HEADROOM_DB" &&
    problem "$MUSIC: RMS only ${headroom} dB under the voices' average, wanted ${MUSIC_HEADROOM_DB} dB"
  less_than "$loudest_peak" "$peak" &&
    problem "$MUSIC: peak $(db "$peak") dBFS is above the loudest voice's $(db "$loudest_peak") dBFS"
  # Played in a loop, the last samples run straight into the first ones. A
  # click there is a step between two samples larger than the music around
  # it makes, so splice the end onto the start and compare the largest step
  # of the splice with those of its two halves.
  splice_dir="$(mktemp -d)"
  sox "$SOUNDS/$MUSIC" "$splice_dir/tail.wav" trim -0.02
  sox "$SOUNDS/$MUSIC" "$splice_dir/head.wav" trim 0 0.02
  sox "$splice_dir/tail.wav" "$splice_dir/head.wav" "$splice_dir/seam.wav"
  seam_step="$(largest_step "$splice_dir/seam.wav")"
  around_step="$(awk -v a="$(largest_step "$splice_dir/tail.wav")" -v b="$(largest_step "$splice_dir/head.wav")" \
    'BEGIN { print (a > b ? a : b) }')"
  rm -rf "$splice_dir"
  less_than "$(awk -v s="$around_step" 'BEGIN { print s * 1.2 + 0.001 }')" "$seam_step" &&
    problem "$MUSIC: click at the loop seam: step $seam_step, the music around it at most $around_step"
  music_rows+="$(printf '  %-10s %5.2fs  peak %6s dBFS  RMS %6s dB  (%s dB under the voices; seam step %s, around it %s)' \
    "$(basename "$MUSIC" .ogg)" "$seconds" "$(db "$peak")" "$(db "$rms")" "$headroom" "$seam_step" "$around_step")"$'\n'
done

if $report; then
  echo "Number voices (length min..max, peak max, RMS min..max):"
  awk -v order="${LANGUAGES[*]}" '
    function db(a) { return a > 0 ? 20 * log(a) / log(10) : -200 }
    {
      k = $1
      if (!(k in n)) { lo[k] = hi[k] = $2; pk[k] = $3; rl[k] = rh[k] = $4 }
      n[k]++
      if ($2 < lo[k]) lo[k] = $2; if ($2 > hi[k]) hi[k] = $2
      if ($3 > pk[k]) pk[k] = $3
      if ($4 < rl[k]) rl[k] = $4; if ($4 > rh[k]) rh[k] = $4
    }
    END {
      count = split(order, names, " ")
      for (i = 1; i <= count; i++) {
        k = names[i]
        if (k in n)
          printf "  %-19s %2d clips  %.2f..%.2fs  peak %5.1f dBFS  RMS %5.1f..%5.1f dB\n",
            k, n[k], lo[k], hi[k], db(pk[k]), db(rl[k]), db(rh[k])
      }
    }' "$voice_rows"
  echo "Effects:"
  printf '%s' "$effect_rows"
  echo "Music:"
  printf '%s' "$music_rows"
fi

if ((problems)); then
  printf 'check_sounds: %d problem(s)\n' "$problems"
  exit 1
fi
voice_count="$(wc -l <"$voice_rows")"
printf 'check_sounds: ok: %d number clips in %d languages, %d effects, %d tunes (%ss); loudest voice peak %s dBFS\n' \
  "$voice_count" "${#LANGUAGES[@]}" "${#EFFECTS[@]}" "${#MUSIC_TUNES[@]}" "$music_lengths" "$(db "$loudest_peak")"
