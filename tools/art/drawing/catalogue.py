"""Collects the pictures under their names."""

from .svg import Frame

PICTURES = {}


def centred(width, height):
    return Frame(-width // 2, -height // 2, width, height)


class Family:
    """Pictures of one folder that share a frame and a finishing touch."""

    def __init__(self, folder, frame, finish=lambda drawing: drawing):
        self._folder, self._frame, self._finish = folder, frame, finish

    def add(self, name, drawing):
        full_name = f"{self._folder}/{name}"
        if full_name in PICTURES:
            raise ValueError(f"{full_name} is drawn twice")
        PICTURES[full_name] = (self._frame, self._finish(drawing))

    def __call__(self, draw):
        """As a decorator: adds what the function draws under the function's name."""
        self.add(draw.__name__, draw())
        return draw
