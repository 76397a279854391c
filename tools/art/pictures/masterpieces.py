"""The monuments that all players build together, stage by stage, and their reward chests."""

from drawing import motifs, props
from drawing.architecture import cone_roof, door, hip_roof, porthole, round_door, round_wall, walls, window
from drawing.catalogue import Family
from drawing.colour import (BLUE, CORAL, CREAM, HONEY, ICE, INK, LEAF, LILAC, NIGHT, ORANGE, RED, ROSE, SAND, SKY,
                            STONE, TEAL, WALL, WATER, WHITE, WOOD, ball, horizontal, light, shade)
from drawing.edits import LAMPLIGHT, paused, recoloured
from drawing.shapes import (around, at, circle, detail, dots, glow, ground_shadow, inked, line, mirrored, path, rect,
                            shine, soft, star_path, twinkle)
from drawing.solids import band, box, cylinder, dome, facet, lid, on_front, on_round, on_side, place, rod, round_point
from drawing.svg import Frame

from . import zibs
from .player_base import sculpted
from .town import scaffold

masterpieces = Family("masterpieces", Frame(-130, -240, 260, 310))
chests = Family("chests", Frame(-44, -68, 88, 88))
ENLARGED = 1.6
MARBLE = "#E9E0F2"


def monument(*content, flourish=None):
    steps = [cylinder(66, -6, 0, STONE, "#F1E6EA"), cylinder(56, 0, 5, shade(WALL, 0.3), CREAM)]
    return at(
        0,
        0,
        ground_shadow(6, 5, 70, 37),
        inked(steps, width=0.8, colour="#8E76A6"),
        inked(content, width=1.2),
        flourish,
        scale=ENLARGED,
    )


def crane(height):
    return [
        rod([(40, -32, 5), (40, -32, height)], shade(WOOD), 4),
        rod([(52, -38, height - 4), (8, -16, height + 4)], WOOD, 3.4),
        rod([(12, -18, height + 2), (12, -18, height - 12)], NIGHT, 0.8),
        place(12, -18, height - 20, props.crate(4, MARBLE)),
    ]


def building_site(stage, *work):
    height = 28 + 26 * stage
    supplies = [
        place(-34, 38, 3, props.crate(5)),
        place(46, 14, 3, props.heap(SAND, 9)),
        place(38, 34, 3, props.crate(5, MARBLE)),
    ]
    return monument(stage > 1 and scaffold((-52, -22), -12, height), crane(height + 26), work, supplies)


def pedestal(height):
    return [
        cylinder(36, 5, 13, STONE),
        cylinder(27, 13, height, WALL, WHITE),
        height > 30
        and [
            band(27.2, 20, 28, TEAL),
            dots([round_point(27, 24, a) for a in range(-72, 73, 18)], 1.5, CREAM),
            cylinder(31, height, height + 4, HONEY, CREAM),
        ],
    ]


def statue_stages():
    rough = [
        box((-18, 18), (-15, 15), (42, 66), MARBLE),
        box((-18, 4), (-15, 10), (66, 84), MARBLE),
        detail(on_front(0, 15, 42, line("M-18-12H18M-4 0v-12M7-12v-12", shade(MARBLE), 0.8))),
    ]
    carved = sculpted(zibs.Pose("asleep"), MARBLE, 0.55)
    rubble = [
        at(x, y, inked(props.crag(radius, height, "#D5C9E6", x), width=0.35))
        for x, y, radius, height in ((-13, -2, 7, 20), (13, -1, 7, 14), (-4, 2, 6, 7), (6, 3, 5, 5))
    ]
    wingless = [
        inked(circle(0, -15, 15, ball(MARBLE)), width=0.55),
        at(0, -17, recoloured(motifs.face("asleep"), lambda _: shade(STONE))),
        rubble,
    ]
    golden = sculpted(zibs.Pose("glad", wings=-12), HONEY, 0.55)
    fountain = [cylinder(50, 5, 11, WALL), lid(46, 11, WATER), detail(shine("M-38 2q8 9 22 12M20 13q10-3 16-9", 1.2))]
    finished = monument(
        fountain,
        pedestal(38),
        at(0, -34, golden, scale=2.15),
        [place(x, y, 2, props.shrub(ROSE)) for x, y in ((-36, 46), (58, 8))],
        flourish=[
            twinkle(x, y, r, light(HONEY)) for x, y, r in ((-52, -122, 7), (56, -112, 6), (4, -138, 5), (-62, -40, 4))
        ],
    )
    return [
        building_site(1, pedestal(20)),
        building_site(2, pedestal(38), rough),
        building_site(3, pedestal(38), at(0, -37, wingless, scale=2)),
        building_site(4, pedestal(38), at(0, -34, carved, scale=2)),
        finished,
    ]


def storey(index, roofed):
    half, z = 27 - 6 * index, 5 + 42 * index
    span, eaves = (-half, half), (-half - 11, half + 11)
    front = (
        [door(0, RED), porthole(-18, -16, 4, RED), porthole(18, -16, 4, RED)]
        if index == 0
        else porthole(0, -15, 5, RED)
    )
    posts = [rod([(x, y, 0), (x, y, 30)], RED, 2.6) for x, y in ((-half, half), (half, half), (half, -half))]
    lanterns = [
        place(x, y, 22, motifs.paper_lantern(HONEY), scale=0.3) for x, y in ((eaves[0], eaves[1]), (eaves[1], eaves[0]))
    ]
    return place(
        0,
        0,
        z,
        walls(span, span, 30, WALL, front, porthole(0, -15, 5, RED)),
        posts,
        hip_roof(eaves, eaves, 30, 12, CORAL, (half - 6) / (half + 11)) + lanterns
        if roofed
        else box(span, span, (29, 31), WOOD),
    )


def lantern_stages():
    def tower(storeys, roofs):
        return [storey(index, index < roofs) for index in range(storeys)]

    footing = [
        box((-27, 27), (-27, 27), (5, 13), STONE),
        [rod([(x, y, 13), (x, y, 38)], RED, 3) for x in (-25, 25) for y in (-25, 25)],
    ]
    beacon = place(0, 0, 149, motifs.paper_lantern(ROSE), scale=0.95)
    finished = monument(
        tower(3, 3),
        beacon,
        [place(x, y, 3, props.tree(ROSE), scale=0.5) for x, y in ((-38, 44), (56, 10))],
        flourish=[
            place(0, 0, 149, glow(0, 0, 27, strength=0.5)),
            twinkle(-40, -120, 6, HONEY),
            twinkle(44, -128, 5, HONEY),
        ],
    )
    return [building_site(1, footing), *(building_site(n + 1, paused(tower(n, n - 1))) for n in (1, 2, 3)), finished]


def stacked(tiers, crown, garden):
    """Stages that each add one of four tiers; the crown comes with completion."""
    plants = [place(x, y, 3, garden, scale=0.5) for x, y in ((-38, 44), (56, 10))]
    sparkles = [twinkle(-52, -116, 6, HONEY), twinkle(54, -126, 5, HONEY)]
    return [
        *(building_site(n, paused(tiers[:n])) for n in (1, 2, 3, 4)),
        monument(tiers, crown, plants, flourish=sparkles),
    ]


def drum(radii, heights, colour, *content):
    """A tapering storey of a round tower, with `content` measured from its floor."""
    (lower, upper), (floor, ceiling) = radii, heights
    return place(
        0, 0, floor, band(lower, 0, ceiling - floor, colour, upper), lid(upper, ceiling - floor, light(STONE)), content
    )


def lighthouse_stages():
    tiers = [
        drum((32, 28), (5, 34), WHITE, band(32.3, 0, 6, STONE), round_door(32, BLUE)),
        drum((28, 24), (34, 60), CORAL, on_round(26, 7, 20, window(0, 0, CREAM))),
        drum((24, 20), (60, 86), WHITE, on_round(22, 7, -20, window(0, 0, BLUE))),
        [drum((20, 17), (86, 110), CORAL), cylinder(25, 109, 114, BLUE, CREAM)],
    ]
    beams = mirrored(
        path("M8-110L78-128V-88L8-100Z", horizontal("#FFF3A0", "#FFF3A0", opacities=(0.9, 0)), opacity=0.9)
    )
    lamp = [
        beams,
        path("M-13-94v-20h26v20q-13 10-26 0Z", LAMPLIGHT),
        line("M-5-90v-22M5-90v-22", BLUE, 1.4),
        cone_roof(18, 141, 26, BLUE),
    ]
    return stacked(tiers, lamp, props.tree(LEAF))


def windmill_stages():
    tiers = [
        drum((36, 32), (5, 32), "#DDD5EE", round_door(36, TEAL), on_round(34, 8, 32, window(0, 0))),
        [cylinder(41, 31, 35, WOOD), drum((30, 26), (35, 60), WALL, on_round(28, 7, 0, window(0, 0)))],
        drum((26, 22), (60, 86), WALL, band(26.2, 0, 4, TEAL)),
        [drum((22, 20), (86, 102), WALL), cylinder(25, 101, 106, WOOD)],
    ]
    sail = [
        line("M0 0V-58", shade(WOOD), 3),
        rect(1.5, -59, 17, 44, 2, CREAM, WOOD, 1.4),
        detail([rect(2.2, y, 15.6, 7, 0, CORAL) for y in (-52, -38, -24)]),
    ]
    sails = on_front(0, 26, 112, inked(at(0, 0, around(4, sail), turn=35), circle(0, 0, 6, ball(HONEY)), width=1))
    return stacked(tiers, [cone_roof(27, 107, 42, TEAL), sails], props.tree("#FFB040"))


def sun_clock_stages():
    def block(half, floor, ceiling, front=None, side=None):
        span, ledge = (-half, half), (-half - 3, half + 3)
        return place(
            0,
            0,
            floor,
            walls(span, span, ceiling - floor, WALL, front, side),
            box(ledge, ledge, (ceiling - floor - 3, ceiling - floor), LILAC, CREAM),
        )

    def dial(radius):
        return at(
            0,
            -20,
            soft(star_path(20, 12, 0.75), ORANGE, 1),
            circle(0, 0, 13.5, CREAM, HONEY, 2),
            around(12, circle(0, -10.5, 0.8, NIGHT)),
            line("M0-8V0L5 3", INK, 1.8),
            scale=radius / 20,
        )

    slit = window(0, -9, NIGHT)
    tiers = [
        block(27, 5, 32, [door(0, LILAC, height=19)], slit),
        block(21, 32, 58, slit, slit),
        block(18, 58, 80, porthole(0, -13, 4, NIGHT)),
        block(21, 80, 120),
    ]
    sun = place(
        0,
        0,
        160,
        soft(star_path(12, 10, 0.7), ORANGE, 1),
        circle(0, 0, 8, ball(HONEY)),
        at(0, 0, motifs.face("laugh"), scale=0.5),
    )
    return stacked(
        tiers,
        [
            detail(on_front(0, 21, 80, dial(18)), on_side(21, 0, 80, dial(17))),
            hip_roof((-26, 26), (-26, 26), 120, 30, LILAC),
            sun,
        ],
        props.tree(LEAF),
    )


def palace_stages():
    frost = "#E9F1FF"

    def spire(x, y):
        return place(
            x,
            y,
            5,
            round_wall(11, 46, frost),
            on_round(11, 20, 0, window(0, 0, BLUE, 6, 11)),
            cone_roof(14, 46, 28, SKY, ICE),
        )

    tiers = [
        drum((33, 33), (5, 36), frost, round_door(33, BLUE), cylinder(36, 29, 34, BLUE, WHITE)),
        drum(
            (24, 24),
            (39, 68),
            frost,
            [on_round(24, 7, a, window(0, 0, BLUE, 7, 13)) for a in (-42, 0, 42)],
            cylinder(27, 27, 32, BLUE, WHITE),
        ),
        [spire(-24, 36), spire(43, -3)],
        dome(23, 71, 28, ICE, WHITE),
    ]
    crystal = at(0, -76, inked(motifs.crystal_cluster("#6FC8F7"), width=0.4, colour=BLUE), scale=1.65)
    return stacked(tiers, crystal, motifs.crystal_cluster(LILAC))


def chest(wood, lid_colour, metal, is_open, treasure=None):
    xs, ys = (-22, 22), (-13, 13)
    straps = [rect(x, -20, 5, 20, 0, metal) for x in (-17, 12)]
    body = [
        box(xs, ys, (0, 20), wood, shade(wood, 3) if is_open else None),
        detail(on_front(0, 13, 0, line("M-22-7H22M-22-14H22", shade(wood), 0.8), straps)),
    ]
    if is_open:
        raised = [
            facet([(-22, -13, 20), (22, -13, 20), (22, -22, 46), (-22, -22, 46)], lid_colour),
            facet([(-18, -14, 22), (18, -14, 22), (18, -21, 42), (-18, -21, 42)], shade(lid_colour, 2)),
        ]
        rim = rod([(-22, -13, 20), (-22, 13, 20), (22, 13, 20), (22, -13, 20)], metal, 2.6)
        return [raised, body, treasure, rim, on_front(0, 13, 20, rect(-4, 0, 8, 8, 2, metal))]
    bow = [(-13, 20), (-11, 28), (-5, 33), (3, 33.5), (10, 29), (13, 20)]

    def hood(left, right, colour):
        return [
            facet([(left, y, z), (right, y, z), (right, v, w), (left, v, w)], light(colour, 0.4 - 0.1 * i))
            for i, ((y, z), (v, w)) in enumerate(zip(bow, bow[1:]))
        ]

    return [
        body,
        hood(-22, 22, lid_colour),
        hood(-17, -12, metal),
        hood(12, 17, metal),
        facet([(22, y, z) for y, z in bow], shade(lid_colour)),
        rod([(-22, 13, 20), (22, 13, 20), (22, -13, 20)], shade(wood, 3), 1.2),
        on_front(0, 13, 20, rect(-5, -5, 10, 12, 3, metal, INK, 1), circle(0, 1, 1.6, INK)),
    ]


def add_chests():
    hoard = [
        [
            at(x, y, inked(motifs.coin_blank(HONEY), width=2), scale=0.3)
            for x, y in ((-10, -26), (0, -27), (12, -20), (-14, -20), (-4, -19), (6, -15))
        ],
        at(4, -27, inked(motifs.gem(TEAL), width=2), scale=0.36, turn=15),
    ]
    looks = {
        "neutral": inked(chest(WOOD, TEAL, HONEY, False)),
        "claimable": [
            glow(0, -20, 34, strength=0.9),
            inked(chest(WOOD, CORAL, HONEY, True, hoard)),
            twinkle(-22, -42, 5),
            twinkle(28, -34, 4),
        ],
        "claimed": inked(chest(light(WOOD, 0.15), STONE, light(STONE), True)),
        "shadow": ground_shadow(3, 2, 29, 12),
    }
    for name, drawing in looks.items():
        chests.add(name, at(0, 0, drawing, scale=1.2))


for draw in (statue_stages, lantern_stages, lighthouse_stages, windmill_stages, sun_clock_stages, palace_stages):
    for suffix, picture in zip((1, 2, 3, 4, "complete"), draw()):
        masterpieces.add(draw.__name__.replace("stages", str(suffix)), picture)
masterpieces.add("plinth", monument(cylinder(36, 5, 13, STONE)))
add_chests()
