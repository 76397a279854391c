"""Icons of the resources and tokens."""

from drawing import motifs
from drawing.catalogue import Family, centred
from drawing.colour import (BERRY, BLUE, CORAL, CREAM, HONEY, ICE, INK, LEAF, LILAC, MINT, NIGHT, ORANGE, RED, ROSE,
                            SILVER, SKY, STONE, TEAL, WATER, WHITE, WOOD, ball, glossy, light, shade, tube, vertical)
from drawing.shapes import (at, circle, detail, dots, ellipse, inked, line, path, rect, regular_path, shine, soft,
                            twinkle)

icon = Family("icons", centred(52, 52), lambda drawing: inked(drawing, width=2))


@icon
def ceramics():
    return [
        line("M11-6C24-10 23 10 11 10", "#DCE4F7", 3.6),
        path("M-12 0Q-17-1-17-9L-22-8Q-22 10-11 11Z", "#EEF2FC"),
        rect(-8, 14, 16, 5, 2, BLUE),
        ellipse(0, 3, 15, 13.5, ball("#F4F7FF")),
        path("M-9-8Q0-19 9-8Q0-5-9-8Z", ball(BLUE)),
        circle(0, -16, 3, ball(HONEY)),
        at(0, 4, motifs.blossom(BLUE), scale=0.38),
    ]


@icon
def stone():
    return [
        soft("M-19 9L-17-6L-7-17L8-16L17-5L19 10L3 18Z", STONE, 2),
        soft("M3-2L17-5L19 10L3 18Z", shade(STONE)),
        soft("M-17-6L-7-17L8-16L17-5L3-1Z", light(STONE, 0.55)),
        line("M-12 3l5 3l-1 5M9 5l4-1", shade(STONE, 2), 1.4),
    ]


@icon
def screws():
    def screw(colour):
        return [
            path("M-4.5-12H4.500V13L0 20L-4.5 13Z", tube(colour)),
            line("M-5.5-4l11-3M-5.5 2l11-3M-5.5 8l11-3M-5 14l10-3", shade(colour, 1.6), 1.8),
            path("M-10-12Q-10-20 0-20Q10-20 10-12Z", ball(colour)),
            detail(line("M0-19v3", INK, 2.2)),
        ]

    return [at(8, -1, screw(HONEY), turn=28, scale=0.92), inked(at(-8, 1, screw(SILVER), turn=-18), width=1.2)]


@icon
def cement():
    grey = "#AEB4CC"
    return [
        path("M-15-17Q0-13 15-17L13-10Q18 4 15 17Q0 21-15 17Q-18 4-13-10Z", ball("#EADFC8")),
        path("M-15.3-3H15.300L16 10H-16Z", BLUE),
        line("M-12-10h24", shade("#EADFC8"), 1.4),
        line("M-8 0H6M-8 3.500H6M-8 7H6M-3 0v3.500M2 3.500v3.5", WHITE, 1.3),
        inked(path("M3 19Q9 16 12 9Q14 6 16 10Q18 16 22 19Q12 22 3 19Z", ball(grey)), width=1),
    ]


@icon
def heat():
    waves = [line(f"M{x} 5c-7-8 7-13 0-23", colour, 4.6) for x, colour in ((-11, ORANGE), (0, HONEY), (11, ORANGE))]
    return [waves, rect(-19, 10, 38, 10, 5, vertical(CORAL, RED)), dots([(-11, 15), (0, 15), (11, 15)], 2.2, "#FFF3A0")]


@icon
def lava():
    rock = "#6B4F7E"
    return [
        path("M-21 15Q-12 4-9-9H9Q12 4 21 15Q0 23-21 15Z", tube(rock)),
        path(
            "M-9-10Q0-14 9-10L12 1Q9 6 6 1Q4-1 3 3V11Q-1 16-4 11V2Q-6-1-8 4Q-13 6-12 0Z", vertical(HONEY, ORANGE, RED)
        ),
        ellipse(0, -9.5, 6, 2, "#FFF3A0"),
        dots([(-7, -18), (8, -17)], 2, ORANGE),
        circle(1, -20, 2.6, HONEY),
    ]


@icon
def steam():
    return [
        line("M-9 8q-4 5 0 10M1 8q-4 6 0 12M11 8q-4 5 0 10", ICE, 3),
        at(0, -6, motifs.puff("#F6FBFF"), scale=1.02),
        line("M-6-5a5 5 0 1 1 6 4", "#9CCBEA", 1.8),
    ]


@icon
def seawater():
    return [
        circle(0, 0, 19, vertical("#C9F5FF", ICE)),
        path("M-19 2C-12 2-10-13 3-13Q12-12 12-5Q4-8 4-1Q6 7 18.5 4A19 19 0 0 1-19 2Z", vertical(WATER, "#2478D0")),
        line("M-9-6Q-4-13 3-13Q10-12 12-6", WHITE, 3.2),
        line("M-11 10q3-3 6 0t6 0t6 0", ICE, 1.8),
    ]


@icon
def algae():
    frond = "M-2 0C-10-9 3-13-4-22C-8-29-2-35 2-38C2-30 11-27 6-18C3-12 9-7 2 0Z"
    return [
        [
            at(
                x,
                18,
                path(frond, glossy(colour)),
                line("M0-3C-2-10 4-14 1-21T0-32", shade(colour), 1.2),
                scale=scale,
                turn=turn,
            )
            for x, colour, scale, turn in ((-5, TEAL, 0.85, -24), (5, TEAL, 0.8, 28), (0, LEAF, 1.02, 0))
        ],
        ellipse(0, 17, 11, 4, ball(STONE)),
    ]


@icon
def oxygen():
    return [
        inked(
            circle(x, y, r, ball("#9FE6FF")),
            at(x, y, shine("M-6-1a6 6 0 0 1 5-5", 2, 0.95), line("M7 2a7 7 0 0 1-5 5", SKY, 1.4), scale=r / 10),
            width=1,
        )
        for x, y, r in ((11, -12, 8), (-5, 4, 15), (15, 14, 4.5))
    ]


@icon
def gas():
    return [
        line("M-8-9v-10h16v10", SILVER, 3),
        rect(-3, -15, 6, 7, 1, HONEY),
        rect(-9, 15, 18, 6, 2, NIGHT),
        rect(-15, -10, 30, 28, 10, tube(LILAC)),
        at(0, 4, motifs.flame(SKY, ICE, WHITE), scale=0.48),
    ]


@icon
def fuel():
    return [
        at(-12, -14, rect(-4, -6, 8, 10, 1.5, HONEY), turn=-38),
        line("M-2-11v-7h14v7", shade(RED), 3.4),
        path("M-16-5L-8-13H12Q16-13 16-9V16Q16 20 12 20H-12Q-16 20-16 16Z", glossy(RED)),
        line("M-10-3L10 14M10-5L-10 14", shade(RED), 2.4),
        at(0, 4, motifs.drop(HONEY), scale=0.42),
    ]


@icon
def oil():
    return [motifs.drop("#54447E"), line("M11 8q-2 6-8 7", MINT, 2), line("M7 7q-1 3-4 4", ROSE, 1.6)]


@icon
def petal():
    return at(0, 1, motifs.blossom(ROSE))


@icon
def nectar():
    return [
        rect(-16, -11, 32, 31, (9, 9, 11, 11), ball("#FFB52E")),
        rect(-12, -20, 24, 7, 3, glossy(WOOD)),
        path("M-14-15H14V-9Q11-4 7-8Q4-2 0-8Q-4-2-7-8Q-11-4-14-9Z", ROSE),
        circle(0, 7, 8.5, CREAM),
        at(0, 7, motifs.blossom(BERRY), scale=0.33),
        shine("M-12 0v8"),
    ]


@icon
def lantern():
    return motifs.paper_lantern()


@icon
def frost():
    return [motifs.snowflake(ICE, 4.4), detail(motifs.snowflake(WHITE, 1.6)), soft(regular_path(5, 6), SKY)]


@icon
def crystal():
    return [at(0, 17, motifs.crystal_cluster("#6FC8F7")), twinkle(-3, -7, 5)]


@icon
def vorrel():
    return [motifs.coin_blank(LILAC), line("M-7-7L0 7L7-7", WHITE, 4), circle(0, -7, 2, HONEY)]


@icon
def drisk():
    return [
        at(0, 2, soft(regular_path(18, 6), shade(TEAL, 1.4), 3)),
        at(
            0,
            -1,
            soft(regular_path(18, 6), MINT, 3),
            soft(regular_path(13, 6), TEAL, 2),
            line("M-4-7V7C10 7 10-7-4-7", WHITE, 3.4),
        ),
    ]


@icon
def warp_crystal():
    return [
        at(
            0,
            0,
            soft("M0-21L13-2L0 21L-13-2Z", BERRY),
            path("M0-21L-13-2L-2 2Z", light(BERRY, 0.65)),
            path("M0-21L13-2L-2 2Z", light(BERRY, 0.25)),
            path("M13-2L0 21L-2 2Z", shade(LILAC, 0.6)),
        ),
        at(0, 1, line("M-12-5C-28 3-14 9 0 8S28 0 12-6", ICE, 2.4), turn=-14),
        twinkle(-3, -8, 5),
    ]


@icon
def acid():
    return [
        path("M-5-17H5V-6L17 14Q19 20 12 20H-12Q-19 20-17 14L-5-6Z", ICE),
        path("M-10 3H10L17 14Q19 20 12 20H-12Q-19 20-17 14Z", glossy(LEAF)),
        rect(-8, -21, 16, 5, 2, WOOD),
        [circle(x, y, r, light(LEAF, 0.7)) for x, y, r in ((-5, 13, 2.6), (5, 9, 1.8), (1, -2, 1.6))],
    ]


@icon
def sulfur():
    def crystal():
        return inked(soft("M-7 0V-20L0-29L7-20V0Z", "#F4E04D"), soft("M1 0V-27L7-20V0Z", shade("#F4E04D")), width=1)

    return [at(x, y, crystal(), turn=turn, scale=size)
            for x, y, turn, size in ((-7, 17, -30, 0.85), (7, 17, 30, 0.95), (0, 18, 0, 1.3))]


@icon
def energy():
    return [circle(0, 0, 19, ball(BLUE)), soft("M4-14L-9 3H-1L-4 14L9-3H1Z", HONEY), shine("M-14-4a14 14 0 0 1 8-10", 2)]


@icon
def plastics():
    return [
        rect(-5, -22, 10, 7, 1.5, BLUE),
        path("M-4-15H4Q12-10 12-4V16Q12 21 7 21H-7Q-12 21-12 16V-4Q-12-10-4-15Z", tube(ROSE)),
        rect(-12, 1, 24, 10, 0, CREAM),
    ]


@icon
def fiberglass():
    return [
        rect(-17, -17, 34, 34, 6, glossy(MINT)),
        line("".join(f"M{place}-14v28M-14 {place}h28" for place in (-9, 0, 9)), shade(MINT), 4.4),
        line("M-9-4v8M9-4v8M0-14v9M0 5v9M-14-9h9M5-9h9M-4 0h8M-14 9h9M5 9h9", WHITE, 2.4),
    ]


@icon
def hydrogen():
    return [
        inked(circle(9, -7, 11, ball(LILAC)), width=1),
        inked(circle(-6, 6, 14, ball(SKY)), line("M-11-1v14M-1-1v14M-11 6h10", WHITE, 3), width=1),
    ]


@icon
def dynamite():
    sticks = [inked(rect(x, -11, 10, 32, 3, tube(RED)), width=1) for x in (-15, 5, -5)]
    fuse = [line("M0-11q0-7 7-8", WOOD, 2.4), circle(9, -19, 3.4, ball(HONEY))]
    return [at(0, 0, fuse, sticks, rect(-16, 2, 32, 6, 1, NIGHT), turn=14, scale=0.94)]
