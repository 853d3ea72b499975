"""The parts of a place: pillars, arches, domes, curtains, floors and skies."""

import random
from functools import cache

from art.lib.arrange import along, mirror
from art.lib.color import CRIMSON, GOLD, GOLD_LIGHT, INK, TEAL, WHITE, darker, lighter, mix
from art.lib.geometry import lerp, spread
from art.lib.motifs.festive import tassel
from art.lib.motifs.jewels import bead, jewel
from art.lib.motifs.ornament import border, fabric, gold_frame, lattice
from art.lib.motifs.outlines import cusped_arch, dome_shape, petal_shape, pointed_arch
from art.lib.shading import ball, cast_shadow, cylinder, gilded, inner_shadow, lit, wire
from art.lib.shapes import circle, ellipse, line, path, polygon, rect, scalloped, swag, tapered
from art.lib.svg import across, group, linear

MARBLE = "#fbe6d4"


@cache
def pillar(height, width=56, color=MARBLE, accent=CRIMSON):
    """A fluted column with a lotus base and capital, standing on the origin."""
    length, paint, rim = height * 56 / width, cylinder(color, 0.24), darker(color, 0.42)
    flutes = path(*(f"M{x} -70 V{70 - length}" for x in (-16, -6, 6, 16)))
    leaves = along(gilded(petal_shape(28, 15, "ogee"), 1), line((-24, -24), (24, -24)), 4)
    end = group(path("M0 -72 H24 C24 -56 36 -50 35 -36 C35 -28 30 -24 28 -20 H0").symmetric().fill(paint, outline=rim,
                                                                                                   width=1.4),
                leaves, rect(-40, -22, 80, 22, 3).fill(paint, outline=rim, width=1.4),
                line((-32, -11), (32, -11)).dotted(accent, 6, 10.5), wire(line((-38, -22), (38, -22)), 4),
                rect(-25, -84, 50, 14).fill(cylinder(accent)), line((-19, -77), (19, -77)).dotted(GOLD_LIGHT, 4.5, 9.4),
                wire(line((-26, -70), (26, -70)), 4), wire(line((-25, -85), (25, -85)), 3)).shared()
    return group(rect(-23, 60 - length, 46, length - 120).fill(paint, outline=rim, width=1.4),
                 flutes.stroke(darker(color, 0.25), 2.5, 0.45), flutes.at(2, 0).stroke(WHITE, 1.2, 0.5),
                 end, end.scaled(1, -1).at(0, -length)).scaled(width / 56).shared()


def finial(height):
    """The gold spike on a dome."""
    return group(gilded(petal_shape(56, 15, "drop").at(0, -44), 2), bead(11).at(0, -38),
                 bead(16).at(0, -14)).scaled(height / 100)


@cache
def dome(width, color=MARBLE):
    """A ribbed onion dome with its finial, standing on the origin."""
    shape = dome_shape(100, 88)
    return group(finial(30).at(0, -80), shape.fill(ball(color, 0.28), outline=darker(color, 0.35), width=1.2),
                 (shape.scaled(k, 1).stroke(darker(color, 0.25), 1, 0.5) for k in (0.3, 0.68)),
                 along(petal_shape(15, 11, "ogee").fill(GOLD, outline=darker(GOLD), width=0.7), line((-37, 0), (37, 0)),
                       8),
                 wire(line((-42, 0), (42, 0)), 4)).scaled(width / 100).shared()


@cache
def palace(width, color="#e9a0b4", light=GOLD_LIGHT):
    """A far palace with lit windows, standing on the origin; half as tall as it is wide. Tint it towards the sky."""
    shade, pale = darker(color, 0.22), lighter(color, 0.35)

    def hall(x, base, breadth, tall, windows):
        bay = breadth / windows
        window = pointed_arch(bay * 0.56, tall * 0.62).fill(linear(light, mix(light, "#ff9a4a", 0.6)), outline=shade,
                                                            width=1.5)
        return group(rect(-breadth / 2, -tall, breadth, tall).fill(across(pale, color, darker(color, 0.12))),
                     rect(-breadth / 2, -tall, breadth, 7).fill(shade, 0.6),
                     (window.at(at, -tall * 0.12) for at in spread((bay - breadth) / 2, (breadth - bay) / 2, windows)),
                     polygon((-breadth / 2 - 7, 2 - tall), (-breadth / 2, -4 - tall), (breadth / 2, -4 - tall),
                             (breadth / 2 + 7, 2 - tall)).fill(pale, outline=shade, width=1)).at(x, -base)

    def kiosk(x, base, breadth):
        return dome(breadth * 1.1, pale).at(x, -base - breadth * 0.8 - 3) + hall(x, base, breadth, breadth * 0.8, 3
                                                                                 if breadth > 40 else 2)

    wing = group(kiosk(185, 112, 48), hall(170, 62, 130, 50, 5), hall(185, 0, 200, 62, 7), kiosk(278, 150, 32),
                 hall(278, 100, 30, 50, 1), hall(278, 50, 34, 50, 1), hall(278, 0, 38, 50, 1), kiosk(86, 150, 34))
    gate = group(rect(-44, -122, 88, 122).fill(pale, outline=shade, width=1.5),
                 cusped_arch(62, 104, 3).fill(linear(mix(light, "#ff9a4a", 0.5), light), outline=shade, width=2.5))
    return group(dome(132, pale).at(0, -176), hall(0, 146, 104, 30, 7), mirror(wing), hall(0, 80, 210, 68, 7),
                 hall(0, 0, 210, 80, 7), gate).scaled(width / 600).shared()


def niche(width, height, color=TEAL, inside=None):
    """A gold-framed cusped arch standing on the origin, showing the drawing `inside` or a lattice."""
    arch = cusped_arch(width, height)
    view = inside or arch.fill(lattice(width / 4, GOLD_LIGHT, 0.4, "star", 1.2))
    return group(cast_shadow(arch, 2, 3, width / 16), arch.fill(linear(darker(color, 0.3), lighter(color, 0.15))),
                 view.clipped(arch), inner_shadow(arch, width / 8, opacity=0.4),
                 gold_frame(arch, max(5, min(14, width / 20))))


def curtain(width, height, color=CRIMSON, tie=0.62, print_kind="buti"):
    """A curtain that hangs from (0, 0) to (`width`, 0) and is tied back to the left, `tie` of the way down."""
    waist = height * tie

    def fold(t):
        pinch = width * 0.26 * t
        return path("M", (width * t, 0), "C", (width * t, waist * 0.5), (lerp(pinch, width * t, 0.45), waist * 0.88),
                    (pinch, waist),
                    "C", (pinch * 1.5, lerp(waist, height, 0.25)), (pinch * 1.8, lerp(waist, height, 0.6)),
                    (pinch * 1.9, height))

    folds = [fold(t) for t in spread(0, 1, 7)]
    cloth = folds[0].then(folds[-1].reversed()).closed()
    shading = (group(tapered(each, width * k, width * k * 0.8, width * k * 0.2, width * k * 0.5).fill(tone, opacity)
                     for k in (0.11, 0.07, 0.03))
               for each, tone, opacity in [(fold(t), darker(color, 0.6), 0.2) for t in spread(0, 5 / 6, 6)] +
               [(fold(t), lighter(color, 0.5), 0.13) for t in spread(1 / 12, 11 / 12, 6)])
    return group(cast_shadow(cloth, 5, 3, 10), cloth.fill(color),
                 print_kind and cloth.fill(fabric(print_kind, GOLD, 40), 0.7),
                 group(shading).clipped(cloth), gold_frame(folds[-1], 8), tassel(54, GOLD).at(width * 0.2, waist + 4),
                 wire(swag((0, waist - 8), (width * 0.28, waist), 6), 9), jewel(12, TEAL).at(width * 0.2, waist + 4))


def valance(left, right, y=0, swags=5, depth=70, color=CRIMSON):
    """Swagged cloth along the top of a stage, fringed with gold."""
    half = (right - left) / swags / 2
    hem = swag((-half, depth * 0.25), (half, depth * 0.25), depth * 0.75)
    cloth = hem.then(line((half, 0), (-half, 0))).closed()
    creases = (tapered(swag((-half, depth * 0.2 * k), (half, depth * 0.2 * k), depth * 0.72 * k).at(0, dy), 0,
                       depth / 9, 0).fill(tone, 0.4)
               for k in (0.3, 0.55, 0.8) for dy, tone in ((0, darker(color, 0.5)), (-depth / 11, lighter(color, 0.4))))
    one = group(cast_shadow(cloth, 0, 6), cloth.fill(linear(darker(color, 0.2), color)), creases,
                along(bead(3.4).at(0, 7), hem, gap=10), wire(hem, 5)).shared()
    return group((one.at(x, y) for x in spread(left + half, right - half, swags)),
                 (tassel(depth * 0.75, GOLD).at(x, y + depth * 0.25) + jewel(depth / 6, TEAL).at(x, y + depth * 0.25)
                  for x in spread(left, right, swags + 1)))


def tiled_floor(left, right, top, bottom, color=MARBLE, second=None, tile=120):
    """A polished floor of diamond tiles in perspective, from the wall at `top` towards the viewer."""
    middle, depth, rows = (left + right) / 2, bottom - top, 4

    def project(column, row):
        nearness = 1 / lerp(2, 1, row / rows)
        return middle + column * tile * nearness * 1.4, top + depth * (2 * nearness - 1)

    reach = round((right - left) / tile * 0.75) + 1
    diamonds = path(
        *(polygon(project(c, r), project(c + 0.5, r + 0.5), project(c, r + 1), project(c - 0.5, r + 0.5)).data
                      for r in range(rows) for c in range(-reach, reach + 1)))
    area = rect(left, top, right - left, depth)
    return group(area.fill(color),
                 diamonds.fill(second or darker(color, 0.1), outline=lighter(color, 0.6), width=1.2).clipped(area),
                 area.fill(linear((0, INK, 0.3), (0.2, INK, 0.06), (0.55, WHITE, 0.14), (1, INK, 0.08))))


def balustrade(left, right, y, height=70, color=MARBLE):
    """A stone railing that stands on the line at `y`."""
    rim = darker(color, 0.4)
    post = path("M0 -88 H9 C4 -74 5 -62 10 -50 C19 -32 14 -20 6 -16 L11 -8 H0").symmetric().scaled(height / 100)
    rails = (rect(left, y - top * height, right - left, height * 0.15, 2).fill(
        linear(lighter(color, 0.5), color, darker(color, 0.2)), outline=rim, width=1.2) for top in (1, 0.15))
    return group(
        along(post.fill(cylinder(color), outline=rim, width=1.2), line((left + height / 5, y), (right - height / 5, y)),
                       gap=height * 0.4), rails)


def rug(width, depth, color=CRIMSON, second=TEAL):
    """An oval carpet about the origin, seen at a slant."""
    r = width / 2
    return group(scalloped(circle(0, 0, r * 0.97), 48).fill(GOLD, outline=darker(GOLD), width=1.5),
                 circle(0, 0, r * 0.94).fill(lit(color)),
                 circle(0, 0, r * 0.76).fill(fabric("flowers", GOLD, r / 4.5), 0.8),
                 border(circle(0, 0, r * 0.84), r * 0.17, second)).scaled(1, depth / width)


def cloud(width, color=WHITE, shade=None, seed=1):
    """A soft flat-bottomed cloud that rests on the origin."""
    chance = random.Random(seed)
    puffs = [ellipse(x, -size * 0.7, size * 1.25, size * 0.75) for x in spread(-36, 36, 6)
             for size in [(19 - abs(x) * 0.33) * chance.uniform(0.7, 1.1)]]
    paint = linear(color, (shade or mix(color, "#c9b6f0", 0.45)), start=(0, -22), end=(0, 2), absolute=True)
    return sum(puffs, ellipse(0, -2, 52, 3.4)).fill(paint).scaled(width / 100)
