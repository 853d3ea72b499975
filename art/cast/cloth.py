"""Silk, embroidery and borders."""

from art.lib import (CREAM, across, circle, darker, ellipse, group, lighter, linear, mirror, path, pattern, ring,
                     tapered)

_PAISLEY = path("M 0 0 C -14 0 -19 -12 -16 -22 C -12 -36 6 -36 4 -52 C 16 -42 19 -28 17 -17 C 15 -6 9 0 0 0 Z")
_PETAL = path("M 0 0 C -9 -9 -8 -22 0 -32 C 8 -22 9 -9 0 0 Z")


def silk(color):
    """The paint of cloth round a body."""
    return across((0, darker(color, 0.16)), (0.3, lighter(color, 0.2)), (0.58, color), (1, darker(color, 0.3)))


def outlined(shape, color):
    """A piece of silk with its outline."""
    return shape.fill(silk(color), outline=darker(color, 0.5), width=1.8)


def blossom(radius, color, heart=CREAM):
    """A small embroidered flower."""
    petal = ellipse(0, 0, radius * 0.26, radius * 0.4).fill(color)
    return ring(petal, 6, radius * 0.62) + circle(0, 0, radius * 0.24).fill(heart)


def sprigs(person, gap=30, color=None):
    """The paint of small motifs woven all over."""
    color = color or person.trim
    sprig = circle(0, 0, gap / 16).fill(color) if person.motif == "dot" else blossom(gap / 7.5, color)
    return pattern(sprig, gap, gap * 1.25, staggered=True)


def emblem(person):
    """The large motif of a hem, about 50 high, standing on the origin."""
    thread, rim = linear(lighter(person.trim, 0.55), person.trim), darker(person.trim, 0.45)
    leaves = mirror(_PETAL.scaled(0.55).rotated(62).fill(thread))
    if person.motif == "paisley":
        return group(_PAISLEY.scaled(1.24, 1.16, (0, -22)).dotted(CREAM, 2.2, 5.5), _PAISLEY.fill(thread, outline=rim, width=1),
                     _PAISLEY.scaled(0.68, about=(1, -17)).fill(darker(person.accent, 0.2)),
                     blossom(8, CREAM, person.trim).at(0, -16))
    if person.motif == "lotus":
        return group(_PETAL.scaled(size).rotated(turn).fill(thread, outline=rim, width=1)
                     for turn, size in ((-72, 0.8), (72, 0.8), (-36, 1.1), (36, 1.1), (0, 1.4)))
    if person.motif == "flower":
        return group(path("M 0 0 V -24").stroke(person.trim, 2), leaves, blossom(17, CREAM).at(0, -32),
                     blossom(10, person.accent, person.trim).at(0, -32))
    return group(circle(0, y, radius).fill(thread) for y, radius in ((-6, 6), (-19, 4), (-29, 2.5)))


def braid(edge, width, color, inlay=None):
    """A woven border along a line, with a stripe of `inlay` if it is wide enough for one."""
    return group(edge.stroke(darker(color, 0.5), width + 1.8), edge.stroke(color, width),
                 edge.stroke(inlay or lighter(color, 0.4), width * 0.52),
                 edge.dotted(lighter(color, 0.6) if inlay else darker(color, 0.3), width * 0.34, width * 0.7))


def crease(data, color, width=4, opacity=0.4):
    """A soft fold along a path."""
    return tapered(path(data), 0, width, 0).fill(darker(color, 0.45), opacity)
