"""Zibs, the town's leaf-eared workers, and their elemental cousins."""

from typing import NamedTuple

from drawing import motifs
from drawing.catalogue import Family
from drawing.colour import (CREAM, HONEY, ICE, INK, LILAC, MINT, NIGHT, ORANGE, RED, ROSE, SKY, WHITE, ball,
                            light, shade, vertical)
from drawing.edits import recoloured
from drawing.shapes import at, circle, detail, ellipse, glow, ground_shadow, inked, line, mirrored, path, twinkle
from drawing.svg import Frame

FRAME = Frame(-36, -58, 72, 68)
FUR = "#FFF4DC"
WINGS = {"coral": "#FF9E6B", "sky": "#7CC4F7", "lilac": "#B597F5", "rose": ROSE, "mint": MINT, "honey": HONEY}


class Pose(NamedTuple):
    mood: str = "smile"
    lift: float = 0
    lean: float = 0
    wings: float = 0
    ears: float = 0
    stride: float = 0
    gaze: float = 0
    arms: tuple = ()  # where the hands are
    hammer: float = None  # its angle


POSES = {
    "stand": Pose(),
    "wave": Pose("glad", lean=-7, wings=20, arms=((19, -25),)),
    "walk_1": Pose(lean=6, wings=8, ears=-6, stride=3, gaze=2.5),
    "walk_2": Pose(lift=2.5, lean=1, wings=-10, ears=10, stride=-3, gaze=2.5),
    "hammer_1": Pose(lean=-8, wings=16, gaze=2.5, arms=((17, -18),), hammer=-18),
    "hammer_2": Pose("laugh", lean=6, wings=-14, ears=12, gaze=2.5, arms=((15, -13),), hammer=36),
    "carry": Pose(ears=48, arms=((-11, -30), (11, -30))),
    "fly_1": Pose("laugh", lift=8, lean=8, wings=-24, gaze=1.5),
    "fly_2": Pose("laugh", lift=9, lean=8, wings=16, ears=10, gaze=1.5),
    "doze": Pose("asleep", wings=28, ears=42),
    "cheer": Pose("laugh", lift=5, wings=10, ears=-8, arms=((-18, -27), (18, -27))),
    "sad": Pose("sad", wings=36, ears=70),
}


def wing_pair(colour, droop=0):
    return mirrored(
        at(
            8,
            -14,
            path("M0 2C8 0 17 6 13 11C9 15 2 9 0 2Z", shade(colour, 0.6)),
            path("M0 0C2-14 16-20 20-12C23-4 12 3 0 0Z", vertical(light(colour), colour)),
            detail(circle(14, -10, 3, CREAM), circle(14, -10, 1.3, LILAC)),
            turn=droop,
        )
    )


def leaf_ears(droop=0):
    return mirrored(
        at(4, -27, line("M0 1Q0-4 3-7", NIGHT), at(2.4, -6, motifs.leaf("#7ED957"), scale=0.55, turn=38), turn=droop)
    )


def figure(colour, pose=Pose(), fur=FUR, ears=True, hat=None, outline=1.1):
    """A zib without its shadow. `hat` is drawn with the origin on top of the head."""
    feet = [
        ellipse(side * (5.5 + pose.stride / 2), -1 - max(0, side * pose.stride) * 0.6, 3.8, 2.3, NIGHT)
        for side in (-1, 1)
    ]
    ruff = path("M-13.5-9Q0-3 13.5-9Q14-4 9-4Q8 0 4-1.6Q0 2-4-1.6Q-8 0-9-4Q-14-4-13.5-9Z", light(colour))
    tool = pose.hammer is not None and at(
        *pose.arms[0], at(5, -7, inked(motifs.hammer(), width=2), scale=0.48), turn=pose.hammer
    )
    arms = [inked(line(f"M{12 if x > 0 else -12}-16Q{x}-17 {x} {y}", fur, 4.4), width=outline) for x, y in pose.arms]
    body = [ellipse(0, -15, 15, 14, ball(fur)), path("M-4-28q1-5 3-2q2-5 4 0q2-1 2 2Z", fur), ruff]
    return at(
        0,
        -pose.lift,
        inked(wing_pair(colour, pose.wings), ears and leaf_ears(pose.ears), feet, width=outline),
        tool,
        arms,
        inked(body, width=outline),
        at(pose.gaze, -15, motifs.face(pose.mood)),
        hat and at(0, -27, inked(hat, width=outline)),
        turn=pose.lean,
    )


def snore():
    return line("M-7 2h7l-7 8h7M3-10h5l-5 6h5", NIGHT, 1.8)


def zib(colour_name, pose_name):
    return [
        ground_shadow(2, 1, 13, 4),
        figure(WINGS[colour_name], POSES[pose_name]),
        pose_name == "doze" and at(22, -42, snore(), scale=0.75),
    ]


# element: (fur, wings, crest)
ELEMENTS = {
    "fire": ("#FFD9A8", RED, at(0, -7, motifs.flame(), scale=0.5)),
    "water": ("#CFF1FF", SKY, at(0, -7, motifs.drop(SKY), scale=0.48)),
}


def creature(element, rarity):
    fur, wings, crest = ELEMENTS[element]
    if rarity == "common":
        return [ground_shadow(2, 1, 13, 4), figure(wings, fur=fur, ears=False, hat=crest)]
    legendary = rarity == "legendary"
    outer_wings = at(0, -2, inked(wing_pair(HONEY if legendary else LILAC, -26), width=1), scale=1.16)
    regalia = (
        [at(0, -4, crest), at(0, -2, motifs.crown(), scale=0.42, squash=0.8)]
        if legendary
        else [crest, mirrored(at(9, 3, motifs.shard(ICE), scale=0.36, turn=32))]
    )
    return [
        legendary and glow(0, -23, 33, ORANGE, 0.55),
        ground_shadow(2, 1, 13, 4),
        outer_wings,
        figure(wings, Pose("glad", wings=14), fur, False, regalia),
        twinkle(-25, -47, 4, HONEY if legendary else WHITE),
        legendary and twinkle(26, -48, 5, HONEY),
    ]


def add_all():
    zibs, creatures = Family("zibs", FRAME), Family("creatures", FRAME)
    for colour in WINGS:
        for pose in POSES:
            zibs.add(f"{colour}_{pose}", zib(colour, pose))
    for element in ELEMENTS:
        for rarity in ("common", "rare", "legendary"):
            creatures.add(f"{element}_{rarity}", creature(element, rarity))
    creatures.add(
        "unknown",
        [recoloured(figure(INK), lambda _: "#8F7FAE"), line("M-4-19c0-6 9-6 8 0q-1 2-4 4v1M0-9v.1", CREAM, 2.6)],
    )


add_all()
