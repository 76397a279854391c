#!/usr/bin/env python3
"""Writes the game's pictures to assets/art and its sounds to assets/audio."""

import importlib
import json
import pkgutil
import sys

sys.dont_write_bytecode = True

import pictures
from drawing.catalogue import PICTURES
from drawing.svg import ART_FOLDER, document
from pictures.factories import CHIMNEYS
from sound import effects, music, synth

MUSIC_PEAK = 0.45


def write_pictures():
    for module in pkgutil.iter_modules(pictures.__path__):
        importlib.import_module(f"pictures.{module.name}")
    for name, (frame, drawing) in PICTURES.items():
        file = ART_FOLDER / f"{name}.svg"
        file.parent.mkdir(exist_ok=True)
        file.write_text(document(frame, drawing))
    rows = ",\n".join(f'  "{symbol}": {json.dumps(points)}' for symbol, points in sorted(CHIMNEYS.items()))
    (ART_FOLDER / "factories" / "chimneys.json").write_text(f"{{\n{rows}\n}}\n")
    print(f"{len(PICTURES)} pictures")


def write_sounds():
    folder = ART_FOLDER.parent / "audio"
    folder.mkdir(exist_ok=True)
    sounds = {"music": (music.garden_theme(), MUSIC_PEAK), **effects.effects()}
    for name, (sound, peak) in sounds.items():
        synth.write(folder / f"{name}.wav", sound, peak)
    print(f"{len(sounds)} sounds")


if __name__ == "__main__":
    write_pictures()
    write_sounds()
