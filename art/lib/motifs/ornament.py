"""Flat ornament: paisleys, mandalas, lattices, fabrics and borders."""

import math
import random
from functools import cache

from art.lib.arrange import along, mirror, ring
from art.lib.color import CREAM, CRIMSON, GOLD, GOLD_LIGHT, MARIGOLD, PLUM, TEAL, WHITE, darker, edge, lighter
from art.lib.motifs.flowers import blossom
from art.lib.motifs.jewels import gem, jewel
from art.lib.motifs.outlines import paisley_shape, petal_shape, spiral
from art.lib.shading import gilded, lit, wire
from art.lib.shapes import box, circle, line, path, polygon, scalloped, star, tapered
from art.lib.svg import group, linear, pattern

_PAISLEY_BELLY = (0, 17)


@cache
def paisley(height, color=CRIMSON, second=TEAL):
    """An embroidered paisley about the origin, edged in gold."""
    shape = paisley_shape(92)
    core = petal_shape(52, 34, "drop").rotated(14).at(-4, 34)
    return group(shape.dotted(darker(GOLD, 0.3), 9, 8.5), shape.dotted(GOLD_LIGHT, 6.5, 8.5), shape.fill(lit(color)),
                 wire(shape, 3), core.scaled(1.3, about=(0, 14)).dotted(GOLD_LIGHT, 2.6, 6),
                 core.fill(lit(second), outline=GOLD, width=2), blossom(12, CREAM, 6, color).at(_PAISLEY_BELLY),
                 path("M12 -24 Q19 -32 15 -39").dotted(GOLD_LIGHT, 2.6, 5)).scaled(height / 100).shared()


@cache
def line_paisley(height, color=WHITE, width=2):
    """A paisley in one colour, as henna or gold thread draws it."""
    shape, pen = paisley_shape(90), width * 100 / height
    return group(shape.stroke(color, pen * 1.3), scalloped(shape, 30).stroke(color, pen * 0.7),
                 petal_shape(60, 44, "drop").rotated(16).at(-6, 37).stroke(color, pen),
                 ring(petal_shape(11, 7, "round").fill(color), 8, 4).at(0, 16), circle(0, 16, 2.5).fill(color),
                 path("M5 -3 Q17 -16 17 -34").dotted(color, 3.4, 6.5)).scaled(height / 100).shared()


@cache
def buti(height, color=GOLD):
    """A little flat sprig about the origin, as printed all over a fabric."""
    side = petal_shape(42, 20).fill(color).at(0, 44, turn=56) + petal_shape(40, 19, "round").fill(color).at(
        3, 0, turn=52)
    return group(mirror(side), line((0, 48), (0, 4)).stroke(color, 5),
                 petal_shape(48, 25).fill(color).at(0, -3)).scaled(height / 100).shared()


@cache
def flourish(width, color=GOLD):
    """A pair of scrolls about the origin, to crown or underline something."""
    side = group(tapered(path("M2 4 C14 -12 26 10 50 -1"), 1, 3.4, 2.4, 0).fill(color),
                 spiral(6.5, 1.3).flipped().at(17, -7).stroke(color, 1.7),
                 spiral(4.5, 1.2).scaled(-1).at(33, 7).stroke(color, 1.4),
                 petal_shape(11, 5).fill(color).at(27, 0, turn=52), petal_shape(10, 5).fill(color).at(10, 1, turn=125))
    return group(mirror(side), petal_shape(17, 9, "ogee").at(0, 2).fill(color),
                 circle(0, 7, 2.2).fill(color)).scaled(width / 100)


def _bands(radius, seed, count):
    """From the rim inwards: each band's inner radius, its depth, how many petals it has and their kind."""
    chance, outer = random.Random(seed), radius
    for _ in range(count):
        depth = outer * chance.uniform(0.26, 0.36)
        petals = max(8, 4 * round(math.tau * (outer - depth) / depth / chance.uniform(2.6, 3.8)))
        yield outer - depth, depth, petals, chance.choice(("ogee", "pointed", "round", "ogee", "drop"))
        outer = (outer - depth) * 0.94


@cache
def mandala(radius, colors=(CRIMSON, GOLD, TEAL, MARIGOLD, PLUM), seed=1, trim=CREAM):
    """A many-coloured mandala; each seed is another design. Flattened with `.scaled(1, 0.25)` it is a rangoli."""
    layers, inner = [], radius
    for index, (inner, depth, count, kind) in enumerate(_bands(radius, seed, 4 if radius > 60 else 3)):
        color, second = colors[index % len(colors)], colors[(index + 1) % len(colors)]
        shape, pen = petal_shape(depth * 1.25, math.tau * inner / count * 1.2, kind).at(0, depth * 0.25), depth / 18
        front = group(shape.fill(linear(lighter(color, 0.2), darker(color, 0.2)), outline=trim, width=pen),
                      shape.scaled(0.52, about=(0, -depth * 0.12)).fill(second),
                      circle(0, -depth * 0.3, pen * 1.5).fill(trim))
        behind = shape.scaled(0.86).fill(darker(second, 0.12)) + circle(0, -depth * 0.95, pen * 1.3).fill(trim)
        layers += [ring(behind, count, inner, 180 / count), ring(front, count, inner),
                   circle(0, 0, inner).fill(darker(color, 0.35), outline=trim, width=pen),
                   circle(0, 0, inner * 0.94).dotted(trim, pen * 1.6, pen * 3.6)]
    return group(layers, blossom(inner * 0.85, trim, 8, colors[0])).shared()


@cache
def line_mandala(radius, color=WHITE, seed=1, width=None):
    """A mandala in one colour: henna, chalk, or a watermark on a wall when faded."""
    layers, inner, pen = [], radius, width or max(0.9, radius / 75)
    for index, (inner, depth, count, kind) in enumerate(_bands(radius, seed, 4 if radius > 70 else 3)):
        shape = petal_shape(depth * 0.98, math.tau * inner / count * 1.04, kind)
        heart = shape.scaled(0.5, about=(0, -depth * 0.3))
        unit = group(shape.stroke(color, pen), heart.fill(color) if (index + seed) % 2 else
                     heart.stroke(color, pen * 0.7) + circle(0, -depth * 0.4, depth / 14).fill(color))
        layers += [ring(unit, count, inner),
                   ring(circle(0, 0, depth / 15).fill(color), count, inner + depth * 0.88, 180 / count),
                   circle(0, 0, inner).stroke(color, pen * 1.3), circle(0, 0, inner * 0.95).stroke(color, pen * 0.6)]
    return group(layers, ring(petal_shape(inner * 0.6, inner * 0.36, "round").fill(color), 8, inner * 0.24),
                 circle(0, 0, inner * 0.15).fill(color)).shared()


@cache
def lattice(size=48, color=WHITE, opacity=0.25, kind="quatrefoil", width=1.5):
    """A paint of pierced screenwork, to lay over a wall: "quatrefoil", "star", "ogee", "diamond" or "scale"."""
    cells = {
        "quatrefoil": scalloped(box(0, 0, 35, 35), 4) + star(9, 3.5, 4),
        "star": star(35.4, 27, 8) + circle(0, 0, 9),
        "ogee": path("M0 -50 C0 -22 50 -28 50 0 C50 28 0 22 0 50").symmetric() + petal_shape(26, 15).at(0, 13),
        "diamond": polygon((0, -50), (50, 0), (0, 50), (-50, 0)) + star(14, 5, 4),
        "scale": path("M-50 0 A50 50 0 0 0 50 0") + petal_shape(22, 12).at(0, 34),
    }
    return pattern(cells[kind].scaled(size / 100).stroke(color, width, opacity), size, staggered=True)


@cache
def fabric(kind="buti", color=GOLD, size=36):
    """A paint to lay over cloth: "buti", "dots", "bandhani", "flowers", "paisley", "stars" or "stripes"."""
    dot = circle(0, 0, size / 22).fill(color)
    tiles = {
        "buti": lambda: buti(size * 0.42, color),
        "dots": lambda: dot.scaled(1.6),
        "bandhani": lambda: ring(dot, 4, size / 9),
        "flowers": lambda: ring(petal_shape(size / 7, size / 10, "round").fill(color), 6, size / 24),
        "paisley": lambda: paisley_shape(size * 0.42).rotated(25).fill(color),
        "stars": lambda: star(size / 6, size / 16, 4).fill(color),
        "stripes": lambda: box(0, 0, size / 8, size * 2).fill(color),
    }
    return pattern(tiles[kind](), size, turn=35 if kind == "stripes" else 0, staggered=True)


def border(shape, width=24, color=TEAL, motif=None, gap=None, trim=GOLD):
    """An embroidered band along a shape's line, edged in gold, with a motif repeated on it: hems, rugs, frames."""
    motif = motif or [blossom(width * 0.3, CREAM, 6, CRIMSON), star(width * 0.2, width * 0.09, 4).fill(trim)]
    layers = ((edge(trim), width + 2), (trim, width), (edge(color), width * 0.76), (color, width * 0.68))
    return group((shape.stroke(paint, breadth, cap="butt") for paint, breadth in layers),
                 along(motif, shape, count=2 * max(1, round(shape.length / (gap or width * 0.62) / 2)) +
                       (not shape.contours[0][1]), follow=True))


def gold_frame(shape, width=12, stones=None):
    """A beaded gold frame on a shape's line, set with gems if `stones` gives their colours."""
    return group(wire(shape, width), shape.dotted(darker(GOLD, 0.35), width * 0.5, width * 0.9).at(0.5, 0.8),
                 shape.dotted("#fffbe6", width * 0.42, width * 0.9),
                 stones and along([jewel(width * 0.8, color) for color in stones], shape,
                                  len(stones) * max(1, round(shape.length / width / 7 / len(stones)))))


@cache
def peacock_feather(length):
    """A peacock's feather that grows up from the origin."""
    barbs = path(*(f"M0 {-y} q{reach * 0.7} -6 {reach} -20" for y, reach in zip(range(14, 66, 4), range(5, 31, 2))))
    eye = ((52, 40, "#1d9a62"), (40, 30, GOLD), (32, 23, "#19c2c9"), (21, 15, "#2439b5"))
    return group(mirror(barbs.scaled(0.72, 1).stroke("#2aa86a", 1.5)), line((0, 0), (0, -60)).stroke("#e9e6a8", 1.6),
                 (petal_shape(tall, wide, "drop").at(0, -55 + tall * 0.13).fill(lit(color, 0.2))
                  for tall, wide, color in eye),
                 circle(-2, -63, 1.8).fill(WHITE, 0.8)).scaled(length / 100).shared()


def medallion(radius, color=CRIMSON):
    """A gold rosette with a stone at its heart."""
    return group(ring(gilded(petal_shape(radius * 0.6, radius * 0.42, "ogee"), radius / 30), 12, radius * 0.4),
                 gilded(circle(0, 0, radius * 0.56), radius / 30),
                 circle(0, 0, radius * 0.47).dotted(WHITE, radius / 10, radius / 6), gem(radius * 0.36, color))
