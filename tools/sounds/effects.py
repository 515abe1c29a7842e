"""The sound effects, all in C major. Each gives its loudness in dB: frequent sounds are quiet, rare ones are louder."""

from synth import Tape, bass, bell, between, glide, marimba, metal, pad, pluck, swish, tick, wood

EFFECTS = {}


def effect(loudness, loop_seconds=None):
    def register(play):
        def record():
            tape = Tape(loop_seconds, loop=True) if loop_seconds else Tape()
            play(tape)
            return tape

        EFFECTS[play.__name__] = (record, loudness)

    return register


# Taps.

@effect(-23)
def ButtonTap(tape):
    tape.add(0, wood("G5", 0.06), 0.6).add(0, glide("C5", "G5", 0.07))


@effect(-24)
def Tap(tape):
    tape.add(0, wood("E5"))


@effect(-19)
def BobbinSelect(tape):
    tape.add(0, wood("C5"), 0.6).add(0, glide("G4", "E5", 0.09)).add(0.05, marimba("G5", 0.25), 0.45).room(0.1, 0.3)


@effect(-20)
def NotTouchableBobbin(tape):
    tape.add(0, wood("A3", 0.13)).add(0.11, wood("F3", 0.17))


# The board.

@effect(-24)
def BobbinLineComplete(tape):
    tape.run(0, 0.045, pluck, "E5 A5", 0.25).room(0.15, 0.4)


@effect(-18)
def BobbinComplete(tape):
    tape.run(0, 0.055, marimba, "C5 E5 G5", 0.4).add(0.165, bell("C6", 0.7), 0.8).room(0.2)


@effect(-22)
def BobbinCollect(tape):
    tape.add(0, swish(0.18, 900, 3200), 0.3).add(0.05, glide("G5", "G6", 0.1), 0.7).add(0.13, bell("E6", 0.4), 0.6)
    tape.room(0.15)


@effect(-19)
def MergeBobbinHit(tape):
    tape.add(0, wood("G4", 0.12)).add(0, glide("C4", "C3", 0.14), 0.7).run(0.04, 0.05, marimba, "G4 D5", 0.35, 0.7)


@effect(-15)
def WellDone(tape):
    tape.run(0, 0.11, marimba, "G4 C5 E5 G5", 0.5).add(0.5, marimba("E5", 0.3))
    tape.run(0.66, 0.015, pluck, "C4 G4 C5 E5 G5", 1.4, 0.55).add(0.66, bass("C3", 1.2), 0.5)
    tape.add(0.66, bell("C6", 1.4)).run(0.85, 0.08, bell, "E6 G6 C7", 0.9, 0.3).room(0.3)


@effect(-18)
def Fail(tape):
    tape.run(0, 0.2, pluck, "E5 D5 B4", 0.5).run(0.62, 0.03, pluck, "A3 E4 A4", 1.3, 0.7)
    tape.add(0.62, glide("A4", "G#4", 0.6, wobble=0.01), 0.2).room(0.25)


# Rewards.

@effect(-17)
def Combo(tape):
    tape.run(0, 0.012, pluck, "G4 C5 E5", 0.5, 0.6).run(0.06, 0.06, bell, "G5 C6 E6 G6", 0.7, 0.7).room(0.25)


@effect(-24)
def Coin(tape):
    tape.add(0, metal("G6", 0.05), 0.25).add(0, bell("B5", 0.12)).add(0.055, bell("E6", 0.35))


@effect(-20)
def TokenAppear(tape):
    tape.add(0, glide("C5", "C6", 0.13)).add(0.1, bell("G6", 0.45), 0.5).room(0.2)


@effect(-20)
def TokenCollect(tape):
    tape.add(0, wood("A5", 0.05), 0.5).run(0, 0.07, bell, "A5 D6", 0.45).room(0.15)


@effect(-21, loop_seconds=4)
def ShinyCoin(tape):
    notes = "C6 G6 E6 C7 A6 E6 D7 G6".split()
    for step in range(24):
        tape.add(step / 6, bell(notes[step * 3 % len(notes)], 0.9), between(0.3, 1), between(-0.6, 0.6))
    tape.room(0.5, 1.2)


# Boosters.

@effect(-19)
def BobbinUp(tape):
    tape.add(0, swish(0.35, 500, 2500), 0.35).add(0, glide("C4", "C6", 0.36, wobble=0.02))
    tape.add(0.3, marimba("C6", 0.35), 0.6).room(0.15)


@effect(-21)
def Scissors(tape):
    for at, note in (0, "E7"), (0.17, "G7"):
        tape.add(at, swish(0.08, 3500, 6500), 0.7).add(at + 0.07, metal(note, 0.07), 0.5)
        tape.add(at + 0.07, wood("E5", 0.04), 0.5)


@effect(-20)
def Shuffle(tape):
    tape.add(0, swish(0.55, 700, 2600), 0.35).run(0, 0.055, marimba, "C5 A5 E5 C6 D5 G5 E6", 0.25, 0.8).room(0.15)


@effect(-25, loop_seconds=1.6)
def ShuffleLoop(tape):
    for step, note in enumerate("C5 G5 D5 A5 E5 G5 C6 D5 A5 E5 C5 G5 D6 A4 E5 G5".split()):
        tape.add(step / 10, wood(note), between(0.5, 1), between(-0.5, 0.5))
    for step in range(4):
        tape.add(step * 0.4, swish(0.55, 800, 1900), 0.15)


@effect(-27, loop_seconds=1.2)
def DailyRopeLoop(tape):
    """Yarn running off the picture: a soft pull with a light tick for each knot it takes."""
    for step in range(3):
        tape.add(step * 0.4, swish(0.45, 500, 1400), 0.25)
    for step, note in enumerate("E5 G5 C6 G5 E5 D5 G5 C6 A5 G5".split()):
        tape.add(step * 0.12, pluck(note, 0.18), between(0.25, 0.4), between(-0.4, 0.4))


@effect(-21)
def MagicNeedleAppear(tape):
    tape.add(0, swish(0.25, 2500, 6000), 0.15).run(0.03, 0.05, bell, "D6 G6 D7", 0.55).room(0.3)


@effect(-19)
def MagicNeedleGroupAppear(tape):
    tape.add(0, swish(0.6, 1500, 6000), 0.15).run(0, 0.05, bell, "G5 A5 C6 D6 E6 G6 A6 C7", 0.7, 0.7).room(0.35)


@effect(-21)
def MagicNeedleTap(tape):
    tape.add(0, metal("A6", 0.07), 0.5).add(0, pluck("A5", 0.3)).add(0.03, bell("E7", 0.3), 0.25).room(0.2)


@effect(-18)
def RainbowYarnStart(tape):
    tape.run(0, 0.045, pluck, "C4 E4 G4 A4 C5 D5 E5 G5 A5 C6 D6 E6", 0.7).add(0.1, pad("G5", 0.9), 0.3).room(0.3)


@effect(-19)
def RainbowYarnHit(tape):
    tape.add(0, glide("G4", "G3", 0.1)).run(0.02, 0.02, bell, "E6 A6", 0.5, 0.5).room(0.2)


@effect(-25)
def RainbowYarnIconReadyStart(tape):
    tape.add(0, glide("G4", "G5", 0.6, wobble=0.015), 0.6).run(0.1, 0.12, bell, "G5 C6 D6 G6", 0.4, 0.4).room(0.25)


@effect(-22)
def RainbowYarnIconReadyStop(tape):
    tape.add(0, glide("C5", "C4", 0.09)).run(0.03, 0.008, bell, "C6 E6 G6", 0.6, 0.35).room(0.25)


# Obstacles.

@effect(-19)
def KeyLock(tape):
    tape.add(0, metal("C6", 0.06), 0.6).add(0.09, metal("G5", 0.08), 0.7).add(0.09, wood("C4"))
    tape.run(0.2, 0.07, bell, "G5 D6", 0.5, 0.6).room(0.15)


@effect(-20)
def IceBreak(tape):
    tape.add(0, tick(1500, 8000, 0.09), 1.6).add(0, wood("A4", 0.06), 0.6)
    for index, note in enumerate("E7 A6 G7 C7 D7 G6 A7".split()):
        tape.add(0.02 + index * 0.035 + between(0, 0.015), metal(note, 0.16), 0.4 * 0.82**index)
    tape.room(0.2, 0.4)


@effect(-21)
def PinMove(tape):
    tape.add(0, swish(0.22, 1800, 4500), 0.5).add(0, glide("A4", "A5", 0.2), 0.3).add(0.19, metal("E6", 0.2), 0.6)


@effect(-22)
def ClothMove(tape):
    tape.add(0, swish(0.45, 500, 1700)).add(0.16, swish(0.3, 1500, 700), 0.5).run(0.2, 0.09, pluck, "G4 C5", 0.5, 0.6)


@effect(-23)
def ClothDecreaseSound(tape):
    tape.add(0, swish(0.12, 1600, 700), 0.5).add(0.03, pluck("D5", 0.22))


@effect(-22)
def PaintBrush(tape):
    tape.add(0, swish(0.2, 1300, 3000)).add(0.16, swish(0.22, 3000, 1100), 0.8).add(0.3, glide("E5", "E6", 0.07), 0.7)


@effect(-20)
def BlockChainMechanic(tape):
    tape.add(0, wood("E3", 0.12))
    for index, note in enumerate("A5 E6 C6 G6 D6 A5".split()):
        tape.add(index * 0.05 + between(0, 0.02), metal(note, 0.13), 0.7 * 0.85**index)
    tape.room(0.12, 0.4)


@effect(-18)
def BrokenBox_Break(tape):
    tape.add(0, tick(300, 3000, 0.14), 1.5).add(0, wood("G3", 0.16))
    for index, note in enumerate("D5 A4 G5 E4 C5".split()):
        tape.add(0.06 + index * 0.05 + between(0, 0.02), wood(note, 0.07), 0.6 * 0.8**index)


@effect(-20)
def MagnetMechanic(tape):
    tape.add(0, glide("G3", "G4", 0.34, wobble=0.07)).add(0.27, metal("G5", 0.14), 0.5).add(0.27, wood("G4"), 0.7)
