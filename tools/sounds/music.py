"""The four level loops: sixteen bars each, faster and darker as the levels get harder."""

from dataclasses import dataclass
from typing import Callable

from synth import Tape, bass, bell, between, marimba, pad, pluck, tick, wood

LOUDNESS = -15
EIGHTHS_IN_BAR = 8

# The bass note, then four notes for the picking hand.
CHORDS = {
    "C": "C3 G3 C4 E4 G4",
    "Dm": "D3 A3 D4 F4 A4",
    "E": "E2 G#3 B3 E4 G#4",
    "Em": "E2 G3 B3 E4 G4",
    "F": "F2 A3 C4 F4 A4",
    "G": "G2 G3 B3 D4 G4",
    "Am": "A2 A3 C4 E4 A4",
}


@dataclass
class Piece:
    """Patterns have one mark for each eighth of a bar; a dot is a rest."""

    tempo: int
    chords: str
    lead: Callable
    melody: str
    picking: str
    bass_line: str
    knocks: str
    shaker: str

    def record(self):
        eighth = 30 / self.tempo
        bars = list(zip(self.chords.split(), self.melody.split("|"), strict=True))
        tape = Tape(len(bars) * EIGHTHS_IN_BAR * eighth, loop=True)
        for bar, (chord, tune) in enumerate(bars):
            start = bar * EIGHTHS_IN_BAR * eighth
            root, *hand = CHORDS[chord].split()
            for note, pan in zip(hand, (-0.5, 0.5, 0)):
                tape.add(start - eighth, pad(note, eighth * 11), 0.07, pan)
            for step, note in zip(range(EIGHTHS_IN_BAR), tune.split(), strict=True):
                self.play_eighth(tape, start + step * eighth, step, root, hand, note)
        return tape.room(0.35, 1.8)

    def play_eighth(self, tape, at, step, root, hand, note):
        touch = between(0.85, 1) * (0.8 if step % 2 else 1)
        if note != ".":
            tape.add(at, self.lead(note, 1.6), 0.42 * touch, 0.15)
        if self.picking[step] != ".":
            tape.add(at + between(0, 0.008), pluck(hand[int(self.picking[step])], 1.3), 0.24 * touch, -0.35)
        if self.bass_line[step] != ".":
            tape.add(at, bass(root), 0.3 * touch)
        if self.knocks[step] != ".":
            tape.add(at, wood("A4" if self.knocks[step] == "x" else "E5"), 0.13 * touch, 0.4)
        if self.shaker[step] != ".":
            tape.add(at, tick(4000, 8000, 0.07), 0.05 * touch, -0.2)


PIECES = {
    "BgMusic": Piece(
        tempo=84,
        chords="C Am F G  C Am F G  F G Em Am  F G C C",
        lead=bell,
        melody="""E5 . G5 . . . E5 D5 | C5 . . . E5 . . . | A4 . C5 . F5 . E5 . | D5 . . . . . . . |
                  E5 . G5 . . . A5 G5 | E5 . . . C5 . . . | A4 . C5 . A5 . G5 . | G5 . . . . . . . |
                  A5 . . G5 F5 . C5 . | D5 . . E5 G5 . . . | G5 . . E5 B4 . D5 . | C5 . E5 . . . . . |
                  F5 . E5 . C5 . A4 . | B4 . D5 . G5 . D5 . | C5 . . . . . . . | . . . . . . . .""",
        picking="0121.321", bass_line="x...x...", knocks="........", shaker="..x...x.",
    ),
    "HardLevelMusic": Piece(
        tempo=96,
        chords="Am F C G  Am F C G  Dm Am F G  Dm Am F G",
        lead=marimba,
        melody="""A4 . C5 E5 . . D5 . | C5 . . A4 . . . . | G4 . C5 E5 . . G5 . | D5 . . . . . . . |
                  A4 . C5 E5 . . A5 . | A5 . G5 F5 . . C5 . | E5 . . G5 . . E5 . | D5 . . B4 . . . . |
                  F5 . . E5 D5 . A4 . | C5 . . E5 . . . . | F5 . . G5 A5 . F5 . | G5 . . D5 . . . . |
                  F5 . . E5 D5 . F5 . | E5 . . C5 . . A4 . | A4 . C5 . F5 . E5 . | D5 . . . B4 . . .""",
        picking="02130213", bass_line="x..x..x.", knocks="....x...", shaker="..x...x.",
    ),
    "VeryHardLevelMusic": Piece(
        tempo=108,
        chords="Am Am Dm Dm  F F E E  Am G F Em  Dm Am E E",
        lead=marimba,
        melody="""E5 . E5 . C5 . A4 . | . . B4 C5 E5 . . . | F5 . F5 . D5 . A4 . | . . D5 E5 F5 . . . |
                  A5 . . F5 . . C5 . | F5 . E5 . C5 . . . | B4 . . E5 . . G#5 . | E5 . . . . . . . |
                  A5 . E5 . C5 . E5 . | G5 . D5 . B4 . D5 . | F5 . C5 . A4 . C5 . | E5 . B4 . G4 . . . |
                  D5 . F5 . A5 . F5 . | E5 . C5 . A4 . C5 . | B4 . . G#4 . . B4 . | E5 . . . . . . .""",
        picking="01020312", bass_line="x..x.xx.", knocks="..x...xo", shaker=".x.x.x.x",
    ),
    "ExtremeLevelMusic": Piece(
        tempo=122,
        chords="Am F Am E  Am F Dm E  Dm Am F E  Dm Am E E",
        lead=bell,
        melody="""A5 . . E5 . . A5 B5 | C6 . . A5 . . F5 . | E5 . . A5 . . C6 . | B5 . . G#5 . . E5 . |
                  A5 . . E5 . . A5 B5 | C6 . . A5 . . C6 . | D6 . C6 . A5 . F5 . | E5 . F5 . E5 . . . |
                  D5 . F5 A5 . . F5 . | C5 . E5 A5 . . E5 . | C5 . F5 A5 . . C6 . | B5 . . . G#5 . . . |
                  A5 . F5 . D5 . F5 . | E5 . C5 . A4 . C5 . | B4 . E5 . F5 . E5 . | G#5 . . . B5 . . .""",
        picking="20120130", bass_line="x.xx.xx.", knocks="o.x.oox.", shaker="xxxxxxxx",
    ),
}
