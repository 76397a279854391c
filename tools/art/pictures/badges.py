"""Avatars, and the badges of achievements, ranks and proficiencies."""

from drawing import motifs
from drawing.catalogue import Family, centred
from drawing.colour import (BERRY, BLUE, BRONZE, CORAL, CREAM, HONEY, ICE, INK, LEAF, LILAC, MINT, NIGHT, ORANGE, PLUM,
                            RED, ROSE, SAND, SILVER, SKY, STONE, TEAL, WHITE, WOOD, ball, glossy, light, radial, shade,
                            vertical)
from drawing.shapes import (at, circle, detail, ellipse, inked, line, mirrored, path, polar, rect, regular_path, shine,
                            soft, star_path, twinkle)

from . import zibs
from .interface_icons import icon_at

avatars = Family("avatars", centred(96, 96))
badges = Family("badges", centred(96, 96))

HATS = {
    "straw": [ellipse(0, 2, 18, 4.5, SAND), path("M-9 1C-9-12 9-12 9 1Z", ball(SAND)), line("M-8-1H8", CORAL, 2.4)],
    "helmet": [
        path("M-13 4C-13-13 13-13 13 4Z", ball(HONEY)),
        line("M-15 4H15", shade(HONEY), 2.6),
        circle(0, -3, 3.2, WHITE, NIGHT, 1.2),
    ],
    "wizard": [
        path("M-9 2Q-3-8 5-17Q5-6 9 2Z", glossy(PLUM)),
        ellipse(0, 3, 16, 3.4, PLUM),
        twinkle(1, -4, 3.4, HONEY),
    ],
    "chef": [at(0, -7, motifs.puff(), scale=0.62), rect(-8, -3, 16, 6, 1.5, WHITE)],
    "crown": at(0, -4, motifs.crown(), scale=0.55),
    "flower": at(11, 1, detail(inked(motifs.blossom(ROSE), width=2.4)), scale=0.34),
    "beanie": [
        circle(0, -11, 3.6, WHITE),
        path("M-12 3C-12-13 12-13 12 3Z", ball(RED)),
        rect(-13.5, 0, 27, 5, 2.5, CREAM),
    ],
    "sailor": [path("M-11 3L-14-4Q0-12 14-4L11 3Z", WHITE), rect(-11, 0, 22, 4, 1, BLUE), circle(0, -4, 2, HONEY)],
}

# (background, wings, mood, hat)
PORTRAITS = (
    (MINT, "coral", "glad", None),
    (SAND, "sky", "smile", "straw"),
    (SKY, "honey", "glad", "helmet"),
    (ROSE, "lilac", "smile", "wizard"),
    (CORAL, "mint", "laugh", "chef"),
    (LILAC, "rose", "smile", "crown"),
    (LEAF, "rose", "laugh", "flower"),
    (ICE, "sky", "asleep", "beanie"),
    (TEAL, "coral", "glad", "sailor"),
)


def portrait(background, figure):
    return [
        circle(0, 0, 47, radial(light(background, 0.75), light(background, 0.4), background)),
        at(0, 32, figure, scale=1.5),
        circle(0, 0, 46, None, shade(background, 0.7), 2),
    ]


def add_avatars():
    faces = [
        portrait(
            background, zibs.figure(zibs.WINGS[wings], zibs.Pose(mood), ears=hat in (None, "flower"), hat=HATS.get(hat))
        )
        for background, wings, mood, hat in PORTRAITS
    ]
    faces += [
        portrait(background, zibs.figure(wings, zibs.Pose("glad"), fur, False, crest))
        for background, (fur, wings, crest) in zip((PLUM, BLUE, ORANGE), zibs.ELEMENTS.values())
    ]
    for index, face in enumerate(faces, 1):
        avatars.add(f"avatar_{index}", face)
    avatars.add("default", portrait(STONE, zibs.figure(STONE)))


def laurel(leaves, colour):
    return mirrored(
        [
            at(*polar(35, 165 - 21 * i), inked(motifs.leaf(colour), width=1.6), turn=100 - 21 * i - 12, scale=0.68)
            for i in range(leaves)
        ]
    )


def rank(index, field, metal, emblem):
    shield = [
        at(0, 0, path(motifs.SHIELD, glossy(metal)), scale=1.55),
        at(0, 0, path(motifs.SHIELD, glossy(field), shade(metal, 1.4), 1), scale=1.22),
        detail(at(0, 0, path("M0-20Q8-14 17-14Q19 12 0 21Z", INK, opacity=0.13), scale=1.22)),
    ]
    return [
        at(0, 2, laurel(min(6, index // 2 * 2), HONEY if index > 7 else LEAF)),
        at(0, 4, inked(shield, width=2), icon_at(emblem, 0, -1, 0.66)),
        index > 5 and at(0, -33, inked(motifs.crown(metal) if index > 8 else motifs.star(metal), width=3), scale=0.52),
    ]


RANKS = (
    (LEAF, WOOD, "yield"),
    (SKY, BRONZE, "hammer"),
    (TEAL, BRONZE, "lantern"),
    (BLUE, SILVER, "gear"),
    (LILAC, SILVER, "key"),
    (BERRY, SILVER, "petal"),
    (TEAL, HONEY, "star"),
    (RED, HONEY, "trophy"),
    (PLUM, HONEY, "crystal"),
    (NIGHT, ICE, "warp_crystal"),
)
PROFICIENCY_METALS = (STONE, WOOD, BRONZE, SILVER, HONEY, MINT, SKY, LILAC, BERRY, RED, ORANGE)
ACHIEVEMENTS = {
    "builder": (ORANGE, "hammer"),
    "trader": (TEAL, "swap"),
    "scholar": (BLUE, "flask"),
    "explorer": (LEAF, "map"),
    "collector": (LILAC, "chest"),
    "patron": (BERRY, "masterpiece"),
    "festival": (RED, "lantern"),
    "founder": (PLUM, "crown"),
}


def proficiency(level, metal):
    outline = (
        circle(0, 0, 33, None).data
        if level < 2
        else regular_path(36, 6 if level < 4 else 8)
        if level < 6
        else star_path(39, level + 2, 0.8)
    )
    feathers = [
        at(26, 10, motifs.leaf(light(HONEY)), turn=40 + 30 * i, scale=1.15 - 0.15 * i) for i in range(max(0, level - 7))
    ]
    return [
        inked(mirrored(feathers), path(outline, glossy(metal), shade(metal, 0.5), 3), width=2),
        circle(0, 0, 26, vertical(light(metal, 0.65), CREAM), shade(metal, 1.3), 2),
        shine("M-25-16q5-9 14-12"),
        level > 2
        and at(
            0, 34, inked(motifs.gem(light(metal)) if level > 5 else motifs.star(light(metal)), width=3.4), scale=0.45
        ),
    ]


def achievement(colour, emblem):
    return [
        inked(
            mirrored(soft("M6 20L14 43L20 35L30 37L21 14Z", shade(colour, 0.6))),
            at(0, -6, soft(star_path(35, 14, 0.88), HONEY, 3)),
            width=2,
        ),
        at(
            0,
            -6,
            circle(0, 0, 27, radial(light(colour, 0.7), colour), shade(HONEY, 1.4), 2),
            icon_at(emblem, scale=0.88),
        ),
    ]


def add_badges():
    for index, look in enumerate(RANKS, 1):
        badges.add(f"rank_{index}", rank(index, *look))
    for level, metal in enumerate(PROFICIENCY_METALS):
        badges.add(f"proficiency_{level}", proficiency(level, metal))
    for name, look in ACHIEVEMENTS.items():
        badges.add(f"achievement_{name}", achievement(*look))
    for name, metal in (("gold", HONEY), ("silver", SILVER), ("bronze", BRONZE)):
        badges.add(
            f"trophy_{name}",
            [laurel(5, LEAF), inked(at(0, 0, motifs.cup(metal), scale=1.65), width=2), twinkle(-12, -22, 6)],
        )


add_avatars()
add_badges()
