"""Cells of the world map and the markers that stand on them."""

import random

from drawing import props
from drawing.architecture import door, gabled, house, window
from drawing.catalogue import Family
from drawing.colour import BLUE, CORAL, GRASS, HONEY, INK, LILAC, ROSE, STONE, TEAL, WATER, WHITE, ball, light, shade
from drawing.shapes import at, ellipse, ground_shadow, inked, line, path, soft
from drawing.solids import place
from drawing.svg import Frame

from . import scenery
from .player_base import homestead

cells = Family("map", Frame(-64, -92, 128, 128))
DIAMOND = "M0-32L64 0L0 32L-64 0Z"


def ground(colour, *content):
    """A little larger than the cell, so that no gap shows between neighbours."""
    return [path(DIAMOND, colour, colour, 1.2), at(0, 0, path(DIAMOND, light(colour, 0.1)), scale=0.94), content]


def scattered(seed, count, draw):
    chance = random.Random(seed)
    cell_points = [(chance.uniform(-0.7, 0.7), chance.uniform(-0.7, 0.7)) for _ in range(count)]
    return [at(32 * (u - v), 16 * (u + v), draw(i)) for i, (u, v) in enumerate(sorted(cell_points, key=sum))]


def grove(trees):
    spots = ((0, -12), (-28, 0), (28, 1), (-8, 10), (10, 19))
    return [at(x, y, ground_shadow(6, 1, 20, 7), tree, scale=0.55) for (x, y), tree in zip(spots, trees) if tree]


def waves(seed, colour):
    return scattered(seed, 3, lambda _: line("M-8 0q4 3 8 0q4 3 8 0", colour, 1.6))


def mound(x, y, scale, colour):
    return at(x, y, props.natural(path("M-26 0C-18-30 18-30 26 0Q0 10-26 0Z", ball(colour)), colour), scale=scale)


def peak(x, y, scale):
    return at(
        x,
        y,
        props.natural(
            [
                soft("M-32 0L-4-54L4-54L32 0L4 12Z", STONE),
                soft("M2-54L32 0L4 12L8-20Z", shade(STONE)),
                soft("M-4-54H4L14-34L7-38L2-30L-5-38L-14-34Z", WHITE),
            ],
            STONE,
        ),
        scale=scale,
    )


def cactus():
    return props.natural([line("M0 0V-22M0-8h-8v-8M0-12h8v-7", TEAL, 5.5)], TEAL)


def add_terrain():
    leafy, pine = scenery.tree("#4FBB5C"), scenery.pine()
    snowy = scenery.pine("#3F9FB0", scenery.SNOW)
    terrain = {
        "grass": ground(GRASS, scattered(1, 4, lambda _: scenery.tuft())),
        "meadow": ground("#B7E272", scattered(12, 9, lambda i: props.flower((WHITE, ROSE, HONEY)[i % 3]))),
        "forest": ground("#84C75C", grove((pine, leafy, leafy, pine, leafy))),
        "hills": ground(GRASS, mound(12, -4, 1.1, "#8BCF5C"), mound(-14, 12, 0.95, "#B0DF6A")),
        "mountain": ground("#B4CF8A", peak(-8, 2, 1.1), peak(22, 12, 0.62)),
        "sand": ground("#F7E0AC", scattered(3, 5, lambda _: ellipse(0, 0, 3, 1.5, "#E6C48C"))),
        "desert": ground("#F5C98A", mound(14, 0, 0.7, "#F7D298"), at(-16, 8, cactus())),
        "snow": ground("#E6F3FD", grove((None, snowy, None, None, snowy))),
        "swamp": ground(
            "#7DB88A",
            ellipse(-4, 0, 30, 13, "#4FA3A0"),
            at(-10, 1, scenery.lily(), scale=0.7),
            at(24, 6, scenery.reeds()),
        ),
        "water": ground(WATER, waves(4, "#C8F6FA")),
        "deep_water": ground("#35A5D6", waves(9, "#7FD4F0")),
    }
    for name, drawing in terrain.items():
        cells.add(name, drawing)


def add_base(name, clearing, *content):
    cells.add(
        name,
        [
            at(0, 0, path(DIAMOND, "#F7E0AC", clearing, 5), scale=0.8),
            at(0, -1, ground_shadow(5, 2, 42, 18), inked(content, width=1.8), scale=0.8),
        ],
    )


add_terrain()
add_base(
    "base_1",
    "#E3C79C",
    gabled((-18, 16), (-16, 16), 26, CORAL, front=door(0, width=13, height=18), side=window(0, -9), rise=19),
    place(28, 8, 0, props.shrub()),
)
add_base(
    "base_2",
    "#E3C79C",
    house((0, 34), (-18, 8), 24, BLUE, front=window(6, -8), rise=16),
    gabled((-30, 4), (-16, 18), 30, BLUE, front=door()),
)
add_base("base_3", "#E3C79C", homestead(LILAC, False))
add_base("base_own", HONEY, homestead(TEAL, True))
cells.add(
    "selection", at(0, 0, path(DIAMOND, WHITE, opacity=0.3), line(DIAMOND, INK, 7), line(DIAMOND, HONEY, 4), scale=0.92)
)
