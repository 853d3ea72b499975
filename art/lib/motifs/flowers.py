"""Flowers and leaves. Round flowers lie about the origin; petals, leaves and side views grow up from it."""

import random
from functools import cache

from art.lib.arrange import along, mirror, ring
from art.lib.color import CREAM, CRIMSON, GOLD, LEAF, MARIGOLD, PINK, SAFFRON, WHITE, darker, edge, lighter, mix
from art.lib.geometry import polar, spread
from art.lib.motifs.outlines import petal_shape, spiral
from art.lib.shading import ball
from art.lib.shapes import circle, curve, ellipse, line, path, scalloped, tapered
from art.lib.svg import across, group, linear, radial


@cache
def petal(length, color=PINK, width=None, kind="pointed"):
    """One petal, deep at its base and pale at its tip."""
    paint = linear(lighter(color, 0.45), color, darker(color, 0.25))
    return petal_shape(length, width, kind).fill(paint, outline=darker(color, 0.38), width=min(1.6, length / 22))


@cache
def leaf(length, color=LEAF, width=None):
    """A veined leaf, folded along its rib. Narrow ones are mango leaves."""
    width = (width or length * 0.46) / length * 100
    fold = across((0, lighter(color, 0.3)), (0.5, mix(color, SAFFRON, 0.15)), (0.5, color), (1, darker(color, 0.3)))
    veins = path(*(f"M0 {-y} q{width * 0.2} -5 {width * reach} -17" for y, reach in
                   ((14, 0.33), (30, 0.38), (46, 0.33), (62, 0.22))))
    return group(petal_shape(100, width).fill(fold, outline=edge(color), width=min(3, 130 / length)),
                 mirror(veins.stroke(lighter(color, 0.55), 1.4, 0.55)),
                 tapered(line((0, 0), (0, -92)), 3.5, 0.5).fill(lighter(color, 0.55))).scaled(length / 100).shared()


@cache
def marigold(radius, color=MARIGOLD):
    """A ruffled marigold head."""
    deep, pale = darker(mix(color, CRIMSON, 0.16), 0.16), lighter(mix(color, SAFFRON, 0.4), 0.22)
    tiers = ((44, 15), (34, 13), (24, 10), (14, 7), (6, 5)) if radius > 16 else ((43, 11), (29, 9), (14, 6))
    ruffles = (scalloped(circle(0, 0, size), count, 0.92).rotated(size * 7).fill(
        radial((0.5, deep), (0.8, color), (1, mix(color, pale, 1.15 - size / 50))), outline=deep, width=1.8)
        .at(-(44 - size) * 0.07, -(44 - size) * 0.1) for size, count in tiers)
    light = radial((0, WHITE, 0.3), (0.5, pale, 0), (1, darker(deep, 0.3), 0.35), centre=(0.36, 0.3), radius=0.75)
    return group(ruffles, circle(0, 0, 47).fill(light)).scaled(radius / 50).shared()


@cache
def rose(radius, color=CRIMSON):
    """An open rose from above."""
    cup = path("M-22 4 C-38 -12 -34 -38 -16 -45 C-8 -52 8 -52 16 -46 C34 -40 38 -12 22 4Z")
    paint = linear((0, lighter(color, 0.4)), (0.22, color), (0.75, darker(color, 0.42)))
    whorl = ring(cup.fill(paint, outline=darker(color, 0.45), width=1.6), 5)
    inner = ring(cup.scaled(1.25, 1).fill(paint, outline=darker(color, 0.45), width=3), 3)
    return group(whorl, whorl.at(0, 0, 0.76, 36), inner.at(0, 0, 0.52, 10),
                 circle(0, 0, 14).fill(ball(color), outline=darker(color, 0.45), width=1.6),
                 spiral(12, 1.5).stroke(darker(color, 0.5), 2.4)).scaled(radius / 50).shared()


@cache
def blossom(radius, color=PINK, petals=5, heart=GOLD, kind="round"):
    """A simple flower; vary `petals` and `kind` for daisies, cherry blossom, hibiscus."""
    one = petal_shape(50, min(44, 230 / petals), kind).fill(
        linear(lighter(color, 0.4), color, darker(color, 0.25)), outline=darker(color, 0.35), width=1.8)
    vein = line((0, -10), (0, -28)).stroke(darker(color, 0.3), 1.6, 0.6)
    return group(ring(one + vein, petals), circle(0, 0, 11).fill(ball(heart), outline=darker(heart, 0.4), width=1.5),
                 radius > 14 and circle(0, 0, 16).dotted(lighter(heart, 0.4), 4, 9)).scaled(radius / 50).shared()


@cache
def jasmine(radius):
    """A white jasmine flower."""
    one = petal_shape(50, 33).rotated(8).fill(linear(WHITE, CREAM, "#e9e2c0"), outline="#c2b592", width=2)
    return group(ring(one, 6), ring(one, 6, start=30).scaled(0.6),
                 circle(0, 0, 7).fill(ball("#e3dc62"))).scaled(radius / 50).shared()


@cache
def bud(length, color=CREAM):
    """A closed bud in its green cup: jasmine when white, a rosebud when red."""
    cup = path("M0 0 C-16 -6 -24 -22 -24 -42 L-9 -28 L0 -46 L9 -28 L24 -42 C24 -22 16 -6 0 0Z")
    return group(petal_shape(88, 54, "drop").at(0, -12).fill(ball(color, 0.22), outline=darker(color, 0.35), width=3),
                 path("M2 -96 Q-14 -62 8 -30").stroke(darker(color, 0.25), 2.5),
                 cup.fill(ball(LEAF), outline=edge(LEAF), width=2.5)).scaled(length / 100).shared()


@cache
def lotus(width, color=PINK):
    """A lotus from the side, standing on the origin."""
    def lobe(length, breadth, tone):
        paint = linear((0, darker(tone, 0.08)), (0.45, lighter(tone, 0.3)), (1, lighter(tone, 0.85)))
        veins = mirror(path("M0 -8 Q", (breadth * 0.3, -length * 0.45), (2, -length * 0.82)).stroke(tone, 0.6, 0.6))
        return petal_shape(length, breadth).fill(paint, outline=darker(color, 0.35), width=1.1) + veins

    back = darker(color, 0.1)
    return group(mirror(lobe(50, 20, back).rotated(88)), mirror(lobe(60, 24, back).rotated(18)),
                 mirror(lobe(55, 24, back).rotated(50)), mirror(lobe(52, 22, color).rotated(68)),
                 mirror(lobe(55, 26, color).rotated(33)), lobe(60, 31, color)).at(0, -7).scaled(width / 100).shared()


def lily_pad(radius, color="#2f9e5b"):
    """A floating lotus leaf, seen at a slant."""
    pad = path("M0 0 L", polar(50, 150), "A50 50 0 1 0", polar(50, 172), "Z")
    return group(pad.fill(radial(lighter(color, 0.35), color), outline=edge(color), width=2),
                 ring(line((0, -5), (0, -42)).stroke(lighter(color, 0.5), 1.5, 0.6), 9)).scaled(radius / 50,
                                                                                                radius / 140)


def banana_leaf(length, color=LEAF, bend=0.3):
    """A long ribbed leaf that grows up from the origin and droops to the right by `bend`."""
    spine = path("M0 0 Q0 -70", (100 * bend, -100 + 45 * abs(bend)))
    blade = tapered(spine, 1, 17, 27, 27, 20, 0)
    ribs = (line(polar(16, spine.heading(t) + 25, spine.point(t)), spine.point(t),
                 polar(16, spine.heading(t) + 155, spine.point(t))) for t in spread(0.12, 0.92, 15))
    return group(blade.fill(across(lighter(mix(color, SAFFRON, 0.2), 0.15), color, darker(color, 0.3))),
                 path(*(rib.data for rib in ribs)).stroke(darker(color, 0.4), 0.5, 0.5).clipped(blade),
                 blade.stroke(edge(color), 0.7),
                 tapered(spine, 2.4, 0.3).fill(lighter(color, 0.5))).scaled(length / 100)


@cache
def posy(width, color=CRIMSON, second=PINK):
    """A spray of roses, jasmine and leaves about the origin: for corners, arches and the knots of garlands."""
    side = group(leaf(34).at(18, 2, turn=98), leaf(30, darker(LEAF, 0.2)).at(16, -2, turn=58),
                 leaf(26, darker(LEAF, 0.2)).at(8, 6, turn=145), leaf(25).at(3, -6, turn=22),
                 bud(15).at(33, -3, turn=72),
                 rose(12.5, second).at(23, 3), jasmine(7).at(15, -13), jasmine(6).at(13, 15))
    return group(mirror(side), rose(17, color)).scaled(width / 100).shared()


def vine(shape, size=22, color=LEAF, flower=None):
    """A stem along a shape's line with leaves to either side and, if given, a flower between them."""
    leaves = [leaf(size, color).rotated(40), leaf(size, darker(color, 0.15)).rotated(140)]
    return group(shape.stroke(darker(color, 0.35), size / 9), along(leaves, shape, gap=size * 0.55, follow=True),
                 flower and along(flower, shape, gap=size * 2.2))


def bush(width, height, color=LEAF, flower=None, seed=1):
    """A leafy mound that stands on the origin, dotted with a flower if given. Also the crown of a tree."""
    chance, size = random.Random(seed), min(44, max(14, min(width, height * 2) / 6))
    layers = [curve((-width * 0.44, 0), (-width * 0.3, -height * 0.6), (0, -height * 0.85),
                    (width * 0.3, -height * 0.6),
                    (width * 0.44, 0)).closed().fill(darker(color, 0.5))]
    for reach, tone in ((0.9, darker(color, 0.32)), (0.7, darker(color, 0.16)), (0.48, color), (0.24, color)):
        one, count = leaf(size, tone, size * 0.56), max(3, round((width + 2 * height) * reach / size * 1.5))
        for angle in spread(-88, 88, count):
            x, y = polar(reach * chance.uniform(0.85, 1.02), angle)
            layers.append(one.at(x * (width - size) / 2, y * (height - size / 2), turn=angle + chance.uniform(-30, 30)))
    for index in range(round(width * height / size ** 2 / 2.2) if flower else 0):
        x, y = polar(0.9 * (index * 0.37 % 1 * 0.9 + 0.1) ** 0.5, (index * 0.618 % 1 - 0.5) * 165)
        layers.append(flower.at(x * width / 2, y * height, chance.uniform(0.8, 1.1), chance.uniform(0, 70)))
    return group(layers)


def loose_petal(size, color=CRIMSON):
    """A fallen rose petal about the origin, for scattering."""
    shape = path("M-10 48 C-38 26 -48 -8 -34 -30 C-22 -50 4 -48 16 -42 C36 -40 46 -20 40 2 C34 26 14 36 -10 48Z")
    return group(shape.fill(ball(color, 0.25), outline=darker(color, 0.3), width=3),
                 ellipse(-14, -14, 9, 16).fill(WHITE, 0.22)).scaled(size / 100)
