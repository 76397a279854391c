"""A small synthesiser. A sound is a list of samples between -1 and 1."""

import math
import random
import struct
import wave

RATE = 22050
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The frequency of a note such as "A4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def _shaped(seconds, sample, attack=0.003, release=0.03):
    """Eases both ends of a sound, which would click otherwise."""
    times = (i / RATE for i in range(round(seconds * RATE)))
    return [sample(t) * min(1, t / attack, (seconds - t) / release) for t in times]


def _partials(note, seconds, partials, **ends):
    """Each partial is (multiple of the pitch, level, rate of decay)."""
    base = pitch(note)
    audible = [(math.tau * base * ratio, level, decay) for ratio, level, decay in partials if base * ratio < RATE / 2]
    return _shaped(seconds, lambda t: sum(a * math.sin(w * t) * math.exp(-d * t) for w, a, d in audible), **ends)


def marimba(note, seconds=0.6):
    return _partials(note, seconds, ((1, 1, 7), (4, 0.22, 26), (9.2, 0.05, 60)))


def kalimba(note, seconds=1.5):
    return _partials(note, seconds, ((1, 1, 3), (2, 0.16, 5), (3, 0.06, 9), (5.4, 0.08, 32)), release=0.2)


def bell(note, seconds=1.0):
    return _partials(note, seconds, ((1, 1, 4.5), (2, 0.3, 7), (2.76, 0.16, 11), (5.4, 0.05, 18)), release=0.15)


def bass(note, seconds):
    return _partials(note, seconds, ((1, 1, 2.2), (2, 0.45, 3.5), (3, 0.14, 6)), attack=0.012, release=0.12)


def pad(note, seconds):
    partials = ((0.998, 0.5, 0), (1.002, 0.5, 0), (2.001, 0.14, 0), (3, 0.04, 0))
    return _partials(note, seconds, partials, attack=seconds / 4, release=seconds / 3)


def horn(note, seconds):
    return _partials(note, seconds, [(n, n**-1.5, 1 + n / 2) for n in range(1, 7)], attack=0.025, release=0.08)


def glide(start, end, seconds, decay=12):
    """A pure tone that slides between two frequencies."""
    slope = (end - start) / seconds / 2
    return _shaped(
        seconds, lambda t: math.sin(math.tau * (start + slope * t) * t) * math.exp(-decay * t), release=0.015
    )


def noise(seconds, brightness, decay=0, attack=0.002):
    """`brightness` runs from 0, a rumble, to 1, a hiss."""
    chance, level = random.Random(1), 0

    def sample(t):
        nonlocal level
        level += (chance.uniform(-1, 1) - level) * brightness
        return level * math.exp(-decay * t)

    return _shaped(seconds, sample, attack, seconds / 2)


def mixed(events):
    """Sums sounds given as (start in seconds, sound, gain)."""
    placed = [(round(start * RATE), sound, gain) for start, sound, gain in events]
    total = [0.0] * max(offset + len(sound) for offset, sound, _ in placed)
    for offset, sound, gain in placed:
        for i, value in enumerate(sound, offset):
            total[i] += value * gain
    return total


def run(instrument, notes, step, start=0, gain=1):
    """The events of notes played one after another."""
    return [(start + i * step, instrument(note), gain) for i, note in enumerate(notes.split())]


def with_echo(sound):
    return mixed(
        (delay, sound, gain) for delay, gain in ((0, 1), (0.083, 0.16), (0.149, 0.12), (0.251, 0.08), (0.397, 0.05))
    )


def looped(sound, seconds):
    """Folds what rings on past the end into the beginning, so that the loop has no seam."""
    length = round(seconds * RATE)
    return [sum(sound[i::length]) for i in range(length)]


def write(file, sound, peak):
    gain = peak * 32767 / max(map(abs, sound))
    with wave.open(str(file), "wb") as out:
        out.setparams((1, 2, RATE, 0, "NONE", ""))
        out.writeframes(struct.pack(f"<{len(sound)}h", *(round(value * gain) for value in sound)))
