"""The logo, backdrops and banners, composed from the other pictures."""

import random

from drawing import motifs, props
from drawing.catalogue import PICTURES, Family, centred
from drawing.colour import (CORAL, GRASS, HONEY, INK, LILAC, MINT, NIGHT, PLUM, ROSE, TEAL, WHITE, light, mix, radial,
                            vertical)
from drawing.edits import recoloured
from drawing.shapes import at, ellipse, inked, line, path, polar, rect, twinkle
from drawing.svg import Frame, Kept

from . import masterpieces, player_base, scenery, zibs  # noqa: F401 (their pictures are looked up by name)

banners = Family("banners", Frame(0, 0, 440, 180))

# Strokes on a baseline at 0, each with its advance.
ROUND_A = "M34-18a17 18 0 1 0 0 .1M34-36V0"
LETTERING = (
    ("M0-60V0M36-60V0M0-29H36", 57),
    (ROUND_A, 55),
    ("M0-62V0", 19),
    ("M0-36L16 0L32-36", 47),
    ("M35-18a17.5 18 0 1 0 0 .1", 55),
    ("M0-36V0M0-18Q3-37 21-36", 35),
    (ROUND_A, 34),
)


def picture(name, x, y, scale=1, flip=False):
    return at(x, y, PICTURES[name][1] if name in PICTURES else Kept(name), scale=scale, flip=flip)


def add_brand(name, frame, drawing):
    Family("brand", frame).add(name, drawing)


def logo():
    def word(colour, width, drop=0):
        x, letters = -sum(advance for _, advance in LETTERING) / 2, []
        for strokes, advance in LETTERING:
            letters.append(at(x, drop, line(strokes, colour, width)))
            x += advance
        return letters

    return at(
        0,
        42,
        word(INK, 28, 6),
        word(INK, 28),
        word(HONEY, 13.5, 3.5),
        word(WHITE, 13.5),
        at(44, -50, zibs.figure(zibs.WINGS["coral"], zibs.POSES["wave"]), scale=1.35),
        at(-158, -66, inked(motifs.leaf(), width=2), turn=-42, scale=1.2),
        at(-152, -68, inked(motifs.leaf(GRASS), width=2), turn=14),
        at(134, -62, inked(motifs.blossom(ROSE), width=2.6), scale=0.7),
        scale=1.1,
    )


def rays(radius, colour=WHITE, strength=0.6):
    fan = "".join(
        f"M0 0L{x:.2f} {y:.2f}L{u:.2f} {v:.2f}Z"
        for (x, y), (u, v) in ((polar(radius, a - 7), polar(radius, a + 7)) for a in range(0, 360, 30))
    )
    return path(fan, radial(colour, colour, opacities=(strength, 0)))


def hill(width, y, swing, bottom, paint):
    return path(
        f"M0 {y}C{width * 0.3:.2f} {y - swing} {width * 0.6:.2f} {y + swing} {width} {y - swing / 3:.2f}V{bottom}H0Z",
        paint,
    )


def landscape(width, height, horizon, sky, ground):
    return [
        rect(0, 0, width, height, 0, vertical(*sky)),
        hill(width, horizon - 14, 40, height, mix(ground, sky[-1], 0.55)),
        hill(width, horizon, -26, height, vertical(light(ground, 0.25), ground)),
    ]


def sprinkled(seed, count, area, draw):
    chance = random.Random(seed)
    left, top, right, bottom = area
    return [
        at(chance.uniform(left, right), chance.uniform(top, bottom), draw(i), scale=chance.uniform(0.7, 1.2))
        for i in range(count)
    ]


def meadow_flowers(seed, count, area):
    return sprinkled(
        seed, count, area, lambda i: props.flower((WHITE, ROSE, HONEY)[i % 3]) if i % 2 else scenery.tuft()
    )


def backdrop():
    distant = recoloured(
        [
            at(x, 472 + x % 23, scenery.pine() if x % 3 else scenery.tree("#4FBB5C"), scale=0.7)
            for x in range(5, 560, 31)
        ],
        lambda colour: mix(colour, "#A6E3D0", 0.55),
    )
    village = (
        ("scenery/blossom", 40, 530, 1.2),
        ("masterpieces/statue_complete", 270, 520, 0.78),
        ("factories/sand", 120, 535, 1.05),
        ("factories/glass", 425, 540, 1.05),
        ("scenery/tree_autumn", 510, 545, 1.2),
        ("scenery/pine", 18, 610, 1.3),
        ("factories/clay", 105, 640, 1.25),
        ("factories/ceramics", 440, 648, 1.25),
        ("town/worker_hut", 205, 605, 0.9),
        ("scenery/lamp", 338, 620, 1),
        ("zibs/coral_wave", 250, 680, 1.3),
        ("zibs/sky_cheer", 325, 690, 1.15),
        ("scenery/fence", 60, 730, 1.1),
        ("scenery/bush_berries", 500, 740, 1.4),
        ("scenery/mushrooms", 34, 830, 1.3),
    )
    hedge = (
        (6, 940, 3, "#3FAE6A", None),
        (536, 936, 3.2, "#3FAE6A", None),
        (52, 972, 2.6, "#58BD5A", ROSE),
        (484, 974, 2.6, "#58BD5A", WHITE),
    )
    return [
        rect(0, 0, 540, 520, 0, vertical("#6F8FEA", "#7FCDF7", "#CDF1F7", "#FFF0CE")),
        at(270, 430, rays(420, strength=0.5)),
        [
            at(x, y, scenery.cloud(i % 3), scale=scale)
            for i, (x, y, scale) in enumerate(((50, 310, 1.1), (490, 290, 1), (440, 110, 0.8), (70, 120, 0.7)))
        ],
        hill(540, 430, 90, 600, "#B9DDF0"),
        hill(540, 455, -50, 600, "#B4E6C4"),
        distant,
        hill(540, 490, 24, 960, vertical("#BCE67A", GRASS, "#6FC25A")),
        path(
            "M235 540C200 620 170 640 200 720S160 880 110 960H430C390 860 350 790 365 710S330 610 305 540Z",
            vertical("#F7E0AC", "#F7E0AC", "#F7E0AC", opacities=(1, 0.9, 0)),
        ),
        meadow_flowers(1, 22, (10, 680, 150, 930)),
        meadow_flowers(2, 22, (400, 680, 530, 930)),
        [picture(*entry) for entry in village],
        [
            at(x, y, zibs.figure(zibs.WINGS[wings], zibs.POSES[pose]), flip=x > 270)
            for x, y, wings, pose in ((455, 385, "lilac", "fly_1"), (85, 400, "honey", "fly_2"))
        ],
        [at(x, y, scenery.bush(colour, berries), scale=scale) for x, y, scale, colour, berries in hedge],
        props.lantern_string((-10, 8), (270, 0), 4),
        props.lantern_string((270, 0), (550, 8), 4),
    ]


def modal_scene():
    return [
        landscape(440, 196, 122, ("#8FD8FA", "#E0F7FF"), GRASS),
        at(220, 100, rays(190)),
        at(62, 32, scenery.cloud(0), scale=0.5),
        at(378, 40, scenery.cloud(2), scale=0.55),
        ellipse(220, 154, 100, 32, "#F7E0AC", opacity=0.8),
        meadow_flowers(3, 9, (10, 150, 110, 192)),
        meadow_flowers(4, 9, (330, 150, 430, 192)),
        picture("scenery/blossom", 42, 132, 1.15),
        picture("scenery/pine", 402, 138, 1.15),
        picture("scenery/bush", 368, 150),
    ]


def app_icon():
    return [
        rect(-64, -64, 128, 128, 28, radial(MINT, TEAL)),
        rays(62),
        at(0, 44, zibs.figure(zibs.WINGS["coral"], zibs.Pose("glad")), scale=2.05),
    ]


def banner(sky, ground, weather, *cast):
    return [
        landscape(440, 180, 132, sky, ground),
        at(335, 100, rays(150, strength=0.45)),
        weather,
        [picture(*entry) for entry in cast],
    ]


def falling(name):
    return sprinkled(7, 22, (10, 8, 430, 150), lambda i: at(0, 0, picture(name, 0, 0, 0.36), turn=i * 47))


def add_banners():
    clouds = at(250, 30, scenery.cloud(1), scale=0.5)
    stars = sprinkled(5, 24, (8, 8, 432, 100), lambda i: twinkle(0, 0, 2 + i % 3, light(HONEY, 0.6)))
    looks = {
        "event_blossom": (
            ("#F278B0", "#FFD9DF"),
            "#BCE383",
            falling("effects/petal"),
            ("scenery/blossom", 410, 142, 1.4),
            ("factories/nectar", 330, 142, 1.15),
            ("zibs/rose_cheer", 250, 166, 1.1),
        ),
        "event_frost": (
            ("#5A7FE0", "#BFE8FB"),
            "#E6F3FD",
            falling("effects/snowflake"),
            ("scenery/pine_frost", 412, 146, 1.4),
            ("factories/crystal", 330, 142, 1.15),
            ("zibs/sky_wave", 250, 166, 1.1),
            ("scenery/snowman", 404, 168, 1.2),
        ),
        "event_lantern": (
            (NIGHT, PLUM, "#F59AB0"),
            "#4F9A86",
            [stars, props.lantern_string((200, -6), (450, -6), 5)],
            ("factories/lantern", 345, 146, 1.1),
            ("zibs/honey_cheer", 258, 166, 1.1),
        ),
        "news_welcome": (
            ("#3FA5EE", "#D5F4FF"),
            GRASS,
            clouds,
            ("scenery/tree", 412, 140, 1.3),
            ("town/worker_hut", 345, 146, 1.4),
            ("zibs/coral_wave", 265, 166, 1.5),
        ),
        "news_update": (
            (TEAL, "#CFF7E4"),
            GRASS,
            clouds,
            ("town/construction", 355, 140, 1.25),
            ("zibs/honey_hammer_1", 262, 166, 1.4),
        ),
        "news_market": (
            (CORAL, "#FFE3B0"),
            GRASS,
            falling("icons/coin"),
            ("buildings/exchange_3", 350, 140, 1.2),
            ("zibs/mint_cheer", 255, 166, 1.2),
        ),
        "news_masterpiece": (
            (LILAC, "#FFE0EE"),
            GRASS,
            clouds,
            ("masterpieces/statue_complete", 340, 140, 0.58),
            ("zibs/lilac_cheer", 250, 168, 1),
        ),
        "prize_pool": (
            (NIGHT, PLUM, LILAC),
            PLUM,
            stars,
            ("chests/claimable", 335, 146, 1.8),
            ("icons/vorrel", 255, 140, 0.9),
            ("icons/coin", 410, 150, 0.8),
        ),
    }
    for name, look in looks.items():
        banners.add(name, banner(*look))


add_brand("logo", centred(400, 170), logo())
add_brand("app_icon", centred(128, 128), app_icon())
add_brand("rays", centred(300, 300), rays(150, "#FFF6B0", 0.95))
add_brand("backdrop", Frame(0, 0, 540, 960), backdrop())
add_brand("modal_scene", Frame(0, 0, 440, 196), modal_scene())
add_banners()
