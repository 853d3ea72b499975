"""Declaring files. A module's `assets()` yields these; the drawing functions run only when a file is out of date.

Drawings are y-down, the game is y-up. In *stage coordinates* x is the layer's x (a squeezed layer shows -128 to
1152) and y is 768 minus the layer's y: `stage(x, y)` converts a position that a scene gives.
"""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from art.lib.shapes import rect

WIDTH, HEIGHT = 1280, 768
LEFT, RIGHT, MIDDLE = -128, 1152, 512
SCREEN = rect(LEFT, 0, WIDTH, HEIGHT)
UNSQUEEZED = 0.8  # The `narrow` of a picture shown outside a squeezed layer, which the window stretches by 1.25.


@dataclass(frozen=True)
class Image:
    """An SVG document, to be rendered as PNG or JPEG according to the name it is given."""

    svg: str


@dataclass(frozen=True)
class Asset:
    """Files made together: `make()` returns an Image, a text or bytes for each of `names`, in order."""

    names: tuple
    make: Callable


def stage(x, y):
    """The stage coordinates of a position in a scene's layer."""
    return x, HEIGHT - y


def image(drawing, size, centre=(0, 0), narrow=1.0, zoom=1.0):
    """The part of a drawing about `centre`, as an image of `size` pixels before narrowing."""
    width, height = size[0] / zoom, size[1] / zoom
    view = (centre[0] - width / 2, centre[1] - height / 2, width, height)
    return Image(drawing.document((round(size[0] * narrow), round(size[1])), view))


def picture(name, size, draw, *arguments, centre=(0, 0), narrow=1.0, zoom=1.0):
    """A picture of `draw(*arguments)`, cropped to `size` about the point `centre` of the drawing.

    `zoom` enlarges the drawing first (a thumbnail is the real thing with a small zoom). `narrow` makes the file that
    much narrower than `size`, squashing the drawing, for a place where the game stretches it back.
    """
    return Asset((name,), lambda: [image(draw(*arguments), size, centre, narrow, zoom)])


def placed(name, position, size, draw, *arguments, anchor=(0.5, 0.5), narrow=1.0):
    """A picture drawn in stage coordinates, cropped to line up when its `anchor` is at the layer's `position`."""
    x, y = stage(position[0] + (0.5 - anchor[0]) * size[0], position[1] + (0.5 - anchor[1]) * size[1])
    return picture(name, size, draw, *arguments, centre=(x, y), narrow=narrow)


def background(name, draw, *arguments, narrow=1.0):
    """A picture of the whole window, drawn in stage coordinates."""
    return placed(name, (MIDDLE, HEIGHT / 2), (WIDTH, HEIGHT), draw, *arguments, narrow=narrow)


def text_file(name, write, *arguments):
    """A file of the text that `write(*arguments)` returns."""
    return Asset((name,), lambda: [write(*arguments)])


def copied(name, source):
    """A copy of a file."""
    return Asset((name,), lambda: [Path(source).read_bytes()])


def bundle(names, make, *arguments):
    """Several files from one call: `make(*arguments)` returns an `image(...)`, text or bytes for each name."""
    return Asset(tuple(names), lambda: make(*arguments))
