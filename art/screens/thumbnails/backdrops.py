"""What stands behind the subject of a thumbnail."""

from art.lib import WHITE, box, darker, group, lighter, linear, place, polygon, radial, rect, ring
from art.lib.motifs import sparkle

WINDOW = box(0, 0, 260, 290)


def sunburst(color):
    """Rays that lead the eye to the middle."""
    light = radial((0, lighter(color, 0.75)), (0.5, lighter(color, 0.1)), (1, darker(color, 0.25)), radius=0.6)
    return group(WINDOW.fill(light), ring(polygon((0, 0), (-20, -220), (20, -220)).fill(WHITE, 0.13), 16))


def ground(color, top):
    """A table or a floor from `top` down."""
    return group(rect(-130, top, 260, 145 - top).fill(linear(lighter(color, 0.2), darker(color, 0.25))),
                 rect(-130, top, 260, 2).fill(lighter(color, 0.55)))


def twinkles(*points):
    return place(sparkle(11), points)
