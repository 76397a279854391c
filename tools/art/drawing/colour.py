"""The palette, the lighting rules and gradients."""

from typing import NamedTuple

INK, NIGHT, MUTE = "#3A2650", "#523A75", "#7C6789"
WHITE, CREAM, OAT, EDGE = "#FFFFFF", "#FFF7E6", "#F6E4C3", "#E3C79C"
LEAF, HONEY, SKY, TEAL = "#5FC845", "#FFC43D", "#4FB8F5", "#1FB5A6"
LILAC, BERRY, CORAL, DISABLED = "#9678E8", "#E83E9C", "#F9694F", "#B9AFC6"
GRASS, CLIFF, WATER, WALL, STONE, WOOD = "#A3D963", "#E39A70", "#48CBDD", "#FFF0D2", "#C3B8DA", "#CF8A50"
TERRACOTTA, COPPER, BRONZE, SILVER, IRON = "#EE8A55", "#EE8445", "#DE9058", "#CBD5EE", "#8F8FB8"
ROSE, MINT, ICE, BLUE, SAND = "#FF8FAE", "#6FE0B5", "#A8E8FA", "#5A8DEE", "#FFDD85"
MUD, RED, ORANGE, DEEP, PLUM, PINE = "#7A4B3E", "#EC4556", "#FF9A35", "#14707D", "#7A55C0", "#23A08A"
SHADOW = "#4A3A78"


def _channels(colour):
    return [int(colour[i : i + 2], 16) for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{max(0, min(255, round(value))):02X}" for value in channels)


def mix(first, second, amount):
    return _colour(a + (b - a) * amount for a, b in zip(_channels(first), _channels(second)))


def brightness(colour):
    return sum(_channels(colour)) / (3 * 255)


def light(colour, amount=0.35):
    """The colour in warm sunlight."""
    return mix(colour, "#FFFBE0", amount)


def shade(colour, depth=1.0):
    """The colour in shade, which leans to violet and never to grey."""
    return _colour(value * factor**depth for value, factor in zip(_channels(colour), (0.82, 0.74, 0.86)))


class Gradient(NamedTuple):
    """A paint that spans the box of the shape it fills. A stop is (offset, colour, opacity)."""

    element: str
    geometry: str
    stops: tuple


def _spread(colours, opacities=None):
    opacities = opacities or [1] * len(colours)
    return tuple((i / (len(colours) - 1), colour, opacities[i]) for i, colour in enumerate(colours))


def vertical(*colours, opacities=None):
    return Gradient("linearGradient", 'x1="0" y1="0" x2="0" y2="1"', _spread(colours, opacities))


def horizontal(*colours, opacities=None):
    return Gradient("linearGradient", 'x1="0" y1="0" x2="1" y2="0"', _spread(colours, opacities))


def radial(*colours, opacities=None):
    return Gradient("radialGradient", 'cx=".5" cy=".5" r=".5"', _spread(colours, opacities))


def glossy(colour):
    """A flat face lit from above."""
    return vertical(light(colour, 0.4), colour, shade(colour, 0.3))


def ball(colour):
    return Gradient(
        "radialGradient", 'cx=".33" cy=".27" r=".85"', _spread((light(colour, 0.45), colour, shade(colour, 0.9)))
    )


def tube(colour):
    """An upright round solid."""
    return horizontal(
        colour, light(colour), light(colour, 0.1), shade(colour, 0.25), shade(colour), shade(colour, 0.85)
    )
