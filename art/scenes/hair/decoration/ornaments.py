"""The twenty traditional accessories."""

from art.lib import (CRIMSON, EMERALD, GOLD, GOLD_DARK, GOLD_LIGHT, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, SILVER,
                     SKY, TEAL, WHITE, along, arc, circle, curve, gilded, group, line, mirror, path, place, polar, ring,
                     scalloped, spread, swag, wire)
from art.lib.motifs import (bead, bell, brooch, chain, dangle, enamel, gem, jewel, jhumka, medallion, paisley, pearl,
                            pearls, petal_shape, spiral, tassel)
from art.scenes.hair.decoration.pin_heads import crescent


def _gold_leaf(length):
    return gilded(petal_shape(length, length * 0.46), 1) + line((0, 0), (0, -length * 0.8)).stroke(GOLD_DARK, 1)


def _temple_disc():
    """Rings of rubies and emeralds, 60 in radius."""
    return group(ring(pearl(5), 30, 55), gilded(circle(0, 0, 51)), ring(gem(6.2), 20, 43), wire(circle(0, 0, 35), 2.6),
                 ring(gem(8, EMERALD, "drop"), 10, 25), ring(pearl(2.6), 10, 29, 18), jewel(15))


def juda_pin():
    """A brooch whose chains are hooked to either side of the bun."""
    ends = (0, 0), (104, -16)
    half = group(along(dangle(26), swag((26, 36), (92, 22), 18), 4), chain(swag(*ends, 54)),
                 pearls(swag(*ends, 32), 3.6), chain(swag(*ends, 12), 4),
                 brooch(19, TEAL, CRIMSON, 6).at(ends[1]))
    return group(mirror(half), jhumka(56).at(0, 26), brooch(40))


def rakodi():
    return ring(_gold_leaf(20), 20, 54) + _temple_disc()


def tiara():
    base = swag((-104, 24), (104, 24), -18)
    spike = group(wire(petal_shape(66, 36, "ogee"), 3.4, SILVER), gem(13, SAPPHIRE, "drop").at(0, -27),
                  pearl(6).at(0, -70))
    return group(along(spike, swag((-92, 21), (92, 21), -15), 7, follow=True,
                       scale=lambda t: 1.15 - 1.3 * abs(t - 0.5)),
                 wire(base, 11, SILVER), along([gem(5.6, WHITE), gem(5.6, SKY)], base, 19))


def jhoomar():
    """A fan of pearl strings under one stone."""
    strings = (pearls(line((0, 0), polar(98, angle)), 3.6) for angle in spread(152, 208, 7))
    return group(strings, along(dangle(30, EMERALD), arc(110, 150, 210), 7), wire(arc(104, 150, 210), 15),
                 along([gem(7, EMERALD), gem(6, WHITE)], arc(104, 151, 209), 9), wire(arc(58, 150, 210), 9),
                 along(gem(4.6), arc(58, 152, 208), 6), brooch(24, EMERALD, CRIMSON, 6))


def plait_plates():
    """Gold plates that run down a long plait."""
    shield = scalloped(petal_shape(64, 62, "ogee").rotated(180).at(0, -26), 14, 0.7)
    plate = group(mirror(pearl(6).at(36, 4)), gilded(shield),
                  ring(gem(7, CRIMSON, "drop"), 6, 15), jewel(9, EMERALD))
    return group(jhumka(52).at(0, 216), along(plate, line((0, 200), (0, 0)), 6, scale=lambda t: 0.6 + 0.5 * t))


def sun_and_moon():
    sun = ring([_gold_leaf(24), gem(7, MARIGOLD, "drop").at(0, -9)], 20, 24) + medallion(31)
    moon = group(pearls(arc(41, 50, 310), 3.8), gilded(crescent(38)), along(gem(6, SAPPHIRE), arc(30, 105, 255), 7),
                 jewel(13, WHITE).at(0, -10))
    return group(pearls(swag((-62, 28), (62, 28), 30), 3.6), chain(swag((-48, 10), (48, 10), 20)),
                 dangle(32).at(0, 58), sun.at(-72, 0), moon.at(76, 0))


def paranda():
    """Silk tassels for the end of a plait."""
    cords = ((-40, 58, PINK), (40, 58, TEAL), (-21, 86, SAFFRON), (21, 86, PLUM), (0, 112, CRIMSON))
    return group((group(wire(cord, 3.6, color), along(bead(4), cord, 5), tassel(66, color).at(x, y - 6))
                  for x, y, color in cords for cord in [path("M0 0 Q", (x, y * 0.3), (x, y))]),
                 ring([bead(7.5, PINK), bead(7.5, SAFFRON)], 10, 21), jewel(18, WHITE))


def matha_patti():
    """A band across the head, with a fringe of drops."""
    band = swag((-128, 30), (128, 30), -40)
    return group(along([dangle(30), dangle(20, EMERALD)], band.at(0, 10), 17), pearls(band.at(0, -11), 3.6),
                 wire(band, 15), along([gem(7, WHITE, "square"), gem(6)], band, 19, follow=True),
                 dangle(44).at(0, 10), brooch(28, CRIMSON, EMERALD).at(0, -12))


def peacocks():
    body = path("M10 -34 C10 -52 34 -52 33 -34 C32 -22 22 -14 28 -4 C44 -6 58 8 52 24 "
                "C40 42 6 36 8 8 C9 -8 22 -24 18 -31Z")
    plume = [enamel(petal_shape(66, 24, "round"), color, 2) + jewel(8, SAPPHIRE, "drop").at(0, -52)
             for color in (EMERALD, TEAL)]
    bird = group(ring(plume, 6, 0, 14, 124).at(42, 14), ring(dangle(15, TEAL).rotated(180), 3, 0, -24, 30).at(23, -46),
                 gilded(path("M12 -41 L1 -33 L13 -32Z"), 1), enamel(body, SAPPHIRE, 2.2), pearl(2.8).at(19, -39),
                 jewel(14, TEAL, "drop").at(35, 15, turn=110))
    return group(mirror(bird + dangle(28, SAPPHIRE).at(30, 34)), dangle(44, TEAL).at(0, 26), jewel(13).at(0, 22))


def bun_cage():
    rib = wire(path("M0 -14 Q", polar(62, -20), polar(78, 45)), 2.8)
    return group(ring(mirror(rib), 8), ring(jewel(7, PINK), 8, 46, 22.5), ring(pearl(4.4), 8, 30),
                 wire(circle(0, 0, 78), 7), ring(pearl(5), 32, 85), ring(jewel(10, TEAL, "diamond"), 8, 78),
                 brooch(22, PINK, TEAL, 6))


def chandbali():
    return group(along(dangle(28, PINK), arc(60, 112, 248), 9), pearls(arc(60, 48, 312), 4),
                 enamel(crescent(56), PINK, 4),
                 along(jewel(9, WHITE), arc(44, 100, 260), 7, scale=lambda t: 1.15 - abs(t - 0.5)),
                 chain(path("M-34 -44 L0 -66")), chain(path("M34 -44 L0 -66")), dangle(46, TEAL).at(0, -48),
                 brooch(21, TEAL, PINK, 6).at(0, -64))


def sahara():
    """Strings of pearls from ear to ear."""
    ends = (-112, 0), (112, 0)
    return group((pearls(swag(*ends, sag), size) for sag, size in ((22, 3.4), (44, 4), (68, 4.6), (94, 5.2))),
                 place(jewel(8, EMERALD), ((0, 22), (0, 44), (0, 68))), jewel(13, EMERALD, "drop").at(0, 100, turn=180),
                 mirror(group(jhumka(62, EMERALD).at(0, 6), medallion(23, EMERALD)).at(ends[1])))


def coin_arch():
    coin = group(gilded(circle(0, 0, 15), 1.2), circle(0, 0, 11.6).dotted(GOLD_DARK, 1.6, 3.4),
                 ring(petal_shape(8, 5).fill(GOLD_LIGHT, outline=GOLD_DARK, width=0.7), 6))
    return group(ring(coin, 15, 96, -104, 104), wire(arc(78, -108, 108), 8),
                 ring([jewel(7.6), jewel(7.6, EMERALD)], 21, 78, -108, 108))


def tikka():
    pendant = group(along(pearl(4.6), petal_shape(86, 70, "ogee").at(0, 44), 25), jewel(37, PLUM, "drop").at(0, 6))
    return group(mirror(pearls(line((8, -112), (8, -30)), 3.2)),
                 along(jewel(8, PLUM, "diamond"), line((0, -112), (0, -44)), 5),
                 along(dangle(24, PLUM), swag((-26, 38), (26, 38), 9), 5), pendant, medallion(17, PLUM).at(0, -118))


def golden_vine():
    stem = curve((0, 14), (44, 10), (86, -6), (118, -34))
    pair = group(_gold_leaf(34).rotated(48), _gold_leaf(34).rotated(132), pearl(4.4).at(2, 0))
    return group(mirror(group(wire(stem, 3), along(pair, stem, 7, follow=True, scale=lambda t: 1.1 - 0.45 * t))),
                 ring(pearl(9), 6, 15).at(0, 14), jewel(10, TEAL).at(0, 14))


def kunjalam():
    """Three capped pompons for the end of a plait."""
    cap = group(bead(21, CRIMSON).at(0, 34), gilded(path("M0 0 C16 4 23 16 23 30 Q0 38 -23 30 C-23 16 -16 4 0 0Z")),
                along(gem(4, EMERALD), swag((-15, 22), (15, 22), 4), 4), pearls(swag((-22, 32), (22, 32), 5), 3.2),
                bead(5.4))
    return group((chain(line((0, 0), end), 6) + cap.at(end) for end in ((-42, 56), (42, 56), (0, 88))),
                 _temple_disc().scaled(0.52))


def royal_comb():
    teeth = (wire(line((x, 10), (x, 54 - abs(x) * 0.12)), 3.6) for x in spread(-56, 56, 11))
    half = group(wire(spiral(13, 1.5), 3.4).at(66, -8), paisley(50, TEAL, CRIMSON).at(42, -20, turn=34))
    return group(teeth, mirror(half), ring(pearl(4.6), 9, 38, -80, 80).at(0, -26),
                 jewel(32, CRIMSON, "marquise").at(0, -22),
                 wire(line((-70, 10), (70, 10)), 12), along([gem(5), pearl(4.6)], line((-66, 10), (66, 10)), 13))


def jhumka_chandelier():
    bar = path("M-58 22 C-48 -6 -16 8 0 -18 C16 8 48 -6 58 22")
    drops = (jhumka(size, color).at(x, y)
             for x, y, size, color in ((-54, 24, 60, TEAL), (54, 24, 60, TEAL), (0, 44, 86, PINK)))
    return group(chain(line((0, 4), (0, 50)), 4), drops, wire(bar, 7), along(pearl(3.4), bar, 17),
                 brooch(29, PINK, TEAL).at(0, -18))


def mirror_band():
    """Mirror work on silk, hung with little bells."""
    band = swag((-108, 0), (108, 0), 26)
    discs = [group(ring(enamel(petal_shape(12, 11, "round"), color, 0.8), 10, 10), jewel(13, SILVER))
             for color in (PINK, SAFFRON, TEAL)]
    return group(along(bell(22, SILVER), swag((-90, 20), (90, 20), 18), 6), wire(band, 16, PLUM), along(discs, band, 7))


def pearl_veil():
    """A net of pearls that narrows to one drop."""
    rows = [spread((-21 * (4 - row), 32 * row), (21 * (4 - row), 32 * row), 5 - row) for row in range(5)]
    links = (pearls(line(knot, above), 3) for upper, lower in zip(rows, rows[1:])
             for index, knot in enumerate(lower) for above in upper[index:index + 2])
    return group(links, (mirror(dangle(26, SKY).at(row[-1])) for row in rows[:-1]), dangle(40, SKY).at(0, 130),
                 (place(jewel(7.6, SKY), row) for row in rows[1:]), wire(line(rows[0][0], rows[0][-1]), 7, GOLD),
                 place(brooch(17, SAPPHIRE, WHITE, 6), rows[0]))


# Each with its box: left, top, right and bottom.
ORNAMENTS = (
    (juda_pin, (-126, -43, 128, 89)),
    (rakodi, (-79, -77, 81, 83)),
    (tiara, (-115, -84, 117, 38)),
    (jhoomar, (-66, -27, 68, 149)),
    (plait_plates, (-51, -32, 53, 274)),
    (sun_and_moon, (-122, -51, 126, 99)),
    (paranda, (-59, -31, 61, 181)),
    (matha_patti, (-141, -43, 143, 79)),
    (peacocks, (-113, -64, 115, 78)),
    (bun_cage, (-95, -93, 97, 99)),
    (chandbali, (-69, -88, 71, 96)),
    (sahara, (-140, -26, 142, 124)),
    (coin_arch, (-116, -114, 118, 46)),
    (tikka, (-44, -137, 46, 79)),
    (golden_vine, (-145, -59, 147, 47)),
    (kunjalam, (-72, -34, 74, 152)),
    (royal_comb, (-82, -71, 84, 65)),
    (jhumka_chandelier, (-78, -50, 80, 136)),
    (mirror_band, (-134, -25, 136, 67)),
    (pearl_veil, (-104, -20, 106, 178)),
)
