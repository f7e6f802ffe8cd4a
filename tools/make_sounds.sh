#!/usr/bin/env bash
# Synthesises the game's sound effects into assets/Resources/Sounds/Effects/
# and its tunes into assets/Resources/Sounds/Music/: background.ogg, and the
# town's town_night.ogg and town_day.ogg.
#   tools/make_sounds.sh [EFFECT...]   only the named effects, e.g. rocket_launch
#
# Everything is made from nothing but sox's generators and, for the tune,
# notes rendered by fluidsynth with Debian's General MIDI sound font. The
# output is committed; re-running rewrites the same bytes.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
EFFECTS_DIR="$ROOT/assets/Resources/Sounds/Effects"
MUSIC_DIR="$ROOT/assets/Resources/Sounds/Music"
TUNE_SCRIPT="$ROOT/tools/music/make_tune.py"
SOUND_FONT="${SOUND_FONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}"

RATE=44100
# The number voices peak at -3 dBFS with an RMS of about -13 to -23 dB.
# Effects stay a few dB under that peak and never average louder than a
# voice; the tune sits far below, since it plays under everything.
EFFECT_PEAK_DB=-6
EFFECT_RMS_CEILING_DB=-18
MUSIC_PEAK_DB=-14
MUSIC_RMS_CEILING_DB=-30
# One pass of the tune: 16 bars of 4 beats at 120 bpm.
TUNE_SECONDS=32
# sox dithers with a random seed; a fixed one keeps re-runs byte-identical.
export SOX_OPTS="-R"

log() { printf '%s\n' "$*" >&2; }

# $1 is "music" when the tune is made too, which needs fluidsynth and its sound font.
check_tools() {
  local missing=() tool tools=(sox soxi oggenc python3 awk cksum)
  [[ "$1" == music ]] && tools+=(fluidsynth)
  for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
  done
  if ((${#missing[@]})); then
    log "make_sounds: missing tools: ${missing[*]}"
    log "make_sounds: on Debian: apt-get install sox libsox-fmt-all vorbis-tools fluidsynth python3"
    exit 1
  fi
  if [[ "$1" == music && ! -r "$SOUND_FONT" ]]; then
    log "make_sounds: sound font $SOUND_FONT not found (apt-get install fluid-soundfont-gm)"
    exit 1
  fi
}

# --- building blocks ---------------------------------------------------------

# A tone of $2 seconds into $1: waveform $3 at frequency (or sweep) $4, dying
# away exponentially by $5 dB over its length. The exp generator used as an
# amplitude modulator at one cycle per clip gives that envelope; its level
# parameter counts in steps of 2 dB. The tone still sounds at its end, so a
# few milliseconds of fade-out stop it without a click.
tone() {
  local out="$1" len="$2" wave="$3" freq="$4" decay_db="$5"
  local cycle
  cycle="$(awk -v l="$len" 'BEGIN { print 1 / l }')"
  sox -n -r "$RATE" -c 1 -b 16 "$out" \
    synth "$len" "$wave" "$freq" \
    synth "$len" exp amod "$cycle" 0 0 0 "$((decay_db / 2))" \
    fade t 0.001 -0 0.005
}

# Delays $2 by $3 seconds into $1, so clips can be laid out on a timeline.
delayed() { sox "$2" "$1" pad "$3" 0; }

# Mixes the files $2... into $1 (sox scales each input down to avoid clipping;
# the level is set afterwards anyway).
mix() {
  local out="$1"
  shift
  if (($# == 1)); then cp "$1" "$out"; else sox -m "$@" "$out"; fi
}

db_of() { awk -v a="$1" 'BEGIN { if (a <= 0) print -200; else print 20 * log(a) / log(10) }'; }

stat_value() {
  sox "$1" -n stat 2>&1 | awk -v key="$2" -F: '$1 ~ key { gsub(/ /, "", $2); print $2 }'
}

# Prints the gain that brings $1's peak to $2 dBFS, or less if its RMS would
# then be louder than $3 dB.
gain_for() {
  local in="$1" peak_db="$2" rms_ceiling_db="$3" peak rms
  peak="$(db_of "$(stat_value "$in" "Maximum amplitude")")"
  rms="$(db_of "$(stat_value "$in" "RMS +amplitude")")"
  awk -v p="$peak" -v r="$rms" -v tp="$peak_db" -v tr="$rms_ceiling_db" \
    'BEGIN { g = tp - p; if (r + g > tr) g = tr - r; printf "%.2f", g }'
}

# Levels $2 into $1 (see gain_for). A fade of a millisecond in and a few out
# keeps the first and last samples at zero, so no effect starts or ends with a
# click; it comes first because a struck sound peaks in its first samples.
level() {
  local out="$1" in="$2" peak_db="$3" rms_ceiling_db="$4"
  sox "$in" "$out.faded.wav" fade t 0.001 -0 0.01
  sox "$out.faded.wav" "$out" gain "$(gain_for "$out.faded.wav" "$peak_db" "$rms_ceiling_db")"
}

# Encodes $2 to the Ogg Vorbis file $1 with a serial number derived from the
# file name, so the bytes only change when the sound does.
encode() {
  local out="$1" in="$2" serial
  serial="$(printf '%s' "${out#"$ROOT"/}" | cksum | awk '{ print $1 % 2147483647 }')"
  oggenc -Q -q 4 --serial "$serial" -o "$out.tmp" "$in"
  mv "$out.tmp" "$out"
}

finish_effect() {
  local name="$1" raw="$2"
  level "$WORK/$name.level.wav" "$raw" "$EFFECT_PEAK_DB" "$EFFECT_RMS_CEILING_DB"
  encode "$EFFECTS_DIR/$name.ogg" "$WORK/$name.level.wav"
}

# --- the effects -------------------------------------------------------------

# A crisp, short tick for buttons.
make_click() {
  local w="$WORK/click"
  tone "$w.a.wav" 0.04 triangle 2600:1400 40
  sox -n -r "$RATE" -c 1 -b 16 "$w.b.wav" synth 0.012 whitenoise gain -6 highpass 3000 fade l 0 0.012 0.012
  mix "$w.wav" "$w.a.wav" "$w.b.wav"
  finish_effect click "$w.wav"
}

# A soft wooden knock: a falling low tone with a faint overtone.
make_tap() {
  local w="$WORK/tap"
  tone "$w.a.wav" 0.12 sine 640:360 36
  tone "$w.b.wav" 0.05 sine 1750:1150 40
  sox -n -r "$RATE" -c 1 -b 16 "$w.c.wav" synth 0.008 pinknoise lowpass 2500 fade l 0 0.008 0.008
  mix "$w.wav" "$w.a.wav" "$w.b.wav" "$w.c.wav"
  finish_effect tap "$w.wav"
}

# A bubble popping: a quick upward sweep that dies at once.
make_pop() {
  local w="$WORK/pop"
  tone "$w.a.wav" 0.09 sine 380/1500 34
  sox -n -r "$RATE" -c 1 -b 16 "$w.b.wav" synth 0.006 whitenoise lowpass 4000 fade l 0 0.006 0.006
  mix "$w.wav" "$w.a.wav" "$w.b.wav"
  finish_effect pop "$w.wav"
}

# Air rushing past: a band of soft noise that swells while its pitch bends up
# and back down. bend starts late by one analysis frame; that silence is cut.
make_whoosh() {
  local w="$WORK/whoosh"
  sox -n -r "$RATE" -c 1 -b 16 "$w.bent.wav" synth 0.75 pinknoise gain -6 \
    sinc 150-5000 band 700 500 bend 0,1000,0.35 0,-700,0.3 silence 1 0.002 -60d
  sox "$w.bent.wav" "$w.wav" fade q 0.3 -0 0.35
  finish_effect whoosh "$w.wav"
}

# Something landing in water: a noise burst that washes away, then droplets.
make_splash() {
  local w="$WORK/splash" drops=() at index=0
  sox -n -r "$RATE" -c 1 -b 16 "$w.noise.wav" synth 0.7 whitenoise \
    lowpass 2200 highpass 150 synth 0.7 exp amod 1.43 0 0 0 20 fade t 0.001 -0 0.05
  for at in 0.08 0.17 0.26 0.38; do
    tone "$w.drop.wav" 0.07 sine "$((700 + index * 170))/$((1500 + index * 260))" 30
    delayed "$w.drop$index.wav" "$w.drop.wav" "$at"
    drops+=("$w.drop$index.wav")
    index=$((index + 1))
  done
  mix "$w.mix.wav" -v 1.4 "$w.noise.wav" "${drops[@]}"
  sox "$w.mix.wav" "$w.wav" pad 0 0.3 reverb 30 50 40
  finish_effect splash "$w.wav"
}

# Bell-like note: a tone with a quieter inharmonic partial, as a glockenspiel.
bell() {
  local out="$1" len="$2" freq="$3" decay_db="$4"
  tone "$out.fundamental.wav" "$len" sine "$freq" "$decay_db"
  tone "$out.partial.wav" "$len" sine "$(awk -v f="$freq" 'BEGIN { print f * 2.76 }')" "$((decay_db + 20))"
  sox -m -v 1 "$out.fundamental.wav" -v 0.3 "$out.partial.wav" "$out"
}

# A brassy note: a softened sawtooth with a short attack, holding then fading.
horn() {
  local out="$1" len="$2" freq="$3"
  sox -n -r "$RATE" -c 1 -b 16 "$out" synth "$len" sawtooth "$freq" \
    synth "$len" sine mix "$freq" lowpass 2200 lowpass 3500 \
    fade t 0.02 "$len" "$(awk -v l="$len" 'BEGIN { print l * 0.6 }')"
}

# Ta-da-da-daaa: C5 E5 G5 climbing to a held C major chord, bells on top.
make_win() {
  local w="$WORK/win" parts=() i note
  local notes=(523.25 659.26 783.99) starts=(0 0.14 0.28)
  for i in 0 1 2; do
    horn "$w.n$i.wav" 0.2 "${notes[i]}"
    delayed "$w.d$i.wav" "$w.n$i.wav" "${starts[i]}"
    parts+=("$w.d$i.wav")
  done
  # The held chord C5 E5 G5 C6 from 0.42 s.
  i=0
  for note in 523.25 659.26 783.99 1046.5; do
    horn "$w.c$i.wav" 1.2 "$note"
    delayed "$w.cd$i.wav" "$w.c$i.wav" 0.42
    parts+=("$w.cd$i.wav")
    i=$((i + 1))
  done
  local bells=(2093 2637 3136 2637 4186)
  for i in 0 1 2 3 4; do
    bell "$w.b$i.wav" 0.7 "${bells[i]}" 40
    delayed "$w.bd$i.wav" "$w.b$i.wav" "$(awk -v k="$i" 'BEGIN { print 0.42 + k * 0.08 }')"
    parts+=("$w.bd$i.wav")
  done
  mix "$w.mix.wav" "${parts[@]}"
  sox "$w.mix.wav" "$w.wav" pad 0 0.5 reverb 40 50 60
  finish_effect win "$w.wav"
}

# A soft, friendly "no": a round tone that slides down and wobbles.
make_wrong() {
  local w="$WORK/wrong"
  sox -n -r "$RATE" -c 1 -b 16 "$w.a.wav" synth 0.45 sine 360/170 \
    synth 0.45 sine mix 720/340 tremolo 11 45 fade t 0.01 0.45 0.25
  sox "$w.a.wav" "$w.wav" lowpass 1500
  finish_effect wrong "$w.wav"
}

# Magic glitter: a quick run of high bells that rings out.
make_sparkle() {
  local w="$WORK/sparkle" parts=() i=0 freq
  for freq in 1760 2217 2637 3520 2960 4435; do
    bell "$w.b$i.wav" 0.45 "$freq" 36
    delayed "$w.d$i.wav" "$w.b$i.wav" "$(awk -v k="$i" 'BEGIN { print k * 0.065 }')"
    parts+=("$w.d$i.wav")
    i=$((i + 1))
  done
  mix "$w.mix.wav" "${parts[@]}"
  sox "$w.mix.wav" "$w.wav" pad 0 0.4 reverb 50 40 70
  finish_effect sparkle "$w.wav"
}

# A part clicking into place: a short metallic knock with a bright snap on top.
make_part_installed() {
  local w="$WORK/part_installed"
  tone "$w.a.wav" 0.16 sine 520:300 34
  tone "$w.b.wav" 0.08 triangle 1900:1300 38
  sox -n -r "$RATE" -c 1 -b 16 "$w.c.wav" synth 0.01 whitenoise highpass 2500 fade l 0 0.01 0.01
  bell "$w.bell.wav" 0.3 1568 34
  delayed "$w.d.wav" "$w.bell.wav" 0.05
  mix "$w.wav" "$w.a.wav" "$w.b.wav" "$w.c.wav" "$w.d.wav"
  finish_effect part_installed "$w.wav"
}

# A rocket taking off: a low rumble that swells while a hiss of air rises above it.
make_rocket_launch() {
  local w="$WORK/rocket_launch"
  sox -n -r "$RATE" -c 1 -b 16 "$w.rumble.wav" synth 1.6 brownnoise lowpass 400 fade q 0.25 1.6 0.7
  sox -n -r "$RATE" -c 1 -b 16 "$w.hiss.raw.wav" synth 1.6 pinknoise gain -8 sinc 300-6000 \
    bend 0.1,900,1.2 silence 1 0.002 -60d
  sox "$w.hiss.raw.wav" "$w.hiss.wav" fade q 0.5 -0 0.6
  mix "$w.wav" -v 1.2 "$w.rumble.wav" "$w.hiss.wav"
  finish_effect rocket_launch "$w.wav"
}

# A new tyre going on: the pit crew's wheel gun whirring in quick bursts, then a firm clunk.
make_tire_install() {
  local w="$WORK/tire_install" parts=() i
  for i in 0 1 2; do
    sox -n -r "$RATE" -c 1 -b 16 "$w.g$i.wav" synth 0.09 square 140 synth 0.09 sine amod 55 \
      lowpass 1800 fade t 0.005 0.09 0.02
    delayed "$w.gd$i.wav" "$w.g$i.wav" "$(awk -v k="$i" 'BEGIN { print k * 0.11 }')"
    parts+=("$w.gd$i.wav")
  done
  tone "$w.clunk.wav" 0.22 sine 260:120 30
  delayed "$w.cd.wav" "$w.clunk.wav" 0.34
  parts+=("$w.cd.wav")
  mix "$w.wav" "${parts[@]}"
  finish_effect tire_install "$w.wav"
}

# A racing car pulling away: an engine note that revs up and fades into the distance.
make_car_leave() {
  local w="$WORK/car_leave"
  sox -n -r "$RATE" -c 1 -b 16 "$w.a.wav" synth 2.0 sawtooth 70:260 synth 2.0 sine mix 140:520 \
    lowpass 1500 fade q 0.1 2.0 1.0
  sox -n -r "$RATE" -c 1 -b 16 "$w.b.wav" synth 2.0 brownnoise lowpass 500 gain -10 fade q 0.1 2.0 1.2
  mix "$w.wav" "$w.a.wav" "$w.b.wav"
  finish_effect car_leave "$w.wav"
}

# --- the music ---------------------------------------------------------------

# Renders two passes of the tune $1 of make_tune.py into Music/$2.ogg and keeps
# exactly the second: its first samples already hold the ringing tails of the
# previous pass, just as they sound when the clip is looped, so the seam is
# inaudible. Chorus is off because its oscillator would not be in the same
# phase at both ends.
make_tune() {
  local tune="$1" name="$2" w="$WORK/music_$1" samples
  python3 "$TUNE_SCRIPT" "$w.mid" 2 "$tune"
  fluidsynth -n -i -q -C 0 -R 1 -g 0.6 -r "$RATE" -F "$w.render.wav" "$SOUND_FONT" "$w.mid" >/dev/null
  samples=$((TUNE_SECONDS * RATE))
  sox "$w.render.wav" "$w.loop.wav" trim "${samples}s" "${samples}s"
  # No fades here: the loop's ends already meet.
  sox "$w.loop.wav" "$w.wav" gain "$(gain_for "$w.loop.wav" "$MUSIC_PEAK_DB" "$MUSIC_RMS_CEILING_DB")"
  encode "$MUSIC_DIR/$name.ogg" "$w.wav"
  log "make_sounds: Music/$name.ogg"
}

make_music() {
  make_tune background background
  make_tune night town_night
  make_tune day town_day
}

# A wagon coupling on: a low clunk of iron and a short rattle after it.
make_wagon_coupled() {
  local w="$WORK/wagon_coupled"
  tone "$w.a.wav" 0.22 square 180:120 40
  tone "$w.b.wav" 0.12 triangle 700:450 36
  sox -n -r "$RATE" -c 1 -b 16 "$w.c.raw.wav" synth 0.05 brownnoise lowpass 1500 fade l 0 0.05 0.04
  delayed "$w.c.wav" "$w.c.raw.wav" 0.09
  mix "$w.wav" "$w.a.wav" "$w.b.wav" "$w.c.wav"
  finish_effect wagon_coupled "$w.wav"
}

# A train leaving: a two-note steam whistle, then the chuff of the engine pulling away.
make_train_leave() {
  local w="$WORK/train_leave"
  sox -n -r "$RATE" -c 1 -b 16 "$w.w1.wav" synth 0.7 sine 587 sine 740 fade q 0.05 0.7 0.15
  sox -n -r "$RATE" -c 1 -b 16 "$w.w2.raw.wav" synth 0.9 sine 523 sine 659 fade q 0.05 0.9 0.3
  delayed "$w.w2.wav" "$w.w2.raw.wav" 0.8
  sox -n -r "$RATE" -c 1 -b 16 "$w.chuff1.wav" synth 0.14 pinknoise lowpass 1800 fade q 0.01 0.14 0.1
  sox "$w.chuff1.wav" "$w.chuff.wav" pad 0 0.26 repeat 7
  delayed "$w.train.wav" "$w.chuff.wav" 1.7
  mix "$w.wav" "$w.w1.wav" "$w.w2.wav" -v 0.8 "$w.train.wav"
  finish_effect train_leave "$w.wav"
}

# A car rolling into its place: a low putter of the engine, a soft squeak of the brakes and
# a cheerful double toot of the horn.
make_car_park() {
  local w="$WORK/car_park"
  sox -n -r "$RATE" -c 1 -b 16 "$w.putt1.wav" synth 0.07 square 70 lowpass 600 fade q 0.005 0.07 0.05
  sox "$w.putt1.wav" "$w.putt.wav" pad 0 0.05 repeat 4
  sox -n -r "$RATE" -c 1 -b 16 "$w.squeak.raw.wav" synth 0.18 sine 1900:1500 gain -12 fade q 0.03 0.18 0.08
  delayed "$w.squeak.wav" "$w.squeak.raw.wav" 0.6
  sox -n -r "$RATE" -c 1 -b 16 "$w.toot.wav" synth 0.12 square 440 square 554 lowpass 2500 fade q 0.01 0.12 0.04
  sox "$w.toot.wav" "$w.toots.raw.wav" pad 0 0.06 repeat 1
  delayed "$w.toots.wav" "$w.toots.raw.wav" 0.85
  mix "$w.wav" "$w.putt.wav" "$w.squeak.wav" -v 0.7 "$w.toots.wav"
  finish_effect car_park "$w.wav"
}

# A hare popping up from a bush: a springy slide upwards with a rustle of leaves.
make_hare_appear() {
  local w="$WORK/hare_appear"
  tone "$w.a.wav" 0.3 sine 330/880 20
  sox -n -r "$RATE" -c 1 -b 16 "$w.b.wav" synth 0.18 pinknoise gain -10 sinc 1500-6000 fade q 0.02 0.18 0.12
  mix "$w.wav" "$w.a.wav" "$w.b.wav"
  finish_effect hare_appear "$w.wav"
}

# A hare ducking back: the same slide falling, softer, with the rustle at its end.
make_hare_hide() {
  local w="$WORK/hare_hide"
  tone "$w.a.wav" 0.3 sine 820/300 24
  sox -n -r "$RATE" -c 1 -b 16 "$w.b.raw.wav" synth 0.16 pinknoise gain -10 sinc 1500-6000 fade q 0.02 0.16 0.1
  delayed "$w.b.wav" "$w.b.raw.wav" 0.14
  mix "$w.wav" "$w.a.wav" "$w.b.wav"
  finish_effect hare_hide "$w.wav"
}

# A hare found: a bright three-note "ta-da" of bells over a quick hop.
make_hare_caught() {
  local w="$WORK/hare_caught"
  tone "$w.hop.wav" 0.12 sine 400/1200 30
  bell "$w.b1.wav" 0.35 1047 30
  bell "$w.b2.raw.wav" 0.35 1319 30
  bell "$w.b3.raw.wav" 0.5 1568 28
  delayed "$w.b2.wav" "$w.b2.raw.wav" 0.1
  delayed "$w.b3.wav" "$w.b3.raw.wav" 0.2
  mix "$w.wav" "$w.hop.wav" "$w.b1.wav" "$w.b2.wav" "$w.b3.wav"
  finish_effect hare_caught "$w.wav"
}

# A gem lifted from the strip: a light glassy pluck rising a fifth.
make_gem_grab() {
  local w="$WORK/gem_grab"
  tone "$w.a.wav" 0.12 sine 880/1320 30
  bell "$w.b.raw.wav" 0.25 2637 38
  delayed "$w.b.wav" "$w.b.raw.wav" 0.04
  mix "$w.wav" "$w.a.wav" "$w.b.wav"
  finish_effect gem_grab "$w.wav"
}

# A gem set in its socket: a soft click, then a sparkling rising chime of three bells.
make_gem_place() {
  local w="$WORK/gem_place"
  tone "$w.click.wav" 0.06 triangle 1800:1200 36
  bell "$w.b1.raw.wav" 0.4 1319 30
  bell "$w.b2.raw.wav" 0.4 1976 32
  bell "$w.b3.raw.wav" 0.6 2637 32
  delayed "$w.b1.wav" "$w.b1.raw.wav" 0.03
  delayed "$w.b2.wav" "$w.b2.raw.wav" 0.11
  delayed "$w.b3.wav" "$w.b3.raw.wav" 0.19
  mix "$w.mix.wav" "$w.click.wav" "$w.b1.wav" "$w.b2.wav" "$w.b3.wav"
  sox "$w.mix.wav" "$w.wav" pad 0 0.2 reverb 40 40 60
  finish_effect gem_place "$w.wav"
}

# A tin paint pot lifted off the shelf: a bright metallic clink with a lower ring under it,
# then the softer knock of its handle.
make_pot_grab() {
  local w="$WORK/pot_grab"
  tone "$w.clink.wav" 0.22 sine 2350 30
  tone "$w.ring.wav" 0.3 sine 1180 26
  tone "$w.knock.raw.wav" 0.08 triangle 520:380 30
  delayed "$w.knock.wav" "$w.knock.raw.wav" 0.09
  mix "$w.wav" -v 0.5 "$w.clink.wav" -v 0.35 "$w.ring.wav" -v 0.4 "$w.knock.wav"
  finish_effect pot_grab "$w.wav"
}

# A wide brush sweeping paint across the sky: soft filtered noise that swells and fades
# over about a second, with a faint rising tone in it.
make_paint_brush() {
  local w="$WORK/paint_brush"
  sox -n -r "$RATE" -c 1 -b 16 "$w.noise.wav" synth 1.1 pinknoise \
    lowpass 1800 highpass 300 gain -8 fade q 0.35 1.1 0.5
  sox -n -r "$RATE" -c 1 -b 16 "$w.tone.wav" synth 1.1 sine 420:640 gain -14 fade q 0.3 1.1 0.5
  mix "$w.wav" "$w.noise.wav" "$w.tone.wav"
  finish_effect paint_brush "$w.wav"
}

# A food picked up from the strip: a soft rustle of paper with a quick rising "bloop".
make_food_grab() {
  local w="$WORK/food_grab"
  tone "$w.a.wav" 0.16 sine 380/760 26
  sox -n -r "$RATE" -c 1 -b 16 "$w.b.wav" synth 0.1 pinknoise gain -12 sinc 2000-7000 fade q 0.01 0.1 0.07
  mix "$w.wav" "$w.a.wav" "$w.b.wav"
  finish_effect food_grab "$w.wav"
}

# A hen laying: two short clucks, buzzy tones that bend down, the second higher.
make_egg_lay() {
  local w="$WORK/egg_lay"
  tone "$w.a.wav" 0.12 sawtooth 620/420 18
  tone "$w.b.raw.wav" 0.16 sawtooth 760/480 20
  delayed "$w.b.wav" "$w.b.raw.wav" 0.16
  mix "$w.mix.wav" "$w.a.wav" "$w.b.wav"
  sox "$w.mix.wav" "$w.wav" lowpass 2400
  finish_effect egg_lay "$w.wav"
}

# An egg landing softly in the basket: a low wooden thump and a small bright bell.
make_egg_catch() {
  local w="$WORK/egg_catch"
  tone "$w.a.wav" 0.12 sine 260/140 30
  bell "$w.b.raw.wav" 0.4 1319 30
  delayed "$w.b.wav" "$w.b.raw.wav" 0.05
  mix "$w.wav" "$w.a.wav" "$w.b.wav"
  finish_effect egg_catch "$w.wav"
}

# An egg breaking: three quick dry crackles of bright noise and a wet little drop.
make_egg_crack() {
  local w="$WORK/egg_crack"
  sox -n -r "$RATE" -c 1 -b 16 "$w.c1.wav" synth 0.03 whitenoise gain -6 highpass 1800 fade l 0 0.03 0.025
  sox -n -r "$RATE" -c 1 -b 16 "$w.c2.raw.wav" synth 0.025 whitenoise gain -6 highpass 2400 fade l 0 0.025 0.02
  sox -n -r "$RATE" -c 1 -b 16 "$w.c3.raw.wav" synth 0.04 whitenoise gain -6 highpass 1400 fade l 0 0.04 0.035
  tone "$w.drop.raw.wav" 0.12 sine 900/300 26
  delayed "$w.c2.wav" "$w.c2.raw.wav" 0.04
  delayed "$w.c3.wav" "$w.c3.raw.wav" 0.075
  delayed "$w.drop.wav" "$w.drop.raw.wav" 0.1
  mix "$w.wav" "$w.c1.wav" "$w.c2.wav" "$w.c3.wav" "$w.drop.wav"
  finish_effect egg_crack "$w.wav"
}

# A melon bouncing off the trampoline: a springy "boing" that wobbles up, over a soft thump.
make_watermelon_jump() {
  local w="$WORK/watermelon_jump"
  tone "$w.thump.wav" 0.12 sine 140:70 30
  sox -n -r "$RATE" -c 1 -b 16 "$w.boing.raw.wav" synth 0.45 sine 220/520 \
    tremolo 18 40 synth 0.45 exp amod 2.22 0 0 0 12 gain -3 fade t 0.002 -0 0.05
  delayed "$w.boing.wav" "$w.boing.raw.wav" 0.02
  mix "$w.wav" "$w.thump.wav" "$w.boing.wav"
  finish_effect watermelon_jump "$w.wav"
}

# A melon breaking on the grass: a dull heavy thud, a wet crack and a few drips of juice.
make_watermelon_crack() {
  local w="$WORK/watermelon_crack" drops=() at index=0
  tone "$w.thud.wav" 0.22 sine 110:55 30
  sox -n -r "$RATE" -c 1 -b 16 "$w.crack.wav" synth 0.25 brownnoise \
    lowpass 1800 highpass 120 synth 0.25 exp amod 4 0 0 0 24 fade t 0.001 -0 0.04
  for at in 0.16 0.26 0.34; do
    tone "$w.drop.wav" 0.06 sine "$((500 + index * 140))/$((1100 + index * 200))" 30
    delayed "$w.drop$index.wav" "$w.drop.wav" "$at"
    drops+=("$w.drop$index.wav")
    index=$((index + 1))
  done
  mix "$w.wav" "$w.thud.wav" "$w.crack.wav" "${drops[@]}"
  finish_effect watermelon_crack "$w.wav"
}

# A topping lifted off the shelf: a light, rising blip with a soft paper rustle.
make_topping_grab() {
  local w="$WORK/topping_grab"
  tone "$w.a.wav" 0.11 sine 520:900 30
  sox -n -r "$RATE" -c 1 -b 16 "$w.b.wav" synth 0.05 pinknoise highpass 2500 gain -18 fade q 0.005 0.05 0.03
  mix "$w.wav" "$w.a.wav" "$w.b.wav"
  finish_effect topping_grab "$w.wav"
}

# A topping landing on the soft dough: a low, squishy plop and a little sparkle after it.
make_topping_place() {
  local w="$WORK/topping_place"
  tone "$w.plop.wav" 0.16 sine 300:140 30
  sox -n -r "$RATE" -c 1 -b 16 "$w.squish.wav" synth 0.08 brownnoise lowpass 900 gain -10 fade q 0.005 0.08 0.05
  tone "$w.ding.raw.wav" 0.14 sine 1320 20
  delayed "$w.ding.wav" "$w.ding.raw.wav" 0.12
  mix "$w.wav" "$w.plop.wav" "$w.squish.wav" -v 0.5 "$w.ding.wav"
  finish_effect topping_place "$w.wav"
}

# A half fruit landing in the juice: a soft wet plop that bends down, with a little splash.
make_fruit_drop() {
  local w="$WORK/fruit_drop"
  tone "$w.plop.wav" 0.18 sine 700:180 30
  sox -n -r "$RATE" -c 1 -b 16 "$w.splash.raw.wav" synth 0.14 pinknoise gain -12 sinc 800-5000 \
    fade q 0.005 0.14 0.12
  delayed "$w.splash.wav" "$w.splash.raw.wav" 0.04
  mix "$w.wav" "$w.plop.wav" "$w.splash.wav"
  finish_effect fruit_drop "$w.wav"
}

# The blender's switch: a short plastic clack.
make_blender_switch() {
  local w="$WORK/blender_switch"
  sox -n -r "$RATE" -c 1 -b 16 "$w.a.wav" synth 0.03 whitenoise highpass 1200 lowpass 6000 \
    fade l 0 0.03 0.028
  tone "$w.b.wav" 0.07 square 180:120 40
  mix "$w.wav" "$w.a.wav" "$w.b.wav"
  finish_effect blender_switch "$w.wav"
}

# The blender running for a little over five seconds: a motor's steady hum with the fruit
# churning, stopped by the game when the run ends.
make_blender_run() {
  local w="$WORK/blender_run"
  sox -n -r "$RATE" -c 1 -b 16 "$w.motor.wav" synth 5.4 sawtooth 150 synth 5.4 sine amod 31 \
    lowpass 1400 fade q 0.4 5.4 0.3
  sox -n -r "$RATE" -c 1 -b 16 "$w.churn.wav" synth 5.4 brownnoise lowpass 900 gain -6 \
    synth 5.4 sine amod 7 fade q 0.5 5.4 0.3
  mix "$w.wav" "$w.motor.wav" "$w.churn.wav"
  finish_effect blender_run "$w.wav"
}

# A bait dropping into the water: a small plop with a bubble rising after it.
make_bait_in() {
  local w="$WORK/bait_in"
  tone "$w.a.wav" 0.12 sine 900/250 30
  tone "$w.b.raw.wav" 0.08 sine 500/1400 30
  delayed "$w.b.wav" "$w.b.raw.wav" 0.08
  mix "$w.wav" "$w.a.wav" "$w.b.wav"
  finish_effect bait_in "$w.wav"
}

# The bait coming out of the water: a quick rising bloop with a few drips.
make_bait_out() {
  local w="$WORK/bait_out"
  tone "$w.a.wav" 0.14 sine 300/1100 26
  sox -n -r "$RATE" -c 1 -b 16 "$w.b.raw.wav" synth 0.12 whitenoise lowpass 3000 fade q 0.005 0.12 0.1 gain -8
  delayed "$w.b.wav" "$w.b.raw.wav" 0.06
  tone "$w.c.raw.wav" 0.05 sine 1500/1900 30
  delayed "$w.c.wav" "$w.c.raw.wav" 0.2
  mix "$w.wav" "$w.a.wav" "$w.b.wav" "$w.c.wav"
  finish_effect bait_out "$w.wav"
}

# A fishing reel: soft ticks of its ratchet, $2 ticks a second, for $3 seconds.
reel() {
  local out="$1" rate="$2" len="$3" tick="$WORK/reel_tick.wav"
  sox -n -r "$RATE" -c 1 -b 16 "$tick" synth 0.012 whitenoise gain -6 highpass 2500 lowpass 7000 fade q 0.002 0.012 0.009
  sox "$tick" "$out.one.wav" pad 0 "$(awk -v r="$rate" 'BEGIN { print 1 / r - 0.012 }')"
  sox "$out.one.wav" "$out" repeat "$(awk -v r="$rate" -v l="$len" 'BEGIN { printf "%d", r * l - 1 }')"
}

# The line let out: the reel ticking quickly as it spins free.
make_reel_out() {
  local w="$WORK/reel_out"
  reel "$w.wav" 22 1.5
  finish_effect reel_out "$w.wav"
}

# The line wound in: slower, heavier ticks of the reel.
make_reel_in() {
  local w="$WORK/reel_in"
  reel "$w.ticks.wav" 14 1.5
  sox "$w.ticks.wav" "$w.wav" lowpass 5000
  finish_effect reel_in "$w.wav"
}

# Something found in the dark room: a soft upward swish and three bright bells, a little
# "there you are!".
make_room_found() {
  local w="$WORK/room_found"
  tone "$w.swish.wav" 0.18 sine 500/1500 24
  bell "$w.b1.raw.wav" 0.35 1319 30
  bell "$w.b2.raw.wav" 0.35 1760 30
  bell "$w.b3.raw.wav" 0.55 2093 28
  delayed "$w.b1.wav" "$w.b1.raw.wav" 0.08
  delayed "$w.b2.wav" "$w.b2.raw.wav" 0.16
  delayed "$w.b3.wav" "$w.b3.raw.wav" 0.24
  mix "$w.mix.wav" "$w.swish.wav" "$w.b1.wav" "$w.b2.wav" "$w.b3.wav"
  sox "$w.mix.wav" "$w.wav" reverb 30 40 50
  finish_effect room_found "$w.wav"
}

# A chicken settling in the cage: three quick clucks, the last one longer and higher, over a
# soft rustle of straw.
make_chicken_cage() {
  local w="$WORK/chicken_cage"
  tone "$w.a.wav" 0.09 sawtooth 700/460 18
  tone "$w.b.raw.wav" 0.09 sawtooth 720/470 18
  tone "$w.c.raw.wav" 0.2 sawtooth 900/560 16
  delayed "$w.b.wav" "$w.b.raw.wav" 0.13
  delayed "$w.c.wav" "$w.c.raw.wav" 0.27
  sox -n -r "$RATE" -c 1 -b 16 "$w.straw.wav" synth 0.4 pinknoise gain -18 sinc 1500-6000 fade q 0.05 0.4 0.2
  mix "$w.mix.wav" "$w.a.wav" "$w.b.wav" "$w.c.wav" "$w.straw.wav"
  sox "$w.mix.wav" "$w.wav" lowpass 2600
  finish_effect chicken_cage "$w.wav"
}

# A cat chewing: three soft munches half a second apart, each a low "nom" with a little crunch,
# one for every time its mouth opens and shuts.
make_cat_eat() {
  local w="$WORK/cat_eat" i
  tone "$w.nom.wav" 0.2 sine 300/170 22
  sox -n -r "$RATE" -c 1 -b 16 "$w.crunch.wav" synth 0.12 brownnoise gain -4 sinc 300-2500 fade q 0.01 0.12 0.08
  mix "$w.munch.wav" "$w.nom.wav" "$w.crunch.wav"
  delayed "$w.m1.wav" "$w.munch.wav" 0.5
  delayed "$w.m2.wav" "$w.munch.wav" 1.0
  mix "$w.mix.wav" "$w.munch.wav" "$w.m1.wav" "$w.m2.wav"
  sox "$w.mix.wav" "$w.wav" pad 0 0.2
  finish_effect cat_eat "$w.wav"
}

# A heap of hay gathered into a stack: two quick rustles of straw and a light rising pluck.
make_hay_collect() {
  local w="$WORK/hay_collect"
  sox -n -r "$RATE" -c 1 -b 16 "$w.r1.wav" synth 0.14 pinknoise gain -8 sinc 1200-7000 fade q 0.02 0.14 0.09
  sox -n -r "$RATE" -c 1 -b 16 "$w.r2.raw.wav" synth 0.18 pinknoise gain -8 sinc 900-6000 fade q 0.02 0.18 0.12
  delayed "$w.r2.wav" "$w.r2.raw.wav" 0.12
  tone "$w.pluck.raw.wav" 0.2 triangle 520/880 26
  delayed "$w.pluck.wav" "$w.pluck.raw.wav" 0.2
  mix "$w.wav" "$w.r1.wav" "$w.r2.wav" -v 0.6 "$w.pluck.wav"
  finish_effect hay_collect "$w.wav"
}

# A stack of hay landing on the truck's wooden bed: a soft low thump and a short rustle.
make_hay_drop() {
  local w="$WORK/hay_drop"
  tone "$w.thump.wav" 0.2 sine 180/90 30
  sox -n -r "$RATE" -c 1 -b 16 "$w.rustle.raw.wav" synth 0.16 pinknoise gain -10 sinc 800-5000 fade q 0.01 0.16 0.12
  delayed "$w.rustle.wav" "$w.rustle.raw.wav" 0.03
  mix "$w.wav" "$w.thump.wav" "$w.rustle.wav"
  finish_effect hay_drop "$w.wav"
}

# The truck's engine: a few chugs as it starts and shakes, then a steady rumble that rises
# as it pulls away and fades into the distance, long enough for the whole drive.
make_truck_leave() {
  local w="$WORK/truck_leave"
  sox -n -r "$RATE" -c 1 -b 16 "$w.chug1.wav" synth 0.12 square 55 lowpass 500 fade q 0.01 0.12 0.08
  sox "$w.chug1.wav" "$w.chugs.wav" pad 0 0.1 repeat 5
  sox -n -r "$RATE" -c 1 -b 16 "$w.run.raw.wav" synth 5.6 sawtooth 60:120 synth 5.6 sine amod 18 \
    lowpass 900 fade q 0.4 5.6 2.4
  delayed "$w.run.wav" "$w.run.raw.wav" 1.1
  sox -n -r "$RATE" -c 1 -b 16 "$w.noise.raw.wav" synth 5.6 brownnoise lowpass 400 gain -12 fade q 0.4 5.6 2.4
  delayed "$w.noise.wav" "$w.noise.raw.wav" 1.1
  mix "$w.wav" "$w.chugs.wav" "$w.run.wav" "$w.noise.wav"
  finish_effect truck_leave "$w.wav"
}

# A light switched off: the snap of a wall switch, a low click and a bright tick after it.
make_light_switch() {
  local w="$WORK/light_switch"
  tone "$w.a.wav" 0.05 triangle 1900:900 38
  tone "$w.b.raw.wav" 0.08 sine 420:260 32
  sox -n -r "$RATE" -c 1 -b 16 "$w.c.wav" synth 0.01 whitenoise gain -6 highpass 2500 fade l 0 0.01 0.01
  delayed "$w.b.wav" "$w.b.raw.wav" 0.02
  mix "$w.wav" "$w.a.wav" "$w.b.wav" "$w.c.wav"
  finish_effect light_switch "$w.wav"
}

make_star_light() {
  local w="$WORK/star_light"
  bell "$w.b1.raw.wav" 0.35 1568 32
  bell "$w.b2.raw.wav" 0.5 2349 30
  bell "$w.b3.raw.wav" 0.4 3136 38
  delayed "$w.b2.wav" "$w.b2.raw.wav" 0.08
  delayed "$w.b3.wav" "$w.b3.raw.wav" 0.14
  mix "$w.mix.wav" "$w.b1.raw.wav" "$w.b2.wav" "$w.b3.wav"
  sox "$w.mix.wav" "$w.wav" pad 0 0.2 reverb 40 40 60
  finish_effect star_light "$w.wav"
}
# With effect names as arguments only those effects are made (and the music is left alone).
main() {
  if (($# == 0)); then check_tools music; else check_tools effects; fi
  WORK="$(mktemp -d)"
  trap 'rm -rf "$WORK"' EXIT
  mkdir -p "$EFFECTS_DIR" "$MUSIC_DIR"
  local effect effects=("$@")
  if ((${#effects[@]} == 0)); then
    mapfile -t effects < <(grep -v -E '^(#|$)' "$ROOT/tools/sound_effects.txt")
  fi
  for effect in "${effects[@]}"; do
    if ! declare -F "make_$effect" >/dev/null; then
      log "make_sounds: no effect '$effect'"
      exit 2
    fi
    "make_$effect"
    log "make_sounds: Effects/$effect.ogg"
  done
  if (($# == 0)); then
    make_music
  fi
}

main "$@"
