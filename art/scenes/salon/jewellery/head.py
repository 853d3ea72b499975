"""What is worn on the hair and the forehead, in head coordinates."""

from art.cast import face
from art.lib import (CRIMSON, EMERALD, GOLD, MAROON, PINK, SAFFRON, SAPPHIRE, SILVER, along, ball, circle, gilded, group,
                     line, mirror, path, ring, swag, wire)
from art.lib.motifs import bead, pearl, pearls, petal_shape
from art.scenes.salon.jewellery import parts
from art.scenes.salon.jewellery.parts import AMETHYST, ROSE, diamond, fringe, haloed, heart, links, stone

_PARTING = line((0, -134), (0, -82))
_HAIRLINE = path("M 0 -100 C 10 -80 36 -73 58 -61 C 82 -47 95 -24 97 0")
_BAND = path("M -100 -52 C -84 -134 84 -134 100 -52")
_PENDANT = (0, -72)


def _kundan_tikka():
    return group(wire(_PARTING, 2.6), along(stone(5, EMERALD), _PARTING, 6), stone(6, CRIMSON, "drop").at(0, -47),
                 parts.rosette(20, CRIMSON, EMERALD).at(_PENDANT))


def _pearl_swags():
    strings = (pearls(path("M 0", top, "Q", (34, low), (side, end)), 3)
               for top, low, side, end in ((-128, -92, 82, -110), (-114, -62, 100, -80), (-100, -42, 105, -48)))
    return group(mirror(group(strings)), pearls(_PARTING, 3.8), parts.chandbali(17).at(0, -70))


def _peacock_tikka():
    return group(mirror(along(parts.plume(19).rotated(38), _HAIRLINE.at(2, 0), 8, follow=True) + wire(_HAIRLINE, 2.6)),
                 links(_PARTING, 4), stone(5.5, SAPPHIRE, "drop").at(0, -52), parts.peacock(28).at(0, -78))


def _lotus_band():
    return group(wire(_BAND, 3), along([parts.lotus(30), pearl(4.5)], _BAND, 13, follow=True),
                 pearls(line((0, -104), (0, -84)), 2.8), pearl(4).at(0, -51), parts.lotus(44).at(0, -72))


def _temple_headpiece():
    side = group(fringe(bead(2.8), _HAIRLINE, 15, 8), wire(_HAIRLINE, 7.5), along(stone(3.6), _HAIRLINE, 15))
    return group(mirror(side), wire(_PARTING, 7.5), along(stone(3.6), _PARTING, 7), parts.sun(17).at(-52, -106),
                 parts.chandbali(14).at(52, -108, turn=20), parts.sun(18, EMERALD).at(0, -70))


def _flower_crown():
    blooms = [parts.marigold(13), parts.jasmine(11), parts.rose(14, PINK), parts.jasmine(11)]
    return group(along(blooms, _BAND, 13), along(parts.jasmine(6), line((0, -96), (0, -84)), 2), parts.bud(15).at(0, -62),
                 parts.marigold(12, SAFFRON).at(0, -70))


def _tiara():
    base = path("M -72 -90 Q 0 -128 72 -90")
    spike = group(wire(line((0, 0), (0, -26)), 2, SILVER), diamond(10, "marquise").at(0, -15), pearl(3.4).at(0, -30))
    return group(along(spike, base, 9, follow=True, scale=lambda t: 1.3 - 1.5 * abs(t - 0.5)), wire(base, 5, SILVER),
                 along(diamond(4.4), base, 17), parts.hung(diamond(9, "drop", SAPPHIRE), 30).at(0, -104),
                 parts.snowflake(13).at(0, -109))


def _jhoomar():
    """The fan that is pinned to one side of the hair."""
    strings = ring(pearls(line((0, -8), (0, -50)), 2.5), 5, 0, 154, 206)
    rim = swag((-26, 47), (26, 47), 7)
    fan = group(strings, fringe(stone(4.6, EMERALD, "drop"), rim, 6, 11), wire(rim, 6), along(stone(3.2, EMERALD), rim, 7),
                parts.mango(28))
    return group(fan.at(52, -112, turn=-20), links(_PARTING, 3.4), parts.mango(30).at(0, -70))


def _starry_net():
    string = path("M 0 -104 Q 40 -66 96 -56")
    stars = (parts.gold_star(size).at(x, y, turn=x) for x, y, size in ((30, -116, 9), (60, -102, 11), (84, -80, 8)))
    return group(mirror(group(fringe(parts.gold_star(6.5), string.at(6, 2), 5, 13), links(string, 3.2), stars)),
                 links(_PARTING, 3.2), parts.crescent(18).at(0, -68), parts.gold_star(10).at(0, -74))


def _crown():
    points = path("M 0 -152 Q 10 -128 20 -126 Q 30 -128 38 -143 Q 42 -122 52 -118 Q 62 -118 74 -126 L 66 -90 Q 34 -106 0 -106")
    rim = path("M -66 -91 Q 0 -120 66 -91")
    return group(gilded(points.symmetric()), mirror(group(pearl(4.4).at(38, -144), pearl(4).at(74, -127),
                                                          heart(7).at(35, -120, turn=12), stone(4, ROSE).at(60, -108))),
                 pearls(rim, 3.4), heart(12).at(0, -125), pearls(line((0, -100), (0, -80)), 2.4), heart(12).at(0, -68))


HAIR_ORNAMENTS = (_kundan_tikka, _pearl_swags, _peacock_tikka, _lotus_band, _temple_headpiece, _flower_crown, _tiara,
                  _jhoomar, _starry_net, _crown)


def _dot(radius, color):
    return circle(0, 0, radius).fill(ball(color, 0.2))


def _brow_dots():
    """The painted dots that arch over a bride's brows."""
    arch = path("M 15 -7 Q 42 -26 68 -7")
    return mirror(along([_dot(2.3, "#fffaf0"), _dot(2, CRIMSON)], arch, 9)) + parts.sun(9)


_BINDIS = (
    lambda: ring(bead(1.4), 14, 9) + _dot(7, CRIMSON),
    lambda: group(haloed(10, MAROON).at(0, -4), pearl(2.8).at(0, 9)),
    lambda: parts.plume(23).at(0, 8) + bead(1.9).at(0, 12),
    lambda: parts.lotus(25).at(0, -2) + bead(1.8).at(0, 10),
    _brow_dots,
    lambda: ring(petal_shape(9, 7, "round").fill(ball("#ff7a1a"), outline="#b8480a", width=0.6), 6, 1) + stone(3.6, GOLD),
    lambda: group(diamond(8.5, "marquise", SAPPHIRE).at(0, -4), mirror(diamond(2.8).at(8, -1)), diamond(3).at(0, 10)),
    lambda: parts.mango(21).at(0, -3) + stone(2.6, EMERALD).at(0, 11),
    lambda: group(parts.crescent(10), parts.gold_star(6.5).at(0, -5), stone(2.2, AMETHYST).at(0, 13)),
    lambda: group(heart(8.5).at(0, -1), pearl(1.9).at(0, -11), pearl(1.9).at(0, 11)),
)
BINDIS = tuple(lambda draw=draw: draw().at(face.BINDI) for draw in _BINDIS)
