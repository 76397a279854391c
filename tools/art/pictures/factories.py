"""A building of its own for every resource, running and paused."""

from drawing import motifs, props
from drawing.architecture import (BUILDING_FRAME, DARKNESS, arch, barn, basin, building, chimney, cone_roof, door,
                                  gabled, hip_roof, house, pipe, planks, porthole, round_door, round_wall, tank, walls,
                                  window)
from drawing.catalogue import Family
from drawing.colour import (BERRY, BLUE, COPPER, CORAL, CREAM, DEEP, HONEY, ICE, INK, IRON, LEAF, LILAC, MINT, MUD,
                            NIGHT, ORANGE, PINE, PLUM, RED, ROSE, SAND, SILVER, SKY, STONE, TEAL, TERRACOTTA, WALL,
                            WATER, WHITE, WOOD, ball, light, shade, tube)
from drawing.edits import FIRELIGHT, LAMPLIGHT, Smoke, WhileRunning, paused, smoke_points
from drawing.shapes import around, at, circle, detail, dots, glow, ground_shadow, inked, line, path, rect, shine
from drawing.solids import (band, box, cylinder, dome, facet, hoop, lathe, lid, on_front, on_round, on_side, place, rod,
                            round_point, rounded, sphere)

from .interface_icons import icon_at

factories = Family("factories", BUILDING_FRAME)
CHIMNEYS = {}


def add_factory(symbol, drawing):
    factories.add(symbol, drawing)
    factories.add(f"{symbol}_paused", paused(drawing))
    CHIMNEYS[symbol] = [[round(x), round(y)] for x, y in smoke_points(drawing)]


def factory(draw):
    """Stands the drawing on a pad, with its product by the corner."""
    add_factory(draw.__name__, [building(draw()), place(35, 28, 9, icon_at(draw.__name__, scale=0.44))])


def hearth(radius, frame=WALL, angle=-10):
    return on_round(radius, 0, angle, arch(0, 0, 17, 24, FIRELIGHT, frame, 3), props.fire(0.42))


@factory
def mud():
    timber = "#E3AE72"
    paddle = [
        rod([(16, 6, 20), (16, 6, 50)], shade(WOOD), 3.4),
        rod([(-6, 6, 47), (16, 6, 47)], WOOD, 3.4),
        place(16, 6, 50, inked(motifs.cog(TEAL), width=2), scale=0.62, squash=0.7),
    ]
    return [
        place(-28, -14, 0, chimney(4.5, 40, 68, STONE, MUD)),
        gabled(
            (-38, -4),
            (-22, 20),
            32,
            "#A8714E",
            timber,
            [planks(34, 32, timber), door(0, CREAM), porthole(0, -36, 4, MUD)],
        ),
        place(
            18,
            6,
            0,
            basin(24, 22, WOOD, MUD),
            [hoop(23.6, z, NIGHT, 1.6) for z in (5, 16)],
            detail(path("M-12-7v9q3 4 5 0v-4q3 4 5 0v-3Z", MUD)),
        ),
        paddle,
    ]


@factory
def clay():
    bottle = [
        lathe(rounded([(23, 0), (28, 22), (22, 44), (10, 60), (8, 82)]), TERRACOTTA),
        [hoop(r, z, shade(TERRACOTTA, 0.7), 0.8) for r, z in ((24, 8), (25, 16), (25, 24), (15, 53), (10.5, 63))],
        band(24.8, 32, 41, TEAL, 22.4),
        dots([round_point(23.6, 36.5, a) for a in range(-66, 67, 22)], 1.5, CREAM),
        chimney(8.5, 72, 83, TERRACOTTA, WALL),
        hearth(23, angle=-34),
    ]
    return [
        house((-38, 6), (-22, 20), 36, CORAL, front=[door(-6, DEEP), window(12, -11, width=6)]),
        place(20, 2, 0, bottle),
        place(-40, 27, 0, props.pot(TEAL), scale=0.8),
    ]


@factory
def sand():
    sail = [
        line("M0 0V-36", shade(WOOD), 2.6),
        rect(1, -37, 11, 26, 1.5, CREAM, WOOD, 1.2),
        detail(line("M1-30h11M1-24h11M1-17h11", shade(SAND), 1)),
    ]
    return [
        place(28, -8, 0, props.heap(SAND, 17)),
        place(
            -10,
            0,
            0,
            round_wall(27, 60, top_radius=18),
            round_door(27, CORAL),
            on_round(24, 16, 42, window(0, 0, WOOD)),
            cone_roof(23, 59, 32, HONEY, CORAL),
        ),
        on_front(-6, 26, 72, inked(at(0, 0, around(4, sail), turn=32), circle(0, 0, 4.5, ball(CORAL)), width=1.1)),
    ]


@factory
def copper():
    still = [
        cylinder(22, 0, 26, "#B9A6CC"),
        lathe(rounded([(17, 26), (28, 38), (20, 54), (6, 62), (5, 78)]), COPPER),
        dots([round_point(23.5, 41, a) for a in range(-70, 71, 20)], 1.2, light(COPPER, 0.7)),
        shine("M-16-40q3-6 8-8"),
        chimney(4.5, 66, 84, COPPER, MINT),
        hearth(22, MINT, -22),
    ]
    return [
        house((4, 38), (-24, 10), 28, "#52C7A5", front=window(6, -9), side=porthole(0, -22), rise=17),
        pipe([(-14, 2, 68), (22, -6, 68), (22, -6, 46)], COPPER),
        place(-15, 5, 0, still),
    ]


@factory
def ceramics():
    china = "#F6F8FF"
    return place(
        -3,
        0,
        0,
        line("M26-46C56-58 54-12 28-16", china, 7),
        line("M28-45C53-54 51-15 29-17", BLUE, 1.6),
        path("M-26-12Q-46-16-46-40Q-46-48-54-55L-44-58Q-36-52-34-42Q-32-36-26-38Z", tube(china)),
        at(-49, -58, Smoke()),
        cylinder(26, 0, 6, BLUE),
        lathe(rounded([(24, 4), (38, 24), (33, 50), (19, 60)]), china, paint=ball(china)),
        hoop(29.5, 47, BLUE, 2.4),
        cylinder(21, 58, 62, HONEY),
        dome(19, 62, 16, BLUE),
        sphere(5, 82, HONEY),
        round_door(27, BLUE),
        on_round(34, 24, 26, porthole(0, 0, 6, BLUE)),
        [on_round(33, z, a, at(0, 0, motifs.blossom(BLUE), scale=0.27)) for z, a in ((35, -8), (33, -48), (33, 56))],
    )


@factory
def stone():
    block = box((-7, 7), (-6, 6), (0, 11), STONE)
    crane = [
        rod([(6, -22, 0), (6, -22, 90)], shade(WOOD), 5),
        rod([(-8, -26, 84), (40, 0, 92)], WOOD, 4.5),
        rod([(6, -22, 62), (25, -8, 88)], shade(WOOD), 3),
        rod([(36, -2, 90), (36, -2, 58)], CREAM, 1),
        place(36, -2, 48, block),
        place(6, -22, 87, circle(0, 0, 4, ball(HONEY))),
    ]
    bricks = path("".join(rect(x, y, 7, 4, 1).data for x, y in ((-19, -16), (-18, -27), (12, -22), (11, -13))), STONE)
    return [
        crane,
        gabled(
            (-38, 4),
            (-18, 20),
            32,
            "#7D7BC0",
            "#E4DCF0",
            [bricks, door(0, NIGHT), porthole(0, -37, 4.5, NIGHT)],
            window(0, -11, NIGHT),
        ),
        [place(x, y, z, block) for x, y, z in ((19, -2, 0), (34, -2, 0), (20, 14, 0), (26, -2, 11.5))],
    ]


@factory
def glass():
    rotunda = [
        round_wall(29, 32),
        cylinder(32, 31, 36, LILAC),
        dome(28, 36, 36, "#6FDDEB", WHITE),
        hoop(24, 54, WHITE, 1.2),
        WhileRunning([glow(0, -36, 20, "#FFF6B0", 0.9)]),
        shine("M-20-46q3-8 10-11", 3),
        cylinder(5.5, 69, 75, LILAC),
        sphere(3.6, 80, HONEY),
        round_door(29, LILAC),
        on_round(29, 10, 25, window(0, 0, PLUM)),
    ]
    return [
        place(24, -20, 0, chimney(6.5, 0, 82, WALL, LILAC)),
        house((8, 38), (-14, 16), 26, LILAC, front=window(6, -8, PLUM, 7, 10), side=porthole(0, -20, 5, PLUM), rise=16),
        place(-13, 2, 0, rotunda),
    ]


@factory
def steel():
    anvil = path("M-8-12h17l-5 4v4l3 4h-13l3-4v-4Z", INK)
    return [
        place(27, -18, 0, chimney(7, 0, 90, IRON, HONEY)),
        barn(
            (-36, 16),
            (-24, 22),
            34,
            "#4C8FE0",
            "#E9765B",
            [arch(0, 0, 22, 25, FIRELIGHT, WALL, 3), anvil, at(0, -41, inked(motifs.cog(HONEY), width=2), scale=0.45)],
        ),
        box((17, 38), (-6, 18), (0, 24), WALL, "#7FAEEB"),
        on_front(27, 18, 0, window(0, -7, NIGHT)),
        place(28, 5, 0, chimney(5.5, 24, 58, IRON, HONEY)),
        place(-40, 28, 0, props.barrel()),
    ]


@factory
def screws():
    def tooth(left):
        return [
            facet([(left, -20, 34), (left + 22, -20, 54), (left + 22, 20, 54), (left, 20, 34)], light(ORANGE, 0.2)),
            facet(
                [(left + 22, -20, 34), (left + 22, 20, 34), (left + 22, 20, 54), (left + 22, -20, 54)], shade(ORANGE)
            ),
            on_side(left + 22, 0, 37, [rect(x, -13, 9, 12, 1.5, LAMPLIGHT) for x in (-16, -4.5, 7)]),
            facet([(left, 20, 34), (left + 22, 20, 34), (left + 22, 20, 54)], WALL),
            rod([(left - 1, 21, 34), (left + 22, 21, 55), (left + 22, -20, 55)], shade(ORANGE, 0.5), 3),
        ]

    bolt = [
        band(6.5, 0, 86, SILVER),
        [line(f"M-8 {-z}q8 2 16-5", shade(SILVER, 1.2), 2.6) for z in range(24, 66, 7)],
        cylinder(13, 84, 88, SILVER),
        dome(13, 88, 9, SILVER),
        detail(line("M-7-75l14-6", NIGHT, 2.6)),
    ]
    return [
        place(14, -27, 0, bolt),
        [tooth(left) for left in (-36, -14, 8)],
        walls(
            (-36, 30),
            (-20, 20),
            34,
            WALL,
            [door(-17, ORANGE), window(4, -12, NIGHT), window(20, -12, NIGHT)],
            at(0, -20, motifs.cog(IRON), scale=0.62),
        ),
    ]


@factory
def cement():
    def silo(height):
        return [
            round_wall(15, height, "#D5D8EA"),
            [band(15.2, z, z + 5, BLUE) for z in (height - 22, height - 32)],
            cone_roof(17, height, 16, IRON, CORAL),
        ]

    drum = at(
        0,
        -15,
        path("M-13-6Q-6-15 4-11L15-5V5L4 11Q-6 15-13 6Z", ball(ORANGE)),
        line("M-3-11Q2 0-3 11", CREAM, 3),
        rect(13, -6, 4, 12, 2, NIGHT),
        turn=-25,
    )
    return [
        place(-14, -16, 0, silo(74)),
        place(20, -16, 0, silo(60)),
        house((-38, 0), (0, 24), 28, IRON, front=[door(-6, BLUE, 14, 18), window(11, -9, NIGHT, 6, 9)], rise=13),
        place(20, 14, 0, line("M-7 0L0-12L7 0", NIGHT, 3), drum),
    ]


@factory
def heat():
    grate = [
        rect(-16, -22, 32, 22, 8, FIRELIGHT, HONEY, 3),
        props.fire(0.45),
        line("M-8-21v20M0-21v20M8-21v20", NIGHT, 2),
    ]
    logs = [circle(x, y, 4.5, light(WOOD, 0.5), shade(WOOD), 1.8) for x, y in ((-5, -4), (5, -2), (0, -11))]
    return [
        place(30, -14, 0, pipe([(-14, 8, 36), (0, 0, 36), (0, 0, 44)], IRON, 9), chimney(5, 40, 76, IRON, HONEY)),
        place(
            -6,
            2,
            0,
            cylinder(28, 0, 8, NIGHT),
            lathe(rounded([(23, 7), (36, 28), (30, 52), (18, 62)]), RED, paint=ball(RED)),
            hoop(27, 50, HONEY, 2.6),
            cylinder(21, 60, 66, NIGHT, IRON),
            chimney(7, 66, 86, IRON, HONEY),
            on_round(31, 14, -14, grate),
            on_round(31, 36, 46, props.gauge()),
        ),
        place(-38, 27, 0, logs),
    ]


@factory
def lava():
    rock = "#7C5F94"
    flow = "M-14-60Q0-52 14-60L19-42Q16-36 12-44Q9-48 9-40L15-4Q11 3 6-4L2-38Q-1-44-4-38Q-8-30-10-42Q-13-47-15-40Q-20-37-18-45Z"
    return [
        place(
            -4,
            0,
            0,
            lathe(rounded([(39, 0), (33, 20), (19, 48), (15, 74)]), rock),
            path(flow, FIRELIGHT),
            cylinder(16, 72, 76, shade(rock, 0.5), light(rock, 0.2)),
            lid(12, 76, FIRELIGHT),
            at(0, -64, Smoke()),
            WhileRunning([glow(0, -64, 26, ORANGE, 0.6)]),
            on_round(37, 0, -24, arch(0, 0, 18, 24, FIRELIGHT, STONE, 4)),
            on_round(30, 24, 52, porthole(0, 0, 5, HONEY)),
            detail(line("M-27-16l5-3M-17-28l4 1M24-2l6-3", shade(rock), 1.4)),
        ),
        place(16, 26, 0, basin(11, 6, STONE, ORANGE)),
        place(-42, 18, 0, props.crag(8, 11, rock, 2)),
    ]


@factory
def steam():
    boiler = [
        barn((-34, 14), (-26, 18), 32, PINE, ribs=HONEY),
        on_front(
            -10,
            22,
            33,
            circle(0, 0, 28, ball(PINE), HONEY, 3.4),
            circle(0, 0, 20, None, shade(PINE), 1.4),
            around(12, circle(0, -24, 1.2, light(HONEY))),
            at(0, -9, props.gauge(), scale=1.5),
        ),
        on_front(-10, 24, 0, arch(0, 0, 18, 22, FIRELIGHT, HONEY, 3)),
    ]
    return [
        boiler,
        place(-10, -16, 0, chimney(6, 58, 88, NIGHT, HONEY)),
        place(-10, 4, 0, cylinder(6, 58, 66, HONEY), dome(6, 66, 7, HONEY)),
        pipe([(16, -14, 40), (32, -14, 40), (32, -14, 0)], COPPER, 5),
        on_side(24, 4, 19, props.wheel(15, RED)),
    ]


@factory
def seawater():
    stripes = [band(21 - z / 10, z, z + 12, SKY, 19.8 - z / 10) for z in (22, 46)]
    lighthouse = [
        round_wall(21, 70, WHITE, 14),
        stripes,
        round_door(21, BLUE),
        cylinder(19, 68, 72, BLUE),
        path("M-10-58v-15h20v15q-10 8-20 0Z", LAMPLIGHT),
        line("M-4-55v-16M4-55v-16", BLUE, 1.3),
        cone_roof(14, 90, 17, BLUE),
        WhileRunning([glow(0, -64, 26, "#FFE27A", 0.5)]),
    ]
    return [
        place(-18, 2, 0, lighthouse),
        place(22, 0, 0, basin(22, 12, STONE, WATER)),
        pipe([(-4, -6, 34), (20, -4, 34), (20, -4, 27)], HONEY, 5),
        WhileRunning([rod([(20, -4, 24), (20, -4, 10)], ICE, 3, 0.9)]),
    ]


@factory
def algae():
    weeds = [icon_at("algae", x, -14, 0.55) for x in (-15, 16)]
    return [
        place(30, -14, 0, tank(10, 44, MINT, DEEP), dots([(-3, -18), (3, -25), (-1, -31)], 1.8, WHITE, 0.8)),
        barn(
            (-38, 14),
            (-24, 20),
            24,
            "#7FDC8A",
            "#CFF7E4",
            [weeds, door(0, DEEP, 14), porthole(0, -38, 5)],
            [window(x, -8) for x in (-10, 10)],
            rise=30,
            ribs=WHITE,
        ),
        place(29, 11, 0, basin(13, 8, WALL, LEAF)),
    ]


@factory
def oxygen():
    def bubble(x, y, radius):
        return at(
            x,
            y,
            inked(circle(0, 0, 10, ball("#A6E9FF")), width=8 / radius, colour=BLUE),
            shine("M-6.5-1a6.5 6.5 0 0 1 5-5.5", 1.4),
            scale=radius / 10,
        )

    return [
        [place(x, y, 0, tank(7, 40, WHITE, SKY), cylinder(2.5, 44, 51, HONEY)) for x, y in ((30, -20), (36, -4))],
        place(
            -8,
            2,
            0,
            round_wall(28, 28, WHITE),
            round_door(28, SKY),
            on_round(28, 15, 30, porthole(0, 0, 4.5, BLUE)),
            cylinder(30, 27, 31, SKY),
            bubble(0, -48, 27),
            at(0, -26, props.tree(LEAF), scale=0.58),
            circle(0, -48, 27, ICE, opacity=0.28),
            shine("M-19-52a20 20 0 0 1 13-15", 3),
            WhileRunning([detail(bubble(22, -82, 7), bubble(9, -93, 4))]),
        ),
    ]


@factory
def gas():
    legs = [line(f"M{x} {y}V-40", IRON, 4) for x, y in ((-27, -2), (27, -2), (14, 10))]
    return [
        place(
            36,
            -8,
            0,
            band(3.5, 0, 70, SILVER),
            cylinder(6, 68, 73, NIGHT),
            WhileRunning([at(0, -70, motifs.flame(BLUE, SKY, WHITE), scale=0.5)]),
        ),
        place(
            -2,
            -8,
            0,
            legs,
            sphere(31, 54, LILAC),
            hoop(30.5, 56, CREAM, 5),
            hoop(30.5, 56, BERRY, 1.6),
            shine("M-21-56q4-10 13-13", 3),
            cylinder(6, 88, 94, HONEY),
        ),
        gabled((-32, -4), (8, 26), 22, PLUM, front=door(0, PLUM, 13, 19), side=porthole(0, -13, 3.5, PLUM), rise=13),
    ]


@factory
def fuel():
    def column(radius, height):
        return [
            tank(radius, height, CREAM, RED),
            [band(radius + 0.2, z, z + 8, RED) for z in range(22, height - 10, 20)],
        ]

    return [
        place(-14, -18, 0, column(11, 78), chimney(3, 82, 94, SILVER, RED)),
        pipe([(-6, -18, 66), (14, -18, 66), (14, -18, 50)], HONEY, 4),
        place(14, -16, 0, column(10, 50)),
        pipe([(22, -14, 38), (34, -2, 38), (34, -2, 20)], HONEY, 4),
        place(33, 0, 0, tank(10, 20, RED, CREAM)),
        house((-38, 8), (0, 24), 28, RED, front=[door(-9, NIGHT, 14, 18), window(11, -9, NIGHT, 7, 9)], rise=13),
    ]


@factory
def oil():
    def leg(corner, z):
        spread = 19 - z * 0.16
        return 12 + corner[0] * spread, -6 + corner[1] * spread, z

    def lattice(first, second, colour):
        zigzag = [leg(second if i % 2 else first, z) for i, z in enumerate((4, 26, 46, 63, 78, 90))]
        return [
            rod(zigzag, colour, 2),
            [rod([leg(corner, 0), leg(corner, 90)], colour, 3.4) for corner in (first, second)],
        ]

    gusher = WhileRunning(
        [place(12, -6, 96, props.foliage([(-7, -8, 5), (7, -8, 5), (0, -11, 7), (0, -3, 4)], "#65528F"))]
    )
    return [
        place(12, -6, 0, basin(15, 6, STONE, "#54447E"), band(3, 6, 90, NIGHT)),
        lattice((1, 1), (1, -1), shade(HONEY)),
        lattice((-1, 1), (1, 1), HONEY),
        box((4, 20), (-14, 2), (90, 94), CORAL),
        gusher,
        gabled(
            (-40, -10), (-8, 22), 26, "#65528F", front=[door(0, NIGHT, 13, 18), porthole(0, -29, 3.4, NIGHT)], rise=17
        ),
        place(8, 26, 0, props.barrel("#65528F", HONEY)),
    ]


@factory
def nectar():
    coils = [
        lathe(rounded([(r - 4, z), (r + 2, z + 6), (r - 4, z + 14)]), light("#FFB52E", z / 220), light(HONEY))
        for r, z in ((31, 0), (32, 12), (30, 24), (26, 36), (20, 47), (13, 57))
    ]
    return [
        place(
            -6,
            0,
            0,
            [inked(coil, width=0.5, colour=shade(ORANGE)) for coil in coils],
            round_door(31, BERRY),
            on_round(31, 26, 26, porthole(0, 0, 5.5, BERRY)),
            at(0, -63, inked(motifs.blossom(ROSE), width=1), squash=0.7),
        ),
        place(
            38,
            -2,
            0,
            line("M0 0V-26", LEAF, 2.4),
            motifs.sprout(),
            at(0, -30, motifs.blossom(LILAC), scale=0.5),
            scale=0.9,
        ),
    ]


@factory
def lantern():
    def hanging(x, y, z):
        return place(x, y, z, at(0, 9, motifs.paper_lantern(HONEY), WhileRunning([glow(0, 0, 44)]), scale=0.4))

    return [
        walls((-28, 20), (-22, 20), 36, WALL, [door(-8, RED), porthole(13, -17, 5, RED)], porthole(0, -17, 6, RED)),
        hip_roof((-37, 29), (-30, 28), 35, 16, RED, 0.45),
        place(0, 0, 48, walls((-17, 9), (-12, 10), 22, WALL, porthole(0, -11, 4, RED), porthole(0, -11, 4, RED))),
        hip_roof((-25, 17), (-20, 18), 70, 24, RED),
        place(-4, -1, 96, sphere(4, 0, HONEY)),
        hanging(-37, 28, 33),
        hanging(29, -30, 33),
    ]


@factory
def crystal():
    return [
        place(30, -8, 0, motifs.crystal_cluster(LILAC), scale=0.95),
        place(
            -8,
            2,
            0,
            round_wall(27, 38, "#E9F1FF"),
            round_door(27, BLUE),
            on_round(27, 12, 30, window(0, 0, BLUE)),
            cylinder(30, 36, 43, BLUE, WHITE),
            [circle(*round_point(27, 41, a), 4.5, WHITE) for a in range(-80, 81, 20)],
            at(0, -34, inked(motifs.crystal_cluster("#6FC8F7"), width=0.5, colour=BLUE), scale=1.6),
            WhileRunning([glow(0, -58, 30, WHITE, 0.5)]),
        ),
    ]


def mine(rock, cap, roof, summit, load):
    def outcrop(x, y, *shape, **more):
        return place(x, y, 0, inked(props.crag(*shape, **more), width=0.5, colour=shade(rock, 2.6)))

    headframe = [
        rod([(16, -6, 36), (25, -6, 72), (36, -6, 36)], shade(WOOD, 1.3), 4),
        on_front(25, -2, 72, inked(props.wheel(14, TEAL), width=1)),
    ]
    tunnel = [
        rect(-13, -28, 26, 28, (6, 6, 0, 0), DARKNESS),
        WhileRunning([glow(0, -8, 14, HONEY, 0.7)]),
        line("M-15 0V-29H15V0", light(WOOD, 0.2), 4),
    ]
    cart = [
        box((16, 34), (26, 38), (4, 15), TEAL, NIGHT),
        place(25, 32, 14, props.shrub(load), scale=0.8),
        on_front(25, 38, 3, dots([(-5, 0), (5, 0)], 3.4, NIGHT), dots([(-5, 0), (5, 0)], 1.2, HONEY)),
    ]
    return [
        ground_shadow(3, 4, 63, 24),
        inked(
            outcrop(-18, -16, 37, 52, rock, 1),
            outcrop(-22, -18, 22, 72, rock, 11, low=52),
            place(-22, -18, 72, summit),
            outcrop(26, -10, 29, 36, rock, 5, cap),
            outcrop(-45, 14, 19, 34, rock, 3, cap),
            outcrop(-12, 0, 27, 44, rock, 8),
            headframe,
            gabled((-30, 6), (16, 30), 31, roof, WOOD, tunnel, rise=15),
            place(-38, 34, 28, props.lantern()),
            outcrop(44, 12, 12, 13, rock, 2),
            cart,
        ),
    ]


add_factory("earth", mine("#A99AD0", "#9CDA62", CORAL, at(0, 0, motifs.crystal_cluster(HONEY), scale=0.52), "#A86A45"))
add_factory("petal", mine("#DDB0C8", "#FFC2D6", BERRY, at(0, 2, props.tree(ROSE), scale=0.46), ROSE))
add_factory("frost", mine("#93B9E8", WHITE, BLUE, at(0, 0, motifs.crystal_cluster(ICE), scale=0.7), ICE))
