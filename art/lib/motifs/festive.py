"""Wedding things. What stands, stands on the origin; what hangs, hangs from it."""

import random
from functools import cache

from art.lib.arrange import along, mirror, ring
from art.lib.color import (CLAY, CREAM, CRIMSON, GOLD, GOLD_EDGE, GOLD_LIGHT, LEAF, MARIGOLD, PINK, SAFFRON, TEAL,
                           WHITE, WOOD, darker, edge, lighter)
from art.lib.geometry import spread
from art.lib.motifs.flowers import bud, jasmine, leaf, marigold, rose
from art.lib.motifs.jewels import bead, gem, pearl, sparkle
from art.lib.motifs.ornament import border, fabric, lattice
from art.lib.motifs.outlines import dome_shape, petal_shape
from art.lib.shading import ball, cylinder, gilded, glow, lit, metal, soft_shadow, wire
from art.lib.shapes import circle, ellipse, line, path, scalloped, swag, tapered
from art.lib.svg import group, linear, radial


def _threaded(kind, radius):
    orange, yellow = marigold(radius), marigold(radius, SAFFRON)
    return {"marigold": [orange] * 3 + [yellow] * 2,
            "orange": [orange], "yellow": [yellow],
            "jasmine": [jasmine(radius), jasmine(radius).rotated(25)],
            "rose": [rose(radius), rose(radius, PINK)],
            "bridal": [rose(radius * 1.1), *[jasmine(radius)] * 3]}[kind]


def garland(shape, radius=13, kind="marigold"):
    """Flowers threaded along a shape's line: "marigold", "orange", "yellow", "jasmine", "rose" or "bridal"."""
    return along(_threaded(kind, radius), shape, gap=radius * 1.3)


def strand(length, radius=12, kind="marigold", end=None):
    """A hanging string of flowers that ends in a bell, or in the drawing `end`."""
    return (end or bell(radius * 3)).at(0, length + radius * 0.5) + garland(line((0, length), (0, 0)), radius, kind)


def toran(left, right, y=0, swags=4, sag=46, radius=13):
    """The welcome over a doorway: marigold swags below a row of mango leaves."""
    knots = spread((left, y), (right, y), swags + 1)
    leaves = [leaf(radius * 4.4, tone, radius * 1.5).rotated(180) for tone in (LEAF, darker(LEAF, 0.2))]
    return group(along(leaves, line(knots[0], knots[-1]), gap=radius * 1.9),
                 (garland(swag(a, b, sag), radius) for a, b in zip(knots, knots[1:])),
                 (strand(sag * 1.1, radius * 0.75, "jasmine").at(knot) + rose(radius * 1.5).at(knot) for knot in knots))


@cache
def bell(height, color=GOLD):
    """A hanging temple bell."""
    body = path("M0 14 C22 14 25 36 27 56 C28 70 36 76 40 84 Q20 91 0 91").symmetric()
    return group(circle(0, 9, 8).stroke(darker(color, 0.25), 4), bead(9, color).at(0, 92),
                 body.fill(cylinder(color, 0.4), outline=edge(color), width=2.5),
                 swag((-27, 60), (27, 60), 4).stroke(edge(color), 2, 0.6),
                 swag((-29, 71), (29, 71), 4).dotted(lighter(color, 0.8), 4.5, 9)).scaled(height / 100).shared()


@cache
def tassel(length, color=CRIMSON):
    """A hanging silk tassel."""
    skirt = path("M0 30 H9 C17 50 20 76 21 96 Q10 101 0 101").symmetric()
    threads = path(*(f"M{x * 0.4} 42 L{x} 97" for x in spread(-14, 14, 5)))
    return group(line((0, 0), (0, 24)).stroke(darker(GOLD, 0.2), 3),
                 skirt.fill(cylinder(color), outline=edge(color), width=2),
                 threads.stroke(darker(color, 0.4), 1.5, 0.6), bead(11).at(0, 25),
                 wire(line((-10, 38), (10, 38)), 5)).scaled(length / 100).shared()


@cache
def flame(height):
    """A flame in its halo."""
    tongue = path("M0 0 C-30 0 -30 -34 -16 -56 C-8 -70 0 -82 3 -100 C12 -76 26 -56 26 -30 C26 -12 16 0 0 0Z")
    return group(glow(0, -42, 125, "#ffd76a", 0.65), tongue.fill(linear("#ff7a1a", "#ffb527", "#ffe070")),
                 tongue.scaled(0.58).at(0, -3).fill(linear("#fff0a0", WHITE))).scaled(height / 100)


@cache
def diya(width, color=CLAY, lit_up=True):
    """A painted clay lamp."""
    bowl = path("M0 -30 H50 C47 -10 28 0 0 0").symmetric()
    return group(soft_shadow(3, -1, 48), bowl.fill(ball(color), outline=edge(color), width=2),
                 along(petal_shape(12, 9, "drop").rotated(180).fill(GOLD_LIGHT), swag((-39, -24), (39, -24), 8), 8),
                 ellipse(0, -31, 50, 10).fill(darker(color, 0.4)),
                 ellipse(0, -29.5, 38, 6).fill(radial(GOLD_LIGHT, "#d98a1f")),
                 wire(ellipse(0, -31, 49, 10), 3.5), lit_up and flame(52).at(0, -29)).scaled(width / 100).shared()


@cache
def lantern(height, color=MARIGOLD, drop=0):
    """A glowing pierced lantern on `drop` of chain."""
    glass = path("M0 30 H19 C32 44 30 64 16 80 H0").symmetric()
    lamp = group(glow(0, 55, 75, lighter(color, 0.45), 0.6), circle(0, 4, 4).stroke(GOLD, 2),
                 glass.fill(radial((0, WHITE), (0.35, GOLD_LIGHT), (1, color), radius=0.6)),
                 glass.fill(lattice(13, darker(color, 0.4), 0.5, "diamond", 0.7)), wire(glass, 2),
                 wire(glass.scaled(0.45, 1), 1.4), gilded(dome_shape(42, 25).at(0, 30), 1),
                 gilded(dome_shape(36, 16).scaled(1, -1).at(0, 80), 1), wire(line((-21, 30), (21, 30)), 3.5),
                 wire(line((-17, 80), (17, 80)), 3), gem(4.5, color, "drop").at(0, 99))
    cord = line((0, 0), (0, drop))
    return group(drop and cord.stroke(GOLD_EDGE, 1.5) + cord.dotted(GOLD, 4, 6), lamp.at(0, drop, height / 100))


def mirror_bulb():
    """A lit bulb in a gold socket, for the rim of a dressing mirror."""
    return group(glow(0, 0, 34, GOLD_LIGHT, 0.85), gilded(circle(0, 0, 13)),
                 circle(0, 0, 10).fill(radial(WHITE, WHITE, "#ffe9a0")))


def fairy_lights(shape, gap=28, colors=(GOLD_LIGHT,), radius=3.5):
    """Little glowing bulbs along a shape's line."""
    bulbs = [group(glow(0, 2, radius * 4.5, color, 0.75), circle(0, 2, radius).fill(lighter(color, 0.7)))
             for color in colors]
    return shape.stroke(GOLD_EDGE, 1, 0.5) + along(bulbs, shape, gap=gap)


def bunting(shape, size=30, colors=(CRIMSON, SAFFRON, TEAL, PINK)):
    """Pennants along a shape's line."""
    pennant = path("M0 0 H", size * 0.42, "L", (0, size)).symmetric()
    flags = [pennant.fill(lit(color), outline=darker(color), width=1) + circle(0, size * 0.3, size / 11).fill(CREAM)
             for color in colors]
    return along(flags, shape, gap=size, follow=True) + shape.stroke(GOLD, 2)


@cache
def firework(radius, color=GOLD):
    """A burst in the night sky, about the origin."""
    ray = tapered(line((0, -12), (0, -44)), 0, 1, 2.2).fill(color) + circle(0, -48, 1.4).fill(lighter(color, 0.7))
    return group(glow(0, 0, 56, color, 0.35), ring(ray, 18), ring(ray, 18, start=10).scaled(0.68),
                 sparkle(11, lighter(color, 0.7))).scaled(radius / 50)


def bokeh(shape, count=30, colors=(GOLD_LIGHT,), radius=18, seed=1):
    """Soft discs of light strewn over a shape's bounding box."""
    chance, (left, top, right, bottom) = random.Random(seed), shape.bounds
    return group(
        circle(chance.uniform(left, right), chance.uniform(top, bottom), radius * chance.uniform(0.25, 1)).fill(
        radial((0, color, 0.6), (0.75, color, 0.8), (1, color, 0)), chance.uniform(0.15, 0.5))
        for color in chance.choices(colors, k=count))


@cache
def pot(height, color=GOLD, band=CRIMSON):
    """A round water pot with a painted band: brass, or clay with `color=CLAY`."""
    body = path("M0 -96 H30 C20 -88 20 -80 28 -74 C62 -56 56 -14 24 -6 L27 0 H0").symmetric()
    return group(soft_shadow(4, -1, 52), body.fill(ball(color, 0.42), outline=edge(color), width=2),
                 border(swag((-54, -48), (54, -48), 8), 19, band).clipped(body),
                 along(petal_shape(13, 9).rotated(180).fill(darker(color, 0.3)), swag((-24, -74), (24, -74), 3), 6),
                 ellipse(0, -96, 31, 6).fill(darker(color, 0.55)), wire(ellipse(0, -96, 31, 6), 3.5, color),
                 ellipse(0, 0, 9, 4).fill(WHITE, 0.6).at(-30, -62, turn=-42)).scaled(height / 100).shared()


@cache
def kalash(height, color=GOLD, band=CRIMSON):
    """The auspicious pot, crowned with mango leaves and a coconut."""
    coconut = petal_shape(46, 33, "drop").at(0, -54)
    return group(pot(58, color, band), ring(leaf(40, darker(LEAF, 0.15), 15), 4, 2, -52, 52).at(0, -54),
                 coconut.fill(ball(WOOD), outline=edge(WOOD), width=1.2),
                 path("M-7 -62 Q-9 -78 0 -96 M6 -62 Q8 -78 0 -96").stroke(darker(WOOD), 0.8, 0.7),
                 circle(0, -73, 3.2).fill(CRIMSON), mirror(leaf(36, LEAF, 14).at(3, -56, turn=80)),
                 garland(swag((-17, -53), (17, -53), 4), 4.6)).scaled(height / 100).shared()


def platter(width, color=GOLD):
    """A thali seen at a slant, about the origin."""
    r = width / 2
    return group(soft_shadow(r * 0.04, r * 0.14, r * 1.1, r * 0.36),
                 ellipse(0, r * 0.05, r, r * 0.3).fill(darker(color, 0.35)),
                 scalloped(circle(0, 0, r * 0.96), 32, 0.8).scaled(1, 0.3).fill(metal(color), outline=edge(color),
                                                                                width=1.2),
                 ellipse(0, 0, r * 0.78, r * 0.22).fill(linear(darker(color, 0.25), lighter(color, 0.4))),
                 ellipse(0, 0, r * 0.88, r * 0.26).dotted(lighter(color, 0.8), r / 26, r / 11))


@cache
def laddoo(radius):
    """A round sweet with a sliver of pistachio, about the origin."""
    grains = group(circle(0, 0, r).rotated(r * 9).dotted(tone, 7, 17, 0.6)
                   for r, tone in ((14, GOLD_LIGHT), (27, "#e2700c"), (33, GOLD_LIGHT), (42, "#e2700c")))
    return group(scalloped(circle(0, 0, 48), 20, 0.6).fill(ball("#ffab24"), outline="#c4620c", width=3), grains,
                 ellipse(0, 0, 11, 5).fill("#86c440").at(-4, -32, turn=-15)).scaled(radius / 50).shared()


def sweets(width):
    """A platter heaped with laddoos, about the origin."""
    r = width / 12
    rows = (laddoo(r).at((i - (count - 1) / 2) * r * 1.85, -r * (0.4 + 1.4 * (4 - count)))
            for count in (1, 2, 3, 4) for i in range(count))
    return group(platter(width), rows)


def bolster(width, color=CRIMSON):
    """A round silk cushion with tassels, lying on the origin."""
    body = path("M0 -34 H38 C50 -32 50 -2 38 0 H0").symmetric()
    end = group(tassel(20, GOLD).at(48, -18, turn=-20), bead(3.5).at(48, -17),
                wire(path("M33 -33.5 Q40 -17 33 -0.5"), 3))
    return group(soft_shadow(2, 0, 54, 7), body.fill(linear(color, lighter(color, 0.3), color, darker(color, 0.4))),
                 body.fill(fabric("flowers", GOLD, 15)), body.stroke(edge(color), 1), mirror(end)).scaled(width / 100)


def dhol(width, color=CRIMSON):
    """A two-headed wedding drum on its side, about the origin."""
    barrel = path("M0 -33 Q24 -33 44 -24 V24 Q24 33 0 33").symmetric()
    lacing = line(*((x, (i - 4) * 5.8) for i, x in enumerate((-42, 42) * 4 + (-42,))))
    return group(ellipse(-44, 0, 7, 25).fill(darker(WOOD)),
                 barrel.fill(linear(color, lighter(color, 0.35), color, darker(color, 0.45)), outline=edge(color),
                             width=1.2),
                 lacing.stroke(GOLD_LIGHT, 1.3), wire(path("M-42 -25 Q-51 0 -42 25"), 4),
                 ellipse(44, 0, 9, 25).fill(lit("#fbe6c0")), ellipse(45, 0, 3.5, 10).fill(darker(WOOD)),
                 wire(ellipse(44, 0, 9, 25), 3.4),
                 along([tassel(17, TEAL), tassel(17, SAFFRON)], swag((-28, 29), (28, 29), 3), 5)).scaled(width / 100)


def bud_string(length, size=14):
    """A thin hanging string of jasmine buds and pearls that ends in a rosebud."""
    cord = line((0, 0), (0, length))
    return group(cord.stroke(CREAM, 1),
                 along([bud(size).rotated(180), pearl(size / 6).at(0, size * 0.4)], cord, gap=size * 0.7),
                 bud(size * 1.7, CRIMSON).at(0, length + size * 0.5, turn=180))
