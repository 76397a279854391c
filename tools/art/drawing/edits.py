"""Derives one drawing from another: unlit, recoloured, or searched for its chimneys."""

from dataclasses import replace

from .colour import NIGHT, Gradient, vertical
from .svg import Group, Inked, Shape

LAMPLIGHT = vertical("#FFF6B0", "#FFB93B")
FIRELIGHT = vertical("#F9532F", "#FFB030", "#FFF3A0")
_UNLIT = {LAMPLIGHT: vertical("#8E86C4", "#B4C4E8"), FIRELIGHT: vertical(NIGHT, "#7A5A8C")}


class WhileRunning(list):
    """Content that a paused building lacks."""


class Smoke(list):
    """Draws nothing; marks where smoke rises."""


def _repainted(item, repaint, running=True):
    match item:
        case Shape():
            return replace(item, fill=item.fill and repaint(item.fill), stroke=item.stroke and repaint(item.stroke))
        case Group() | Inked():
            return replace(item, content=_repainted(item.content, repaint, running))
        case WhileRunning() if not running:
            return None
        case list() | tuple():
            return [_repainted(part, repaint, running) for part in item]
    return item


def paused(drawing):
    return _repainted(drawing, lambda paint: _UNLIT.get(paint, paint), running=False)


def recoloured(drawing, recolour):
    def repaint(paint):
        if isinstance(paint, Gradient):
            return paint._replace(
                stops=tuple((offset, recolour(colour), alpha) for offset, colour, alpha in paint.stops)
            )
        return recolour(paint)

    return _repainted(drawing, repaint)


def smoke_points(item):
    match item:
        case Smoke():
            return [(0, 0)]
        case Group() if item.matrix:
            a, b, c, d, e, f = item.matrix
            return [(a * x + c * y + e, b * x + d * y + f) for x, y in smoke_points(item.content)]
        case Group() | Inked():
            return smoke_points(item.content)
        case list() | tuple():
            return [point for part in item for point in smoke_points(part)]
    return []
