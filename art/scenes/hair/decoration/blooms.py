"""The flowers that only the hair decoration has. Round ones lie about the origin."""

import random
from functools import cache

from art.lib import (CREAM, CRIMSON, LEAF, MARIGOLD, MAROON, PINK, SAFFRON, WHITE, WOOD, along, ball, circle, curve,
                     darker, edge, ellipse, group, lighter, line, linear, mirror, mix, path, place, polar, radial, ring,
                     scalloped, spread)
from art.lib.motifs import bead, petal, petal_shape

LILAC = "#b583f2"
MAGENTA = "#e65fd0"
PEACH = "#ffa585"


@cache
def mogra(length, color=CREAM):
    """A plump jasmine bud that grows up from the origin."""
    paint = linear((0, WHITE if color == CREAM else lighter(color)), (0.55, color), (1, darker(color, 0.2)))
    return petal_shape(length, length * 0.48, "round").fill(paint, outline=darker(color, 0.34), width=0.8)


def rope(shape, width, colors=(CREAM,), run=4):
    """Buds threaded so closely along a line that they make a thick rope; the colour changes every `run` whorls."""
    def whorl(color, twist):
        return group(mogra(width * length, color).rotated(90 + side * (angle + twist))
                     for angle, length in ((78, 0.54), (44, 0.5), (12, 0.42)) for side in (-1, 1))

    whorls = [whorl(color, 7 * (index % 2)) for color in colors for index in range(run)]
    return shape.stroke("#b9c48a", width * 0.55) + along(whorls, shape.reversed(), gap=width * 0.24, follow=True)


def hibiscus(radius, color=CRIMSON):
    """Five ruffled petals and a long style."""
    shape = path("M0 0 C-12 -8 -25 -22 -22 -34 Q-23 -44 -14 -46 Q-10 -54 -1 -52 Q7 -57 12 -49 Q21 -47 20 -37 "
                 "C24 -24 10 -10 0 0Z")
    paint = radial((0, MAROON), (0.28, darker(color, 0.15)), (0.6, color), (0.92, lighter(color, 0.55)),
                   centre=(0, 0), radius=54, absolute=True)
    veins = ring(line((0, 0), (0, -24)).stroke(MAROON, 0.7, 0.5), 5, 10, -24, 24)
    style = curve((0, 0), (8, -14), (24, -27))
    return group(ring(shape.fill(paint, outline=darker(color, 0.4), width=0.9) + veins, 5, start=12),
                 style.stroke(MAROON, 4), style.stroke(lighter(PINK, 0.6), 2.8),
                 ring(bead(1.9, SAFFRON), 7, 5.5).at(21, -25), bead(2.6, MARIGOLD).at(26, -29)).scaled(radius / 50)


@cache
def frangipani(radius, color=WHITE):
    """A pinwheel of waxy petals with a yellow throat."""
    paint = radial((0, MARIGOLD), (0.3, SAFFRON), (0.62, lighter(color, 0.4)), (1, color), centre=(0, 0), radius=52,
                   absolute=True)
    one = path("M0 0 C-16 -10 -20 -38 -2 -50 C16 -52 28 -30 14 -14 Q8 -6 0 0Z")
    lip = path("M0 0 C-16 -10 -20 -38 -2 -50 C-12 -36 -9 -14 0 0Z")
    return ring(one.fill(paint, outline=darker(color, 0.3), width=1) + lip.fill(lighter(color, 0.6)), 5).scaled(
        radius / 50).shared()


def sunflower(radius):
    """Two rows of rays about a disc of seeds."""
    seeds = (polar(2.1 * index ** 0.5, index * 137.5) for index in range(1, 80))
    return group(ring(petal(36, MARIGOLD, 13), 16, 14, start=11), ring(petal(34, SAFFRON, 13), 16, 14),
                 circle(0, 0, 21).fill(ball(WOOD), outline=edge(WOOD), width=1),
                 place(circle(0, 0, 1.1).fill(lighter(MARIGOLD, 0.3)), seeds)).scaled(radius / 50)


def dahlia(radius, color):
    """Whorl upon whorl of pointed petals."""
    tiers = ((24, 26, 16), (21, 19, 14), (18, 12, 12), (14, 6, 9), (9, 1, 6))
    return group(ring(petal(length, mix(color, SAFFRON, index * 0.06), length * 0.62, "ogee"), count, base, index * 13)
                 for index, (length, base, count) in enumerate(tiers)).scaled(radius / 50)


@cache
def orchid(radius, color):
    """A moth orchid."""
    lip = scalloped(ellipse(0, 12, 8, 11), 5).fill(ball(MAROON), outline=edge(MAROON), width=1)
    freckles = path("M14 -8 L28 -15 M16 0 H32 M14 7 L26 12").dotted(darker(color, 0.4), 2.4, 6)
    return group(ring(petal(50, lighter(color, 0.3), 30), 3),
                 mirror(petal(48, color, 50, "round").rotated(82) + freckles), lip,
                 mirror(bead(4, SAFFRON).at(4, 2)), bead(4.5, CREAM).at(0, -4)).scaled(radius / 50).shared()


def tulip(length, color):
    """A tulip on its stem, growing up from the origin."""
    cup = group(petal(42, darker(color, 0.15), 26), mirror(petal(42, color, 25).at(-2, 0, turn=15)))
    return wand(line((0, 0), (0, 40 - length))) + cup.at(0, 42 - length)


def wisteria(length, color=LILAC):
    """A cluster that hangs from the origin and thins to its tip."""
    chance = random.Random(length)
    return group(petal(21 - 9 * t, lighter(darker(color, 0.25 * t), chance.uniform(0, 0.5)), 16 - 7 * t, "notched")
                 .at(x * (1 - t), t * length, turn=180 - x * 3.2 + chance.uniform(-14, 14))
                 for t in spread(1, 0, round(length / 10)) for x in (-11, 11, chance.uniform(-4, 4)))


def babys_breath(length):
    """A sprig of tiny white flowers that grows up from the origin."""
    tips = [polar(length * reach, angle) for angle, reach in
            ((-26, 0.72), (-15, 0.95), (-6, 0.74), (1, 1), (10, 0.8), (17, 0.96), (28, 0.76))]
    floret = ring(circle(0, 0, 2).fill(WHITE, outline="#c9c2a4", width=0.4), 5, 2.4)
    return group((line((0, 0), tip).stroke(lighter(LEAF), 1) for tip in tips), place(floret, tips))


def wand(shape, width=4, color=LEAF):
    """A stem or twig along a shape's line."""
    return shape.stroke(edge(color), width + 1.6) + shape.stroke(color, width)
