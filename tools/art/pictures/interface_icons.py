"""Glyphs and icons of the interface."""

from drawing import motifs
from drawing.catalogue import PICTURES, Family, centred
from drawing.colour import (BERRY, BLUE, BRONZE, CLIFF, CORAL, CREAM, DISABLED, EDGE, GRASS, HONEY, ICE, INK, LEAF,
                            LILAC, MINT, MUTE, NIGHT, OAT, ORANGE, RED, ROSE, SAND, SILVER, SKY, STONE, TEAL, WALL,
                            WHITE, WOOD, ball, glossy, light, shade, tube, vertical)
from drawing.shapes import (at, circle, detail, dots, ellipse, inked, line, mirrored, path, polar, rect, regular_path,
                            shine, soft, star_path)
from drawing.svg import Kept

from .resource_icons import icon

plain_icon = Family("icons", centred(52, 52))

CHEVRON, ARROW, TICK = "M-6-14L8 0L-6 14", "M-15 0H14M3-13L16 0L3 13", "M-15 1L-5 11L15-11"
DIRECTIONS = {"right": 0, "down": 90, "left": 180, "up": 270}

# name: (path, turn, filled)
GLYPHS = {
    "close": ("M-12-12L12 12M12-12L-12 12", 0, False),
    "back": (ARROW, 180, False),
    "check": (TICK, 0, False),
    "plus": ("M-15 0H15M0-15V15", 0, False),
    "minus": ("M-15 0H15", 0, False),
    "play": ("M-9-14L15 0L-9 14Z", 0, True),
    "pause": ("M-10-13h3v26h-3ZM7-13h3v26h-3Z", 0, True),
    "skip": ("M-16-10L-4 0L-16 10ZM4-10L16 0L4 10Z", 0, True),
    "refresh": ("M13 7A14.5 14.5 0 1 1 12-8M15-17V-6H4", 0, False),
    "menu": ("M-15-13H15M-15 0H15M-15 13H15", 0, False),
    "search": ("M5 5L16 16M-16-4a12 12 0 1 1 24 0a12 12 0 1 1-24 0", 0, False),
    **{f"chevron_{name}": (CHEVRON, turn, False) for name, turn in DIRECTIONS.items()},
    **{f"arrow_{name}": (ARROW, turn, False) for name, turn in DIRECTIONS.items()},
}


def icon_at(name, x=0, y=0, scale=1):
    """Any icon, for use inside another picture."""
    name = f"icons/{name}"
    return at(x, y, detail(PICTURES[name][1]) if name in PICTURES else Kept(name), scale=scale)


def add_glyphs():
    for name, (data, turn, filled) in GLYPHS.items():
        for family, suffix, colour in ((icon, "", WHITE), (plain_icon, "_dark", INK)):
            family.add(name + suffix, at(0, 0, path(data, colour if filled else None, colour, 7), turn=turn))


def disc(colour, *content):
    return [circle(0, 0, 19, ball(colour)), detail(content)]


def exclamation(colour):
    return [line("M0-9V2", colour, 5), circle(0, 10, 3, colour)]


def struck(*content):
    return [content, inked(line("M-16-16L16 16", CORAL, 4.5), width=1.5)]


def fat_arrow(colour, turn=0):
    return at(0, 0, soft("M0-17L14-1H6V16H-6V-1H-14Z", colour, 3), shine("M-7-4L0-12"), turn=turn)


def person(colour):
    return [
        path("M-15 19Q-15 3 0 3Q15 3 15 19Z", ball(colour)),
        inked(circle(0, -8, 11, ball(WALL)), width=1),
        at(0, -8, motifs.face(), scale=0.7),
    ]


def battery(bars, colour):
    return [
        rect(15, -5, 7, 10, 2, SILVER),
        rect(-21, -12, 38, 24, 6, CREAM),
        rect(-18, -9, 32, 18, 3.5, NIGHT),
        [rect(-16.3 + 10 * i, -7, 8.6, 14, 2, glossy(colour)) for i in range(bars)],
        not bars and rect(-16.3, -7, 3, 14, 1.5, colour),
    ]


def medal(colour):
    return [
        soft("M-14-20H-4L5-3H-4Z", SKY),
        soft("M14-20H4L-5-3H4Z", CORAL),
        inked(
            at(0, 7, motifs.coin_blank(colour), at(0, -1, motifs.star(light(colour, 0.6)), scale=0.48), scale=0.74),
            width=1,
        ),
    ]


def tray(colour, turn):
    return [line("M-18 7V17H18V7", OAT, 5), at(0, -6, fat_arrow(colour, turn), scale=0.8)]


def add_variants():
    for bars, colour in enumerate((RED, ORANGE, HONEY, LEAF)):
        icon.add(f"battery_{bars}", battery(bars, colour))
    for name, colour in (("gold", HONEY), ("silver", SILVER), ("bronze", BRONZE)):
        icon.add(f"medal_{name}", medal(colour))
    providers = {
        "orb": (SKY, [circle(0, 0, 8, None, WHITE, 4), circle(8, -8, 4, HONEY)]),
        "leaf": (LEAF, at(-8, 9, motifs.leaf(WHITE), scale=1.15, turn=42)),
        "chat": (LILAC, at(0, 1, bubble(WHITE, LILAC), scale=0.6)),
        "gem": (ORANGE, at(0, 1, motifs.gem(CREAM), scale=0.62)),
        "link": (BLUE, at(0, 0, link(WHITE, WHITE), scale=0.62)),
        "shield": (TEAL, at(0, 0, path(motifs.SHIELD, WHITE), at(0, 0, line(TICK, TEAL, 8), scale=0.5), scale=0.6)),
    }
    for name, (colour, emblem) in providers.items():
        icon.add(f"provider_{name}", disc(colour, emblem))


def bubble(colour, marks):
    return [
        soft("M-11 8L-13 18L0 10Z", colour),
        rect(-20, -17, 40, 29, 12, colour),
        dots([(-9, -2), (0, -2), (9, -2)], 2.8, marks),
    ]


@icon
def info():
    return disc(SKY, at(0, 0, exclamation(WHITE), turn=180))


@icon
def question():
    return disc(LILAC, line("M-6-6C-6-14 8-14 7-5Q6-2 0 1V3", WHITE, 4.5), circle(0, 11, 2.8, WHITE))


@icon
def warning():
    return [soft("M0-16L18 15H-18Z", HONEY, 6), at(0, 2, exclamation(INK), scale=0.85)]


@icon
def error():
    return disc(CORAL, exclamation(WHITE))


@icon
def success():
    return disc(LEAF, at(0, 0, line(TICK, WHITE, 8), scale=0.62))


@icon
def unlock():
    return [
        line("M3-2v-9a8 8 0 0 1 16 0v3", STONE, 4.5),
        rect(-18, -3, 28, 22, 6, glossy(LEAF)),
        circle(-4, 6, 3, INK),
        line("M-4 7v5", INK, 2.6),
    ]


@icon
def offline():
    return struck(line("M-19-6Q0-23 19-6M-11 4Q0-6 11 4", SILVER, 5), circle(0, 14, 4, SILVER))


@plain_icon
def spinner():
    return [
        at(*polar(10, i * 45), motifs.leaf(light(TEAL, 0.85 - i * 0.12)), turn=i * 45 + 15, scale=0.62)
        for i in range(8)
    ]


@plain_icon
def ring():
    return [circle(0, 0, 19, None, TEAL, 8)]


@icon
def hourglass():
    return [
        path("M-12-16H12Q12-4 3 0Q12 4 12 16H-12Q-12 4-3 0Q-12-4-12-16Z", "#DDF8FF"),
        path("M-8-9H8Q6-4 1-2V7Q8 9 9 16H-9Q-8 9-1 7V-2Q-6-4-8-9Z", HONEY),
        [rect(-15, y, 30, 6, 3, glossy(WOOD)) for y in (-21, 15)],
    ]


@icon
def star():
    return at(0, 1, motifs.star())


@icon
def star_empty():
    return at(0, 1, soft(star_path(18), DISABLED, 5), soft(star_path(13), shade(DISABLED, 0.7), 2))


@icon
def trend_up():
    return [line("M-18 12L-7 0L1 7L12-6", LEAF, 6), soft("M5-13H19V1Z", LEAF, 2)]


@icon
def trend_down():
    return [line("M-18-12L-7 0L1-7L12 6", CORAL, 6), soft("M5 13H19V-1Z", CORAL, 2)]


@icon
def sparkle():
    return [
        at(x, y, path("M0-10Q2-2 10 0Q2 2 0 10Q-2 2-10 0Q-2-2 0-10Z", glossy(HONEY)), scale=scale)
        for x, y, scale in ((-4, 3, 1.7), (14, -13, 0.7))
    ]


@icon
def heart():
    return [at(0, 1, path(motifs.HEART, ball(RED))), shine("M-13-4q0-6 6-6", 2.6)]


@icon
def easteregg():
    return [
        path("M0-21C10-21 16-4 16 6A16 15 0 0 1-16 6C-16-4-10-21 0-21Z", ball(SKY)),
        detail(line("M-13 3l4.3-5 4.4 5 4.3-5 4.3 5 4.4-5 4.3 5", WHITE, 3), line("M-11 12Q0 17 11 12", HONEY, 3)),
    ]


@icon
def eye():
    return [
        path("M-21 0Q0-25 21 0Q0 25-21 0Z", WHITE),
        circle(0, 0, 9, ball(TEAL)),
        circle(0, 0, 4.5, INK),
        circle(-3, -3, 2.2, WHITE),
    ]


@icon
def ad():
    return [
        line("M-8-20L0-12L8-20", SILVER, 2.4),
        rect(-20, -12, 40, 31, 7, glossy(BERRY)),
        rect(-16, -8, 32, 23, 4, CREAM),
        soft("M-4-3L7 3.500L-4 10Z", BERRY, 2.4),
    ]


@icon
def worker():
    return [
        at(0, -10, motifs.sprout("#7ED957"), scale=0.72),
        ellipse(0, 5, 17.5, 16, ball("#FFF4DC")),
        at(0, 5, motifs.face("glad"), scale=1.15),
    ]


@icon
def hammer():
    return at(-2, 1, motifs.hammer())


@icon
def speed():
    return [
        inked(soft(f"M{x}-14h8l12 14l-12 14h-8l11-14Z", colour, 2.5), width=1) for x, colour in ((-18, ICE), (-1, SKY))
    ]


@icon
def boost():
    return at(
        1,
        -1,
        at(0, 15, motifs.flame(), scale=0.48, turn=180),
        mirrored(soft("M7 0L14 12L5 9Z", BERRY)),
        path("M0-24Q14-10 7 10H-7Q-14-10 0-24Z", tube(CREAM)),
        path("M0-24Q5-19 7-13H-7Q-5-19 0-24Z", BERRY),
        circle(0, -4, 4, SKY, NIGHT, 1.4),
        turn=42,
    )


@icon
def skill_point():
    return [soft(regular_path(18, 6), shade(ORANGE, 0.4), 4), at(0, 0, motifs.cog(CREAM, 6), scale=0.7)]


@icon
def points():
    return [
        soft(star_path(19, 8, 0.8), TEAL, 3),
        circle(0, 0, 12, light(TEAL)),
        at(0, 0, motifs.star(CREAM), scale=0.5),
    ]


@icon
def trophy():
    return motifs.cup()


@icon
def crown():
    return motifs.crown()


@icon
def chest():
    return [
        rect(-19, -2, 38, 20, 3, glossy(WOOD)),
        rect(-20, -17, 40, 17, (11, 11, 1, 1), glossy(TEAL)),
        mirrored(rect(10, -16, 5, 34, 1, HONEY)),
        line("M-19 0H19", INK, 1.4),
        rect(-4.5, -5, 9, 11, 3, HONEY, INK, 1.3),
    ]


@icon
def ticket():
    return at(
        0,
        0,
        path("M-20-12H20V-4A4 4 0 0 0 20 4V12H-20V4A4 4 0 0 0-20-4Z", glossy(ROSE)),
        dots([(10, y) for y in (-8, -3, 2, 7)], 1.1, CREAM),
        at(-4, 0, motifs.star(CREAM), scale=0.4),
        turn=-18,
    )


@icon
def flag():
    return [path("M-12-16Q-4-21 3-16T19-16V3Q10 8 3 3T-12 3Z", glossy(CORAL)), line("M-13-19V19", WOOD, 4)]


@icon
def hand():
    return [
        line("M-6-17V2", WHITE, 8),
        line("M2-4v6M9-2v5M15 1v5M-16 2L-8 11", WHITE, 7),
        rect(-10, 0, 28.5, 17, (0, 0, 9, 7), vertical(WHITE, "#EDE6F7")),
        detail(line("M-1.8-6v7M5.6-4v6M12.2-1v4", MUTE, 1.2)),
        rect(-8, 16, 23, 6, 2.5, TEAL),
    ]


@icon
def home():
    return [
        rect(-14, -3, 28, 22, 3, WALL),
        line("M-19 0L0-17L19 0", TEAL, 7),
        path("M-12-2L0-13L12-2Z", WALL),
        rect(-5, 5, 10, 14, (5, 5, 0, 0), WOOD),
    ]


@icon
def pin():
    return [at(0, -1, path(motifs.DROP, ball(CORAL)), turn=180), circle(0, -6, 6, WHITE)]


@icon
def globe():
    return disc(
        SKY,
        path("M-15-10Q-9-18-1-17Q2-11-4-8Q-3-2-9-1Q-4 5-7 12Q-14 7-13 0Q-18-3-15-10Z", GRASS),
        path("M8-13Q17-8 18 2Q13 2 12 10Q6 16 4 8Q0 3 4-1Q10-3 6-7Z", GRASS),
    )


@icon
def bank():
    return [
        rect(-15, -6, 30, 21, 0, MUTE),
        [rect(x, -6, 6, 21, 0, tube(CREAM)) for x in (-16, -3, 10)],
        soft("M0-19L19-7H-19Z", BLUE, 3),
        circle(0, -11, 3, HONEY),
        rect(-20, 14, 40, 6, 2, glossy(STONE)),
    ]


@icon
def vault():
    return [
        mirrored(rect(8, 14, 7, 7, 2, NIGHT)),
        rect(-19, -19, 38, 36, 7, glossy(STONE)),
        rect(-14, -14, 28, 26, 4, shade(STONE, 0.7)),
        circle(0, -1, 9.5, ball(HONEY)),
        line("M-6-1H6M0-7V5", NIGHT, 2),
        circle(0, -1, 2.8, CREAM, NIGHT, 1.4),
    ]


@icon
def shop():
    return [
        rect(-16, -6, 32, 25, 2, WALL),
        rect(-12, 3, 13, 10, 2, SKY),
        rect(4, 3, 9, 16, (3, 3, 0, 0), WOOD),
        [
            rect(-20 + 8 * i, -17, 8, 17, (5 * (i == 0), 5 * (i == 4), 4, 4), CREAM if i % 2 else CORAL)
            for i in range(5)
        ],
    ]


@icon
def factory():
    return [
        rect(8, -20, 9, 24, 1.5, tube(STONE)),
        rect(8, -16, 9, 4, 0, CORAL),
        soft("M-19 18V-2L-7-10V-2L5-10V-2H19V18Z", CORAL, 2),
        [rect(x, 4, 7, 8, 2, SAND) for x in (-14, -3, 8)],
    ]


@icon
def workshop():
    return [at(5, 4, motifs.cog(HONEY), scale=0.95), inked(at(-4, 0, motifs.hammer(), flip=True, scale=0.9), width=1.2)]


@icon
def masterpiece():
    return [
        rect(-10, 6, 20, 10, 1, tube(WALL)),
        rect(-15, 14, 30, 6, 2, glossy(STONE)),
        mirrored(at(12, -8, ellipse(0, 0, 9, 6, ball(ORANGE)), turn=-35)),
        at(0, -13, motifs.sprout(HONEY), scale=0.5),
        circle(0, -4, 11, ball(HONEY)),
        at(0, -4, motifs.face("laugh"), scale=0.7),
    ]


@icon
def proficiency():
    return [
        mirrored(soft("M2 6L7 21L10 16L16 17L11 3Z", LILAC)),
        at(
            0,
            -5,
            soft(star_path(15, 12, 0.85), HONEY, 2),
            circle(0, 0, 10, ball(LILAC)),
            at(0, 0, motifs.star(CREAM), scale=0.38),
        ),
    ]


@icon
def land():
    return [
        soft("M-20 3V9L0 19L20 9V3Z", CLIFF),
        path("M0 12V19.500L20.5 9V3Z", shade(CLIFF)),
        soft("M-20 3L0-7L20 3L0 13Z", GRASS),
        inked(at(3, -9, flag(), scale=0.6), width=1),
    ]


@icon
def leaderboard():
    return [
        rect(-20, 3, 14, 16, 2, glossy(SILVER)),
        rect(6, 8, 14, 11, 2, glossy(BRONZE)),
        rect(-7, -4, 14, 23, 2, glossy(HONEY)),
        at(0, -14, motifs.star(), scale=0.4),
    ]


@icon
def calendar():
    return [
        rect(-18, -15, 36, 34, 5, CREAM),
        rect(-18, -15, 36, 11, (5, 5, 0, 0), glossy(CORAL)),
        line("M-9-19v7M9-19v7", SILVER, 3.4),
        dots([(x, y) for x in (-10, 0, 10) for y in (3, 12)], 2.4, EDGE),
        at(10, 11, motifs.star(), scale=0.3),
    ]


@icon
def history():
    return [
        circle(1, 0, 16, CREAM),
        line("M-12 11A17 17 0 1 0-15-5", TEAL, 5),
        soft("M-22-9L-9-5L-18 4Z", TEAL),
        line("M1-8V1L7 5", INK, 3),
    ]


@icon
def announcement():
    return at(
        0,
        0,
        rect(-11, 4, 7, 14, 3, NIGHT),
        rect(-20, -7, 14, 14, 4, glossy(CORAL)),
        path("M-8-7Q4-8 13-16V16Q4 8-8 7Z", glossy(CREAM)),
        ellipse(14, 0, 4.5, 16, CORAL),
        turn=-15,
    )


@icon
def profile():
    return person(TEAL)


@icon
def friends():
    return [at(9, -3, person(ROSE), scale=0.8), inked(at(-7, 3, person(TEAL), scale=0.88), width=1.2)]


@icon
def wallet():
    return [
        at(0, -10, rect(-14, -7, 26, 14, 2, MINT), turn=-12),
        rect(-20, -10, 38, 28, 6, glossy(WOOD)),
        rect(5, -2, 16, 12, (6, 2, 2, 6), shade(WOOD)),
        circle(11.5, 4, 2.8, HONEY),
        line("M-15-5h3m3 0h3m3 0h3M-15 13h3m3 0h3m3 0h3", OAT, 1.2),
    ]


@icon
def mail():
    return [
        rect(-20, -14, 40, 29, 5, vertical(WHITE, OAT)),
        line("M-17-11L0 3L17-11M-17 12L-6 0M17 12L6 0", EDGE, 2),
        at(0, 3, path(motifs.HEART, CORAL), scale=0.32),
    ]


@icon
def phone():
    return [
        rect(-13, -21, 26, 42, 6, glossy(LILAC)),
        rect(-9.5, -16, 19, 28, 2, vertical(ICE, SKY)),
        circle(0, 16.5, 2.2, CREAM),
        shine("M-6-6l6-6M-6 1l11-11"),
    ]


@icon
def key():
    return at(0, 0, line("M0-4V21M0 19h7M0 12h5", HONEY, 5), circle(0, -13, 7.5, None, HONEY, 6), turn=45)


@icon
def shield():
    return [path(motifs.SHIELD, glossy(TEAL)), at(0, 0, line(TICK, WHITE, 8), scale=0.55)]


@icon
def document():
    return [
        soft("M-14-19H5L14-10V19H-14Z", CREAM, 3),
        soft("M5-19V-10H14Z", EDGE),
        line("M-8-4H8M-8 4H8M-8 12H2", MUTE, 2.4),
    ]


@icon
def copy():
    return [
        rect(-7, -19, 25, 29, 5, glossy(SKY)),
        inked(rect(-18, -9, 25, 29, 5, CREAM), width=1.4),
        line("M-12-1H1M-12 6H1M-12 13h8", MUTE, 2.2),
    ]


@icon
def link(first=SKY, second=SILVER):
    return at(
        0,
        0,
        rect(-21, -7, 24, 14, 7, None, first, 4.6),
        rect(-3, -7, 24, 14, 7, None, second, 4.6),
        line("M-6-7H-4A7 7 0 0 1 3 0", first, 4.6),
        turn=-45,
    )


@icon
def external():
    return [rect(-18, -12, 30, 30, 6, CREAM), inked(at(7, -7, fat_arrow(SKY, 45), scale=0.85), width=1.4)]


@icon
def edit():
    return at(
        0,
        0,
        soft("M-5 12L0 24L5 12Z", OAT),
        path("M-2 19L0 24L2 19Z", INK),
        rect(-6, -15, 12, 28, 0, tube(HONEY)),
        rect(-6, -23, 12, 8, (4, 4, 0, 0), ROSE),
        rect(-6, -16, 12, 4, 0, SILVER),
        turn=45,
    )


@icon
def music(colour=BERRY):
    return [
        line("M-6 11V-13M15 7V-17", colour, 4),
        soft("M-6-15L15-19V-11L-6-7Z", colour, 3),
        ellipse(-11.5, 12, 7.5, 6, ball(colour)),
        ellipse(9.5, 8, 7.5, 6, ball(colour)),
    ]


@icon
def music_off():
    return struck(music(DISABLED))


@icon
def sound(colour=SKY):
    return [
        soft("M-19-6H-12L-1-15V15L-12 6H-19Z", colour, 3),
        line("M7-7Q12 0 7 7M14-14Q24 0 14 14", light(colour), 3.4),
    ]


@icon
def sound_off():
    return struck(sound(DISABLED))


@icon
def language():
    return disc(TEAL, ellipse(0, 0, 8, 17.5, None, CREAM, 2), line("M-16-7H16M-16 7H16", CREAM, 2))


@icon
def logout():
    return [
        rect(-19, -19, 24, 38, 4, glossy(WOOD)),
        rect(-15, -15, 16, 34, (2, 2, 0, 0), NIGHT),
        inked(at(8, 1, fat_arrow(CORAL, 90), scale=0.75), width=1.4),
    ]


@icon
def trash():
    return [
        line("M-5-14v-5H5v5", SILVER, 3),
        path("M-14-9H14L12 17Q11 20 8 20H-8Q-11 20-12 17Z", tube(CORAL)),
        rect(-18, -15, 36, 7, 3, glossy(CORAL)),
        line("M-6-2V14M0-2V14M6-2V14", shade(CORAL, 1.6), 2.2),
    ]


@icon
def transfer():
    return [
        at(-10, -3, fat_arrow(LILAC), scale=0.78, squash=1.25),
        at(10, 3, fat_arrow(MINT, 180), scale=0.78, squash=1.25),
    ]


@icon
def deposit():
    return tray(LEAF, 180)


@icon
def withdraw():
    return tray(ORANGE, 0)


@icon
def token():
    return [motifs.coin_blank(SILVER), at(0, 0, motifs.gem(SKY), scale=0.52)]


@icon
def chat():
    return bubble(CREAM, TEAL)


@icon
def bell():
    return [
        circle(0, 15, 5, ORANGE),
        circle(0, -18, 3, HONEY),
        path("M-18 13Q-12 7-12-4C-12-21 12-21 12-4Q12 7 18 13Z", ball(HONEY)),
        shine("M-7-5q0-5 4-7"),
    ]


icon.add(
    "yield",
    [
        path("M-18 0H18L14 19H-14Z", tube(WOOD)),
        line("M-15 7H15M-14 13H14", shade(WOOD), 1.4),
        at(0, -2, motifs.sprout(), motifs.leaf(GRASS), scale=0.95),
        rect(-20, -3, 40, 6, 3, light(WOOD)),
    ],
)
add_glyphs()
add_variants()
