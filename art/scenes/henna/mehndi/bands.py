"""Bands of ornament along any line. Stacked on circles they make a mandala, and on an arc a cuff.

A stack is written as words, from the line outwards, such as "bold beads scallops petals".
"""

from art.lib import along, blob, circle, curve, group, line, polar, polygon, scalloped
from art.lib.motifs import heart_shape
from art.scenes.henna.mehndi.ink import (BARE, BOLD, FINE, PASTE, curl, dot, dots, drawn, drop, flower, net, outlined,
                                         pendant, petal, solid, sprig, vine)


def beside(shape, distance):
    """The line that runs `distance` to the left of a shape's: above a rightward line, outside a circle."""
    points = [polar(distance, shape.heading(t), shape.point(t)) for t in shape.stations(24)]
    return blob(*points) if shape.contours[0][1] else curve(*points)


def _row(motif, gap, footing=0.0):
    """A band of one motif, standing `footing` of the way up it, about `gap` apart at half height."""
    def band(shape, depth):
        count = max(4, round(beside(shape, depth / 2).length / gap))
        return along(motif().at(0, -depth * footing), shape, count, follow=True)
    return band


def _ruled(band):
    return lambda shape, depth: group(band(shape, depth), drawn(shape, FINE), drawn(beside(shape, depth)))


def _filled(paint):
    return lambda shape, depth: beside(shape, depth / 2).stroke(paint(), depth - 1, cap="butt")


def _dark(band):
    return lambda shape, depth: _filled(lambda: PASTE)(shape, depth - 1) + band(shape, depth - 1)


def _scallops(shape, depth):
    base = beside(shape, 1)
    return drawn(scalloped(base, max(6, round(base.length / 12))), 1.8) + drawn(base, FINE)


def _crown():
    return group(sprig(9).at(15, -19), petal(32, 29, "heart", "ogee"))


# Each band's depth, and what draws it.
_BANDS = {
    "gap": (4, lambda shape, depth: group()),
    "line": (4, lambda shape, depth: drawn(beside(shape, 2), 1.7)),
    "bold": (7, lambda shape, depth: drawn(beside(shape, 3.5), BOLD + 0.6)),
    "dots": (9, lambda shape, depth: dots(beside(shape, 4.5))),
    "scallops": (8, _scallops),
    "hatch": (10, _ruled(_row(lambda: drawn(line((0, 0), (0, -10)), FINE), 4.6))),
    "mesh": (16, _ruled(_filled(lambda: net("mesh")))),
    "teeth": (13, _ruled(_row(lambda: solid(polygon((-6, 0), (0, -12), (6, 0))), 13))),
    "coins": (14, _ruled(_row(lambda: drawn(circle(0, 0, 4.8), FINE) + dot(2), 12.5, 0.5))),
    "curls": (18, _ruled(_row(lambda: curl(8), 16))),
    "daisies": (24, _ruled(_row(lambda: flower(10.5, 6, "dark"), 24, 0.5))),
    "beads": (14, _dark(_row(lambda: circle(0, 0, 3.3).fill(BARE), 11, 0.5))),
    "wheat": (18, _dark(_row(lambda: group(petal(12, 7, "plain").rotated(turn) for turn in (58, 122)), 11, 0.5))),
    "vine": (26, lambda shape, depth: vine(beside(shape, 13), 15)),
    "tears": (17, _row(lambda: drop(14), 12, 0.1)),
    "hearts": (19, _row(lambda: solid(heart_shape(16)), 20, 0.5)),
    "buds": (18, _row(lambda: petal(17, 14, "heart", "round"), 15)),
    "petals": (25, _row(lambda: petal(24, 17), 18)),
    "spears": (30, _row(lambda: petal(29, 13, "dark"), 15)),
    "fans": (30, _row(lambda: petal(29, 25, "veins", "round"), 26)),
    "crown": (36, _row(_crown, 33)),
    "sprigs": (22, _row(lambda: sprig(14), 25)),
    "fringe": (36, _row(lambda: group(pendant(32), pendant(21).at(11, 0)).rotated(180), 23)),
}


def depth_of(stack):
    """How deep a stack of bands is."""
    return sum(_BANDS[word][0] for word in stack.split())


def _layers(stack, line_at):
    reached = 0
    for word in stack.split():
        depth, band = _BANDS[word]
        yield band(line_at(reached), depth)
        reached += depth


def bands(shape, stack):
    """A stack on the left of a line, on skin that is wiped bare first."""
    depth = depth_of(stack)
    return group(beside(shape, depth / 2).stroke(BARE, depth, cap="butt"),
                 _layers(stack, lambda distance: beside(shape, distance)))


def mandala(stack, heart=24, centre=None):
    """A stack round a disc of radius `heart`, which holds a flower unless another `centre` is given."""
    return group(circle(0, 0, heart + depth_of(stack)).fill(BARE),
                 _layers(stack, lambda distance: circle(0, 0, heart + distance)), outlined(circle(0, 0, heart)),
                 centre or flower(heart - 3, 8, "dark"))
