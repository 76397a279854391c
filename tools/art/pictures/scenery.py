"""Plants, garden furniture, clouds and particles."""

from drawing import motifs, props
from drawing.catalogue import Family, centred
from drawing.colour import (CORAL, CREAM, HONEY, ICE, INK, LEAF, LILAC, ORANGE, PINE, RED, ROSE, SHADOW, SKY, WHITE,
                            WOOD, ball, glossy, light, radial, shade, tube)
from drawing.shapes import at, circle, dots, ellipse, glow, ground_shadow, inked, line, path, rect, shine, soft, twinkle
from drawing.svg import Frame

from .zibs import snore

SNOW = "#F4FAFF"
tall = Family("scenery", Frame(-36, -74, 72, 86), lambda drawing: [ground_shadow(8, 1, 21, 7), drawing])
low = Family("scenery", Frame(-28, -26, 56, 38), lambda drawing: [ground_shadow(3, 2, 17, 5), drawing])
tiny = Family("scenery", Frame(-8, -13, 16, 16))
effects = Family("effects", centred(32, 32))


def tree(colour):
    return props.natural(props.tree(colour), colour)


def pine(colour=PINE, snow=None):
    return props.natural(props.pine(colour, snow), colour)


def bush(colour, berries=None):
    return [
        props.natural(at(0, 0, props.shrub(colour), scale=1.3), colour),
        berries and dots([(-8, -7), (2, -13), (8, -5), (-1, -4)], 1.8, berries),
    ]


def tuft(colour="#6DB84E"):
    return line("M-2 0q0-4-3-6M0 0v-8M2 0q0-4 3-6", colour, 1.3)


def cloud(variant=0):
    balls = (
        ((-42, 10, 15), (-18, -4, 22), (14, -2, 19), (40, 10, 15)),
        ((-36, 12, 13), (-14, 3, 17), (14, -4, 23), (40, 12, 13)),
        ((-26, 12, 13), (0, 2, 20), (26, 12, 13)),
    )[variant]
    left, right = balls[0][0], balls[-1][0]

    def layer(colour, shrink):
        return [
            [circle(x, y - shrink, r - shrink * 0.4, colour) for x, y, r in balls],
            rect(left, 0, right - left, 25 - shrink * 1.4, 0, colour),
        ]

    return [layer("#E2DDF7", 0), layer(WHITE, 3)]


@tall
def lamp():
    return at(-3, 0, props.lamp_post(), scale=1.4)


@tall
def lantern_pole():
    return inked(
        line("M-6 0V-62M-12-56H16", WOOD, 3.4), at(11, -42, glow(0, 0, 40), motifs.paper_lantern(), scale=0.6), width=1
    )


@tall
def signpost():
    return inked(
        rect(-2.5, -48, 5, 49, 2, tube(WOOD)),
        soft("M-14-44H12L19-38L12-32H-14Z", CREAM),
        soft("M14-28H-12L-19-22L-12-16H14Z", light(CORAL)),
        line("M-9-38H9M-8-22H9", shade(WOOD), 1.6),
        width=1,
    )


@low
def stump():
    return props.natural(
        [
            path("M-13 2Q-9-3-9-12H9Q9-3 13 2Q0 7-13 2Z", tube("#A9683F")),
            ellipse(0, -12, 9, 5, "#F0C88E"),
            ellipse(0, -12, 4.5, 2.4, None, WOOD),
        ],
        WOOD,
    )


@low
def mushrooms():
    mushroom = [
        rect(-3, -10, 6, 11, 3, CREAM),
        path("M-10-9C-10-22 10-22 10-9Q0-5-10-9Z", ball(CORAL)),
        dots([(-4, -13), (3, -15), (6, -10)], 1.5, CREAM),
    ]
    return [props.natural(at(x, y, mushroom, scale=scale), CORAL) for x, y, scale in ((-4, 0, 1), (9, 4, 0.65))]


@low
def crystals():
    return props.natural(at(0, 2, motifs.crystal_cluster("#8AD4F7"), scale=0.7), SKY)


@low
def reeds():
    return [
        line("M-7 2q0-10-6-16M-2 3V-18M4 3q0-12 4-18M8 3q1-7 7-10", "#3F9A4A", 1.8),
        line("M-2-16v-6M7-14l2-5", "#96593B", 3.6),
    ]


@low
def crates():
    return inked(at(-8, -1, props.crate()), at(10, 3, props.barrel()), width=1)


@low
def snowman():
    return props.natural(
        [
            circle(0, -3, 9, ball(SNOW)),
            circle(0, -17, 6.5, ball(SNOW)),
            line("M-5-11q5 3 10 0l1 6", RED, 2.6),
            dots([(-2.4, -18), (2.4, -18)], 1, INK),
            line("M0-16l4 1", ORANGE, 1.6),
        ],
        SKY,
    )


def lily():
    return [
        path("M0 0L13-4A14 7 0 1 0 14 1Z", glossy(LEAF), shade(LEAF)),
        at(-3, -4, motifs.blossom(ROSE), scale=0.33, squash=0.8),
    ]


def fence():
    return [
        rect(-42, -1, 88, 4, 2, SHADOW, opacity=0.18),
        props.natural(
            [
                line("M-42-13H42M-42-6H42", shade(CREAM, 0.4), 2.6),
                [path(f"M{x - 2.5} 1V-17l2.5-3l2.5 3V1Z", CREAM) for x in range(-39, 40, 13)],
            ],
            WOOD,
        ),
    ]


def add_scenery():
    for name, drawing in (
        ("tree_autumn", tree("#FFB040")),
        ("tree_frost", tree("#CFEAFB")),
        ("pine_frost", pine("#3F9FB0", SNOW)),
    ):
        tall.add(name, drawing)
    low.add("bush_berries", bush("#3FAE6A", ROSE))
    low.add("bush_frost", bush("#CFEAFB", RED))
    for name, colour in (("white", WHITE), ("pink", ROSE), ("yellow", "#FFE066")):
        tiny.add(f"flower_{name}", props.flower(colour))
    tiny.add("tuft", tuft())
    Family("scenery", Frame(-28, -26, 56, 38)).add("lily", lily())
    Family("scenery", Frame(-46, -23, 92, 28)).add("fence", fence())
    for variant in range(3):
        Family("scenery", centred(140, 64)).add(f"cloud_{variant + 1}", cloud(variant))


def add_effects():
    particles = {
        "smoke": [circle(0, 0, 14, "#E6DDF5"), circle(-1.4, -1.6, 11.8, WHITE)],
        "dust": at(0, 0, motifs.puff("#FBE9C8"), scale=0.75),
        "sparkle": [glow(0, 0, 13, "#FFF6B0"), twinkle(0, 0, 15)],
        "star": at(0, 1, motifs.star(), scale=0.72),
        "glow": glow(0, 0, 16, "#FFE27A", 0.95),
        "ring": circle(0, 0, 14, None, WHITE, 2),
        "leaf": at(-8, 10, motifs.leaf(), scale=1.2, turn=40),
        "petal": at(0, 12, path("M0 0C-15-9-10-24-3-23L0-19L3-23C10-24 15-9 0 0Z", glossy(ROSE))),
        "snowflake": at(0, 0, motifs.snowflake(), scale=0.72),
        "bubble": [
            circle(0, 0, 13, radial(ICE, ICE, WHITE, opacities=(0.1, 0.3, 0.8)), WHITE, 1.2),
            shine("M-8-2a8 8 0 0 1 6-6"),
        ],
        "drop": at(0, 0, motifs.drop(SKY), scale=0.7),
        "ember": [glow(0, 0, 16, ORANGE, 0.9), circle(0, 0, 5, "#FFF3A0")],
        "pellet": [inked(circle(0, 0, 12, ball(HONEY))), twinkle(-3, -3, 6)],
        "zzz": at(0, 0, snore(), scale=1.3),
    }
    for name, drawing in particles.items():
        effects.add(name, drawing)
    for index, colour in enumerate((*props.FESTIVE, LILAC)):
        scraps = (
            rect(-11, -6, 22, 12, 3, glossy(colour)),
            line("M-12 5q4-14 10-6t14-4", colour, 6),
            circle(0, 0, 8, glossy(colour)),
        )
        effects.add(f"confetti_{index + 1}", scraps[index % 3])
    Family("effects", centred(64, 24)).add("shadow", ground_shadow(0, 0, 31, 11))


add_scenery()
add_effects()
