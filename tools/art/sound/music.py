"""The garden theme: sixteen bars in C major for kalimba, marimba, bass and a soft pad."""

from .synth import bass, bell, kalimba, looped, marimba, mixed, noise, pad, with_echo

BEAT = 60 / 92
BAR = 4 * BEAT
SWING = 0.07 * BEAT

# Two bass notes, then the three of the chord.
CHORDS = {
    "C": "C3 G2 G3 C4 E4",
    "Am": "A2 E3 A3 C4 E4",
    "F": "F2 C3 A3 C4 F4",
    "G": "G2 D3 G3 B3 D4",
    "Em": "E2 B2 G3 B3 E4",
    "Dm": "D3 A2 A3 D4 F4",
}

# A chord and eight quavers to the bar; a dot is a rest.
BARS = (
    ("C", "E5 . G5 E5 D5 . C5 ."),
    ("Am", "E5 . . C5 A4 . . ."),
    ("F", "A4 C5 F5 . E5 . C5 ."),
    ("G", "D5 . . . . . G4 ."),
    ("C", "E5 . G5 E5 D5 . C5 ."),
    ("Am", "E5 . A5 . G5 . E5 ."),
    ("Dm", "F5 . E5 D5 A4 . B4 ."),
    ("C", "C5 . . . . . . ."),
    ("F", "A5 . . G5 F5 . A5 ."),
    ("Em", "G5 . . E5 B4 . . ."),
    ("Dm", "F5 . . E5 D5 . F5 ."),
    ("Am", "E5 . . C5 A4 . . ."),
    ("F", "A4 C5 F5 G5 A5 . C6 ."),
    ("C", "G5 . E5 . C5 . E5 ."),
    ("Dm", "D5 . F5 . E5 . D5 ."),
    ("G", "D5 . . . B4 . G4 ."),
)


def bar_events(index, chord, melody):
    def quaver(step):
        return index * BAR + step * BEAT / 2 + step % 2 * SWING

    root, fifth, *triad = CHORDS[chord].split()
    tune = [(step, note) for step, note in enumerate(melody.split()) if note != "."]
    yield from ((quaver(step), kalimba(note), 0.5) for step, note in tune)
    yield from (
        (quaver(step), marimba(triad[voice]), 0.17) for step, voice in ((1, 0), (2, 2), (3, 1), (5, 0), (6, 2), (7, 1))
    )
    yield from ((quaver(0), pad(note, BAR * 1.15), 0.06) for note in triad)
    yield quaver(0), bass(root, 1.9 * BEAT), 0.36
    yield quaver(4), bass(fifth, 1.6 * BEAT), 0.27
    if index >= 4:
        yield from ((quaver(step), noise(0.07, 0.9, 40, 0.01), 0.05 if step % 4 == 2 else 0.02) for step in range(8))
    if index >= 8:
        first = tune[0][1]
        yield quaver(0), bell(f"{first[0]}{int(first[1]) + 1}", 1.4), 0.09


def garden_theme():
    events = [event for index, bar in enumerate(BARS) for event in bar_events(index, *bar)]
    return looped(with_echo(mixed(events)), len(BARS) * BAR)
