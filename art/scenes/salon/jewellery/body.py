"""Necklaces and waist belts, in trunk coordinates, and bangles, which end at the origin on an arm that hangs down."""

from art.cast import cloth
from art.lib import (CREAM, CRIMSON, EMERALD, GOLD, GOLD_EDGE, GOLD_LIGHT, PINK, SAFFRON, SAPPHIRE, SILVER, TEAL, along,
                     curve, cylinder, edge, group, line, mirror, path, spread, swag, wire)
from art.lib.motifs import bead, pearl, pearls, tassel
from art.scenes.salon.jewellery import parts
from art.scenes.salon.jewellery.parts import AMETHYST, ROSE, diamond, fringe, haloed, heart, hung, links, stone


def _round_neck(depth):
    """The line of a string that hangs `depth` below the base of the neck."""
    half, bulge = 18 + min(depth, 60) * 0.24, 20 + min(depth, 60) * 0.42
    top = -175 + min(depth, 60) * 0.18
    return path("M", (-half, top), "C", (-bulge - 2, -170 + depth * 0.55), (-bulge * 0.55, depth - 170), (0, depth - 170),
                "C", (bulge * 0.55, depth - 170), (bulge + 2, -170 + depth * 0.55), (half, top))


def _row(charms, depth, count, drop=0, swell=0.0):
    """Charms that follow a string, `drop` outside it, larger by `swell` in the middle."""
    charms = [charm.at(0, drop) for charm in (charms if isinstance(charms, list) else [charms])]
    string = _round_neck(depth)
    in_front = curve(*(string.point(t) for t in spread(0.08, 0.92, 15))) if drop else string
    return along(charms, in_front, count, follow=True, scale=lambda t: 1 + swell * (1 - 4 * abs(t - 0.5)))


def _pendant(charm, depth):
    return charm.at(0, depth - 170)


def _kundan_collar():
    return group(_row(stone(4, EMERALD, "drop"), 30, 13, 6, 0.2), wire(_round_neck(27), 6), _row(stone(3.6), 27, 13),
                 wire(_round_neck(17), 5), _row(pearl(2), 17, 15), _pendant(stone(5, CRIMSON, "drop"), 52),
                 _pendant(parts.rosette(12, CRIMSON, EMERALD), 35))


def _temple_coins():
    return group(_row(parts.coin(4.8), 66, 21, 3), links(_round_neck(64), 2.6), _row(parts.bell(7), 18, 9, 1),
                 wire(_round_neck(18), 5), _row(stone(2.4), 18, 11), _pendant(parts.sun(14), 72))


def _flower_necklace():
    return group(_row(parts.bud(10), 44, 11, 4), _row([parts.marigold(6.5), parts.marigold(6.5, SAFFRON)], 44, 13),
                 _row(parts.jasmine(4.6), 19, 9), _pendant(parts.rose(10.5, PINK), 46))


def _diamond_cascade():
    rows = ((31, (-12, 0, 12)), (42, (-6, 6)))
    return group((diamond(5.5, "drop").at(x, depth - 170 - abs(x) * 0.2) for depth, row in rows for x in row),
                 _pendant(diamond(8, "drop", SAPPHIRE), 55), wire(_round_neck(20), 2, SILVER),
                 _row(diamond(4.6, "marquise"), 20, 13, 1, 0.15), _pendant(parts.snowflake(8), 21))


def _heart_bib():
    return group(parts.lace(_round_neck(25), 8), _row(heart(4.4), 25, 7, 11, 0.2), pearls(_round_neck(23), 2.1),
                 wire(_round_neck(16), 3), hung(heart(11.5), 28).at(0, -146), _pendant(stone(4, ROSE), 22))


NECKLACES = (
    _kundan_collar,
    lambda: group((pearls(_round_neck(depth), 2.5) for depth in (18, 30, 43, 57)), _pendant(parts.chandbali(12), 70)),
    lambda: group(_row(parts.plume(16).rotated(180), 22, 11, 0, 0.22), wire(_round_neck(21), 3.4),
                  _pendant(stone(4.4, SAPPHIRE, "drop"), 62), _pendant(parts.peacock(17), 47)),
    lambda: group(pearls(_round_neck(40), 1.9), _row(parts.lotus(14), 40, 7), links(_round_neck(18)),
                  fringe(pearl(2.4), swag((-8, -120), (8, -120), 3), 3, 8), _pendant(parts.lotus(32), 43)),
    _temple_coins,
    _flower_necklace,
    _diamond_cascade,
    lambda: group(_row(parts.mango(13).rotated(180), 36, 13, 6), wire(_round_neck(35), 2.6), _row(bead(2.2, EMERALD), 18, 15),
                  tassel(60, EMERALD).scaled(0.36).at(0, -122), _pendant(haloed(10, EMERALD), 42)),
    lambda: group(links(_round_neck(46), 2), links(_round_neck(20), 2), _row(parts.gold_star(5), 20, 5, 4),
                  _row(stone(2.6, AMETHYST), 46, 10), _pendant(parts.crescent(13), 59), _pendant(parts.gold_star(7.5), 54)),
    _heart_bib,
)

_WAIST = swag((-45, 3), (45, 3), 8)
_HIPS = swag((-52, 16), (52, 16), 26)


def _loops(draw, *depths):
    """Strings that hang from the buckle to each hip."""
    return mirror(group(draw(path("M 0 12 Q", (30, depth), (50, 10))) for depth in depths))


def _hip_charm():
    """A chain slung to one hip, where a bunch of tassels hangs."""
    slung = (links(path("M -45 4 Q", (-6, depth), (44, 22)), 3.4) for depth in (40, 66))
    return group(slung, (hung(tassel(60, EMERALD).scaled(0.55), drop).at(x, 24) for x, drop in ((35, 14), (53, 14), (44, 32))),
                 wire(_WAIST, 5), along(parts.mango(13), _WAIST, 8), parts.mango(32).at(43, 20))


BELTS = (
    lambda: group(fringe(stone(4.6, EMERALD, "drop"), _WAIST, 9, 13), wire(_WAIST, 11), along(stone(4.6), _WAIST, 10),
                  parts.rosette(17, CRIMSON, EMERALD).at(0, 12)),
    lambda: group(_loops(lambda string: pearls(string, 2.9), 42, 66, 90), pearls(_WAIST, 3.6), parts.chandbali(14).at(0, 16)),
    lambda: group(along(parts.plume(27).rotated(180), _WAIST, 7, follow=True, scale=lambda t: 1.5 - 1.5 * abs(t - 0.5)),
                  cloth.braid(_WAIST, 8, GOLD, SAPPHIRE), parts.peacock(19).at(0, 8)),
    lambda: group(pearls(_HIPS, 2.5), along(parts.lotus(21), _HIPS, 5), wire(_WAIST, 5), parts.lotus(38).at(0, 8)),
    lambda: group(fringe(parts.bell(13), _WAIST, 8, 9), wire(_WAIST, 15), along(parts.coin(7), _WAIST, 8), parts.sun(18).at(0, 11)),
    lambda: group(along(parts.jasmine(5.5), _HIPS, 13), fringe(parts.bud(14, CRIMSON), _HIPS, 7, 4),
                  along([parts.marigold(8.5), parts.marigold(8.5, SAFFRON)], _WAIST, 8), parts.rose(13, PINK).at(0, 12)),
    lambda: group((along(diamond(5.5, "drop"), line((x, 18), (x, end)), gap=11)
                   for x, end in ((-28, 28), (28, 28), (-14, 42), (14, 42), (0, 64))),
                  wire(_WAIST, 7, SILVER), along(diamond(5.5, "diamond", SAPPHIRE), _WAIST, 10), parts.snowflake(16).at(0, 11)),
    _hip_charm,
    lambda: group(fringe(parts.gold_star(7.5), _HIPS, 7, 11), links(_HIPS, 3.4), cloth.braid(_WAIST, 7, GOLD, AMETHYST),
                  parts.crescent(16).at(0, 14), parts.gold_star(9).at(0, 8)),
    lambda: group(_loops(lambda string: links(string, 3.2), 48, 74), mirror(heart(7).at(28, 50)), parts.lace(_WAIST, 8),
                  wire(_WAIST, 6), along(heart(6), _WAIST, 7), heart(15).at(0, 14)),
)


def _round_arm(height):
    """The line round the forearm, `height` above the wrist."""
    half = 11.5 + 0.085 * height
    return swag((-half, -height), (half, -height), 3)


def _stack(*colors, start=0, pitch=4):
    hoops = ((_round_arm(start + pitch * index), color) for index, color in enumerate(colors))
    return group(wire(hoop, 3.4, color) + hoop.dotted(GOLD_LIGHT, 1.3, 4.5) for hoop, color in hoops)


def _cuff(height, color, rim=GOLD):
    shape = _round_arm(0).then(_round_arm(height).reversed()).closed()
    return group(shape.fill(cylinder(color), outline=edge(color), width=1), (wire(_round_arm(y), 3, rim) for y in (0, height)))


def _strung(charms, count, *heights):
    return group(along(charms, _round_arm(height), count) for height in heights)


def _armlet_coil():
    turns = (wire(path("M", (-12 - y * 0.08, -y), "Q", (0, -y + 1), (12.5 + y * 0.08, -y - 9)), 3) for y in (0, 11, 22, 33))
    return group(turns, parts.gold_star(6.5).at(-5, -2), parts.gold_star(6.5).at(6, -40), parts.crescent(9).at(0, -19))


BANGLES = (
    lambda: _stack(GOLD, CRIMSON, CRIMSON, CRIMSON, CREAM, GOLD, CREAM, CRIMSON, CRIMSON, CRIMSON, CREAM, CRIMSON, GOLD),
    lambda: _strung(pearl(2.8), 6, 0, 5.5, 11, 16.5, 22) + haloed(8).at(0, -8),
    lambda: _cuff(32, SAPPHIRE) + parts.plume(29).at(0, 1),
    lambda: group(_stack(GOLD, PINK, PINK), _stack(PINK, PINK, GOLD, start=28), parts.lotus(27).at(0, -15)),
    lambda: group(fringe(bead(2.4), _round_arm(0), 5, 6), (wire(_round_arm(y), 8) for y in (3, 15, 27)),
                  _strung(stone(3.2), 4, 3, 27), _round_arm(15).dotted(GOLD_EDGE, 2.4, 4)),
    lambda: group(_strung(parts.jasmine(5), 4, 1, 23), _strung([parts.marigold(7), parts.rose(7.5, PINK)], 3, 12)),
    lambda: group(_stack(SILVER, SILVER, start=0, pitch=24), _strung(diamond(4.6, "marquise"), 5, 12),
                  _strung(diamond(2.6), 6, 0, 24), parts.snowflake(9).at(0, -9)),
    lambda: _stack(GOLD, EMERALD, TEAL, EMERALD, GOLD, EMERALD, TEAL, EMERALD, GOLD, pitch=4.6) + parts.mango(20).at(0, -16),
    _armlet_coil,
    lambda: group(fringe(heart(4), _round_arm(0), 3, 7), _cuff(20, GOLD), _strung(pearl(2.2), 7, 24), heart(8).at(0, -7)),
)
