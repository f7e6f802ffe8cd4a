#!/usr/bin/env python3
"""Writes one of the game's tunes as a Standard MIDI File.

TUNE is "background" (the game's music, the default), "night" (the town's
lullaby while its lights are on) or "day" (the town's morning tune once the
moon has risen). Every tune is sixteen bars of four beats at 120 beats per
minute, so one pass lasts exactly 32 s (22050 samples per beat at 44.1 kHz).
The file holds the tune played a given number of times in a row:
tools/make_sounds.sh renders two passes and keeps the second, whose start
already carries the reverb and release tails of the first, so the clip loops
without a seam.

Usage: make_tune.py OUTPUT.mid [PASSES] [TUNE]
"""

import struct
import sys

TICKS_PER_BEAT = 480
BEATS_PER_MINUTE = 120
BEATS_PER_BAR = 4

# General MIDI programs (0-based) and the channel each part plays on.
FLUTE, HARP, ACOUSTIC_BASS, GLOCKENSPIEL = 73, 46, 32, 9
CELESTA, MARIMBA, STRINGS, PIZZICATO = 8, 12, 48, 45

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """MIDI note number of a name like 'C5', 'F#4' or 'Bb3' (C4 = 60)."""
    semitone = NOTE_NAMES[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone, rest = semitone + 1, rest[1:]
    elif rest.startswith("b"):
        semitone, rest = semitone - 1, rest[1:]
    return 12 * (int(rest) + 1) + semitone


# One chord per bar: the notes the harp breaks up and the bass root.
CHORDS = {
    "C": ("C3", ["C4", "E4", "G4"]),
    "Am": ("A2", ["A3", "C4", "E4"]),
    "F": ("F2", ["F3", "A3", "C4"]),
    "G": ("G2", ["G3", "B3", "D4"]),
    "Em": ("E2", ["E3", "G3", "B3"]),
    "Dm": ("D3", ["D4", "F4", "A4"]),
}

PROGRESSION = ["C", "Am", "F", "G", "C", "Am", "F", "C",
               "F", "C", "F", "G", "Em", "Am", "Dm", "G"]

# The melody, bar by bar: (note or None for a rest, length in beats).
# Bar 16 climbs back to G4 so that the loop resolves into bar 1.
MELODY = [
    [("E5", 1), ("G5", 1), ("E5", 1), ("C5", 1)],
    [("A4", 2), ("C5", 1), ("E5", 1)],
    [("F5", 1), ("E5", 1), ("D5", 1), ("C5", 1)],
    [("D5", 3), (None, 1)],
    [("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1)],
    [("A5", 1.5), ("G5", 0.5), ("E5", 2)],
    [("F5", 1), ("A5", 1), ("G5", 1), ("B4", 1)],
    [("C5", 3), (None, 1)],
    [("A5", 1), ("A5", 1), ("G5", 1), ("F5", 1)],
    [("E5", 1), ("G5", 1), ("C5", 2)],
    [("F5", 1), ("E5", 1), ("F5", 1), ("A5", 1)],
    [("G5", 3), (None, 1)],
    [("G5", 1), ("E5", 1), ("B4", 1), ("E5", 1)],
    [("C5", 1), ("E5", 1), ("A5", 2)],
    [("F5", 1), ("E5", 1), ("D5", 1), ("F5", 1)],
    [("D5", 2), ("B4", 1), ("G4", 1)],
]


# The town's night: a slow lullaby in F major, a celesta over held strings,
# the harp rocking in quarter notes. Bar 16 waits on C for bar 1's F.
NIGHT_CHORDS = {
    "F": ("F2", ["F3", "A3", "C4"]),
    "Dm": ("D2", ["D3", "F3", "A3"]),
    "Bb": ("Bb2", ["Bb2", "D3", "F3"]),
    "C": ("C3", ["C3", "E3", "G3"]),
    "Gm": ("G2", ["G3", "Bb3", "D4"]),
}

NIGHT_PROGRESSION = ["F", "Dm", "Bb", "C", "F", "Dm", "Gm", "C",
                     "Bb", "F", "Gm", "C", "Dm", "Bb", "Gm", "C"]

NIGHT_MELODY = [
    [("A4", 2), ("C5", 2)],
    [("D5", 2), ("A4", 2)],
    [("Bb4", 2), ("D5", 1), ("C5", 1)],
    [("G4", 3), (None, 1)],
    [("A4", 2), ("C5", 2)],
    [("F5", 2), ("E5", 1), ("D5", 1)],
    [("D5", 2), ("Bb4", 2)],
    [("C5", 3), (None, 1)],
    [("D5", 2), ("F5", 2)],
    [("C5", 2), ("A4", 2)],
    [("Bb4", 2), ("D5", 1), ("C5", 1)],
    [("G4", 2), ("C5", 2)],
    [("A4", 2), ("D5", 2)],
    [("F5", 2), ("D5", 2)],
    [("C5", 2), ("Bb4", 1), ("A4", 1)],
    [("G4", 3), (None, 1)],
]

# The town's morning: a bright tune in G major on the marimba, plucked
# strings on the off-beats and a bell on each bar's first note.
DAY_CHORDS = {
    "G": ("G2", ["G3", "B3", "D4"]),
    "Em": ("E2", ["E3", "G3", "B3"]),
    "C": ("C3", ["C4", "E4", "G4"]),
    "D": ("D3", ["D4", "F#4", "A4"]),
    "Am": ("A2", ["A3", "C4", "E4"]),
}

DAY_PROGRESSION = ["G", "Em", "C", "D", "G", "C", "Am", "D",
                   "C", "G", "Am", "D", "Em", "C", "Am", "D"]

DAY_MELODY = [
    [("G4", 0.5), ("B4", 0.5), ("D5", 1), ("B4", 1), ("D5", 1)],
    [("E5", 1), ("D5", 0.5), ("B4", 0.5), ("G4", 2)],
    [("E5", 1), ("G5", 1), ("E5", 1), ("C5", 1)],
    [("D5", 2), ("A4", 1), (None, 1)],
    [("B4", 1), ("D5", 1), ("G5", 1), ("D5", 1)],
    [("E5", 1), ("G5", 0.5), ("E5", 0.5), ("C5", 2)],
    [("C5", 1), ("E5", 1), ("A5", 1), ("G5", 0.5), ("E5", 0.5)],
    [("D5", 3), (None, 1)],
    [("G5", 1), ("E5", 1), ("G5", 1), ("E5", 1)],
    [("D5", 1), ("B4", 0.5), ("D5", 0.5), ("G5", 2)],
    [("A5", 1), ("G5", 0.5), ("E5", 0.5), ("C5", 1), ("E5", 1)],
    [("F#5", 2), ("D5", 1), (None, 1)],
    [("G5", 1), ("F#5", 0.5), ("E5", 0.5), ("B4", 2)],
    [("C5", 1), ("E5", 1), ("G5", 1), ("E5", 1)],
    [("A4", 1), ("C5", 1), ("E5", 1), ("C5", 1)],
    [("D5", 2), ("F#4", 1), ("A4", 1)],
]


class Track:
    """Collects timed note events of one channel and encodes them."""

    def __init__(self, channel, program, volume, pan):
        self.channel = channel
        self.events = []  # (tick, order, bytes); note-offs sort before note-ons
        self._add(0, 0, bytes([0xC0 | channel, program]))
        self._add(0, 0, bytes([0xB0 | channel, 7, volume]))
        self._add(0, 0, bytes([0xB0 | channel, 10, pan]))

    def _add(self, tick, order, data):
        self.events.append((tick, order, data))

    def note(self, start_beat, beats, note_name, velocity, gate=0.95):
        start = round(start_beat * TICKS_PER_BEAT)
        end = start + round(beats * gate * TICKS_PER_BEAT)
        key = pitch(note_name)
        self._add(start, 1, bytes([0x90 | self.channel, key, velocity]))
        self._add(end, 0, bytes([0x80 | self.channel, key, 0]))

    def encode(self, end_tick):
        body = bytearray()
        now = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += variable_length(tick - now) + data
            now = tick
        body += variable_length(end_tick - now) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def tempo_track(end_tick):
    microseconds_per_beat = 60_000_000 // BEATS_PER_MINUTE
    body = (b"\x00\xff\x51\x03" + microseconds_per_beat.to_bytes(3, "big")
            + b"\x00\xff\x58\x04\x04\x02\x18\x08"
            + variable_length(end_tick) + b"\xff\x2f\x00")
    return b"MTrk" + struct.pack(">I", len(body)) + body


def add_pass(tracks, first_bar):
    flute, harp, bass, glockenspiel = tracks
    for index, bar_notes in enumerate(MELODY):
        beat = (first_bar + index) * BEATS_PER_BAR
        for name, beats in bar_notes:
            if name is not None:
                flute.note(beat, beats, name, 78)
                # The bell doubles the second half an octave up, quietly, so
                # the answer phrase sounds brighter than the question.
                if index >= 8:
                    octave_up = name[:-1] + str(int(name[-1]) + 1)
                    glockenspiel.note(beat, min(beats, 1), octave_up, 38)
            beat += beats
    for index, chord_name in enumerate(PROGRESSION):
        beat = (first_bar + index) * BEATS_PER_BAR
        root, notes = CHORDS[chord_name]
        bass.note(beat, 2, root, 70)
        bass.note(beat + 2, 2, notes[2][:-1] + str(int(notes[2][-1]) - 1), 60)
        # Broken chord in eighth notes: low, middle, high, middle ...
        pattern = [notes[0], notes[1], notes[2], notes[1]] * 2
        for step, name in enumerate(pattern):
            harp.note(beat + step * 0.5, 0.5, name, 52 if step % 2 else 60, gate=1.6)


def one_octave_down(name):
    return name[:-1] + str(int(name[-1]) - 1)


def one_octave_up(name):
    return name[:-1] + str(int(name[-1]) + 1)


def add_melody(track, first_bar, melody, velocity):
    for index, bar_notes in enumerate(melody):
        beat = (first_bar + index) * BEATS_PER_BAR
        for name, beats in bar_notes:
            if name is not None:
                track.note(beat, beats, name, velocity)
            beat += beats


def add_night_pass(tracks, first_bar):
    celesta, strings, harp, bass = tracks
    add_melody(celesta, first_bar, NIGHT_MELODY, 74)
    for index, chord_name in enumerate(NIGHT_PROGRESSION):
        beat = (first_bar + index) * BEATS_PER_BAR
        root, notes = NIGHT_CHORDS[chord_name]
        bass.note(beat, 4, root, 56)
        for name in notes:
            strings.note(beat, 4, name, 40, gate=0.98)
        for step, name in enumerate([notes[0], notes[1], notes[2], notes[1]]):
            harp.note(beat + step, 1, name, 46 if step % 2 else 52, gate=1.4)


def add_day_pass(tracks, first_bar):
    marimba, pizzicato, bass, glockenspiel = tracks
    add_melody(marimba, first_bar, DAY_MELODY, 84)
    for index, bar_notes in enumerate(DAY_MELODY):
        name = bar_notes[0][0]
        if name is not None:
            glockenspiel.note((first_bar + index) * BEATS_PER_BAR, 1, one_octave_up(name), 34)
    for index, chord_name in enumerate(DAY_PROGRESSION):
        beat = (first_bar + index) * BEATS_PER_BAR
        root, notes = DAY_CHORDS[chord_name]
        bass.note(beat, 1, root, 70)
        bass.note(beat + 2, 1, one_octave_down(notes[2]), 62)
        for off_beat in (0.5, 1.5, 2.5, 3.5):
            for name in notes:
                pizzicato.note(beat + off_beat, 0.5, name, 44, gate=0.6)


# Each tune: its instruments (channel, program, volume, pan) and how one pass is written.
TUNES = {
    "background": ([(0, FLUTE, 90, 60), (1, HARP, 80, 76), (2, ACOUSTIC_BASS, 90, 64),
                    (3, GLOCKENSPIEL, 70, 48)], add_pass),
    "night": ([(0, CELESTA, 96, 60), (1, STRINGS, 70, 64), (2, HARP, 76, 76),
               (3, ACOUSTIC_BASS, 80, 64)], add_night_pass),
    "day": ([(0, MARIMBA, 96, 58), (1, PIZZICATO, 72, 76), (2, ACOUSTIC_BASS, 88, 64),
             (3, GLOCKENSPIEL, 64, 48)], add_day_pass),
}


def build(passes, tune="background"):
    instruments, add_tune_pass = TUNES[tune]
    tracks = [Track(*instrument) for instrument in instruments]
    bars_per_pass = len(MELODY)
    for number in range(passes):
        add_tune_pass(tracks, number * bars_per_pass)
    # One extra bar of silence lets the synthesiser ring out the last notes.
    end_tick = (passes * bars_per_pass + 1) * BEATS_PER_BAR * TICKS_PER_BEAT
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks) + 1, TICKS_PER_BEAT)
    return header + tempo_track(end_tick) + b"".join(t.encode(end_tick) for t in tracks)


def main(argv):
    if len(argv) not in (2, 3, 4):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    try:
        passes = int(argv[2]) if len(argv) >= 3 else 1
    except ValueError:
        passes = 0
    if passes < 1:
        print(f"make_tune: PASSES must be a positive whole number, not {argv[2]!r}",
              file=sys.stderr)
        return 2
    tune = argv[3] if len(argv) == 4 else "background"
    if tune not in TUNES:
        print(f"make_tune: TUNE must be one of {', '.join(TUNES)}, not {tune!r}",
              file=sys.stderr)
        return 2
    with open(argv[1], "wb") as out:
        out.write(build(passes, tune))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
