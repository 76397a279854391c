"""Small flat emblems that icons, buildings and badges share. Each is about 40 across and centred."""

from .colour import (CREAM, HONEY, INK, LEAF, NIGHT, ORANGE, RED, SILVER, WHITE, WOOD, ball, glossy, light, shade, tube,
                     vertical)
from .shapes import (around, at, circle, detail, ellipse, glow, line, mirrored, path, polar, rect, shine, soft,
                     star_path, through)

SHIELD = "M0-20Q8-14 17-14Q19 12 0 21Q-19 12-17-14Q-8-14 0-20Z"
HEART = "M0 17C-28 0-18-24 0-10C18-24 28 0 0 17Z"
DROP = "M0-21C6-11 16-3 16 6C16 24-16 24-16 6C-16-3-6-11 0-21Z"
FLAME = "M0-20C3-11 15-6 15 6C15 23-15 23-15 6Q-15-2-9-8Q-8-2-5-2Q-7-12 0-20Z"
BOLT = "M4-19L-12 3H-2L-5 19L12-5H2Z"


def leaf(colour=LEAF):
    """Grows upwards from the origin."""
    return [path("M0 0Q-13-10 0-21Q13-10 0 0Z", colour), detail(path("M0 0Q13-10 0-21Z", shade(colour, 0.55)))]


def sprout(colour=LEAF):
    return mirrored(at(0, 0, leaf(colour), turn=48))


def flame(outer=RED, middle=ORANGE, core=HONEY):
    return [path(FLAME, vertical(middle, outer)), at(0, 8, path(DROP, vertical(core, light(core, 0.8))), scale=0.5)]


def drop(colour):
    return [path(DROP, ball(colour)), shine("M-10 5q0-5 4-9", 3)]


def star(colour=HONEY):
    return [
        soft(star_path(18), shade(colour, 0.4), 5),
        detail(at(0, -1, soft(star_path(16), colour, 3)), at(0, -1, soft(star_path(10), light(colour, 0.5), 2))),
    ]


def cog(colour, teeth=8):
    points = [
        polar(17 if step in (1, 2) else 13, (tooth + step / 4.3) * 360 / teeth)
        for tooth in range(teeth)
        for step in range(4)
    ]
    return [
        soft(through(points), colour, 2),
        detail(circle(0, 0, 8.5, light(colour)), circle(0, 0, 5, shade(colour, 3))),
    ]


def gem(colour):
    return [
        soft("M-18-6L-10-16H10L18-6L0 18Z", colour),
        detail(
            path("M-18-6L-10-16L-6-6Z", light(colour, 0.4)),
            path("M-10-16H10L6-6H-6Z", light(colour, 0.7)),
            path("M6-6H18L0 18Z", shade(colour)),
            path("M-6-6H6L0 18Z", light(colour, 0.25)),
        ),
    ]


def shard(colour):
    """A crystal that grows upwards from the origin."""
    return [
        soft("M-5 0L-7-20L0-31L7-20L5 0Z", colour, 1),
        detail(path("M-1 0V-19L0-31L-7-20L-5 0Z", light(colour, 0.6)), path("M2 0L3-19L7-20L5 0Z", shade(colour))),
    ]


def crystal_cluster(colour):
    return [
        at(-6, 0, shard(colour), scale=0.75, turn=-30),
        at(6, 0, shard(colour), scale=0.85, turn=28),
        at(0, 2, shard(colour), scale=1.2),
    ]


def blossom(colour, heart=HONEY):
    petal = path(
        "M0 0C-14-8-9-22-3-20L0-17L3-20C9-22 14-8 0 0Z", vertical(colour, light(colour, 0.7)), shade(colour), 1
    )
    return [around(5, petal), circle(0, 0, 5, ball(heart))]


def snowflake(colour=WHITE, width=3.4):
    return around(6, line("M0 0V-19M-5-15L0-10L5-15", colour, width))


def puff(colour=WHITE):
    balls = [(-12, 4, 8), (12, 4, 8), (-4, -5, 10), (7, -3, 8), (0, 6, 8)]
    return [
        [circle(x, y, r, shade(colour, 0.45)) for x, y, r in balls],
        detail([circle(x - 0.7, y - 1.4, r - 1.4, colour) for x, y, r in balls]),
    ]


def paper_lantern(colour=RED):
    return [
        line("M0-16v-5M0 16v5", HONEY, 2.6),
        rect(-7, -17, 14, 34, 2, tube(HONEY)),
        ellipse(0, 0, 18, 13.5, ball(colour)),
        glow(0, 0, 13, "#FFF3A0", 0.95),
        detail([ellipse(0, 0, across, 13.3, None, shade(colour, 0.8), 1.1) for across in (5, 12.5)]),
    ]


def crown(colour=HONEY):
    return [
        path("M-16 12L-19-9L-8 0L0-14L8 0L19-9L16 12Z", glossy(colour)),
        [circle(x, y, 3.2, light(colour)) for x, y in ((-18, -10), (0, -15), (18, -10))],
        rect(-17, 10, 34, 7, 3, shade(colour, 0.6)),
        circle(0, 3, 3.4, ball(RED)),
    ]


def cup(colour=HONEY):
    return [
        mirrored(line("M11-14h7q1 13-10 15", shade(colour, 0.6), 3.2)),
        rect(-3, 2, 6, 11, 1, shade(colour, 0.7)),
        path("M-13-19H13Q14 6 0 6Q-14 6-13-19Z", tube(colour)),
        rect(-14.5, -21, 29, 5, 2.5, light(colour)),
        rect(-11, 12, 22, 8, (3, 3, 1, 1), glossy(WOOD)),
        at(0, -7, soft(star_path(5), CREAM, 1)),
    ]


def hammer(head=SILVER):
    return at(
        0,
        0,
        rect(-3.2, -12, 6.4, 34, 3, tube(WOOD)),
        rect(-14, -19, 28, 14, 4, glossy(head)),
        detail(rect(9, -19, 5, 14, (0, 4, 4, 0), shade(head))),
        shine("M-10-15h11"),
        turn=35,
    )


def coin_blank(colour):
    return [
        circle(0, 2, 18, shade(colour, 1.2)),
        circle(0, -1, 18, glossy(colour)),
        circle(0, -1, 13, shade(colour, 0.5)),
        shine("M-14-7q3-6 9-8", 1.8),
    ]


def face(mood="smile"):
    """Eyes, cheeks and a mouth, for a head of radius 15."""
    open_eye = [ellipse(5.6, -1.5, 2.5, 3.3, INK), circle(5.2, -2.8, 1.05, WHITE)]
    eye = {
        "laugh": line("M3.2-.5q2.4-4 4.8 0", INK, 1.3),
        "asleep": line("M3.2-1q2.4 3 4.8 0", INK, 1.3),
        "sad": [open_eye, line("M3.4-7.400l4.6 1.8", NIGHT, 1)],
    }.get(mood, open_eye)
    open_mouth = [path("M-2.6 2.400h5.200q0 4.2-2.6 4.200t-2.6-4.200Z", "#B43458"), ellipse(0, 5.4, 1.5, 1, "#FF93A8")]
    mouth = {"laugh": open_mouth, "glad": open_mouth, "sad": line("M-2 4.800q2-2.2 4 0", INK, 1)}.get(
        mood, line("M-1.7 3q1.7 1.8 3.4 0", INK, 1)
    )
    return detail(mirrored(ellipse(9.6, 3, 2.7, 1.7, "#FF93A8"), eye), mouth)
