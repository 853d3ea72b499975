"""Earrings, which hang from the origin, and nose rings, in head coordinates."""

from art.lib import (CRIMSON, EMERALD, PINK, SAFFRON, SAPPHIRE, SILVER, along, arc, circle, group, line, mirror, path, ring,
                     swag, wire)
from art.lib.motifs import bead, jhumka, pearl, pearls, tassel
from art.scenes.salon.jewellery import parts
from art.scenes.salon.jewellery.parts import AMETHYST, ROSE, diamond, fringe, haloed, heart, hung, links, stone


def _tiered_bells():
    return group(hung(parts.bell(13), 14).at(0, 42), fringe(parts.bell(11), swag((-14, 38), (14, 38), 3), 3, 5),
                 hung(parts.coin(16), 27), stone(6).at(0, 27), parts.sun(10))


def _flower_tassel():
    string = along(parts.jasmine(4.6), line((0, 0), (0, 26)), 4) + parts.bud(14, CRIMSON).at(0, 29)
    return group(mirror(string.at(7, 12, turn=-8)), string.at(0, 22), parts.marigold(12, SAFFRON).at(0, 3))


def _chandelier():
    rows = ((18, (0,)), (32, (-7, 7)), (47, (-14, 0, 14)))
    return group(wire(path("M -14 44 L 0 4 L 14 44 M 0 4 V 60"), 1.2, SILVER), diamond(6, "drop", SAPPHIRE).at(0, 63),
                 (diamond(7, "drop").at(x, y) for y, row in rows for x in row), parts.snowflake(10))


def _shooting_stars():
    return group((hung(parts.gold_star(6.5), drop).at(x, 32) for x, drop in ((-11, 15), (11, 22), (0, 33))),
                 hung(parts.crescent(15), 24), stone(5, AMETHYST, "drop").at(0, 21), parts.gold_star(9))


EARRINGS = (
    lambda: jhumka(64).at(0, -8),
    lambda: group(hung(pearl(4.4), 12).at(0, 48), parts.chandbali(19).at(0, 27), haloed(9)),
    lambda: parts.plume(48).rotated(180).at(0, 14) + parts.peacock(16).at(0, 4),
    lambda: group(fringe(pearl(3.2), swag((-12, 36), (12, 36), 5), 4, 13), hung(parts.lotus(40), 28), stone(7, PINK, "drop")),
    _tiered_bells,
    _flower_tassel,
    _chandelier,
    lambda: group(tassel(60, EMERALD).scaled(0.6).at(0, 34), parts.mango(34).at(0, 22), haloed(8, EMERALD)),
    _shooting_stars,
    lambda: group(wire(circle(0, 27, 20), 2.6), ring(pearl(2.9), 9, 20, 90, 270).at(0, 27), hung(heart(11), 26), heart(8)),
)

_NOSTRIL = (14, 54)
_TO_EAR = path("M 39 60 Q 76 68 92 18")


def _hoop(radius, charms=None, *color):
    """A ring through the nostril, with charms drawn about its centre."""
    wire_line = arc(radius, -48, 278)
    return group(wire(wire_line, 1.6, *color), charms).at(_NOSTRIL[0] + radius * 0.8, _NOSTRIL[1] + radius * 0.5)


def _bridal_nath():
    charms = ring([pearl(2.4), stone(3.4)], 9, 15, 30, 210) + parts.rosette(7.5, CRIMSON, EMERALD).at(12, 8)
    return links(_TO_EAR, 2.6) + _hoop(15, charms)


def _pearl_cluster():
    """The cashew-shaped nath of the Deccan."""
    bunch = path("M 14 55 C 14 72 34 76 37 62")
    return group(pearls(bunch.at(0, 4), 2.9), pearls(bunch, 2.7), haloed(8).at(31, 58), stone(3, EMERALD).at(_NOSTRIL))


def _coin_nath():
    return group(fringe(parts.coin(3.4), _TO_EAR, 6, 5), links(_TO_EAR, 2.4),
                 _hoop(14, ring(bead(1.9), 12, 16, 20, 230) + hung(parts.bell(10), 2).at(7, 13)))


def _star_chain():
    return group(fringe(parts.gold_star(4.6), path("M 48 62 Q 72 62 85 37"), 3, 7), links(_TO_EAR.at(-3, 0), 2),
                 _hoop(12, parts.crescent(12).rotated(-45) + parts.gold_star(5.5)))


def _chained(ring):
    """A nose ring on a fine chain to the ear, which a bride's always has."""
    return lambda: links(_TO_EAR, 2.2) + ring()


NOSE_RINGS = (
    _bridal_nath,
    _chained(_pearl_cluster),
    _chained(lambda: _hoop(14, ring(parts.plume(12), 5, 13, 50, 170) + stone(4, SAPPHIRE).at(13, 5))),
    _chained(lambda: _hoop(12, hung(pearl(2.6), 9).at(10, 10) + parts.lotus(21).at(10, 5))),
    _coin_nath,
    lambda: along(parts.jasmine(4), _TO_EAR, 10) + _hoop(13, parts.marigold(7).at(11, 6)),
    _chained(lambda: parts.snowflake(8.5).at(16, 54)),
    _chained(lambda: _hoop(17, ring(stone(3, EMERALD), 8, 17, 20, 220) + parts.mango(17).at(3, 2))),
    _star_chain,
    lambda: pearls(_TO_EAR.at(-3, 0), 1.8) + pearls(path("M 36 64 Q 84 84 92 22"), 1.8) + _hoop(12, heart(7, ROSE).at(10, 8)),
)
