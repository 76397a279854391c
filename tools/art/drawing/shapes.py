"""Flat shapes and ways to arrange them. Angles are in degrees, clockwise; y points down."""

import math

from .colour import HONEY, INK, SHADOW, WHITE, radial
from .svg import Group, Inked, Shape


def sin(degrees):
    return math.sin(math.radians(degrees))


def cos(degrees):
    return math.cos(math.radians(degrees))


def path(data, fill, stroke=None, width=1, opacity=1):
    return Shape(data, fill, stroke, width, opacity)


def line(data, colour, width=1, opacity=1):
    return Shape(data, None, colour, width, opacity)


def soft(data, colour, rounding=1.5):
    """A filled path with rounded corners."""
    return Shape(data, colour, colour, rounding)


def through(points, closed=True):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + ("Z" if closed else "")


def curve_through(points):
    """A closed, smooth path that the points pull on."""
    middles = [((x + u) / 2, (y + v) / 2) for (x, y), (u, v) in zip(points, points[1:] + points[:1])]
    curves = "".join(f"Q{x:.2f} {y:.2f} {u:.2f} {v:.2f}" for (x, y), (u, v) in zip(points, middles))
    return f"M{middles[-1][0]:.2f} {middles[-1][1]:.2f}{curves}Z"


def ellipse(x, y, across, down, *style, **named_style):
    across, down = round(across, 1), round(down, 1)
    half = f"a{across} {down} 0 1 1"
    return Shape(f"M{x - across:.2f} {y:.2f}{half} {2 * across} 0{half} {-2 * across} 0Z", *style, **named_style)


def circle(x, y, radius, *style, **named_style):
    return ellipse(x, y, radius, radius, *style, **named_style)


def dots(points, radius, colour, opacity=1):
    return path("".join(circle(x, y, radius).data for x, y in points), colour, opacity=opacity)


def rect(x, y, width, height, radius, *style, **named_style):
    """`radius` is one number, or four clockwise from the top left."""
    a, b, c, d = radius if isinstance(radius, tuple) else (radius,) * 4
    right, bottom = x + width, y + height

    def corner(r, to_x, to_y):
        return f"A{r:.2f} {r:.2f} 0 0 1 {to_x:.2f} {to_y:.2f}" if r else ""

    data = (
        f"M{x + a:.2f} {y:.2f}H{right - b:.2f}{corner(b, right, y + b)}V{bottom - c:.2f}"
        f"{corner(c, right - c, bottom)}H{x + d:.2f}{corner(d, x, bottom - d)}V{y + a:.2f}{corner(a, x + a, y)}Z"
    )
    return Shape(data, *style, **named_style)


def polar(radius, angle):
    """The point at an angle from straight up."""
    return radius * sin(angle), -radius * cos(angle)


def star_path(radius, points=5, waist=0.56):
    return through(polar(radius * (waist if i % 2 else 1), i * 180 / points) for i in range(2 * points))


def regular_path(radius, sides, turn=0):
    return through(polar(radius, turn + i * 360 / sides) for i in range(sides))


def twinkle(x, y, radius, colour=WHITE):
    return detail(at(x, y, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", colour), scale=radius / 10))


def shine(data, width=2, opacity=0.8):
    return line(data, WHITE, width, opacity)


def glow(x, y, radius, colour=HONEY, strength=0.7):
    return detail(circle(x, y, radius, radial(colour, colour, opacities=(strength, 0))))


def ground_shadow(x, y, across, down):
    return ellipse(x, y, across, down, SHADOW, opacity=0.22)


def at(x, y, *content, scale=1, turn=0, flip=False, squash=1):
    across, down = -scale if flip else scale, scale * squash
    return Group(content, (across * cos(turn), across * sin(turn), -down * sin(turn), down * cos(turn), x, y))


def mirrored(*content):
    return [content, at(0, 0, content, flip=True)]


def around(count, *content, start=0):
    return [at(0, 0, content, turn=start + i * 360 / count) for i in range(count)]


def inked(*content, width=1.5, colour=INK):
    return Inked(content, width, colour)


def detail(*content):
    """Content that adds nothing to the outline."""
    return Group(content, outlined=False)
