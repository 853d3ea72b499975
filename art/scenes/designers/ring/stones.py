"""The eight stones that the workshop offers."""

import math

from art.lib import (CRIMSON, EMERALD, MARIGOLD, PINK, PLUM, SAPPHIRE, TEAL, WHITE, box, cast_shadow, circle, darker,
                     edge, ellipse, group, lerp, lighter, mirror, mix, path, place, polar, polygon, radial, star, wire)
from art.lib.motifs import bead, heart_shape, sparkle

DIAMOND = "#9fe2ff"


def _corners(*points):
    """An outline's corners with the middle of each side between them."""
    return [spot for a, b in zip(points, points[1:] + points[:1]) for spot in (a, lerp(a, b, 0.5))]


def _curved(shape, count):
    return shape, shape.points(2 * count)


def _straight(*points):
    return polygon(*points), _corners(*points)


# A colour, an outline about 100 across, and points round that outline from which the facets are cut.
_STONES = {
    1: (DIAMOND, *_curved(circle(0, 0, 48), 8)),
    2: (CRIMSON, *_curved(heart_shape(112).at(0, 4), 10)),
    3: (EMERALD, *_straight((-26, -52), (26, -52), (44, -34), (44, 34), (26, 52), (-26, 52), (-44, 34), (-44, -34))),
    4: (SAPPHIRE, *_curved(ellipse(0, 0, 44, 55), 8)),
    5: (PINK, *_curved(path("M0 -64 C18 -44 46 -22 46 6 C46 34 24 50 0 50").symmetric(), 9)),
    6: (lighter(PLUM, 0.08), *_straight(*(polar(54, 60 * i) for i in range(6)))),
    7: (MARIGOLD, *_straight(*(polar(40 if i % 2 else 62, 36 * i) for i in range(10)))),
    8: (TEAL, *_curved(box(0, 0, 90, 90, 22).rotated(45), 8)),
}
COUNT = len(_STONES)


def _facet(color, lift, *points):
    """A face that is the paler the more it turns to the light."""
    x, y = (sum(axis) / len(points) for axis in zip(*points))
    facing = -(0.6 * x + 0.8 * y) / 80 + lift
    tone = mix(color, WHITE, min(0.9, facing)) if facing > 0 else darker(color, min(0.5, -facing * 0.7))
    return polygon(*points).fill(tone, outline=mix(tone, WHITE, 0.4), width=0.7)


def _cut(color, shape, rim):
    table = [lerp((0, 0), point, 0.56) for point in rim[::2]]
    facets = []
    for index, corner in enumerate(table):
        following = table[(index + 1) % len(table)]
        start, tip, end = (rim[(2 * index + i) % len(rim)] for i in range(3))
        facets += [_facet(color, 0.36, corner, tip, following), _facet(color, 0.12, corner, start, tip),
                   _facet(color, -0.12, following, tip, end)]
    rays = (polygon((0, 0), corner, lerp(corner, following, 0.5)).fill(WHITE, 0.26)
            for corner, following in zip(table, table[1:] + table[:1]))
    depth = radial(lighter(color, 0.6), color, darker(color, 0.2), centre=(0.66, 0.72), radius=0.8)
    return group(shape.fill(color), facets, polygon(*table).fill(depth, outline=lighter(color, 0.75), width=1.2), rays,
                 shape.stroke(edge(color), 2.2), star(13, 2.6, 4).fill(WHITE).at(-17, -19))


def stone(number):
    """Loose stone 1 to 8, about 100 across and about the origin."""
    return _cut(*_STONES[number])


def set_stone(number):
    """That stone in its claws, shining."""
    _, shape, _ = _STONES[number]
    claws = (min(shape.points(96), key=lambda point: math.dist(point, polar(40, turn))) for turn in (52, 128))
    return group(cast_shadow(shape, 1, 3, 7, 0.7), wire(shape, 7), stone(number), mirror(place(bead(5), claws)),
                 sparkle(21).at(40, 14))


def brilliant(color=DIAMOND):
    """A diamond from the side, as a child would draw it: 100 wide and 84 high, about the origin."""
    top, girdle, point = [(x, -40) for x in (-28, 0, 28)], [(x, -14) for x in (-50, -19, 19, 50)], (0, 44)
    crown = [(girdle[i], top[i], girdle[i + 1]) for i in range(3)]
    crown += [(top[i], girdle[i + 1], top[i + 1]) for i in range(2)]
    faces = crown + [(girdle[i], point, girdle[i + 1]) for i in range(3)]
    tones = (*(mix(color, WHITE, k) for k in (0.55, 0.8, 0.1, 0.95, 0.4, 0.15, 0.55)), darker(color, 0.2))
    return group((polygon(*face).fill(tone, outline=WHITE, width=1.2) for face, tone in zip(faces, tones)),
                 polygon(girdle[0], top[0], top[2], girdle[3], point).stroke(edge(color), 2.6), sparkle(18).at(26, -28))
