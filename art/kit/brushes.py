"""The painters' stamps, of which only the alpha counts, and the blank sheet that is tinted to make a paint."""

from art.lib import WHITE, box, circle, picture

PAPER = (600, 520)  # Also the size of the canvas on which a shoe is painted.


def _disc(size):
    return circle(0, 0, size / 2 - 0.5).fill(WHITE)


def assets():
    for name, size in (("drawingBrush.png", 140), ("Pencil_Brush.png", 96)):
        yield picture(name, (size, size), _disc, size)
    yield picture("BlankPaper.png", PAPER, lambda: box(0, 0, *PAPER).fill(WHITE))
    yield picture("p1_fire3.png", (20, 20), _disc, 18)
