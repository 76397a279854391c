"""The effect sounds, in the key of the music."""

from .synth import bell, glide, horn, kalimba, marimba, mixed, noise, run, with_echo

QUIET, NORMAL, LOUD = 0.3, 0.5, 0.7


def knock(start):
    return [(start, glide(420, 170, 0.1, 36), 1), (start, noise(0.05, 0.5, 70), 0.9)]


def fanfare(lead_in, chord, step):
    held = len(lead_in.split()) * step
    return [
        *run(lambda note: horn(note, step * 1.1), lead_in, step),
        *run(lambda note: horn(note, 0.85), chord, 0, held, 0.55),
        *run(bell, "C6 E6 G6 C7", 0.07, held, 0.3),
    ]


def effects():
    """Name: (sound, peak level). Sounds that repeat quickly are short, dry and quiet."""
    dry = {
        "tap": ([(0, glide(520, 780, 0.06, 45), 1)], QUIET),
        "toggle": ([(0, glide(700, 640, 0.04, 70), 1), (0.05, glide(980, 1040, 0.05, 60), 0.8)], QUIET),
        "open": ([(0, glide(330, 760, 0.13), 1), (0.08, marimba("G5", 0.25), 0.4)], QUIET),
        "close": ([(0, glide(660, 300, 0.13), 1)], QUIET),
        "collect": ([(0, glide(900, 1500, 0.06, 40), 1), (0.02, marimba("E6", 0.14), 0.4)], 0.2),
        "claimable": ([(0, glide(440, 880, 0.08, 28), 1), (0.04, marimba("C6", 0.2), 0.3)], 0.18),
        "whoosh": ([(0, noise(0.4, 0.16, attack=0.18), 1)], QUIET),
        "error": (run(marimba, "E4 C4", 0.12), NORMAL),
        "build": (
            [*knock(0), *knock(0.22), *knock(0.44), (0.66, marimba("C5"), 0.7), (0.66, marimba("G5"), 0.5)],
            NORMAL,
        ),
    }
    ringing = {
        "confirm": (run(marimba, "G5 C6", 0.08), NORMAL),
        "warning": (run(marimba, "A4 A4 F4", 0.13), NORMAL),
        "claim": ([(0, glide(400, 900, 0.08), 0.7), *run(marimba, "E5 G5 C6", 0.06, 0.03)], NORMAL),
        "coin": ([(0, bell("G6", 0.25), 0.7), (0.06, bell("C7", 0.6), 1)], QUIET),
        "start": ([*knock(0), (0.04, glide(180, 440, 0.24, 5), 0.5), *run(marimba, "C5 G5", 0.09, 0.14, 0.7)], NORMAL),
        "assign": (
            [(0, glide(700, 1250, 0.09, 8), 0.7), (0.11, glide(900, 1570, 0.13, 10), 0.7), (0.2, marimba("C6"), 0.5)],
            NORMAL,
        ),
        "upgrade": ([*knock(0), *run(marimba, "C5 E5 G5 C6", 0.07, 0.08), (0.38, bell("E6"), 0.6)], NORMAL),
        "unlock": ([(0, noise(0.04, 0.8, 80), 0.9), *knock(0.08), *run(bell, "G5 D6 G6", 0.1, 0.2, 0.6)], NORMAL),
        "boost": (
            [
                (0, glide(220, 1320, 0.4, 2), 0.5),
                (0, noise(0.45, 0.25, attack=0.2), 0.6),
                *run(bell, "E6 G6 C7", 0.05, 0.32, 0.45),
            ],
            NORMAL,
        ),
        "reward": (run(bell, "C5 E5 G5 A5 C6 E6 G6", 0.06), NORMAL),
        "milestone": ([*run(kalimba, "G4 C5 E5", 0.11), *run(bell, "G5 C6 E6", 0.015, 0.36, 0.6)], LOUD),
        "level_up": (fanfare("G4 C5 E5", "C5 E5 G5", 0.12), LOUD),
        "celebration": ([(0, noise(0.2, 0.6, 22), 1.2), *fanfare("C5 C5 C5 F5 E5 D5", "C4 G4 E5 C6", 0.13)], LOUD),
    }
    return {
        **{name: (mixed(events), peak) for name, (events, peak) in dry.items()},
        **{name: (with_echo(mixed(events)), peak) for name, (events, peak) in ringing.items()},
    }
