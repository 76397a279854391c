"""The buildings of the player's base, each as a ruin and at three levels."""

from drawing import motifs, props
from drawing.architecture import (BUILDING_FRAME, DARKNESS, awning, barn, building, chimney, cone_roof, door, gabled,
                                  hip_roof, house, pad, pipe, porthole, round_door, round_wall, tank, walls, window)
from drawing.catalogue import Family
from drawing.colour import (BERRY, BLUE, CORAL, CREAM, DEEP, HONEY, ICE, INK, LEAF, LILAC, MINT, NIGHT, ORANGE, PLUM,
                            RED, ROSE, SILVER, SKY, STONE, TEAL, TERRACOTTA, WALL, WHITE, WOOD, ball, brightness,
                            glossy, light, radial, shade)
from drawing.edits import LAMPLIGHT, paused, recoloured
from drawing.shapes import around, at, circle, detail, ellipse, glow, inked, line, path, rect, shine, twinkle
from drawing.solids import band, box, cylinder, dome, lathe, on_front, on_round, place, rod, rounded, sphere

from . import zibs
from .interface_icons import icon_at
from .town import ruin, scaffold

buildings = Family("buildings", BUILDING_FRAME)


def with_levels(roof, emblem):
    """Adds the ruin and the three looks of a building that is drawn by `draw(level, roof)`."""

    def add(draw):
        buildings.add(
            f"{draw.__name__}_ruin",
            ruin(roof, draw.__name__, place(-22, 26, 0, props.signboard(icon_at(emblem)), turn=-10)),
        )
        for level in (1, 2, 3):
            garden = level > 1 and place(-40, 28, 0, props.shrub(ROSE if level == 3 else "#58BD5A"), scale=0.8)
            buildings.add(
                f"{draw.__name__}_{level}",
                [
                    pad("#FFF3D6", "#F0B040") if level == 3 else pad(),
                    inked(draw(level, roof), garden),
                    level == 3
                    and [place(42, -6, 0, props.lamp_post()), twinkle(-46, -62, 5, HONEY), twinkle(44, -74, 4, HONEY)],
                ],
            )

    return add


def turret(radius, height, roof, flag):
    return [
        round_wall(radius, height),
        on_round(radius, height - 24, 10, window(0, 0, NIGHT, 6, 10)),
        flag and at(0, -(height + 22) * 0.82, props.pennant(CORAL, 14)),
        cone_roof(radius + 3, height, 24, roof, not flag and HONEY),
    ]


def corner_turret(level, roof):
    return level == 3 and place(22, -24, 0, turret(11, 68, roof, True))


def roof_sign(x, y, z, emblem):
    return place(x, y, z, props.medallion(icon_at(emblem)))


def stall(level, roof, cloth, goods):
    height = 36 + 6 * level
    counter = [
        box((-32, 22), (14, 25), (0, 15), WOOD),
        [place(-22 + 17 * i, 20, 20, icon_at(name, scale=0.27)) for i, name in enumerate(goods)],
        [rod([(x, 23, 0), (x, 23, height - 11)], shade(WOOD), 2.4) for x in (-33, 23)],
    ]
    return [
        house(
            (-34, 24), (-24, 6), height, roof, front=rect(-24, -34, 48, 22, 2, DARKNESS), side=window(0, -16), rise=17
        ),
        counter,
        awning(-5, 8, height - 3, 62, cloth),
        level > 1 and place(35, 16, 0, props.crate()),
    ]


@with_levels(TEAL, "swap")
def exchange(level, roof):
    return [
        corner_turret(level, roof),
        stall(level, roof, CORAL, ("sand", "glass", "copper")),
        roof_sign(-5, -9, 63 + 6 * level, "swap"),
    ]


@with_levels(ORANGE, "shop")
def shop(level, roof):
    height = 32 + 5 * level
    display = [rect(-4, -25, 24, 16, 3, LAMPLIGHT, WOOD, 2), icon_at("gift", 8, -16, 0.3), door(-16, TEAL, 12)]
    return [
        corner_turret(level, roof),
        gabled((-32, 20), (-22, 18), height, roof, front=display, side=[window(x, -13) for x in (-9, 9)], rise=26),
        at(0, 0, awning(2, 18, 37, 32, TEAL, 5)),
        on_front(-6, 19, height + 9, at(0, 0, props.medallion(icon_at("coin")), scale=0.7)),
        level > 1 and [place(32, 16, 0, props.crate()), place(32, 16, 12, props.pot(BERRY), scale=0.8)],
    ]


@with_levels(MINT, "flask")
def lab(level, roof):
    flask = [
        lathe(rounded([(18, 30), (26, 38), (8, 68), (6, 86)]), ICE),
        lathe(rounded([(17, 32), (23, 38), (15, 52)]), BERRY, ROSE),
        cylinder(8, 84, 89, WOOD),
        shine("M-13-40l7-14"),
        detail(circle(3, -30, 2.4, WHITE), circle(9, -35, 1.5, WHITE)),
    ]
    return [
        corner_turret(level, roof),
        level > 1
        and [pipe([(-8, 2, 76), (30, 4, 66), (30, 4, 30)], SILVER, 3), place(30, 4, 0, tank(10, 30, roof, DEEP))],
        place(
            -10,
            2,
            0,
            round_wall(27, 28),
            round_door(27, DEEP),
            on_round(27, 9, 30, window(0, 0)),
            cylinder(30, 27, 32, roof),
            flask,
        ),
    ]


@with_levels(BLUE, "flask")
def research_center(level, roof):
    height = 32 + 11 * level
    telescope = at(
        5,
        -height * 0.82 - 13,
        rect(0, -4, 14 + 4 * level, 8, 1, glossy(HONEY)),
        rect(12 + 4 * level, -6, 8, 12, 2, glossy(SILVER)),
        turn=-38,
    )
    return [
        level == 3 and place(-28, -20, 0, turret(10, 62, roof, True)),
        house(
            (-38, 2), (-16, 16), 22 + 4 * level, roof, front=[window(x, -8, NIGHT, 7, 10) for x in (-10, 4)], rise=17
        ),
        place(
            16,
            4,
            0,
            round_wall(22, height, top_radius=19),
            round_door(22, SKY),
            level > 1 and on_round(20, 36, -10, porthole(0, 0, 4.5, NIGHT)),
            cylinder(24, height - 2, height + 3, HONEY),
            dome(21, height + 3, 24, roof, level == 3 and light(HONEY)),
            telescope,
        ),
    ]


@with_levels("#F06AAE", "vault")
def vault(level, roof):
    height = 18 + 6 * level
    hatch = at(
        0,
        -height + 4,
        circle(0, 0, 15, ball(HONEY if level > 1 else SILVER), NIGHT, 1.6),
        around(8, circle(0, -12, 1, CREAM)),
        circle(0, 0, 6.5, None, NIGHT, 2),
        around(3, line("M0-9V9", NIGHT, 1.8)),
        circle(0, 0, 3, CREAM),
    )
    return [
        corner_turret(level, roof),
        barn((-30, 22), (-22, 20), height, roof, "#DDD5EE", hatch, window(6, -9, NIGHT, 7, 10)),
        [
            place(x, y, 0, props.coin_stack(count + level))
            for x, y, count in ((34, 12, 3), (28, 24, 1), (38, 24, 0))[:level]
        ],
    ]


@with_levels(LILAC, "transfer")
def transfer(level, roof):
    radius = 20 + 3 * level
    gate = [
        circle(0, 0, radius, radial(WHITE, MINT, SKY, PLUM)),
        detail(around(3, shine("M0-3q10-2 9-14", 2, 0.7))),
        circle(0, 0, radius + 2, None, WALL, 9),
        detail(around(10, line(f"M0 {-radius + 2}v-8", shade(WALL), 1))),
        around(2 * level + 1, at(0, -radius - 2, inked(motifs.gem(roof), width=3), scale=0.3)),
    ]
    return [
        corner_turret(level, roof),
        box((-34, 26), (-14, 14), (0, 8), STONE),
        box((-20, 12), (14, 24), (0, 4), STONE),
        on_front(-4, -7, radius + 13, circle(0, 0, radius + 2, None, shade(WALL), 9)),
        on_front(-4, -3, radius + 13, circle(0, 0, radius + 2, None, shade(WALL), 9)),
        on_front(-4, 1, radius + 13, gate),
        level > 1 and place(32, 20, 0, motifs.crystal_cluster(roof), scale=0.6),
    ]


@with_levels(LEAF, "workshop")
def workshop(level, roof):
    height = 28 + 6 * level
    cogs = [at(0, -height + 4, motifs.cog(HONEY), scale=0.66), level > 1 and at(12, -16, motifs.cog(CORAL), scale=0.46)]
    return [
        corner_turret(level, roof),
        house((-34, 24), (-20, 20), height, roof, "#FFD9A0", [door(-11, WOOD, 19), window(15, -10)], cogs, 23),
        level > 1 and place(-20, -2, 0, chimney(5, height + 20, height + 38, TERRACOTTA, WALL)),
        roof_sign(2, 14, height + 14, "hammer"),
        place(35, 22, 0, props.crate()),
    ]


def temple(level, roof, ornament):
    height = 30 + 5 * level
    return [
        corner_turret(level, roof),
        box((-38, 28), (-24, 26), (0, 4), STONE),
        walls((-32, 22), (-20, 10), height, shade(WALL, 0.4), door(0, HONEY), window(0, -14, NIGHT)),
        [place(x, 20, 0, band(3.6, 4, height, WHITE)) for x in (-31, -17, 7, 21)],
        box((-35, 25), (-22, 24), (height - 3, height), WALL),
        ornament(height),
    ]


@with_levels(PLUM, "proficiency")
def proficiency(level, roof):
    return temple(
        level,
        roof,
        lambda height: [
            hip_roof((-38, 28), (-25, 27), height + 1, 20, roof, 0.2),
            place(-5, 1, height + 34, motifs.cup((TERRACOTTA, SILVER, HONEY)[level - 1]), scale=0.75),
        ],
    )


@with_levels(SKY, "bank")
def bank(level, roof):
    return temple(
        level,
        roof,
        lambda height: [
            box((-37, 27), (-24, 26), (height, height + 4), roof),
            place(-5, 0, height + 4, cylinder(19, 0, 8, WALL), dome(20, 8, 22, HONEY, light(HONEY, 0.6))),
            place(-5, 0, height + 42, icon_at("coin", scale=0.42)),
        ],
    )


@with_levels(ROSE, "worker")
def zib_hut(level, roof):
    def cottage(radius, height, colour):
        return [
            round_wall(radius, height),
            round_door(radius, WOOD, paint=LAMPLIGHT),
            cone_roof(radius + 6, height, radius * 1.5, colour, None),
            at(0, -(height + radius * 1.45) * 0.82, motifs.sprout(), scale=0.6),
        ]

    return [
        level == 3 and place(6, -22, 0, cottage(14, 62, HONEY)),
        place(-14, 2, 0, cottage(23, 34, roof)),
        level > 1 and place(27, 10, 0, cottage(14, 30, LILAC), scale=0.9),
    ]


@with_levels(CORAL, "land")
def land_plots(level, roof):
    height = 40 + 9 * level
    return [
        walls((-30, 0), (-16, 14), height, WALL, [door(0, DEEP), window(0, 18 - height)], porthole(0, 16 - height)),
        place(-15, -1, height + 20, props.pennant(TEAL, 16)),
        hip_roof((-36, 6), (-22, 20), height, 24, roof),
        level > 1 and house((2, 32), (-14, 10), 24, roof, front=window(0, -8, height=9), rise=14),
        place(24, 24, 0, props.signboard(icon_at("map"))),
    ]


def sculpted(pose, material, outline):
    """A zib made of one material, keeping its lights and darks."""

    def tone(colour):
        if colour in (INK, WHITE):
            return colour
        depth = (0.86 - brightness(colour)) * 2
        return shade(material, depth) if depth > 0 else light(material, -depth * 2)

    return recoloured(zibs.figure(ORANGE, pose._replace(lift=0), outline=outline), tone)


@with_levels(HONEY, "masterpiece")
def masterpiece(level, _roof):
    statue = sculpted(zibs.POSES["cheer" if level == 3 else "stand"], (STONE, HONEY, HONEY)[level - 1], 0.8)
    return [
        level < 3 and scaffold((14, 36), -22, 66),
        cylinder(30, 0, 7, STONE),
        cylinder(20, 7, 24, WALL, WHITE),
        band(20.2, 13, 17, TEAL),
        at(0, -20, statue, scale=1.15 + 0.12 * level),
        level < 3 and place(34, 22, 0, props.crate()),
    ]


@buildings
def token_shop():
    return building(
        stall(2, PLUM, LILAC, ("vorrel", "drisk", "token")), place(-5, -9, 78, icon_at("vorrel", scale=0.62))
    )


def booster(active):
    coil = [
        band(4, 52, 76, SILVER),
        [cylinder(10 - i * 2, 58 + i * 6, 60 + i * 6, HONEY) for i in range(3)],
        sphere(12, 88, BERRY if active else STONE),
        at(0, -72, path(motifs.BOLT, LAMPLIGHT), scale=0.45),
    ]
    drawing = building(
        [place(x, y, 0, tank(8, 22, HONEY, NIGHT)) for x, y in ((32, -12), (34, 8))],
        place(
            -8,
            2,
            0,
            round_wall(27, 30),
            round_door(27, BERRY),
            on_round(27, 10, 30, window(0, 0, PLUM)),
            cylinder(30, 29, 33, PLUM),
            dome(27, 33, 23, BERRY, light(BERRY)),
            coil,
        ),
    )
    sparks = place(-8, 2, 88, glow(0, 0, 30, ROSE, 0.6), around(6, line("M0-17l-3-4l5-1l-2-5", HONEY, 1.8), start=30))
    return [drawing, sparks] if active else paused(drawing)


@buildings
def masterpiece_event():
    return building(
        cylinder(33, 0, 6, STONE),
        [line(f"M{x} {y}v-34", RED, 4) for x, y in ((-26, -4), (26, -4))],
        at(0, -14, motifs.paper_lantern(HONEY), glow(0, 0, 36), scale=0.8),
        [line(f"M{x} 9v-40", RED, 4) for x in (-17, 17)],
        cone_roof(36, 52, 36, ROSE),
        at(0, -80, motifs.blossom(CREAM), scale=0.5),
        detail(ellipse(0, 10, 9, 3, light(STONE))),
        place(36, 24, 0, props.shrub(ROSE)),
    )


def homestead(roof, flag):
    return [
        place(20, -14, 0, turret(13, 52, roof, flag)),
        gabled((-34, 8), (-18, 20), 32, roof, front=[door(0), porthole(0, -37, 4)], side=window(-6, -11)),
        place(24, 18, 0, props.crate()),
        place(37, 10, 0, props.barrel()),
    ]


def add_map_bases():
    bases = Family("masterpieces", BUILDING_FRAME)
    for index, roof in enumerate((CORAL, BLUE, LILAC, LEAF), 1):
        bases.add(f"base_{index}", building(homestead(roof, False)))
    bases.add("base_own", [pad("#FFF3D6", "#F0B040"), inked(homestead(TEAL, True))])


buildings.add("booster_hut", booster(False))
buildings.add("booster_hut_active", booster(True))
add_map_bases()
