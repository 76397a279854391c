"""The pieces that a plot's terraces are composed from."""

import math
import random
from typing import NamedTuple

from drawing.catalogue import Family
from drawing.colour import (CLIFF, CORAL, CREAM, EDGE, GRASS, HONEY, ICE, INK, PINE, ROSE, SHADOW, STONE, TEAL, WATER,
                            WHITE, WOOD, light, mix, shade, vertical)
from drawing.edits import recoloured
from drawing.shapes import at, circle, cos, curve_through, dots, ellipse, inked, line, path, polar, rect, sin, through
from drawing.svg import Frame

from . import scenery

WIDTH = 540


class Climate(NamedTuple):
    suffix: str
    grass: str
    lip: str
    cliff: str
    sand: str
    trees: tuple
    pine: str
    snow: str = None
    specks: tuple = (WHITE, "#FFE066")


CLIMATES = (
    Climate("", GRASS, "#68BB50", CLIFF, "#F7E0AC", ("#4FBB5C", "#3FAE6A"), PINE),
    Climate(
        "_blossom",
        "#BCE383",
        "#84C765",
        "#E8A0A0",
        "#FDE6D2",
        (ROSE, "#FFB5CC"),
        "#58B884",
        specks=(ROSE, "#FFC2D6", WHITE),
    ),
    Climate(
        "_frost",
        "#E6F3FD",
        "#BBD9F3",
        "#8FAEE0",
        "#CBDDF5",
        ("#BFE2F8", "#A5CFF2"),
        "#3F9FB0",
        scenery.SNOW,
        (WHITE, ICE),
    ),
)


def add(name, width, height, drawing):
    Family("terrain", Frame(0, 0, width, height)).add(name, drawing)


def swell(x):
    """A gentle rise and fall that repeats with the strip."""
    return 2.6 * sin(x * 360 / WIDTH) + 1.4 * sin(x * 1080 / WIDTH + 40)


def wavy_band(top, bottom, paint, opacity=1, ripple=0, flat_top=False):
    xs = range(-6, WIDTH + 7, 6)
    upper = [(x, top + (0 if flat_top else swell(x))) for x in xs]
    lower = [(x, bottom + swell(x) + ripple * abs(sin(x * 5))) for x in reversed(xs)]
    return path(through(upper + lower), paint, opacity=opacity)


def grass(climate):
    chance = random.Random(5)

    def spots(count, margin):
        return [
            (chance.uniform(margin, WIDTH - margin), chance.uniform(margin / 3 + 8, 242 - margin / 3))
            for _ in range(count)
        ]

    return [
        rect(0, 0, WIDTH, 250, 0, climate.grass),
        [
            ellipse(x, y, chance.uniform(24, 54), chance.uniform(7, 15), WHITE if i % 2 else climate.lip, opacity=0.13)
            for i, (x, y) in enumerate(spots(18, 56))
        ],
        [at(x, y, scenery.tuft(climate.lip), scale=0.8) for x, y in spots(22, 10)],
        [dots(spots(9, 10), 1.5, colour) for colour in climate.specks],
    ]


def cliff(climate):
    chance = random.Random(8)
    joints = [0, *(x + chance.randint(-6, 6) for x in range(30, WIDTH, 30)), WIDTH]

    def stone(left, right):
        tone, top = light(climate.cliff, chance.uniform(0, 0.2)), 6 + swell((left + right) / 2)
        height = chance.uniform(28, 32)
        return [
            rect(left, top, right - left, height, (0, 0, 7, 7), shade(tone, 0.7), shade(climate.cliff, 2.2), 1),
            rect(left + 1, top, right - left - 6, height - 4, (0, 0, 5, 6), tone),
            line(f"M{left + 5} {top + chance.randint(13, 22):.2f}h{chance.randint(6, 12)}", shade(tone, 0.7), 1.2),
        ]

    return [
        wavy_band(24, 43, SHADOW, 0.2),
        [stone(*span) for span in zip(joints, joints[1:])],
        wavy_band(8, 16, SHADOW, 0.25, 2),
        wavy_band(5, 11, climate.lip, ripple=2.5),
        wavy_band(0, 6, climate.grass, flat_top=True),
    ]


def shore(climate):
    chance = random.Random(3)
    ripples = "".join(
        f"M{x + chance.randint(0, 20)} {chance.randint(70, 122)}h{chance.randint(10, 28)}"
        for x in range(6, WIDTH - 50, 36)
    )
    return [
        rect(0, 24, WIDTH, 106, 0, WATER),
        wavy_band(24, 56, light(WATER, 0.4), ripple=4),
        cliff(climate)[1],
        path(
            through(
                [(x, 35 + swell(x) + 2 * abs(sin(x * 7))) for x in range(0, WIDTH + 1, 4)]
                + [(x, 42 + swell(x) + 3 * abs(sin(x * 5))) for x in range(WIDTH, -1, -4)]
            ),
            WHITE,
        ),
        cliff(climate)[2:],
        line(ripples, WHITE, 1.8, 0.55),
    ]


def tree_row(climate, y, dusk, seed):
    """Repeats sideways: the tree on the left edge stands on the right edge too."""
    chance = random.Random(seed)
    row = [
        (x + chance.randint(-5, 5), chance.randint(-4, 4), chance.randrange(3)) for x in range(seed % 2 * 22, WIDTH, 45)
    ]
    kinds = [*(scenery.tree(colour) for colour in climate.trees), scenery.pine(climate.pine, climate.snow)]
    kinds = recoloured(kinds, lambda colour: mix(colour, "#1F5468", dusk))
    return [
        at(x + shift, y + dip, kinds[kind])
        for shift in (-WIDTH, 0, WIDTH)
        for x, dip, kind in row
        if -30 < x + shift < WIDTH + 30
    ]


def forest_floor(climate):
    return mix(climate.lip, "#1F5468", 0.7)


def forest(climate):
    return [
        rect(0, 0, WIDTH, 120, 0, forest_floor(climate)),
        [tree_row(climate, y, 0.42, y // 40 % 3) for y in range(0, 201, 40)],
    ]


def forest_edge(climate):
    floor = forest_floor(climate)
    return [
        rect(0, 36, WIDTH, 114, 0, vertical(floor, floor, climate.lip, climate.grass, opacities=(0, 1, 1, 0))),
        [tree_row(climate, y, dusk, seed) for y, dusk, seed in ((76, 0.32, 3), (104, 0.17, 4), (134, 0, 7))],
    ]


def sand_pad(climate, width, height):
    chance = random.Random(width)
    count = width // 9

    def rim(angle):
        across, down = cos(angle), sin(angle)
        squareness = (abs(across) ** 5 + abs(down) ** 5) ** -0.2 if width > 200 else 1
        return (
            width / 2 + across * squareness * (width / 2 - chance.uniform(2, 9)),
            height / 2 + down * squareness * (height / 2 - chance.uniform(3, 9)),
        )

    outline = curve_through([rim(i * 360 / count) for i in range(count)])
    pebbles = [
        ellipse(
            width * chance.uniform(0.15, 0.85),
            height * chance.uniform(0.25, 0.8),
            chance.uniform(2, 4),
            1.5,
            shade(climate.sand, 0.4),
        )
        for _ in range(count // 3)
    ]
    return [
        at(0, -1.5, path(outline, climate.lip, opacity=0.5)),
        path(outline, vertical(shade(climate.sand, 0.15), light(climate.sand, 0.15))),
        pebbles,
    ]


def stream():
    def ribbon(half_width, colour):
        bank = [(28 + 2.5 * sin(y * 360 / 250), y) for y in range(0, 251, 10)]
        return path(
            through([(x - half_width, y) for x, y in bank] + [(x + half_width, y) for x, y in bank[::-1]]), colour
        )

    glints = "".join(f"M{20 + i * 7 % 17} {8 + i * 24}v{6 + i * 5 % 9}" for i in range(10))
    return [
        ribbon(25, "#68BB50"),
        ribbon(22, "#F7E0AC"),
        ribbon(18, light(WATER, 0.45)),
        ribbon(14, WATER),
        line(glints, WHITE, 1.6, 0.7),
    ]


def waterfall():
    foam = [(9, 52, 7), (19, 54, 8), (30, 53, 9), (40, 55, 7), (48, 52, 6)]
    return [
        rect(10, 2, 36, 50, (7, 7, 0, 0), vertical(WATER, "#C8F6FA", "#7FDDEA")),
        line("M16 12v20M24 8v12M24 28v14M33 13v24M40 9v14M40 31v10", WHITE, 2, 0.85),
        [circle(x, y + 1, r, "#C8EEF8") for x, y, r in foam],
        [circle(x, y - 1, r - 1, WHITE) for x, y, r in foam],
    ]


def bridge():
    def rail(y):
        return inked(
            line(f"M5 {y + 9}V{y}M25 {y + 4}v-9M47 {y + 4}v-9M67 {y + 9}V{y}", shade(CORAL), 2.4),
            line(f"M4 {y}Q36 {y - 12} 68 {y}", CORAL, 3),
            width=0.8,
        )

    boards = [
        rect(4 + 8 * i, 14 + (i - 3.5) ** 2 * 0.45, 8, 21, 1.5, light(WOOD, 0.2 + i % 2 * 0.15), shade(WOOD), 0.8)
        for i in range(8)
    ]
    return [rect(10, 30, 54, 15, 6, SHADOW, opacity=0.22), rail(11), inked(boards, width=1), rail(33)]


BELT_LAYERS = ((INK, 23), (light(WOOD, 0.35), 20), (INK, 14), ("#8A78BC", 12))


def belt():
    return [
        [rect(0, 12 - width / 2, 48, width, 0, colour) for colour, width in BELT_LAYERS],
        [rect(x, 6, 2.6, 12, 0, "#5D4A8C") for x in range(3, 48, 8)],
    ]


def belt_curve():
    return [
        [line("M12-2V0A24 24 0 0 0 36 24H38", colour, width) for colour, width in BELT_LAYERS],
        at(
            36,
            0,
            [
                line(through([polar(19, angle), polar(29, angle)], closed=False), "#5D4A8C", 2.6)
                for angle in range(189, 270, 18)
            ],
        ),
    ]


# A run of belt leaves a door, bends onto the row's line and goes to the right. Its origin is the building's foot.
PLOT_PITCH = 123
SLAT_PITCH = PLOT_PITCH / 12
BELT_FRAMES = 4
BELT_LINE = 50


def bezier(*points):
    def point(t, rest):
        between = [(x + (u - x) * t, y + (v - y) * t) for (x, y), (u, v) in zip(rest, rest[1:])]
        return point(t, between) if between else rest[0]

    return [point(step / 16, points) for step in range(17)]


FROM_DOOR = bezier((-18, 5), (-52, 26), (-44, BELT_LINE), (-14, BELT_LINE))


def into_storage(plots):
    door = plots * PLOT_PITCH - 18
    return bezier((door - 62, BELT_LINE), (door - 38, BELT_LINE), (door - 30, 34), (door, 7))


def length_of(way):
    return sum(map(math.dist, way, way[1:]))


def slat_at(way, distance):
    for (x, y), (u, v) in zip(way, way[1:]):
        length = math.dist((x, y), (u, v))
        if distance <= length:
            across, down = (u - x) / length, (v - y) / length
            x, y = x + across * distance, y + down * distance
            return through([(x - down * 5, y + across * 5), (x + down * 5, y - across * 5)], closed=False)
        distance -= length
    return ""


def belt_run(onward, frame):
    way = FROM_DOOR + onward
    # Every run has a slat where it meets the row's line, so runs join without a jump.
    first = (length_of(FROM_DOOR) + SLAT_PITCH * frame / BELT_FRAMES) % SLAT_PITCH
    slats = "".join(slat_at(way, first + SLAT_PITCH * n) for n in range(int(length_of(way) / SLAT_PITCH) + 1))

    def band(width):
        sides = [[], []]
        for before, (x, y), after in zip(way[:1] + way, way, way[1:] + way[-1:]):
            scale = width / 2 / math.dist(before, after)
            across, down = (after[0] - before[0]) * scale, (after[1] - before[1]) * scale
            sides[0].append((x - down, y + across))
            sides[1].append((x + down, y - across))
        return through(sides[0] + sides[1][::-1])

    return [
        at(1, 4, path(band(22), SHADOW, opacity=0.22)),
        [path(band(width), colour) for colour, width in BELT_LAYERS],
        line(slats, "#5D4A8C", 2.6),
    ]


def add_belt_runs():
    runs = {"feeder": [(PLOT_PITCH - 14, BELT_LINE)], "last": into_storage(1), "long": into_storage(3)}
    for name, onward in runs.items():
        family = Family("terrain", Frame(-56, -8, round(onward[-1][0]) + 70, 78))
        for frame in range(BELT_FRAMES):
            family.add(f"belt_{name}_{frame}", belt_run(onward, frame))


def cover():
    chance = random.Random(6)

    def bank(y, dusk):
        puffs = [
            (x + chance.randint(-12, 12), y + chance.randint(-12, 12), chance.randint(34, 46))
            for x in range(0, WIDTH, 60)
        ]
        chance.shuffle(puffs)
        paint = vertical(WHITE, mix("#F6F3FF", STONE, dusk), mix("#DED7F6", STONE, dusk))
        return [
            circle(x + shift, v, r, paint)
            for x, v, r in puffs
            for shift in (-WIDTH, 0, WIDTH)
            if -r < x + shift < WIDTH + r
        ]

    return [rect(0, 60, WIDTH, 160, 0, "#DED7F6"), [bank(y, 0.2 - y / 1200) for y in (60, 114, 168, 220)]]


def plaza():
    joints = "".join(through([polar(120, angle), polar(192, angle)], closed=False) for angle in range(0, 360, 15))
    return [
        at(210, 124, circle(0, 0, 202, shade(STONE, 0.6)), squash=0.56),
        at(
            210,
            117,
            circle(0, 0, 202, light(STONE, 0.5)),
            circle(0, 0, 192, "#FBEBCB"),
            line(joints, EDGE, 1.6),
            circle(0, 0, 156, None, EDGE, 1.6),
            circle(0, 0, 120, CREAM, light(TEAL, 0.4), 9),
            dots([polar(120, a) for a in range(0, 360, 15)], 2.6, HONEY),
            squash=0.56,
        ),
    ]


def add_all():
    for climate in CLIMATES:
        for draw, height in ((grass, 250), (cliff, 48), (shore, 130), (forest, 120), (forest_edge, 150)):
            add(draw.__name__ + climate.suffix, WIDTH, height, draw(climate))
        for name, width, height in (("pad", 480, 120), ("pad_small", 150, 80)):
            add(name + climate.suffix, width, height, sand_pad(climate, width, height))
    for draw, width, height in (
        (stream, 56, 250),
        (waterfall, 56, 64),
        (bridge, 72, 48),
        (belt, 48, 24),
        (belt_curve, 36, 36),
        (cover, WIDTH, 280),
        (plaza, 420, 240),
    ):
        add(draw.__name__, width, height, draw())
    add_belt_runs()


add_all()
