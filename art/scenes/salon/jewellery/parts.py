"""The small parts that the ornaments are made of. Each lies about the origin; what hangs, hangs from it."""

from art.lib import (CRIMSON, EMERALD, GOLD, GOLD_EDGE, GOLD_LIGHT, PINK, SAPPHIRE, SILVER, TEAL, along, arc, circle, edge,
                     gilded, group, lighter, line, linear, metal, mirror, path, ring, scalloped, star, wire)
from art.lib import motifs
from art.lib.motifs import bead, paisley_shape, pearl, petal_shape

ICE, AMETHYST, ROSE = "#a8e4ff", "#a259e6", "#ff4f8b"
_DETAILED = 14  # Motifs are drawn this large and then shrunk, which keeps their facets and their thin outlines.


def stone(radius, color=CRIMSON, cut="round", setting=GOLD):
    """A set gem, faceted however small it is."""
    return motifs.jewel(_DETAILED, color, cut, setting).scaled(radius / _DETAILED)


def diamond(radius, cut="round", color=ICE):
    return stone(radius, color, cut, SILVER)


def rosette(radius, color=CRIMSON, second=TEAL):
    return motifs.brooch(40, color, second).scaled(radius / 40)


def haloed(radius, color=CRIMSON):
    """A stone in a ring of pearls."""
    return ring(pearl(radius * 0.22), 12, radius * 0.8) + stone(radius * 0.68, color)


def hung(charm, drop):
    """A charm on `drop` of fine wire."""
    return wire(line((0, 0), (0, drop)), 0.8) + charm.at(0, drop)


def fringe(charm, string, count, drop=4):
    """Charms that hang from a line."""
    return along(hung(charm, drop), string, count)


def links(string, size=2.4, color=GOLD):
    """A fine chain of beads."""
    return string.stroke(edge(color), size * 0.5) + along(bead(size / 2, color), string, gap=size * 0.95)


def crescent(radius):
    """A gold moon with its horns up."""
    moon = path("M -13 -15 A 20 20 0 1 0 13 -15 A 14.2 14.2 0 1 1 -13 -15 Z")
    return group(gilded(moon, 1), arc(16.4, 80, 280).dotted(GOLD_LIGHT, 1.8, 3.6)).scaled(radius / 20)


def chandbali(radius, color=CRIMSON):
    """A jewelled moon fringed with pearls."""
    return group(ring(pearl(2.8), 11, 22.5, 95, 265), crescent(20), ring(stone(3.4, color), 5, 14, 125, 235),
                 hung(pearl(4), 15).at(0, -18)).scaled(radius / 20)


def gold_star(radius, color=AMETHYST):
    return (gilded(star(20, 10), 1.4) + stone(8, color)).scaled(radius / 20)


def coin(radius):
    return group(gilded(circle(0, 0, 20), 2), circle(0, 0, 15.5).dotted(GOLD_EDGE, 2, 4.6),
                 ring(petal_shape(11, 6).fill(GOLD_LIGHT, outline=GOLD_EDGE, width=1), 6)).scaled(radius / 20)


def sun(radius, color=CRIMSON):
    return motifs.medallion(36, color).scaled(radius / 36)


def bell(height):
    return motifs.bell(40).scaled(height / 40)


def plume(length):
    """The enamelled eye of a peacock's feather, growing up from the origin."""
    vane = petal_shape(40, 26, "ogee")
    return group(vane.fill(linear("#5fd68a", EMERALD), outline=GOLD_EDGE, width=3.6), vane.stroke(GOLD, 2),
                 circle(0, -17, 8.6).fill("#45e0e0"), stone(7, SAPPHIRE, "drop").at(0, -17)).scaled(length / 40)


def peacock(radius):
    """An enamelled peacock before his fan."""
    body = path("M 0 14 C -10 12 -8 0 -3 -4 C -1 -7 -5 -9 -3 -13 C 0 -17 5 -14 4 -9 C 3 -3 10 4 6 11 Q 4 14 0 14 Z")
    return group(ring(plume(21), 7, 3, -96, 96).at(0, 4), gilded(path("M -3 -13 L -9 -10 L -3 -9 Z"), 0.5),
                 body.fill(metal(SAPPHIRE), outline=GOLD, width=1.1), pearl(1.1).at(0, -12)).scaled(radius / 22)


def lotus(width, color=PINK):
    """An enamelled lotus."""
    petal = petal_shape(30, 17)
    leaf = petal.fill(linear(lighter(color, 0.75), color), outline=GOLD_EDGE, width=3) + petal.stroke(GOLD, 1.6)
    return group((mirror(leaf.scaled(size).rotated(turn)) for turn, size in ((84, 0.85), (44, 0.95))), leaf.scaled(1.1),
                 stone(5.5, EMERALD)).at(0, 12).scaled(width / 52)


def mango(height, color=EMERALD):
    """A paisley of gold and enamel."""
    shape = paisley_shape(40)
    return group(gilded(shape, 1.5), shape.scaled(0.7, about=(1, 6)).fill(metal(color), outline=GOLD_EDGE, width=0.8),
                 pearl(3.6).at(0, 8)).scaled(height / 40)


def heart(radius, color=ROSE):
    return stone(radius, color, "heart")


def marigold(radius, *color):
    return motifs.marigold(20, *color).scaled(radius / 20)


def rose(radius, color=CRIMSON):
    return motifs.rose(20, color).scaled(radius / 20)


def jasmine(radius):
    return motifs.jasmine(16).scaled(radius / 16)


def bud(length, *color):
    """A flower bud that hangs head down."""
    return motifs.bud(24, *color).scaled(length / 24).rotated(180)


def snowflake(radius):
    """A flower of diamonds."""
    return ring(diamond(radius * 0.4, "marquise"), 8, radius * 0.62) + diamond(radius * 0.4, color=SAPPHIRE)


def lace(string, count):
    """Loops of gold filigree below a line that runs rightwards."""
    return wire(scalloped(string, count, -1), 1.1)
