#!/usr/bin/env bash
# Renders the pictures that carry words (the title, the parental-gate words,
# the next-step pop-up, ...) once per interface language, from a table with a
# key column and one column per interface-language code:
#
#   tools/make_localized_textures.sh [TABLE.tsv [OUT_DIR]]
#
# writes OUT_DIR/<code>/<key>.png (default: tools/localized_texts.tsv into
# assets/Resources/Graphics/LocalizedTextures). Re-runnable; the output is
# committed, so building the game does not need this script.
#
# Needs ImageMagick's convert and identify (Debian: imagemagick) and the Noto
# fonts (fonts-noto-core for Latin, Cyrillic and Thai, fonts-noto-cjk for
# Chinese, Japanese and Korean).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
table="${1:-$root/tools/localized_texts.tsv}"
out_dir="${2:-$root/assets/Resources/Graphics/LocalizedTextures}"

outline_colour="#3d2b1f"
ink_colour="#3d2b1f"
title_top="#ffe173"      # the yellow of the digit pictures, so the title
title_bottom="#ffc21f"   # and the numbers look like one family
margin=4

# Each key's look, picture height and widest width in pixels at design
# size, and how many lines the letter size is chosen for (default 1):
#   badge    yellow letters, dark outline and a thicker dark bottom edge (title)
#   outlined white letters with a dark outline, for words on coloured buttons
#   ink      dark letters, for words on the cream panels and the balloon
# A word too long for its width, or with more lines than its key is sized
# for, is drawn smaller instead of being cut. In the table, \n breaks a line.
declare -A looks=(
  [title]="badge 240 840"
  [parental_gate]="ink 84 1000"
  [second]="ink 84 480"
  [seconds]="ink 84 480"
  [next_step]="ink 110 1000"
  [next_step_message]="ink 150 1000 2"
  [get_it_now]="outlined 84 380"
  [no_thanks]="outlined 84 380"
  [language_title]="ink 100 1000"
  [rate_message]="ink 150 1000 2"
  [rate_it]="outlined 84 380"
  [later]="outlined 84 380"
)
default_look="ink 90 1000"

log() { echo "make_localized_textures: $*" >&2; }

require_tools() {
  local tool
  for tool in convert identify; do
    if ! command -v "$tool" >/dev/null; then
      log "needs '$tool' (Debian package imagemagick)"
      exit 1
    fi
  done
}

# Han characters differ between Chinese, Japanese and Korean, so each code
# gets the CJK face of its own region; "cht" is written in traditional
# characters.
font_for_code() {
  case "$1" in
    ko) echo "Noto-Sans-CJK-KR-Bold" ;;
    jp) echo "Noto-Sans-CJK-JP-Bold" ;;
    cht) echo "Noto-Sans-CJK-TC-Bold" ;;
    th) echo "Noto-Sans-Thai-Bold" ;;
    *) echo "Noto-Sans-Bold" ;;
  esac
}

# A sample that spans the font's tallest and deepest letters: every word of
# one font is drawn at the size that fits this sample, so the letters keep
# one size whatever the word holds.
sample_for_font() {
  case "$1" in
    Noto-Sans-CJK-*) echo "国あ한" ;;
    Noto-Sans-Thai-*) echo "ปู่ที่ญ" ;;
    *) echo "Hbdgjpy" ;;
  esac
}

declare -A known_fonts=()
load_font_list() {
  local name
  while read -r name; do
    known_fonts["$name"]=1
  done < <(convert -list font | sed -n 's/^ *Font: //p')
}

# label: reads % and \ as escapes; the texts mean them literally.
escape_label() {
  local text="${1//\\/\\\\}"
  printf '%s' "${text//%/%%}"
}

# The font's own line gap is made for pages of text; two-line titles and
# messages read as one block with the lines drawn closer.
interline_for() {
  echo $(( -$1 / 5 ))
}

# Width and height in pixels of the ink of TEXT drawn in FONT at POINTSIZE.
ink_size() {
  convert -background none -fill white -font "$2" -pointsize "$3" \
    -interline-spacing "$(interline_for "$3")" -gravity center \
    label:"$(escape_label "$1")" -trim -format "%w %h" info:
}

declare -A size_cache=()
# The point size at which the font's sample fills AVAILABLE pixels of height.
pointsize_for() {
  local font="$1" available="$2"
  local cache_key="$font/$available"
  if [[ -z "${size_cache[$cache_key]:-}" ]]; then
    local probe=200 width height
    read -r width height <<< "$(ink_size "$(sample_for_font "$font")" "$font" "$probe")"
    size_cache[$cache_key]=$(( probe * available / height ))
  fi
  echo "${size_cache[$cache_key]}"
}

# Draws TEXT into OUT.png: letters trimmed to their ink, outlined and
# thickened as the look asks, then centred on a canvas of HEIGHT pixels.
render() {
  local text="$1" font="$2" look="$3" height="$4" max_width="$5" lines="$6" out="$7"
  local radius=0 thickness=0
  if [[ "$look" != ink ]]; then
    radius=$(( (height * 75 + 500) / 1000 ))
  fi
  if [[ "$look" == badge ]]; then
    thickness=$(( (radius * 6 + 5) / 10 ))
  fi
  local available=$(( height - 2 * (radius + margin) - thickness ))
  local available_width=$(( max_width - 2 * (radius + margin) ))
  local pointsize ink_width ink_height attempt full_size
  pointsize="$(pointsize_for "$font" $(( available / lines )))"
  full_size="$pointsize"
  # Accents on capitals, stacked marks, extra lines or a long sentence reach
  # past the box: shrink this word alone rather than cut it. Hinting makes
  # the ink grow a pixel or so unevenly with the size, hence a few tries.
  for attempt in 1 2 3 4; do
    read -r ink_width ink_height <<< "$(ink_size "$text" "$font" "$pointsize" 2>/dev/null)"
    if (( ink_width <= 1 || ink_height <= 1 )); then
      return 1
    fi
    if (( ink_height <= available && ink_width <= available_width )); then
      break
    fi
    local by_height=$(( pointsize * available / ink_height ))
    local by_width=$(( pointsize * available_width / ink_width ))
    pointsize=$(( by_height < by_width ? by_height : by_width ))
    (( attempt < 4 )) || log "'${text//$'\n'/ }' still overflows at ${pointsize}pt"
  done

  # Smaller letters get a thinner outline, so every word keeps the same
  # proportions as the full-size one.
  radius=$(( (radius * pointsize + full_size / 2) / full_size ))
  thickness=$(( (thickness * pointsize + full_size / 2) / full_size ))
  [[ "$look" == ink ]] || (( radius > 0 )) || radius=1

  local fill="white"
  [[ "$look" == ink ]] && fill="$ink_colour"
  convert -background none -fill "$fill" -font "$font" -pointsize "$pointsize" \
    -interline-spacing "$(interline_for "$pointsize")" -gravity center label:"$(escape_label "$text")" -trim +repage \
    -bordercolor none -border $(( radius + margin )) "$work/letters.png"

  if [[ "$look" == ink ]]; then
    cp "$work/letters.png" "$work/picture.png"
  else
    # A slight blur and re-sharpening rounds off the small steps the disc
    # leaves on curves.
    convert "$work/letters.png" -alpha extract -morphology Dilate "Disk:$radius" \
      -blur 0x1 -level 25%,75% -background "$outline_colour" -alpha shape "$work/outline.png"
    if [[ "$look" == badge ]]; then
      convert -size "$(identify -format "%wx%h" "$work/letters.png")" \
        "gradient:$title_top-$title_bottom" -alpha set "$work/letters.png" \
        -compose DstIn -composite "$work/letters.png"
    fi
    # The outline laid twice, the second copy lower, gives the badge its
    # thick bottom edge, like the base disc under the round buttons.
    convert "$work/outline.png" -background none -gravity north -splice "0x$thickness" \
      \( "$work/outline.png" -gravity south -splice "0x$thickness" \) -compose Over -composite \
      \( "$work/letters.png" -gravity south -splice "0x$thickness" \) -compose Over -composite \
      "$work/picture.png"
  fi

  # No time stamps in the file, so an unchanged word gives an unchanged file.
  local width
  width="$(identify -format "%w" "$work/picture.png")"
  convert "$work/picture.png" -background none -gravity center -extent "${width}x${height}" \
    -define png:color-type=6 -define png:exclude-chunk=date,time "$out"
}

# render, but in the Latin font when the language's own font has no letters
# for the text (Noto Sans Thai, for one, has no Latin letters at all).
render_or_fall_back() {
  local text="$1" font="$2"
  shift 2
  render "$text" "$font" "$@" && return 0
  local fallback_font="Noto-Sans-Bold"
  log "$font draws nothing for '${text//$'\n'/ }', using $fallback_font"
  [[ "$font" != "$fallback_font" ]] && render "$text" "$fallback_font" "$@" && return 0
  log "$fallback_font draws nothing for it either; no picture"
  return 1
}

# Splits a table line into the array named $1. A tab in IFS would merge
# runs of tabs and shift every cell after an empty one into the wrong
# language, so the tabs become a separator that read does not merge.
split_cells() {
  local -n into="$1"
  local line="${2%$'\r'}"
  # shellcheck disable=SC2034 # filled through the name reference
  IFS=$'\x1f' read -r -a into <<< "${line//$'\t'/$'\x1f'}"
}

main() {
  require_tools
  if [[ ! -r "$table" ]]; then
    log "cannot read the table $table"
    exit 1
  fi
  load_font_list
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT

  local header
  split_cells header "$(head -n 1 "$table")"
  if (( ${#header[@]} < 2 )) || [[ "${header[0]}" != key ]]; then
    log "$table must start with a header line: key<TAB>code<TAB>code..."
    exit 1
  fi
  local codes=("${header[@]:1}")
  local code failed=0
  for code in "${codes[@]}"; do
    local font
    font="$(font_for_code "$code")"
    if [[ -z "${known_fonts[$font]:-}" ]]; then
      log "font $font for '$code' is not installed (fonts-noto-core, fonts-noto-cjk)"
      failed=1
    fi
  done
  (( failed == 0 )) || exit 1

  local -A written=()
  local line_number=1 line
  while IFS= read -r line || [[ -n "$line" ]]; do
    line_number=$(( line_number + 1 ))
    [[ -z "$line" || "$line" == \#* ]] && continue
    local cells
    split_cells cells "$line"
    local key="${cells[0]}"
    if [[ ! "$key" =~ ^[a-z0-9_]+$ ]]; then
      log "line $line_number: skipping the key '$key' (want lower-case letters, digits, _)"
      continue
    fi
    local look height max_width lines
    read -r look height max_width lines <<< "${looks[$key]:-$default_look}"
    lines="${lines:-1}"
    [[ -n "${looks[$key]:-}" ]] || log "line $line_number: '$key' has no look of its own, drawing it as $default_look"
    local index
    for index in "${!codes[@]}"; do
      code="${codes[$index]}"
      local text="${cells[$((index + 1))]:-}"
      if [[ -z "$text" ]]; then
        log "line $line_number: '$key' has no $code text, using the ${codes[0]} one"
        text="${cells[1]:-$key}"
      fi
      text="${text//\\n/$'\n'}"
      mkdir -p "$out_dir/$code"
      if render_or_fall_back "$text" "$(font_for_code "$code")" "$look" "$height" "$max_width" \
        "$lines" "$out_dir/$code/$key.png"; then
        written[$code]=$(( ${written[$code]:-0} + 1 ))
      fi
    done
  done < <(tail -n +2 "$table")

  for code in "${codes[@]}"; do
    echo "$code: ${written[$code]:-0} picture(s) in $out_dir/$code"
  done
}

main "$@"
