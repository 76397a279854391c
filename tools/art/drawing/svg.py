"""Drawings and how they are written as SVG Tiny.

A drawing is a Shape, a Group, an Inked, a Kept, None, or any nesting of lists of those, from back to front.
"""

import re
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple

from .colour import Gradient

ART_FOLDER = Path(__file__).resolve().parents[3] / "assets" / "art"


class Frame(NamedTuple):
    left: int
    top: int
    width: int
    height: int


@dataclass
class Shape:
    data: str
    fill: object = None
    stroke: object = None
    width: float = 1
    opacity: float = 1


@dataclass
class Group:
    content: object
    matrix: tuple = None
    outlined: bool = True


@dataclass
class Inked:
    """Content over a fattened copy of itself, which leaves an outline around the silhouette only."""

    content: object
    width: float
    colour: str


@dataclass
class Kept:
    """A picture that is kept as a file and not drawn by this tool, used inside another."""

    name: str


def number(value, digits=1):
    text = f"{value:.{digits}f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else re.sub(r"^(-?)0\.", r"\1.", text)


def _compact(data):
    return re.sub(r"\d*\.\d{2,}(e-\d+)?", lambda match: number(float(match[0])), data).replace(" -", "-")


def _wrap(matrix, body):
    if not matrix or not body:
        return body
    return f'<g transform="matrix({" ".join(number(value, 3) for value in matrix)})">{body}</g>'


def _scale_of(matrix):
    return max(abs(matrix[0] * matrix[3] - matrix[1] * matrix[2]) ** 0.5, 0.1) if matrix else 1


class _Writer:
    def __init__(self):
        self.definitions = []
        self._ids = {}

    def drawing(self, item):
        match item:
            case None | False:
                return ""
            case Shape():
                return self._shape(item)
            case Group():
                return _wrap(item.matrix, self.drawing(item.content))
            case Inked():
                outline = self._silhouette(item.content, 2 * item.width)
                return (
                    f'<g fill="{item.colour}" stroke="{item.colour}" stroke-width="{number(2 * item.width)}">'
                    f"{outline}</g>{self.drawing(item.content)}"
                )
            case Kept():
                return self._kept(item.name)
        return "".join(self.drawing(part) for part in item)

    def _shape(self, shape):
        text = f'<path d="{_compact(shape.data)}" fill="{self._paint(shape.fill)}"'
        if shape.stroke:
            text += f' stroke="{self._paint(shape.stroke)}" stroke-width="{number(shape.width)}"'
        if shape.opacity < 1:
            text += f' opacity="{number(shape.opacity, 2)}"'
        return text + "/>"

    def _silhouette(self, item, width):
        match item:
            case None | False | Kept() | Group(outlined=False):
                return ""
            case Shape():
                if item.opacity < 1:
                    return ""
                fill = "" if item.fill else ' fill="none"'
                total = number(width + (item.width if item.stroke else 0))
                return f'<path d="{_compact(item.data)}"{fill} stroke-width="{total}"/>'
            case Group():
                return _wrap(item.matrix, self._silhouette(item.content, width / _scale_of(item.matrix)))
            case Inked():
                return self._silhouette(item.content, width)
        return "".join(self._silhouette(part, width) for part in item)

    def _paint(self, paint):
        if not isinstance(paint, Gradient):
            return paint or "none"
        if paint not in self._ids:
            name = self._ids[paint] = f"p{len(self._ids)}"
            stops = "".join(
                f'<stop offset="{number(offset, 2)}" stop-color="{colour}"'
                + (f' stop-opacity="{number(opacity, 2)}"/>' if opacity < 1 else "/>")
                for offset, colour, opacity in paint.stops
            )
            self.definitions.append(f'<{paint.element} id="{name}" {paint.geometry}>{stops}</{paint.element}>')
        return f"url(#{self._ids[paint]})"

    def _kept(self, name):
        prefix = name.replace("/", "_") + "_"
        text = (ART_FOLDER / f"{name}.svg").read_text().replace('id="', f'id="{prefix}').replace("(#", f"(#{prefix}")
        definitions, body = re.search(r"<defs>(.*)</defs>(.*)</svg>", text, re.S).groups()
        if definitions not in self.definitions:
            self.definitions.append(definitions)
        return _compact(body)


def document(frame, drawing):
    writer = _Writer()
    body = writer.drawing(drawing)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{frame.width}" '
        f'height="{frame.height}" viewBox="{" ".join(map(str, frame))}"><defs>{"".join(writer.definitions)}</defs>'
        f'<g stroke-linejoin="round" stroke-linecap="round" fill-rule="nonzero">{body}</g></svg>\n'
    )
