"""Buns, loops and what ties them."""

import math

from art.lib import (CRIMSON, GOLD, INK, LEAF, PINK, along, circle, curve, darker, ellipse, group, lerp, path, polar,
                     shaded, spread, turned, wire)
from art.lib.motifs import dangle, jasmine, leaf, pearl
from art.scenes.hair.styles.dyes import DEEP
from art.scenes.hair.styles.strands import eased, lock, outline, tail, tress


def spiral(centre, outer, inner, start, end, squash=1.0):
    """A line that winds about a centre between two clock angles, from the radius `outer` to `inner`."""
    points = (polar(lerp(outer, inner, t), lerp(start, end, t)) for t in spread(0, 1, 3 + int(abs(end - start) / 25)))
    return curve(*((centre[0] + x, centre[1] + y * squash) for x, y in points))


def bed(centre, rx, ry=None):
    """The dark heart of a bun, with the bun's shadow."""
    (x, y), ry = centre, ry or rx
    return group((ellipse(x + 1, y + 4, rx + spill, ry + spill).fill(DEEP, 0.15) for spill in (-4, 1, 6)),
                 ellipse(x, y, rx * 0.85, ry * 0.85).fill(DEEP))


def rosette(centre, radius, done=1.0, squash=1.0):
    """Hair wound like the petals of a rose; it grows from its heart as `done` goes to 1."""
    count = max(7, round(radius / 5.5))
    petals = []
    for index in range(max(2, round(count * done))):
        reach, angle = radius * lerp(0.13, 0.8, index / (count - 1)), index * 137
        spine = spiral(centre, reach * 1.08, reach * 0.8, angle, angle + 205, squash)
        width = min(reach * 1.5, 12 + radius * 0.27)
        petals.append(tress(spine, 0, width * 0.85, width, width * 0.8, 0, shine=(0.5,)))
    return group(bed(centre, reach * 1.05, reach * 1.05 * squash), petals[::-1])


def loop(root, angle, length, width, profile=(0.14, 0.5, 0.88, 1, 0.72, 0), locks=3):
    """Hair folded back on itself, a petal or half a bow, that points from its root to a clock angle."""
    def edge(across):
        return [turned((root[0] + across * width / 2 * max(0, eased(profile, t)), root[1] - length * t), angle, root)
                for t in spread(0, 1, 22)]

    edges = [edge(across) for across in spread(-1, 1, locks + 1)]
    shape = outline(edges[0] + edges[-1][::-1])
    return group(shape.fill(DEEP, 0.3).at(1, 6), shape.stroke(DEEP, 10, 0.16).at(1, 3),
                 (lock(a, b, (0.6,), rim=0.45) for a, b in zip(edges, edges[1:])), shape.stroke(DEEP, 1.8))


def roll(centre, rx, ry, locks=7):
    """A smooth chignon: hair fanned over a pad from its upper edge, and tucked under."""
    x, y = centre
    rim = [polar(1, angle) for angle in spread(0, 180, 28)]
    edges = [[(x + rx * out * math.sin(math.radians(turn)), y + ry * down) for out, down in rim]
             for turn in spread(-90, 90, locks + 1)]
    return group(bed(centre, rx, ry), (lock(a, b, (0.45,)) for a, b in zip(edges, edges[1:])))


def band(spot, width=44, turn=0):
    """A ruffled hair band with pearls, across hair that runs down."""
    arc = path("M", (-width / 2, -2), "Q", (0, 8), (width / 2, -2))
    ruffles = along(shaded(ellipse(0, 0, 7, 12), CRIMSON, 1.2, gloss=0.4), arc, gap=9, follow=True)
    return group(arc.stroke(INK, 26, 0.25).at(1, 4), ruffles, along(pearl(3), arc, gap=9)).at(spot, turn=turn)


def tied_end(spine, width, length=85):
    """The band at the end of a plait, and the tuft below it."""
    end, heading = spine.point(1), spine.heading(0.99)
    tuft = curve(spine.point(0.97), polar(length / 2, heading + 90, end), polar(length, heading + 84, end))
    return tail(tuft, width, 0.55, 4) + band(end, width * 0.7, heading - 90)


def tassel(spot):
    """The gold cap and silk tassels that finish a bridal plait."""
    silk = path("M 0 0 C -12 8 -15 34 -14 50 Q 0 56 14 50 C 15 34 12 8 0 0 Z")

    def one(color):
        return group(wire(path("M 0 -26 V 0"), 2.5), shaded(silk, color, 1.4),
                     path("M -7 22 V 50 M 0 22 V 52 M 7 22 V 50").stroke(INK, 1, 0.3),
                     shaded(circle(0, 6, 10), GOLD, 1.3, gloss=0.7)).at(0, 30)

    cap = path("M -30 16 C -28 -20 28 -20 30 16 Q 0 26 -30 16 Z")
    return group(one(PINK).rotated(24), one(PINK).rotated(-24), one(CRIMSON).at(0, 8),
                 along(dangle(20), path("M -27 17 Q 0 26 27 17"), 2), shaded(cap, GOLD, 1.5, gloss=0.7),
                 path("M -24 11 Q 0 19 24 11").dotted(CRIMSON, 5, 8)).at(spot)


def garland(line, accent=None):
    """A string of jasmine on its leaves along a line; every third flower is the drawing `accent`, if given."""
    flowers = [jasmine(12), accent or jasmine(12), jasmine(12)]
    return group(along(leaf(23).rotated(24), line, gap=12, follow=True), line.stroke(darker(LEAF), 17),
                 along(flowers, line, 3 * round(line.length / 54)))
