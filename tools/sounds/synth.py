"""The instruments, and a tape to lay them on. A signal is a numpy array of samples at RATE."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

_random = np.random.default_rng(0)


def seed(name):
    """Makes a clip's noise depend on its name alone, so that changing one clip leaves the others as they are."""
    global _random
    _random = np.random.default_rng(list(name.encode()))


def between(low, high):
    return _random.uniform(low, high)


def hz(note):
    """The frequency of a note, as "A4" or "G#3"; a number is a frequency already."""
    if not isinstance(note, str):
        return note
    semitone = SEMITONES[note[0]] + ("#" in note) + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** ((semitone - 9) / 12)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def faded(signal, attack=0.002, release=0.02):
    """Starts and ends at silence, so that nothing clicks."""
    t = np.arange(len(signal)) / RATE
    return signal * np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)


def struck(note, seconds, partials, attack=0.002):
    """Partials that die away within `seconds`; each is (frequency ratio, loudness, how much faster it dies)."""
    t = clock(seconds)
    audible = [partial for partial in partials if hz(note) * partial[0] < 12000]
    tone = sum(loudness * np.sin(2 * np.pi * hz(note) * ratio * t) * np.exp(-6 * haste * t / seconds)
               for ratio, loudness, haste in audible)
    return faded(tone, attack, seconds / 8)


def pluck(note, seconds=0.6):
    """A soft nylon string."""
    return struck(note, seconds, [(n, 1 / n**1.8, n**0.8) for n in range(1, 8)], attack=0.003)


def marimba(note, seconds=0.5):
    return struck(note, seconds, [(1, 1, 1), (3.98, 0.28, 4), (9.9, 0.06, 9)])


def bell(note, seconds=1.0):
    """A music box."""
    return struck(note, seconds, [(1, 1, 1), (2, 0.25, 1.6), (2.76, 0.12, 3), (5.4, 0.06, 5)], attack=0.001)


def bass(note, seconds=0.9):
    """With enough overtones to be heard on a small speaker."""
    return struck(note, seconds, [(1, 1, 0.6), (2, 0.5, 0.9), (3, 0.2, 1.4), (4, 0.06, 2)], attack=0.008)


def metal(note, seconds=0.15):
    return struck(note, seconds, [(1, 1, 1), (1.47, 0.6, 1.3), (2.09, 0.45, 1.7), (2.56, 0.3, 2.2)], attack=0.0005)


def wood(note, seconds=0.09):
    """A knock on a wooden spool."""
    body = struck(note, seconds, [(1, 1, 1), (2.32, 0.45, 1.8), (3.9, 0.2, 3)], attack=0.0005)
    return body + 0.2 * noise(seconds, 900, 4500) * np.exp(-clock(seconds) / 0.004)


def pad(note, seconds):
    """A slow, warm swell."""
    t = clock(seconds)
    tone = sum(loudness * np.sin(2 * np.pi * hz(note) * ratio * t)
               for ratio, loudness in [(0.998, 0.5), (1.002, 0.35), (2.001, 0.12), (3, 0.04)])
    return faded(tone, seconds * 0.3, seconds * 0.4)


def glide(start, end, seconds, wobble=0.0):
    """A round tone that slides between two notes."""
    t = clock(seconds)
    frequency = hz(start) * (hz(end) / hz(start)) ** (t / seconds) * (1 + wobble * np.sin(2 * np.pi * 16 * t))
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return faded(np.sin(phase) + 0.15 * np.sin(2 * phase), 0.004, seconds * 0.7)


def noise(seconds, low, high):
    """Noise between two frequencies, about as loud as a tone."""
    count = round(seconds * RATE)
    frequencies = np.fft.rfftfreq(count, 1 / RATE) + 1
    band = 1 / ((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 4))
    signal = np.fft.irfft(np.fft.rfft(_random.normal(size=count)) * band, count)
    return 0.5 * signal / signal.std()


def tick(low, high, seconds=0.05):
    return faded(noise(seconds, low, high) * np.exp(-5 * clock(seconds) / seconds), 0.002, seconds / 4)


def swish(seconds, start, end):
    """Cloth or air, moving from one register to another."""
    progress = clock(seconds) / seconds
    moving = noise(seconds, start / 1.5, start * 1.5) * (1 - progress) + noise(seconds, end / 1.5, end * 1.5) * progress
    return moving * np.sin(np.pi * progress) ** 2


class Tape:
    """Two channels to mix signals on. What runs past the end of a loop comes round to its start."""

    def __init__(self, seconds=3.0, loop=False):
        self.samples = np.zeros((round(seconds * RATE), 2))
        self.loop = loop

    def add(self, at, signal, gain=1.0, pan=0.0):
        places = round(at * RATE) + np.arange(len(signal))
        if self.loop:
            places %= len(self.samples)
        self.samples[places] += gain * np.outer(signal, [1 - max(pan, 0), 1 + min(pan, 0)])
        return self

    def run(self, at, gap, instrument, notes, seconds, gain=1.0):
        """Notes one after another."""
        for index, note in enumerate(notes.split()):
            self.add(at + index * gap, instrument(note, seconds), gain)
        return self

    def room(self, amount, seconds=0.7):
        """Adds reverberation. The convolution is circular, which is what a loop needs."""
        count = len(self.samples)
        for channel in self.samples.T:
            echo = faded(noise(seconds, 250, 4000) * np.exp(-6 * clock(seconds) / seconds), 0.02)
            response = np.fft.rfft(echo / np.linalg.norm(echo), count)
            channel += amount * np.fft.irfft(np.fft.rfft(channel) * response, count)
        return self
