"""The two things that are decorated for the wedding day."""

from art.cast.people import BRIDE
from art.lib import (CREAM, CRIMSON, GOLD, GOLD_LIGHT, MARIGOLD, MAROON, PINK, PLUM, TEAL, cylinder, edge, gilded, glow,
                     group, line, linear, mirror, path, place, rect, shaded, soft_shadow, spread, swag, wire)
from art.lib.motifs import (bead, border, curtain, cusped_arch, fabric, finial, flame, garland, kalash, pillar, rose,
                            strand, tassel)
from art.screens.portraits import portrait
from art.screens.thumbnails.backdrops import ground, sunburst, twinkles


def _canopy(half, height, color):
    """A ribbed silk roof that stands on the origin."""
    def outline(width):
        return path("M", (0, -height), "C", (width * 0.2, -height * 0.7), (width * 0.9, -height * 0.85), (width, 0),
                    "H0").symmetric()

    return group(finial(20).at(0, 3 - height), outline(half).fill(cylinder(color), outline=edge(color)),
                 (outline(half * part).stroke(GOLD, 1.8) for part in (0.22, 0.62)),
                 wire(line((-half - 3, 0), (half + 3, 0)), 7))


def mandap():
    knots = spread((-84, -50), (84, -50), 4)
    side = group(curtain(40, 112, PINK, 0.55).at(-76, -52), pillar(118, 22).at(-78, 66), kalash(44).at(-98, 86))
    fire = group(glow(0, 34, 56, MARIGOLD, 0.7), mirror(flame(24).at(10, 54, turn=16)), flame(42).at(0, 54),
                 gilded(path("M0 51 H26 L19 68 H0").symmetric()))
    return group(sunburst("#4b3fc9"), ground(TEAL, 60), rect(-76, -52, 152, 116).fill(linear("#4a1466", MAROON)),
                 (strand(54 - abs(x) * 0.2, 3.6).at(x, -48) for x in spread(-36, 36, 5)),
                 shaded(rect(-104, 72, 208, 20, 3), CREAM, 1.2), shaded(rect(-94, 62, 188, 12, 3), CREAM, 1.2),
                 shaded(path("M0 62 H28 L40 96 H0").symmetric(), CRIMSON, 1.2), mirror(side), fire,
                 _canopy(90, 52, CRIMSON).at(0, -54),
                 (garland(swag(a, b, 13), 6) for a, b in zip(knots, knots[1:])), place(rose(9), knots),
                 twinkles((-103, -10), (103, -10)))


def doli():
    cabin, opening = rect(-62, -46, 124, 108, 4), cusped_arch(88, 86, 2, 30).at(0, 44)
    pole = line((-108, -38), (108, -38))
    knots = spread((-68, -48), (68, -48), 4)
    return group(
        sunburst(MARIGOLD), ground(PLUM, 56), soft_shadow(0, 80, 90),
        wire(pole, 10, MAROON),
                 mirror(group(bead(8).at(102, -38), tassel(42, PLUM).at(88, -36),
                              gilded(path("M44 60 H60 L56 72 L62 80 H44 L48 72Z")))),
        shaded(cabin, CRIMSON), cabin.fill(fabric("flowers", GOLD, 16)), opening.fill(MAROON),
        group(glow(0, 0, 60, GOLD_LIGHT, 0.9), portrait(BRIDE, (0, 0), 0.3)).clipped(opening), wire(opening, 4),
        border(line((-66, 53), (66, 53)), 19, TEAL), mirror(wire(line((62, -46), (62, 44)), 6)),
                 _canopy(72, 52, PLUM).at(0, -50),
        (garland(swag(a, b, 6), 5.5) for a, b in zip(knots, knots[1:])), place(rose(7), knots), twinkles((72, -82)))
