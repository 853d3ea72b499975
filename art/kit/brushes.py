"""The painters' stamps. Only their alpha counts."""

from art.lib import WHITE, circle, picture


def _disc(size):
    return circle(0, 0, size / 2 - 0.5).fill(WHITE)


def assets():
    for name, size in (("drawingBrush.png", 140), ("Pencil_Brush.png", 96)):
        yield picture(name, (size, size), _disc, size)
