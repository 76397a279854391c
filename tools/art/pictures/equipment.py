"""The dressable avatar. Pieces are drawn at a zib's size, with the origin between its feet, and then enlarged."""

from typing import NamedTuple

from drawing import motifs
from drawing.catalogue import Family
from drawing.colour import (BERRY, BLUE, CORAL, CREAM, HONEY, ICE, IRON, LEAF, LILAC, MINT, MUD, NIGHT, ORANGE, PLUM,
                            RED, ROSE, SILVER, SKY, TEAL, WHITE, WOOD, ball, glossy, shade)
from drawing.shapes import (at, circle, detail, dots, ellipse, glow, ground_shadow, inked, line, mirrored, path, rect,
                            shine, soft, star_path, twinkle)
from drawing.svg import Frame

from . import zibs
from .interface_icons import icon_at

equipment = Family("equipment", Frame(-100, -200, 200, 220), lambda drawing: at(0, 0, drawing, scale=3))
HEAD_Y, HAND = -31, (17, -14)


class Outfit(NamedTuple):
    cloth: str
    trim: str
    hat: object  # with the origin on top of the head
    eyewear: object  # with the origin between the eyes
    emblem: object
    left: object  # what the hands hold, about 40 across
    right: object


def lenses(frame, glass, radius=4.6):
    return [
        line("M-14.5-1H-10M10-1H14.5M-1 0H1", frame, 1.4),
        mirrored(circle(5.6, 0, radius, glass, opacity=0.45), detail(circle(5.6, 0, radius, None, frame, 1.4))),
    ]


def visor(frame, glass):
    return [
        rect(-14, -4.5, 28, 9, 4.5, frame),
        rect(-12, -3, 24, 6, 3, glossy(glass)),
        shine("M-8 1l3-2.4M-4 1l3-2.4", 0.9),
    ]


def cap(colour, *more):
    return [path("M-14 7C-15-10 15-10 14 7Q0 3-14 7Z", ball(colour)), more]


def staff(colour, tip):
    return [line("M0 22V-12", colour, 4), at(0, -20, tip, scale=0.75)]


def shield(colour, rim, emblem):
    return [path(motifs.SHIELD, glossy(colour), rim, 3.4), at(0, 0, emblem, scale=0.45)]


def blade(colour, hilt):
    return [
        line("M0 18V6", NIGHT, 5),
        soft("M-4 6V-26L0-33L4-26V6Z", colour),
        line("M0 3V-25", WHITE, 1.6),
        line("M-9 6H9", hilt, 4.5),
    ]


PLANET = [circle(0, 0, 13, ball(ORANGE)), at(0, 0, line("M-12-4C-30 4-10 8 0 7S30 0 12-5", CREAM, 3), turn=-15)]
OUTFITS = {
    "dirty": Outfit(
        "#A98A6A",
        MUD,
        cap("#A98A6A", line("M-14 6Q2 2 19 7", MUD, 2.6), rect(-7, -3, 5, 4, 1, LEAF)),
        [detail(line("M-14-5L13 2", MUD, 1)), ellipse(5.6, 0, 4.2, 4, MUD)],
        dots([(-12, 4), (4, -6), (16, 8)], 7, MUD),
        icon_at("mud", 0, 10),
        staff(WOOD, path("M-12 12V-8L0-18L12-8V12Z", glossy(IRON))),
    ),
    "washed": Outfit(
        SKY,
        WHITE,
        [cap(ICE), at(0, -4, motifs.puff(), scale=0.5)],
        lenses(BLUE, ICE),
        motifs.drop(WHITE),
        [rect(-15, -6, 30, 18, 7, glossy(ROSE)), at(0, -12, motifs.puff(), scale=0.6)],
        staff(WOOD, [rect(-16, -12, 32, 14, 3, WHITE), rect(-18, 0, 36, 10, 4, SKY)]),
    ),
    "fashion": Outfit(
        BERRY,
        HONEY,
        [
            ellipse(0, 3, 21, 4.4, BERRY),
            path("M-10 2C-10-12 10-12 10 2Z", ball(BERRY)),
            line("M-9 0H9", CREAM, 2.2),
            at(8, -2, motifs.blossom(HONEY, CORAL), scale=0.25),
        ],
        [line("M-14-1H14", HONEY, 1), mirrored(at(5.8, 0, path(motifs.HEART, glossy(PLUM), HONEY, 3), scale=0.31))],
        mirrored(soft("M0 0L18-11V11Z", CREAM, 4)),
        [line("M-8 4C-8-12 8-12 8 4", HONEY, 3), rect(-15, 2, 30, 21, 6, glossy(ROSE))],
        staff(CREAM, path("M-24 10C-22-22 22-22 24 10q-6-6-12 0q-6-6-12 0q-6-6-12 0q-6-6-12 0Z", ball(LILAC))),
    ),
    "welder": Outfit(
        ORANGE,
        NIGHT,
        cap(IRON, rect(-10, -8, 20, 11, 3, glossy(NIGHT)), rect(-7, -5.5, 14, 4.5, 1.5, MINT)),
        lenses(HONEY, LEAF, 5),
        motifs.cog(CREAM),
        motifs.hammer(),
        staff(IRON, motifs.flame(BLUE, SKY, WHITE)),
    ),
    "space": Outfit(
        TEAL,
        SILVER,
        cap(SILVER, mirrored(line("M6-4L10-12", SILVER, 1.2), circle(10, -13, 2.4, ball(LEAF)))),
        visor(SILVER, LEAF),
        PLANET,
        at(0, -8, PLANET),
        [line("M0 12V-2", NIGHT, 7), ellipse(2, -8, 15, 8, ball(CORAL)), line("M16-8h7M13-14v12", HONEY, 3.4)],
    ),
    "astronaut": Outfit(
        WHITE,
        ORANGE,
        [
            circle(0, 13, 18.5, ICE, opacity=0.25),
            circle(0, 13, 18.5, None, WHITE, 2.2),
            shine("M-14 7q2-6 8-9", 1.4),
            mirrored(rect(16.5, 8, 5, 10, 2, ORANGE)),
        ],
        visor(WHITE, HONEY),
        [rect(-18, -12, 36, 24, 5, NIGHT), dots([(-8, 0)], 5, RED), dots([(8, 0)], 5, MINT)],
        icon_at("boost", 0, -6),
        icon_at("flag", 7, -14, 0.72),
    ),
    "cyber": Outfit(
        NIGHT,
        MINT,
        [
            line("M-15 10C-17-8 17-8 15 10", NIGHT, 2.6),
            mirrored(rect(13, 7, 5.5, 11, 2.5, NIGHT), line("M16 10v5", MINT, 1.4)),
            soft("M-4 0L-5-9L-1-5L1-12L3-5L6-8L4 0Z", BERRY, 1),
        ],
        visor(NIGHT, BERRY),
        line("M-20 0h10l5-10l10 20l5-10h10", MINT, 5),
        [rect(-14, -20, 28, 34, 5, NIGHT), rect(-10, -16, 20, 24, 2, glossy(MINT)), line("M-6-10h12M-6-4h7", WHITE, 2)],
        blade(MINT, BERRY),
    ),
    "plasma": Outfit(
        PLUM,
        ICE,
        cap(PLUM, at(0, -9, motifs.flame(BERRY, LILAC, ICE), scale=0.45), line("M-13 6Q0 2 13 6", ICE, 1.6)),
        visor(PLUM, ICE),
        path(motifs.BOLT, ICE),
        [glow(0, -8, 26, BERRY), circle(0, -8, 14, ball(BERRY)), at(0, -8, path(motifs.BOLT, WHITE), scale=0.55)],
        staff(SILVER, motifs.flame(BERRY, LILAC, ICE)),
    ),
    "cosmic": Outfit(
        "#4550B8",
        HONEY,
        [
            path("M-11 3Q-4-8 7-18Q6-6 11 3Z", glossy("#4550B8")),
            ellipse(0, 4, 19, 3.8, "#4550B8"),
            twinkle(1, -3, 4, HONEY),
            twinkle(4, -10, 2),
            circle(7, -18, 1.8, HONEY),
        ],
        [line("M-14-1H14", HONEY, 1), mirrored(at(5.8, 0, path(star_path(6.2, waist=0.62), LILAC, HONEY, 1)))],
        motifs.star(),
        path("M6-24A18 18 0 1 0 16 4A15 15 0 0 1 6-24Z", glossy(HONEY)),
        staff(LILAC, motifs.star()),
    ),
    "vanguard": Outfit(
        HONEY,
        RED,
        [
            path("M-2-4Q-4-18 12-14Q5-11 4-4Z", glossy(RED)),
            mirrored(at(12, 4, motifs.leaf(WHITE), turn=42, scale=0.72)),
            cap(HONEY, at(0, 0, motifs.gem(RED), scale=0.2)),
        ],
        [
            detail(
                mirrored(
                    path(
                        "M0-2Q7-7 15-5Q13 6 5 4.5L0 2ZM2.6 0a3 3.4 0 1 0 6 0a3 3.4 0 1 0-6 0Z", RED, shade(RED, 2), 0.6
                    )
                )
            )
        ],
        motifs.gem(RED),
        shield(RED, HONEY, motifs.star()),
        blade(SILVER, HONEY),
    ),
}


def body():
    return [
        ground_shadow(1, 0, 17, 4),
        inked(at(0, -9, zibs.wing_pair(zibs.WINGS["coral"]), scale=1.08), at(0, -16, zibs.leaf_ears(14)), width=0.7),
        inked(
            mirrored(line("M8-17L17-14", zibs.FUR, 4.6), ellipse(5.5, -2, 4.4, 2.6, NIGHT)),
            ellipse(0, -12, 10.5, 9.5, ball(zibs.FUR)),
            width=0.7,
        ),
        inked(ellipse(0, HEAD_Y, 15, 13.5, ball(zibs.FUR)), width=0.7),
        at(0, HEAD_Y + 1, motifs.face("glad")),
    ]


def pieces(outfit):
    def held(item, side):
        x, y = side * HAND[0], HAND[1]
        return [
            at(x + side * 3, y - 3, inked(item, width=1.6), scale=0.44, turn=side * 12),
            inked(circle(x, y, 2.8, ball(outfit.trim)), width=0.7),
        ]

    tunic = [
        mirrored(line("M9-17L13-15.5", shade(outfit.cloth, 0.4), 5)),
        path("M-9-20Q0-15 9-20Q13-12 10.5-5.5Q0-2-10.5-5.5Q-13-12-9-20Z", ball(outfit.cloth)),
        detail(line("M-10-6Q0-3 10-6M-8-19Q0-15 8-19", outfit.trim, 1.5), at(0, -10.5, outfit.emblem, scale=0.19)),
    ]
    boots = mirrored(path("M1.5 0V-6H8V-4Q12-4 12 0Z", glossy(outfit.cloth)), line("M1.6 0H12", outfit.trim, 1.5))
    return {
        "head": at(0, HEAD_Y - 13, inked(outfit.hat, width=0.7)),
        "eyes": at(0, HEAD_Y - 0.5, inked(outfit.eyewear, width=0.5)),
        "chest": inked(tunic, width=0.7),
        "feet": inked(boots, width=0.7),
        "hand_left": held(outfit.left, -1),
        "hand_right": held(outfit.right, 1),
    }


equipment.add("body", body())
for name, outfit in OUTFITS.items():
    for slot, piece in pieces(outfit).items():
        equipment.add(f"{slot}_{name}", piece)
