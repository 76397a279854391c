"""Things that stand about buildings. Each has its foot at the origin."""

import random

from . import motifs
from .colour import BERRY, CORAL, CREAM, HONEY, INK, MINT, NIGHT, SKY, WOOD, ball, glossy, light, mix, shade, tube
from .edits import LAMPLIGHT, WhileRunning
from .shapes import around, at, circle, detail, ellipse, glow, inked, line, path, rect, soft, through
from .solids import box, cylinder, hoop, lathe, lid, on_front, round_point, rounded

FESTIVE = (CORAL, HONEY, MINT, SKY, BERRY)


def crate(size=6, colour="#F0B878"):
    inner = 2 * size - 3
    return [
        box((-size, size), (-size, size), (0, 2 * size), colour),
        detail(
            on_front(
                -size + 1.5,
                size,
                1.5,
                rect(0, -inner, inner, inner, 0, shade(colour, 0.7)),
                line(f"M.5-.5l{inner - 1} {1 - inner}", colour, 2),
            )
        ),
    ]


def barrel(colour=WOOD, hoops=NIGHT):
    return [
        lathe(rounded([(5.5, 0), (7.6, 7), (5.5, 15)]), colour, light(colour, 0.45)),
        [hoop(6.3, z, hoops, 1.1) for z in (4, 11)],
    ]


def pot(colour):
    return [
        lathe(rounded([(3, 0), (7.5, 5), (5.5, 10), (2.6, 12), (4.2, 14)]), colour, light(colour)),
        lid(2.6, 14, shade(colour, 3)),
        hoop(5.8, 7, CREAM),
    ]


def heap(colour, radius=14):
    return lathe(
        rounded([(radius, 0), (radius * 0.55, radius * 0.6), (radius * 0.2, radius * 1.5), (0, radius * 1.5)]), colour
    )


def coin_stack(count):
    return [
        cylinder(5.5, 0, 3 * count, HONEY, light(HONEY, 0.5)),
        [hoop(5.3, 3 * i, shade(HONEY, 1.6), 0.7) for i in range(1, count)],
    ]


def foliage(balls, colour):
    return [
        [
            circle(x, y, r, shade(colour, 0.9)),
            detail(
                circle(x - r * 0.1, y - r * 0.16, r * 0.84, colour),
                ellipse(x - r * 0.27, y - r * 0.42, r * 0.46, r * 0.36, light(colour, 0.3)),
            ),
        ]
        for x, y, r in balls
    ]


def shrub(colour="#58BD5A"):
    return foliage([(0, -8, 7), (-6, -4, 5.5), (6, -4, 5.5)], colour)


def natural(drawing, colour):
    """Plants and rocks are outlined thinly in their own hue."""
    return inked(drawing, width=1, colour=mix(shade(colour, 3), INK, 0.4))


def flower(colour):
    return [
        line("M0 0v-5", "#3F9A4A"),
        at(0, -7, around(5, circle(0, -2.3, 1.9, colour)), circle(0, 0, 1.4, "#F5A21E")),
    ]


def lantern():
    """Hangs from the origin."""
    return [
        rect(-3.5, 3, 7, 9, 2.5, LAMPLIGHT, NIGHT, 1.1),
        path("M-5 4L0-.5L5 4Z", NIGHT),
        WhileRunning([glow(0, 8, 14, "#FFE27A", 0.55)]),
    ]


def lamp_post():
    return detail(line("M0 0V-30q0-7 6-7q5 0 5 4", NIGHT, 2.2), at(11, -33, lantern()))


def pennant(colour, height=20):
    return [line(f"M0 0V{-height}", WOOD, 1.6), at(0, -height, path("M1 0Q7-2 16 4Q8 5 1 9Z", glossy(colour)))]


def bunting(start, end, count=6):
    (x, y), (u, v) = start, end

    def hang(t):
        return x + (u - x) * t, y + (v - y) * t + 24 * t * (1 - t)

    return detail(
        line(through((hang(i / 10) for i in range(11)), closed=False), NIGHT, 0.9),
        [at(*hang((i + 0.5) / count), path("M-3 0H3L0 7Z", FESTIVE[i % 5], INK, 0.7)) for i in range(count)],
    )


def wheel(radius, rim, spokes=CREAM):
    return [
        around(4, line(f"M0 {-radius}V{radius}", spokes, 2)),
        circle(0, 0, radius, None, rim, 4),
        circle(0, 0, 3.4, ball(HONEY)),
    ]


def gauge():
    return [circle(0, 0, 6, CREAM, shade(HONEY), 2), detail(line("M0 0l3-3", CORAL, 1.5), circle(0, 0, 1.2, INK))]


def medallion(emblem, rim=HONEY):
    """A round sign, centred, around an icon."""
    return [circle(0, 0, 11, CREAM, rim, 2.6), at(0, 0, emblem, scale=0.38)]


def signboard(emblem):
    return [rect(-1.6, -16, 3.2, 16, 1, tube(WOOD)), at(0, -22, medallion(emblem, WOOD), scale=0.85)]


def fire(scale):
    return WhileRunning([at(0, -17 * scale, motifs.flame(), scale=scale)])


def crag(radius, height, colour, seed, cap=None, low=0):
    """A rough column of rock, with a cushion of grass or snow when `cap` is a colour."""
    chance = random.Random(seed)
    corners = [(45 * i + chance.uniform(-10, 10), radius * chance.uniform(0.92, 1.08)) for i in range(-3, 5)]

    def corner(index, narrowing, z):
        angle, reach = corners[index % 8]
        return round_point(reach * narrowing, z, angle)

    def flank(index):
        lean = (corners[index][0] + 22) / 70
        tone = shade(colour, lean) if lean > 0 else light(colour, -lean * 0.3)
        z = low + (height - low) * chance.uniform(0.3, 0.6)
        (x, y), (u, v) = corner(index, 0.92, z), corner(index + 1, 0.92, z)
        points = [
            corner(index, 1, low),
            corner(index + 1, 1, low),
            corner(index + 1, 0.8, height),
            corner(index, 0.8, height),
        ]
        return [
            soft(through(points), tone, 1.2),
            detail(line(f"M{x:.2f} {y:.2f}L{(x + u) / 2:.2f} {(y + v) / 2:.2f}", shade(tone, 0.7), 1.1)),
        ]

    cushion = cap and [
        [
            circle(*round_point(radius * 0.68, height - 2, a), radius * 0.19, shade(cap, 0.7))
            for a in range(-90, 91, 30)
        ],
        lid(radius * 0.84, height + 0.5, glossy(cap)),
    ]
    return [
        [flank(i) for i in (0, 5, 1, 4, 2, 3)],
        soft(through(corner(i, 0.8, height) for i in range(8)), light(colour, 0.45), 1.2),
        cushion,
    ]


def tree(colour):
    crown = [(0, -53, 15), (-14, -41, 13), (14, -41, 13), (-10, -28, 12), (11, -28, 12), (-1, -38, 14)]
    return [path("M-6 1Q-2-6-3-26H4Q3-6 7 1Q0 4-6 1Z", tube("#A9683F")), foliage(crown, colour)]


def pine(colour, snow=None):
    bough = "M-19 0Q-12-12 0-27Q12-12 19 0Q15 7 7 3Q0 9-7 3Q-15 7-19 0Z"
    drift = snow and detail(path("M-16-4Q-10-14 0-27Q10-14 16-4Q11 0 7-5Q1 2-5-5Q-10 1-16-4Z", tube(snow)))
    return [
        rect(-3, -12, 6, 13, 2, "#96593B"),
        [
            at(0, y, path(bough, tube(light(colour, i * 0.1)), shade(colour, 1.4), 0.6), drift, scale=scale)
            for i, (y, scale) in enumerate(((-11, 1), (-27, 0.84), (-43, 0.66)))
        ],
    ]


def lantern_string(start, end, count):
    (x, y), (u, v) = start, end
    middle = [(x + (u - x) * t, y + (v - y) * t + 60 * t * (1 - t)) for t in ((i + 0.5) / count for i in range(count))]
    return [
        line(through([start, *middle, end], closed=False), NIGHT, 1.2),
        [
            at(
                x,
                y + 11,
                glow(0, 0, 50, strength=0.5),
                inked(motifs.paper_lantern((CORAL, HONEY, BERRY)[i % 3]), width=2),
                scale=0.52,
            )
            for i, (x, y) in enumerate(middle)
        ],
    ]
