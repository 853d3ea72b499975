"""The bare shapes behind the motifs. Fill them, stroke them as henna, or clip with them."""

from art.lib.geometry import polar, spread
from art.lib.shapes import line, path

_PETALS = {
    "pointed": "M0 0 C28 -10 50 -28 50 -48 C50 -72 22 -86 0 -100",
    "round": "M0 0 C22 -14 50 -44 50 -70 C50 -90 26 -100 0 -100",
    "ogee": "M0 0 C30 -2 50 -18 50 -42 C50 -74 10 -76 0 -100",
    "notched": "M0 0 C22 -14 50 -44 50 -74 C50 -102 14 -106 0 -90",
    "drop": "M0 0 C32 0 50 -14 50 -32 C50 -56 16 -74 0 -100",
}
_PAISLEY = path("M0 50 C-22 50 -33 33 -33 15 C-33 -12 -10 -20 4 -30 C13 -37 10 -46 1 -45 C-3 -44 -5 -41 -6 -39 "
                "C-9 -48 2 -54 12 -49 C30 -40 35 -12 34 10 C33 34 21 50 0 50Z")


def petal_shape(length, width=None, kind="pointed"):
    """A petal that grows up from the origin: "pointed", "round", "ogee", "notched" or "drop"."""
    return path(_PETALS[kind]).symmetric().scaled((width or length * 0.55) / 100, length / 100)


def paisley_shape(height):
    """A paisley about the origin, its tip curling over to the left."""
    return _PAISLEY.scaled(height / 100)


def heart_shape(width):
    """A heart about the origin."""
    return path("M0 -24 C8 -52 50 -50 50 -15 C50 12 18 28 0 46").symmetric().scaled(width / 100)


def spiral(radius, turns=1.75):
    """A line that starts `radius` below the origin and winds clockwise in to it."""
    return line(*(polar(radius * (1 - 0.88 * t), 180 + 360 * turns * t) for t in spread(0, 1, round(28 * turns))))


def cusped_arch(width, height, lobes=4, rise=None):
    """A palace arch standing on the origin: `lobes` on each side of a pointed crown, over the top `rise` of it."""
    half, rise = width / 2, rise or min(height * 0.7, width * 0.56)
    spring, inset = rise - height, half * 0.93
    ribs = path("M", (-inset, spring), "C", (-inset, spring - rise * 0.5), (-half * 0.55, spring - rise * 0.78),
                (0, spring - rise * 0.88))
    cusps = [ribs.point(i / (lobes + 0.75)) for i in range(lobes + 1)]
    radius, (x, y) = ribs.length / (lobes + 0.75) * 0.58, cusps[-1]
    arcs = (piece for cusp in cusps[1:] for piece in ("A", (radius, radius), "0 0 1", cusp))
    crown = ("C", (x * 0.9, y - radius * 0.8), (x * 0.25, -height + radius * 0.55), (0, -height))
    return path("M", (-half, 0), "V", spring + radius * 0.25, "L", cusps[0], *arcs, *crown).symmetric()


def pointed_arch(width, height):
    """A plain arch with an ogee tip, standing on the origin: windows, niches, doors."""
    half, rise = width / 2, min(height * 0.8, width * 0.7)
    return path("M", (-half, 0), "V", rise - height, "C", (-half, rise * 0.3 - height),
                (-half * 0.25, rise * 0.3 - height), (0, -height)).symmetric()


def dome_shape(width, height=None):
    """An onion dome standing on the origin."""
    return path("M-40 0 C-58 -22 -52 -48 -30 -64 C-16 -74 -4 -82 0 -100").symmetric().scaled(
        width / 100, (height or width) / 100)
