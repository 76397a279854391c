"""Walls, roofs, openings and the pad that every building is put together from."""

import math
import random

from .colour import CREAM, DEEP, HONEY, INK, NIGHT, SHADOW, STONE, WALL, WOOD, ball, light, mix, shade, vertical
from .edits import LAMPLIGHT, Smoke
from .shapes import at, circle, cos, detail, ellipse, inked, line, rect, sin
from .solids import (RISE, band, box, cylinder, facet, hoop, lathe, lid, on_front, on_ground, on_plane, on_round,
                     on_side, rod, round_point)
from .svg import Frame

BUILDING_FRAME = Frame(-72, -112, 144, 152)
DARKNESS = vertical(INK, NIGHT)
EAVES = 4


def pad(top="#F1E6EA", rim="#B9A5C9"):
    def slab(z, colour, opacity=1):
        return on_ground(z, rect(-44, -32, 88, 64, 12, colour, opacity=opacity))

    return [
        at(5, 2, slab(-5, SHADOW, 0.22)),
        inked(slab(-5, rim), slab(-2.5, rim), slab(0, top), width=0.8, colour="#8E76A6"),
        on_ground(0, ellipse(2, -2, 39, 27, SHADOW, opacity=0.16)),
    ]


def building(*content):
    return [pad(), inked(content)]


def arch(x, y, width, height, paint, frame=WOOD, border=2.4):
    def opening(w, h, fill):
        return rect(x - w / 2, y - h, w, h, (w / 2, w / 2, 0, 0), fill)

    return detail(opening(width + 2 * border, height + border, frame), opening(width, height, paint))


def door(x=0, frame=WOOD, width=16, height=22):
    return arch(x, 0, width, height, DARKNESS, frame)


def window(x, y, frame=DEEP, width=8, height=12):
    return detail(
        arch(x, y, width, height, LAMPLIGHT, frame, 1.5),
        line(f"M{x} {y}v{-height}M{x - width / 2} {y - height * 0.45:.2f}h{width}", frame),
        rect(x - width / 2 - 2.6, y, width + 5.2, 2.2, 1, frame),
    )


def porthole(x, y, radius=5, frame=DEEP):
    return detail(
        circle(x, y, radius, LAMPLIGHT, frame, 2),
        line(f"M{x - radius} {y}h{2 * radius}M{x} {y - radius}v{2 * radius}", frame),
    )


def planks(width, height, colour):
    return line(
        "".join(f"M{x}-8V{-height}" for x in range(-int(width / 2) + 5, int(width / 2) - 2, 6)), shade(colour, 0.6), 0.8
    )


def shingles(width, height, colour):
    """Rows of scalloped tiles hanging from the top edge of a rectangle."""
    chance = random.Random(1)
    columns, rows = max(2, round(width / 10)), max(2, round(height / 8.5))
    across, down = width / columns, height / rows
    tiles = []
    for row in reversed(range(rows)):
        joints = [0, *(across * (i + 1 - row % 2 / 2) for i in range(columns - 1 + row % 2)), width]
        top, bottom = max(0, (row - 0.6) * down), (row + 1) * down + 1
        for left, right in zip(joints, joints[1:]):
            corner = min((right - left) / 2, down * 0.7)
            tone = light(colour, 0.14 * chance.random() + 0.2 * (1 - row / rows))
            tile = rect(left, top, right - left, bottom - top, (0, 0, corner, corner), tone, shade(colour, 0.8), 0.8)
            tiles.append(tile if row == rows - 1 else detail(tile))
    return [rect(0, 0, width, height - 3, 0, shade(colour, 0.7)), tiles]


def roof_slope(corner, along, length, run, colour):
    """A tiled rectangle from `corner`, `length` along the ridge and the vector `run` down to the eaves."""
    depth = math.hypot(*run)
    return on_plane(corner, along, [part / depth for part in run], shingles(length, depth, colour))


def walls(xs, ys, height, colour, front=None, side=None):
    """Open at the top. `front` and `side` are drawn flat, with the origin at the middle of the wall's foot."""
    width, depth = xs[1] - xs[0], ys[1] - ys[0]
    joints = "".join(f"M{x}-6v5.5" for x in range(-int(width / 2) + 6, int(width / 2), 9))
    side_wall, front_wall, _ = box(xs, ys, (0, height), colour)
    return [
        side_wall,
        front_wall,
        detail(
            on_front(
                sum(xs) / 2,
                ys[1],
                0,
                rect(-width / 2, -6.5, width, 6.5, 0, STONE),
                line(joints, shade(STONE), 0.8),
                front,
            ),
            on_side(xs[1], sum(ys) / 2, 0, rect(-depth / 2, -6.5, depth, 6.5, 0, shade(STONE)), side),
        ),
    ]


def house(xs, ys, height, roof, wall=WALL, front=None, side=None, rise=20):
    """Its ridge runs along the front."""
    (left, right), (back, near) = xs, ys
    middle, ridge, eaves = sum(ys) / 2, height + rise, height - EAVES * rise / ((near - back) / 2)
    start, end = left - EAVES, right + EAVES
    eave_shadow = rect((left - right) / 2, -height, right - left, 10, 0, shade(wall), opacity=0.55)
    return [
        facet(
            [(start, middle, ridge), (end, middle, ridge), (end, back - EAVES, eaves), (start, back - EAVES, eaves)],
            shade(roof),
        ),
        facet([(right, back, height), (right, near, height), (right, middle, ridge)], shade(wall)),
        walls(xs, ys, height, wall, [eave_shadow, front], side),
        roof_slope((start, middle, ridge), (1, 0, 0), end - start, (0, near + EAVES - middle, eaves - ridge), roof),
        rod([(end, near + EAVES, eaves), (end, middle, ridge), (end, back - EAVES, eaves)], shade(roof, 1.3), 3.4),
        rod([(start, middle, ridge + 1), (end, middle, ridge + 1)], light(roof, 0.45), 3.8),
    ]


def gabled(xs, ys, height, roof, wall=WALL, front=None, side=None, rise=22):
    """Its gable faces the front."""
    (left, right), (back, near) = xs, ys
    middle, ridge, eaves = sum(xs) / 2, height + rise, height - EAVES * rise / ((right - left) / 2)
    start, end = near + 3, back - 3
    verge = [(left - EAVES, start, eaves), (middle, start, ridge), (right + EAVES, start, eaves)]
    return [
        facet([(middle, start, ridge), (middle, end, ridge), (left - EAVES, end, eaves), verge[0]], light(roof, 0.3)),
        facet([(left, near, height), (right, near, height), (middle, near, ridge)], wall),
        walls(xs, ys, height, wall, front, side),
        roof_slope(
            (middle, start, ridge),
            (0, -1, 0),
            start - end,
            (right + EAVES - middle, 0, eaves - ridge),
            shade(roof, 0.2),
        ),
        rod([(middle, start, ridge), (middle, end, ridge)], light(roof, 0.45), 3.4),
        rod(verge, shade(roof, 1.5), 5),
        at(0, -0.8, rod(verge, light(roof, 0.3), 2.8)),
    ]


def barn(xs, ys, height, roof, wall=WALL, front=None, side=None, rise=24, ribs=None):
    """Under a barrel vault that opens to the front."""
    (left, right), (back, near) = xs, ys

    def bow(y, margin, angles=range(0, 181, 10)):
        return [
            (sum(xs) / 2 + ((right - left) / 2 + margin) * cos(a), y, height + (rise + margin) * sin(a)) for a in angles
        ]

    def strip(angle):
        tone = shade(roof, (66 - angle) / 70) if angle < 66 else light(roof, (angle - 66) / 150)
        return facet(bow(back - 2, 3, (angle, angle + 15)) + bow(near + 2, 3, (angle + 15, angle)), tone)

    return [
        walls(xs, ys, height, wall, side=side),
        [strip(angle) for angle in (*range(165, 89, -15), *range(0, 90, 15))],
        detail(
            [
                rod(bow(back + (near - back) * part / 3, 3, range(0, 131, 10)), ribs or light(roof, 0.5), 1.6)
                for part in range(3)
            ],
            [rod(bow(back, 3, [a]) + bow(near, 3, [a]), ribs or shade(roof, 0.9), 0.8) for a in range(30, 121, 30)],
        ),
        facet(bow(near, 0), wall),
        detail(rod(bow(near, -3), shade(wall, 0.6), 3.5), on_front(sum(xs) / 2, near, 0, front)),
        rod(bow(near + 3, 2.5), shade(roof, 1.2), 5.2),
        at(0, -0.8, rod(bow(near + 3, 2.5), light(roof), 2.8)),
    ]


def hip_roof(xs, ys, z, rise, colour, taper=0.0):
    """Four slopes that narrow to `taper` of their width."""
    (left, right), (back, near) = xs, ys
    x, y = sum(xs) / 2, sum(ys) / 2

    def level(corner, t):
        pull = 1 - (1 - taper) * t**0.7
        return x + (corner[0] - x) * pull, y + (corner[1] - y) * pull, z + rise * t

    def slope(first, second, tone):
        steps = [i / 4 for i in range(5)]
        edge = [
            (first[0] + (second[0] - first[0]) * i / 6, first[1] + (second[1] - first[1]) * i / 6) for i in range(7)
        ]
        return [
            facet([level(first, t) for t in steps] + [level(second, t) for t in steps[::-1]], tone),
            detail([rod([level(point, t) for t in steps], shade(tone, 0.6), 0.9) for point in edge[1:-1]]),
            rod([level(first, 0), level(second, 0)], shade(tone, 0.8), 3),
        ]

    return [
        slope((left, back), (right, back), shade(colour, 0.5)),
        slope((left, back), (left, near), light(colour)),
        slope((right, near), (right, back), shade(colour, 0.8)),
        slope((left, near), (right, near), light(colour, 0.12)),
        rod([level((right, near), i / 4) for i in range(5)], light(colour, 0.5), 2),
    ]


def cone_roof(radius, z, height, colour, finial=HONEY):
    def tier(part):
        r, low = radius * (1 - part), z + height * part
        count = max(3, round(r / 3.2))
        angles = [-78 + 156 * i / (count - 1) for i in range(count)]
        tones = [shade(colour, a / 80) if a > 0 else light(colour, 0.25) for a in angles]
        return [
            [circle(*round_point(r - 2, low, a), 4, tone, shade(colour, 1.2), 0.7) for a, tone in zip(angles, tones)],
            lathe([(r, low + 1), (0.5, z + height)], light(colour, part * 0.1)),
        ]

    return [[tier(part) for part in (0, 0.3, 0.58)], finial and circle(0, -(z + height) * RISE - 1, 3, ball(finial))]


def round_wall(radius, height, colour=WALL, top_radius=None):
    upper = top_radius or radius
    return [
        band(radius, 0, height, colour, upper),
        lid(upper, height, light(colour)),
        band(radius + 0.3, 0, 6.5, STONE),
        detail(band(upper + 0.2, height - 8, height, mix(colour, shade(colour), 0.7), upper)),
    ]


def round_door(radius, frame=WOOD, angle=-22, paint=DARKNESS):
    return on_round(radius, 0, angle, arch(0, 0, 15, 21, paint, frame))


def chimney(radius, low, high, colour, trim):
    return [
        band(radius * 1.15, low, high, colour, radius),
        detail(band(radius + 0.3, high - 13, high - 9, trim)),
        cylinder(radius + 2, high - 3, high + 2, trim),
        lid(radius - 0.6, high + 2, INK),
        at(0, -(high + 2) * RISE, Smoke()),
    ]


def pipe(points, colour, width=4.5):
    return [rod(points, shade(colour), width), at(-0.5, -0.6, rod(points, light(colour, 0.25), width * 0.5))]


def awning(x, y, z, width, colour, stripes=7):
    step = width / stripes
    cloth = [
        rect(-width / 2 + i * step, 0, step, 18, (0, 0, step / 2, step / 2), CREAM if i % 2 else colour)
        for i in range(stripes)
    ]
    return on_plane((x, y, z), (1, 0, 0), (0, 0.85, -0.5), cloth)


def basin(radius, height, colour, liquid):
    level = -height * RISE
    return [
        cylinder(radius, 0, height, colour),
        lid(radius - 2.5, height, shade(liquid)),
        detail(
            ellipse(0, level + 1, radius - 3.2, (radius - 4) * 0.55, liquid),
            line(f"M{-radius * 0.5:.2f} {level:.2f}q3-3 8-3M1 {level + 4:.2f}q4 0 6-2", light(liquid, 0.6), 1.3),
        ),
    ]


def tank(radius, height, colour, trim):
    cap = [(radius * cos(a), height + radius * 0.7 * sin(a)) for a in range(0, 91, 15)]
    return [lathe([(radius, 0), *cap], colour), [hoop(radius - 0.5, z, trim, 2) for z in (5, height - 2)]]
