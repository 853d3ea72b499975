"""The combinators that turn one motif into ornament. A motif is a drawing about its origin, pointing up.

Where a motif is asked for, a list of them is used in turn.
"""

import math
import random
from itertools import cycle

from art.lib.geometry import spread
from art.lib.svg import Drawing, group


def _in_turn(motifs):
    return cycle([motif.shared() for motif in ([motifs] if isinstance(motifs, Drawing) else motifs)])


def mirror(drawing, x=0):
    """The drawing and its reflection in the vertical line at `x`."""
    drawing = drawing.shared()
    return drawing + drawing.flipped(x)


def ring(motif, count, radius=0, start=0, end=None):
    """`count` motifs round the origin, each pointing outwards; with `end`, a fan between two clock angles."""
    angles = [start + 360 * i / count for i in range(count)] if end is None else spread(start, end, count)
    return group(each.at(0, -radius).rotated(angle) for angle, each in zip(angles, _in_turn(motif)))


def along(motif, shape, count=None, gap=None, follow=False, scale=lambda t: 1):
    """Motifs strung along a shape's line: `count` of them, or one about every `gap`.

    With `follow` they turn with the line (upright where it runs rightwards); `scale(t)` sizes each.
    """
    count = count or max(2, round(shape.length / gap) + (not shape.contours[0][1]))
    return group(each.at(shape.point(t), scale=scale(t), turn=shape.heading(t) if follow else 0)
                 for t, each in zip(shape.stations(count), _in_turn(motif)))


def place(motif, points):
    """A motif at each of the points."""
    return group(each.at(point) for point, each in zip(points, _in_turn(motif)))


def scatter(motif, shape, count, seed=1, scale=(0.7, 1.1), turn=180):
    """Motifs strewn evenly over a shape's bounding box, the same way for the same seed; `turn` is the most tilt."""
    left, top, right, bottom = shape.bounds
    chance, points = random.Random(seed), []
    for _ in range(count):
        tries = [(chance.uniform(left, right), chance.uniform(top, bottom)) for _ in range(4)]
        points.append(max(tries, key=lambda spot: min((math.dist(spot, other) for other in points), default=0)))
    return group(each.at(point, scale=chance.uniform(*scale), turn=chance.uniform(-turn, turn))
                 for point, each in zip(sorted(points, key=lambda point: point[1]), _in_turn(motif)))
