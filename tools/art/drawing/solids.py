"""Solids as the town's camera sees them: x runs right along a building's front, y towards the viewer, z up.

A round solid is given as a profile, a list of (radius, height) from the bottom up, and stands on the origin.
"""

import math

from .colour import ball, light, shade, tube
from .shapes import at, circle, cos, detail, ellipse, line, path, sin, soft, through
from .svg import Group

FLATTEN, RISE = sin(35), cos(35)


def project(x, y, z=0):
    return x * cos(30) - y * sin(30), (x * sin(30) + y * cos(30)) * FLATTEN - z * RISE


def place(x, y, z, *content, **arrangement):
    """Stands an upright drawing at a point."""
    return at(*project(x, y, z), content, **arrangement)


def on_plane(origin, across, down, *content):
    return Group(content, (*project(*across), *project(*down), *project(*origin)))


def on_front(x, y, z, *content):
    return on_plane((x, y, z), (1, 0, 0), (0, 0, -1), content)


def on_side(x, y, z, *content):
    return on_plane((x, y, z), (0, -1, 0), (0, 0, -1), content)


def on_ground(z, *content):
    return on_plane((0, 0, z), (1, 0, 0), (0, 1, 0), content)


def facet(corners, colour):
    return soft(through(project(*corner) for corner in corners), colour, 0.7)


def rod(points, colour, width, opacity=1):
    return line(through((project(*point) for point in points), closed=False), colour, width, opacity)


def box(xs, ys, zs, colour, top=None):
    (left, right), (back, front), (low, high) = xs, ys, zs
    return [
        facet([(right, back, low), (right, front, low), (right, front, high), (right, back, high)], shade(colour)),
        facet([(left, front, low), (right, front, low), (right, front, high), (left, front, high)], colour),
        facet(
            [(left, back, high), (right, back, high), (right, front, high), (left, front, high)], top or light(colour)
        ),
    ]


def rounded(profile):
    """Cuts the corners of a profile, twice."""
    for _ in range(2):
        cuts = [
            (r + (s - r) * t, z + (w - z) * t) for (r, z), (s, w) in zip(profile, profile[1:]) for t in (0.25, 0.75)
        ]
        profile = [profile[0], *cuts, profile[-1]]
    return profile


def lathe(profile, colour, top=None, paint=None):
    rings = [
        (r + (s - r) * step / 24, -(z + (w - z) * step / 24) * RISE)
        for (r, z), (s, w) in zip(profile, profile[1:])
        for step in range(25)
    ]
    upper, lower = min(y - r * FLATTEN for r, y in rings), max(y + r * FLATTEN for r, y in rings)
    steps = max(14, min(44, round(lower - upper)))
    levels = [upper + (lower - upper) * (1 - cos(180 * i / steps)) / 2 for i in range(steps + 1)]
    side = [(math.sqrt(max(0, *(r * r - ((level - y) / FLATTEN) ** 2 for r, y in rings))), level) for level in levels]
    outline = side + [(-x, y) for x, y in side[-2:0:-1]]
    return [path(through(outline), paint or tube(colour)), top and lid(*profile[-1], top)]


def lid(radius, z, paint):
    return ellipse(0, -z * RISE, radius, radius * FLATTEN, paint)


def _front_half(radius, z, to_x):
    return f"A{radius:.2f} {radius * FLATTEN:.2f} 0 0 {int(to_x < 0)} {to_x:.2f} {-z * RISE:.2f}"


def band(radius, low, high, colour, top_radius=None):
    """The near half of a round wall."""
    upper = top_radius or radius
    return path(
        f"M{-radius} {-low * RISE:.2f}{_front_half(radius, low, radius)}L{upper} {-high * RISE:.2f}"
        f"{_front_half(upper, high, -upper)}Z",
        tube(colour),
    )


def cylinder(radius, low, high, colour, top=None):
    return [band(radius, low, high, colour), ellipse(0, -high * RISE, radius, radius * FLATTEN, top or light(colour))]


def hoop(radius, z, colour, width=1):
    return detail(line(f"M{-radius} {-z * RISE:.2f}{_front_half(radius, z, radius)}", colour, width))


def round_point(radius, z, angle):
    """A point on a round wall; 0 faces the viewer and 90 is its right edge."""
    return radius * sin(angle), radius * cos(angle) * FLATTEN - z * RISE


def on_round(radius, z, angle, *content):
    return Group(content, (cos(angle), -sin(angle) * FLATTEN, 0, RISE, *round_point(radius, z, angle)), outlined=False)


def dome(radius, z, height, colour, ribs=None):
    profile = [(radius * cos(angle), z + height * sin(angle)) for angle in range(0, 91, 10)]
    return [lathe(profile, colour, paint=ball(colour)), ribs and meridians(profile, ribs)]


def meridians(profile, colour, width=1.2):
    return detail(
        [
            line(through((round_point(r, z, angle) for r, z in profile), closed=False), colour, width)
            for angle in (-64, -32, 0, 32, 64)
        ]
    )


def sphere(radius, z, colour):
    return circle(0, -z * RISE, radius, ball(colour))
