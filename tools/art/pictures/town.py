"""Ruins, creature huts and the other small places of a plot."""

import random

from drawing import motifs, props
from drawing.architecture import BUILDING_FRAME, arch, building, pad, porthole, roof_slope, round_door, round_wall
from drawing.catalogue import Family
from drawing.colour import (BERRY, CORAL, CREAM, DEEP, HONEY, ICE, LEAF, RED, ROSE, SAND, SKY, STONE, WALL, WATER,
                            WHITE, WOOD, ball, light, mix, shade, tube, vertical)
from drawing.edits import FIRELIGHT, LAMPLIGHT, Smoke, WhileRunning
from drawing.shapes import at, detail, ellipse, glow, ground_shadow, inked, line, mirrored, path, rect, shine
from drawing.solids import box, cylinder, dome, lathe, on_front, on_ground, on_round, place, rod, rounded

from .factories import add_factory

town = Family("town", BUILDING_FRAME)
MASONRY = ("#C9B4D2", "#DCC6CF", "#B9A6CC", "#E7C9B4", "#D2BCD4")


def broken_wall(start, step, heights, chance):
    """Columns of blocks, from `start` onwards by `step`."""
    columns = [(start[0] + i * step[0], start[1] + i * step[1], height) for i, height in enumerate(heights)]
    return [
        box((x, x + 11), (y, y + 10), (9 * row, 9 * row + 8), chance.choice(MASONRY))
        for x, y, height in columns
        for row in range(height)
    ]


def ruin(roof, seed, *more):
    chance = random.Random(seed)
    back = [chance.randint(low, low + 2) for low in (4, 4, 2, 1, 2)]
    return [
        pad(),
        on_ground(0, rect(-30, -20, 60, 42, 3, "#9A86B2")),
        inked(
            broken_wall((-33, -25), (12, 0), back, chance),
            broken_wall((-33, -14), (0, 11), (4, 2, 1), chance),
            rod([(12, 8, 0), (-24, -8, 34)], WOOD, 4.5),
            roof_slope((4, -12, 24), (1, 0, 0), 28, (0, 20, -20), mix(roof, STONE, 0.3)),
            broken_wall((4, 14), (12, 0), (1, 2), chance),
            place(-27, -18, 9 * back[0] - 6, props.shrub(), scale=0.8),
            place(38, 12, 0, props.shrub()),
            more,
        ),
        place(-8, 29, 0, props.flower(WHITE)),
    ]


@town
def ruin_timber():
    posts = [
        rod([(x, y, 0), (x + lean, y, height)], shade(WOOD, 0.6), 5)
        for x, y, height, lean in ((-30, -20, 52, 0), (24, -20, 34, 4), (-30, 18, 40, -2), (24, 18, 16, 0))
    ]
    boards = [rod([(-30, -20, z), (24 - z * 0.7, -20, z)], light(WOOD, z / 120), 5.5) for z in (5, 13, 21, 29)]
    return building(
        boards,
        posts,
        rod([(-32, 20, 38), (-30, -22, 50), (6, -20, 44)], WOOD, 4.5),
        roof_slope((-24, -6, 30), (0.95, 0, -0.3), 34, (0, 24, -20), "#C99A8A"),
        place(34, 6, 0, props.barrel()),
        place(-34, 27, 0, props.shrub()),
    )


@town
def ruin_tower():
    shell = [
        path("M-26 0V-52l9-8l6 9l8-3l4 14l9-4l5 14l11 2V0A26 15 0 0 1-26 0Z", tube("#D2BCD4")),
        detail(line("M-22-26l8 3M6-16l9-2M-8-38l7 1M10 0l9-3M-23-40l6 2", shade("#D2BCD4"), 1.5)),
        round_door(26, STONE),
    ]
    return building(
        place(-8, 0, 0, shell, at(-19, -48, props.shrub(), scale=0.85)),
        broken_wall((22, -4), (0, 13), (2, 1), random.Random(4)),
        place(10, 27, 0, props.crag(7, 7, STONE, 1)),
    )


@town
def ruin_mine():
    rock = "#B0A5C8"
    boards = [line(data, light(WOOD, 0.2), 4.5) for data in ("M-16-21L15-12", "M-15-5L16-19")]
    return [
        ground_shadow(3, 4, 60, 23),
        inked(
            place(-16, -14, 0, props.crag(36, 52, rock, 1, "#9CCB72")),
            place(26, -8, 0, props.crag(27, 30, rock, 5)),
            place(-44, 14, 0, props.crag(17, 24, rock, 3)),
            place(-12, 4, 0, props.crag(26, 38, rock, 8)),
            on_front(-10, 28, 0, arch(0, 0, 24, 28, shade(rock, 4), shade(WOOD), 4), inked(boards, width=0.8)),
            place(26, 26, 0, props.crag(10, 10, rock, 2)),
            place(44, 10, 0, props.shrub()),
            place(26, -8, 32, at(0, -6, props.wheel(11, mix(DEEP, STONE, 0.5), STONE), turn=20, squash=0.7)),
        ),
    ]


def scaffold(xs, y, height, spacing=26):
    left, right = xs
    levels = range(spacing, height, spacing)
    return [
        [rod([(left, y, z - spacing + 2), (right, y, z)], shade(WOOD), 1.6) for z in levels],
        [rod([(x, y, 0), (x, y, height)], WOOD, 2.8) for x in xs],
        [box((left - 3, right + 3), (y - 4, y + 4), (z, z + 2), light(WOOD, 0.2)) for z in levels],
    ]


@town
def construction():
    chance = random.Random(2)
    return building(
        scaffold((-30, 22), -28, 66),
        broken_wall((-33, -20), (12, 0), (4, 4, 4, 3, 3), chance),
        broken_wall((-33, -9), (0, 11), (3, 3, 2), chance),
        broken_wall((15, -9), (0, 11), (2, 2, 1), chance),
        place(-4, 14, 0, props.heap(SAND, 10)),
        place(36, 20, 0, props.crate()),
        place(22, -28, 66, props.pennant(CORAL, 12)),
    )


@town
def empty_lot():
    corners = [(-36, 26), (-36, -26), (36, -26), (36, 26)]
    return [
        on_ground(0, rect(-42, -31, 84, 62, 12, "#E2BE8A"), line("M-28-14h56M-28 0h56M-28 14h56", "#D0A670", 3)),
        rod([(x, y, 11) for x, y in corners], CREAM, 1.4),
        inked([rod([(x, y, 0), (x, y, 15)], WOOD, 3) for x, y in corners], width=1),
        at(0, 2, inked(props.signboard(line("M-14 0H14M0-14V14", LEAF, 10)), width=1), scale=1.5),
    ]


@town
def event_sign():
    return [
        ground_shadow(6, 2, 40, 9),
        inked(
            mirrored(rect(27, -72, 6, 74, 2, tube(WOOD))),
            rect(-34, -60, 68, 38, 6, CREAM, WOOD, 3.5),
            path("M-42-62Q-30-68-24-78H24Q30-68 42-62Z", vertical(ROSE, BERRY)),
            at(0, -82, motifs.star(), scale=0.5),
            at(-28, 3, props.shrub()),
            mirrored(at(41, -51, motifs.paper_lantern(HONEY), scale=0.4)),
        ),
        at(0, -39, inked(motifs.blossom(ROSE), width=1.5), scale=0.62),
        props.bunting((-30, -20), (30, -20)),
    ]


def hut(*content):
    return [ellipse(0, 4, 46, 23, "#F5E2AE"), ground_shadow(8, 4, 38, 18), inked(content)]


def fire_hut():
    brick = "#E9765B"
    return hut(
        round_wall(31, 22, WALL),
        cylinder(34, 21, 26, shade(brick)),
        dome(32, 26, 32, brick, shade(brick, 0.7)),
        lathe(rounded([(7, 54), (8, 61), (16, 66)]), HONEY, shade(HONEY, 3)),
        at(0, -54, props.fire(0.9), at(0, -32, Smoke())),
        WhileRunning([glow(0, -68, 30, strength=0.4)]),
        on_round(33, 0, -18, arch(0, 0, 19, 27, FIRELIGHT, RED, 3.4)),
        on_round(31, 12, 38, porthole(0, 0, 4, RED)),
        at(40, 10, props.crag(8, 9, STONE, 1), at(0, -7, props.fire(0.36))),
    )


def water_hut():
    return hut(
        cylinder(44, 0, 4, STONE),
        detail(ellipse(0, -3.4, 40, 22, WATER), shine("M-32 4q5 5 12 7M18 12q8-1 13-6", 1.4)),
        path("M2-88C8-68 33-52 33-22C33 14-33 14-33-22C-33-52-6-64 2-88Z", ball(SKY)),
        shine("M-23-30q1-12 11-22", 4),
        on_round(22, 6, -16, arch(0, 0, 18, 27, LAMPLIGHT, CREAM, 3)),
        porthole(15, -34, 6, CREAM),
        at(-8, 12, box((-8, 8), (-5, 7), (0, 3), WOOD)),
        at(37, -2, motifs.sprout(), scale=0.7),
        WhileRunning([at(22, -76, motifs.drop(ICE), scale=0.25, turn=30)]),
    )


for element, draw in (("fire", fire_hut), ("water", water_hut)):
    town.add(f"creature_hut_{element}", draw())
add_factory("fire", fire_hut())
add_factory("water", water_hut())
