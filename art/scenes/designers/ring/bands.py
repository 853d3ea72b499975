"""The six shapes of the ring: a band about the origin, and the head that holds its stone.

A band is in two layers, so that a scene can tint the first: `band_body` is all of one metal, and `band_trim` is the
pearls, stones and gleams that lie on it. Every band covers the circle of `RADIUS` to about `WIDTH`.
"""

from dataclasses import dataclass
from typing import Callable

from art.lib import (CRIMSON, EMERALD, GOLD, INK, PINK, SAPPHIRE, TEAL, WHITE, along, arc, ball, circle, darker, edge,
                     ellipse, group, lighter, line, linear, mix, path, radial, ring, scalloped, star, tapered, wire)
from art.lib.motifs import bead, gem, heart_shape, pearl, petal_shape

RADIUS, WIDTH = 127, 46
OUTER, INNER = RADIUS + WIDTH / 2, RADIUS - WIDTH / 2
SEAT = 40  # The radius of the hollow in a head.
ICE = "#bfeaff"


def _polish(metal):
    """Bands of light that cross the whole ring, as on one piece of metal."""
    return linear((0, lighter(metal, 0.8)), (0.2, lighter(metal, 0.25)), (0.38, darker(metal, 0.14)),
                  (0.52, lighter(metal, 0.55)), (0.7, metal), (1, darker(metal, 0.25)), start=(0.1, 0), end=(0.9, 1))


def _cast(shape, metal, width=1.8):
    """A small raised piece."""
    return shape.fill(ball(metal, 0.36), outline=edge(metal), width=width)


def _hoop(metal, width=WIDTH, radius=RADIUS):
    """A round-backed hoop."""
    outer, inner = radius + width / 2, radius - width / 2
    shape, start = circle(0, 0, outer).with_hole(circle(0, 0, inner)), inner / outer
    shade, light = darker(metal, 0.45), lighter(metal, 0.9)
    steps = ((0, shade, 0.6), (0.25, shade, 0), (0.3, light, 0), (0.5, light, 0.55), (0.7, light, 0), (0.75, shade, 0),
             (1, shade, 0.6))
    rounding = radial(*((start + (1 - start) * t, color, opacity) for t, color, opacity in steps))
    return shape.fill(_polish(metal)) + shape.fill(rounding, outline=edge(metal), width=2.2)


def _rail(metal, radius, width=7):
    return wire(circle(0, 0, radius), width, metal)


def _classic(metal):
    return group(_hoop(metal, WIDTH + 4), _rail(metal, OUTER, 5), _rail(metal, INNER, 5),
                 ring(bead(3.4, metal), 104, OUTER - 6.5), ring(bead(3.2, metal), 82, INNER + 6.5))


def _rope(metal):
    strand = path("M-30 22 C-26 4 -6 -24 16 -28 C24 -29 30 -26 33 -20 C20 -12 8 20 -14 26 C-22 28 -28 27 -30 22Z")
    sheen = path("M-21 14 C-14 0 -2 -17 14 -21").stroke(lighter(metal, 0.85), 3.5, 0.8)
    return _hoop(darker(metal, 0.25), WIDTH - 8) + ring(_cast(strand, metal, 2) + sheen, 22, RADIUS)


def _lotus(metal):
    petal = group(_cast(petal_shape(62, 46, "ogee"), metal),
                  petal_shape(40, 24, "ogee").at(0, -8).fill(darker(metal, 0.14), outline=darker(metal, 0.35), width=1))
    return group(ring(_cast(petal_shape(52, 40, "ogee"), darker(metal, 0.16)), 18, INNER + 4, 10),
                 ring(petal, 18, INNER + 2), _hoop(metal, 16, INNER + 6))


def _hearts(metal):
    heart = _cast(heart_shape(58), metal, 2) + heart_shape(38).fill(darker(metal, 0.2), outline=edge(metal), width=1)
    return _hoop(darker(metal, 0.1), WIDTH - 10) + ring(heart, 14, RADIUS + 1)


def _laurel(metal):
    leaf = _cast(petal_shape(52, 25), metal, 1.6) + line((0, -6), (0, -42)).stroke(darker(metal, 0.35), 1.5)
    sprig = (leaf.at(0, -2, turn=52) + leaf.at(0, 2, 0.92, 134)).at(-22, 0)
    return group(_hoop(darker(metal, 0.22), WIDTH - 10), ring(sprig, 20, RADIUS), _rail(metal, RADIUS, 6))


def _crown(metal):
    points = scalloped(circle(0, 0, OUTER + 13), 16, -0.72).with_hole(circle(0, 0, RADIUS))
    return group(points.fill(_polish(metal), outline=edge(metal), width=2.2), _hoop(metal, WIDTH - 8, RADIUS - 3),
                 _rail(metal, INNER, 6), ring(_cast(star(17, 11.5, 2), metal, 1.4), 16, RADIUS - 3))


def _sunburst_head(metal):
    return group(_cast(scalloped(circle(0, 0, 67), 18, 0.9), metal, 2), ring(pearl(9), 18, 64, 10),
                 circle(0, 0, 49).dotted(lighter(metal, 0.8), 4, 8))


def _star_head(metal):
    return group(_cast(star(76, 54, 8).rotated(22.5), darker(metal, 0.12), 2), _cast(star(82, 50, 8), metal, 2),
                 ring(gem(7.5, SAPPHIRE, "diamond"), 8, 59))


def _lotus_head(metal):
    petal = _cast(petal_shape(54, 42, "ogee"), metal) + gem(9, PINK, "drop").at(0, -31)
    return ring(_cast(petal_shape(48, 36, "ogee"), darker(metal, 0.14)), 8, 28, 22.5) + ring(petal, 8, 28)


def _heart_head(metal):
    return group(_cast(heart_shape(164), metal, 2.2), along(gem(6.5, CRIMSON), heart_shape(138), gap=15.5)).at(0, 8)


def _flower_head(metal):
    petal = _cast(circle(0, 0, 27), metal, 2) + pearl(8).at(0, -9)
    leaf = _cast(petal_shape(40, 30), metal) + gem(8, EMERALD, "marquise").at(0, -24)
    return ring(leaf, 6, 46, 30) + ring(petal, 6, 45)


def _peacock_head(metal):
    eye = ellipse(0, -43, 9, 10).fill(ball(TEAL), outline=edge(TEAL), width=1) + bead(4.5, SAPPHIRE).at(0, -42)
    return ring(_cast(petal_shape(58, 34, "round"), metal) + eye, 12, 20)


def _gleams():
    """The light on a smooth hoop."""
    return group(tapered(arc(radius, start, end), 0, width, 0).fill(WHITE, 0.55)
                 for radius, start, end, width in ((RADIUS + 12, -72, -18, 6), (RADIUS - 12, 108, 150, 5)))


@dataclass(frozen=True)
class RingShape:
    body: Callable
    head: Callable
    trim: Callable


SHAPES = {
    1: RingShape(_classic, _sunburst_head, lambda: _gleams() + ring(gem(7.5, ICE), 24, RADIUS)),
    2: RingShape(_rope, _star_head, lambda: ring(pearl(4.5), 22, OUTER + 1, 15.5)),
    3: RingShape(_lotus, _lotus_head,
                 lambda: ring(gem(8, PINK, "drop"), 18, RADIUS + 4) + ring(pearl(3.6), 54, INNER + 6)),
    4: RingShape(_hearts, _heart_head, lambda: ring(gem(16, CRIMSON, "heart"), 14, RADIUS + 1)),
    5: RingShape(_laurel, _flower_head, lambda: ring(gem(7.5, EMERALD), 20, RADIUS, 8)),
    6: RingShape(_crown, _peacock_head,
                 lambda: group(_gleams(), ring(gem(10, TEAL, "diamond"), 16, RADIUS - 3),
                               ring(pearl(6), 16, OUTER + 13))),
}


def band_body(number, metal=GOLD):
    """The metal of band 1 to 6. A pale grey `metal` gives a picture for tinting."""
    return SHAPES[number].body(metal)


def band_trim(number):
    """What lies on the metal of that band."""
    return SHAPES[number].trim()


def band(number, metal=GOLD):
    """A whole band."""
    return band_body(number, metal) + band_trim(number)


def head(number, metal=GOLD):
    """The empty setting of that shape from the front, about its hollow; it reaches about 84 from there."""
    hollow = radial(darker(metal, 0.25), darker(metal, 0.5), mix(darker(metal, 0.6), INK), centre=(0.6, 0.65),
                    radius=0.7)
    return group(SHAPES[number].head(metal), circle(0, 0, SEAT).fill(hollow),
                 ring(line((0, -8), (0, -SEAT)).stroke(metal, 1.2, 0.3), 8), wire(circle(0, 0, SEAT), 6, metal))


def upright_ring(number, stone=True):
    """The ring with its head on top, for thumbnails; about 330 wide and 400 high, about the origin."""
    return group(band(number), group(head(number), stone and gem(38, ICE)).at(0, -RADIUS - 16)).at(0, 30)
