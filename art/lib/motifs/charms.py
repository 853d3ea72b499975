"""Charms in enamel and gold, for pins, stickers and ribbons. Each fills about 90 x 90 about the origin."""

from art.lib.arrange import along, mirror, place
from art.lib.color import GOLD, PINK, PLUM, SAPPHIRE, SKY, TEAL, WHITE, darker
from art.lib.motifs.jewels import bead, gem, jewel, pearl
from art.lib.shading import gilded, highlight, lit, wire
from art.lib.shapes import circle, ellipse, path, swag
from art.lib.svg import group


def enamel(shape, color, rim=2.6, metal=GOLD):
    """A cell of glossy colour in a metal rim."""
    return group(shape.fill(lit(color, 0.35)), highlight(shape, 0.55), wire(shape, rim, metal))


def butterfly():
    """A butterfly with enamelled wings."""
    upper = path("M2 0 C8 -30 34 -42 45 -33 C52 -18 36 4 2 2Z")
    lower = path("M2 2 C24 0 42 10 35 26 C26 42 6 28 2 2Z")
    wing = group(enamel(lower, PINK), enamel(upper, SKY), gem(9, SAPPHIRE, "drop").at(29, -19, turn=-125),
                 pearl(4.6).at(21, 17), wire(path("M1 -14 Q4 -30 12 -35"), 1.6), pearl(2.8).at(12, -35))
    return group(mirror(wing), gilded(ellipse(0, 6, 4.6, 19)), bead(5.6).at(0, -14))


def bow(color=PINK):
    """A spotted bow with a jewel for its knot."""
    loop = path("M0 0 C14 -24 42 -34 45 -14 C48 2 46 20 34 20 C22 20 10 10 0 0Z")
    tail = path("M0 0 C14 8 24 24 31 38 L19 35 L14 45 C10 28 4 16 -3 6Z")
    half = group(enamel(tail, darker(color, 0.15), 1.8), enamel(loop, color, 1.8),
                 path("M6 -1 Q18 -9 28 -8 Q18 2 6 1Z").fill(darker(color, 0.4)),
                 place(circle(0, 0, 2.2).fill(WHITE), ((34, -18), (39, -3), (33, 11), (22, -15), (22, 8))))
    return mirror(half) + jewel(10, color)


def crown():
    """A gold crown tipped with pearls."""
    shape = path("M0 -28 L14 0 L24 -20 L30 4 L42 -12 L33 26 H0").symmetric()
    return group(gilded(shape), place(pearl(5), ((0, -32), (-24, -24), (24, -24), (-42, -16), (42, -16))),
                 wire(swag((-32, 27), (32, 27), 3), 8), along(pearl(3), swag((-28, 27), (28, 27), 3), 8),
                 gem(11, PLUM, "diamond").at(0, 7), mirror(gem(6, TEAL).at(21, 12)))
