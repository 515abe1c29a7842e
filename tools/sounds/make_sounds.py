#!/usr/bin/env python3
"""Synthesises assets/sounds/*.ogg: every clip, or those named on the command line.

The files are committed, so only someone who changes a sound needs this and its packages, python3-numpy and
vorbis-tools. tests/game/foundation/sound/SoundFilesTest.cpp measures the result.
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

import music
import synth
from effects import EFFECTS

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
HIGHEST_PEAK = 0.8
CLIPS = EFFECTS | {name: (piece.record, music.LOUDNESS) for name, piece in music.PIECES.items()}


def levelled(samples, loudness):
    """Brings the loudest tenth of a second to `loudness` dB, as far as the peaks allow."""
    window = synth.RATE // 10
    energy = np.cumsum(np.concatenate([[0], (samples**2).mean(axis=1)]))
    loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    return samples * min(10 ** (loudness / 20) / loudest, HIGHEST_PEAK / np.abs(samples).max())


def trimmed(samples):
    """One channel, without the silence at the end."""
    mono = samples.mean(axis=1)
    end = np.flatnonzero(np.abs(mono) > 0.001)[-1]
    return synth.faded(mono[: end + synth.RATE // 50], attack=0.0002)[:, None]


def write_ogg(name, samples, quality):
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={samples.shape[1]}", f"--raw-rate={synth.RATE}",
               f"--quality={quality}", "--serial=1", f"--output={FOLDER / name}.ogg", "-"]
    subprocess.run(command, input=np.round(samples * 32767).astype("<i2").tobytes(), check=True)


def make(name):
    record, loudness = CLIPS[name]
    synth.seed(name)
    tape = record()
    samples = levelled(tape.samples, loudness)
    write_ogg(name, samples if tape.loop else trimmed(samples), quality=2 if name in music.PIECES else 4)


if __name__ == "__main__":
    for clip in sys.argv[1:] or CLIPS:
        make(clip)
