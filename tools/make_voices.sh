#!/usr/bin/env bash
# Renders the spoken numbers 1..20 of every numbers language into
# assets/Resources/Sounds/<Language>/en_<n>.ogg with espeak-ng.
#
# The output is committed, so a build never needs the synthesiser; run this
# again only after changing a voice, a word or a setting below. Re-running
# rewrites the same files byte for byte (fixed Ogg serial numbers).
#
# Usage: tools/make_voices.sh [Language ...]   (default: every language)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT_DIR="$ROOT/assets/Resources/Sounds"

# A little slower and higher than espeak's 175 wpm / pitch 50: small children
# follow it better and it sounds friendlier.
SPEED=135
PITCH=62
SAMPLE_RATE=22050
# Clips must end up between 0.3 s and 1.5 s; aim inside that with a margin so
# that the Vorbis encoder's padding never pushes a clip over a limit.
MIN_SECONDS=0.32
MAX_SECONDS=1.35
# Every clip peaks here; effects and music are levelled against it.
PEAK_DB=-3
# Quieter than this counts as silence when trimming the ends.
TRIM_THRESHOLD=-50d
# sox dithers with a random seed; a fixed seed makes every run write the same
# bytes, so regenerating does not show up as a change in git.
export SOX_OPTS="-R"

# Folder name, espeak-ng voice. The folder names are the keys of the game's
# language table. ChineseTraditional uses Mandarin as well: the game reaches it
# from the device language, and most devices set to Traditional Chinese are
# in Taiwan, where numbers are counted in Mandarin.
LANGUAGES=(
  "Default en-us"
  "French fr-fr"
  "Italian it"
  "German de"
  "Spanish es"
  "Russian ru"
  "Korean ko"
  "Thai th"
  "Chinese cmn"
  "ChineseSimplified cmn"
  "ChineseTraditional cmn"
  "Japanese ja"
)

# What each language speaks for 1..20. Most voices read the digits correctly
# by themselves; the exceptions are spelled out.
#
# Korean: the native numbers children count objects with (hana, dul, set ...).
# A few are respelled as pronounced, because espeak-ng reads the standard
# spelling of 8, 16, 17 and 18 letter by letter.
KOREAN_WORDS=(하나 둘 셋 넷 다섯 여섯 일곱 여덜 아홉 열
              열하나 열둘 열셋 열넷 열다섯 열려섯 여릴곱 열려덜 열아홉 스물)
# Japanese: espeak-ng does not read kanji or digits in Japanese, but reads kana.
# 4 and 7 are yon and nana, the readings children count with.
JAPANESE_WORDS=(いち に さん よん ご ろく なな はち きゅう じゅう
                じゅういち じゅうに じゅうさん じゅうよん じゅうご
                じゅうろく じゅうなな じゅうはち じゅうきゅう にじゅう)
# Thai: espeak-ng reads 1..9 well but says 10..20 digit by digit ("one zero")
# and mangles the written words, so 10..20 are given as phonemes built from
# its own digit words with sip (ten), et (the "one" of eleven) and yii (two).
THAI_WORDS=(1 2 3 4 5 6 7 8 9
            "[[s'i2p]]" "[[s,i2p'e2t]]" "[[s,i2ps'o5ng]]" "[[s,i2ps'a3m]]"
            "[[s,i2ps'i5]]" "[[s,i2ph'a3]]" "[[s,i2ph'o3k]]" "[[s,i2pch'e3t]]"
            "[[s,i2pp'a3et]]" "[[s,i2pk'a5o]]" "[[j'i5s,i2p]]")

log() { printf '%s\n' "$*" >&2; }

check_tools() {
  local missing=() tool
  for tool in espeak-ng sox soxi oggenc awk cksum; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
  done
  if ((${#missing[@]})); then
    log "make_voices: missing tools: ${missing[*]}"
    log "make_voices: on Debian: apt-get install espeak-ng sox libsox-fmt-all vorbis-tools"
    exit 1
  fi
}

check_voice() {
  local voice="$1"
  if ! espeak-ng -q -v "$voice" "1" >/dev/null 2>&1; then
    log "make_voices: espeak-ng has no voice '$voice' (see espeak-ng --voices)"
    exit 1
  fi
}

# The text spoken for number $2 in language folder $1.
number_text() {
  local language="$1" number="$2"
  case "$language" in
    Korean) printf '%s' "${KOREAN_WORDS[number - 1]}" ;;
    Japanese) printf '%s' "${JAPANESE_WORDS[number - 1]}" ;;
    Thai) printf '%s' "${THAI_WORDS[number - 1]}" ;;
    *) printf '%s' "$number" ;;
  esac
}

duration() { soxi -D "$1"; }

# Speaks $3 with voice $2 at speed $4 into $1, mono, silence cut at both ends.
render_trimmed() {
  local out="$1" voice="$2" text="$3" speed="$4" raw
  raw="${out%.wav}.raw.wav"
  espeak-ng -v "$voice" -s "$speed" -p "$PITCH" -w "$raw" -- "$text"
  sox "$raw" -r "$SAMPLE_RATE" -c 1 -b 16 "$out" \
    silence 1 0.005 "$TRIM_THRESHOLD" reverse \
    silence 1 0.005 "$TRIM_THRESHOLD" reverse
  rm -f "$raw"
}

# Prints the espeak speed that should bring a clip of $2 seconds spoken at
# speed $1 inside the length limits (espeak's speed is words per minute, so
# length scales roughly with its inverse).
fitting_speed() {
  awk -v speed="$1" -v len="$2" -v min="$MIN_SECONDS" -v max="$MAX_SECONDS" 'BEGIN {
    target = len > max ? max * 0.97 : min * 1.05
    s = int(speed * len / target + 0.5)
    if (s < 100) s = 100
    if (s > 350) s = 350
    print s
  }'
}

# Last resorts when espeak's speed alone cannot reach the limits: pauses
# between words do not scale with it, and a short vowel hardly stretches.
# A long clip is sped up as a whole; a short one gets a little silence after
# the word, which sounds more natural than stretching the word.
tempo_to_fit() {
  awk -v len="$1" -v max="$MAX_SECONDS" 'BEGIN { print (len > max ? len / (max * 0.97) : 1) }'
}

tail_padding() {
  awk -v len="$1" -v min="$MIN_SECONDS" 'BEGIN { pad = min * 1.05 - len; print (pad > 0 ? pad : 0) }'
}

in_limits() {
  awk -v len="$1" -v min="$MIN_SECONDS" -v max="$MAX_SECONDS" \
    'BEGIN { exit !(len >= min && len <= max) }'
}

# A fixed Ogg stream serial per output path keeps re-runs byte-identical.
ogg_serial() { printf '%s' "$1" | cksum | awk '{ print $1 % 2147483647 }'; }

make_clip() {
  local language="$1" voice="$2" number="$3" work="$4"
  local text speed len tries=0 clip="$work/clip.wav" final="$work/final.wav"
  local out_rel="$language/en_$number.ogg"
  local out="$OUT_DIR/$out_rel"
  text="$(number_text "$language" "$number")"
  speed=$SPEED
  render_trimmed "$clip" "$voice" "$text" "$speed"
  len="$(duration "$clip")"
  while ! in_limits "$len" && ((tries < 4)); do
    speed="$(fitting_speed "$speed" "$len")"
    render_trimmed "$clip" "$voice" "$text" "$speed"
    len="$(duration "$clip")"
    tries=$((tries + 1))
  done
  local effects=() factor
  factor="$(tempo_to_fit "$len")"
  [[ "$factor" != 1 ]] && effects+=(tempo -s "$factor")
  # A gentle compressor evens out loud vowels and soft consonants before the
  # peak is set, so the clips sound more alike in loudness.
  effects+=(compand "0.005,0.15" "6:-50,-50,-25,-18,0,-9" 0 -20 0.005
            norm "$PEAK_DB" fade t 0.005 -0 0.02 pad 0 "$(tail_padding "$len")")
  sox "$clip" "$final" "${effects[@]}"
  len="$(duration "$final")"
  oggenc -Q -q 4 --serial "$(ogg_serial "$out_rel")" -o "$work/out.ogg" "$final"
  mv "$work/out.ogg" "$out"
  if ((speed != SPEED)) || [[ "$factor" != 1 ]]; then
    log "make_voices: $out_rel fitted: espeak speed $speed, tempo x$factor, ${len}s"
  fi
}

main() {
  check_tools
  WORK_DIR="$(mktemp -d)"
  trap 'rm -rf "$WORK_DIR"' EXIT
  local work="$WORK_DIR"

  local wanted=("$@") entry language voice number made=0
  for entry in "${LANGUAGES[@]}"; do
    read -r language voice <<<"$entry"
    if ((${#wanted[@]})) && [[ ! " ${wanted[*]} " == *" $language "* ]]; then
      continue
    fi
    check_voice "$voice"
    mkdir -p "$OUT_DIR/$language"
    for number in $(seq 1 20); do
      make_clip "$language" "$voice" "$number" "$work"
      made=$((made + 1))
    done
    log "make_voices: $language ($voice) done"
  done
  if ((made == 0)); then
    log "make_voices: no language matched: $* (known: Default French Italian German Spanish Russian Korean Thai Chinese ChineseSimplified ChineseTraditional Japanese)"
    exit 1
  fi
  log "make_voices: wrote $made clips under ${OUT_DIR#"$ROOT"/}"
}

main "$@"
