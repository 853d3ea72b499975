"""The heads of the twenty pins, in enamel and stones. Each fills about 90 x 90 about the origin."""

from art.lib import (BLUSH, CRIMSON, EMERALD, GOLD_EDGE, INK, LEAF, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, SILVER,
                     SKY, TEAL, WHITE, along, arc, circle, darker, group, lighter, line, mirror, path, place, polygon,
                     ring, spread, star, swag, wire)
from art.lib.motifs import (bead, bell, blossom, dangle, enamel, gem, heart_shape, jewel, paisley, peacock_feather,
                            pearl, pearls, petal_shape)


def crescent(radius):
    """A moon with its horns up, about the centre of its outer edge."""
    return path("M-31 -39 A50 50 0 1 0 31 -39 A36 36 0 1 1 -31 -39Z").scaled(radius / 50)


def _eye(x, y):
    return circle(x, y, 3).fill(INK) + circle(x - 1, y - 1, 1.1).fill(WHITE)


def pearl_spray():
    tips = ((-36, -8, 8), (36, -8, 8), (-22, -29, 9), (22, -29, 9), (0, -38, 8), (-20, 10, 9),
            (20, 10, 9), (0, -10, 13))
    return group((wire(path("M0 34 Q0", y / 2 + 14, (x, y)), 2) for x, y, _ in tips),
                 (pearl(size).at(x, y) for x, y, size in tips), jewel(8, PINK).at(0, 26))


def stars():
    small = enamel(star(14, 7), SKY, 2)
    return group(wire(path("M0 20 L-34 -26 M0 20 L35 -22"), 1.8), small.at(-33, -28, turn=-20),
                 small.at(35, -24, 0.8, 20), enamel(star(36, 18), SAFFRON, 3.4).at(0, 4), gem(10, MARIGOLD).at(0, 4))


def heart():
    return pearls(heart_shape(80), 4.6) + jewel(33, CRIMSON, "heart")


def dragonfly():
    def wing(length, color, turn):
        return group(enamel(petal_shape(length, 18, "round"), color, 2, SILVER),
                     line((0, -12), (0, 8 - length)).dotted(WHITE, 3.4, 7)).rotated(turn)

    return group(mirror(wing(42, lighter(PLUM, 0.4), 108) + wing(49, lighter(TEAL, 0.4), 72)).at(0, -14),
                 along(gem(5.4, EMERALD), line((0, 36), (0, 0)), 5, scale=lambda t: 0.7 + 0.4 * t),
                 jewel(11, TEAL, "oval", SILVER).at(0, -14), mirror(bead(5.4, SAPPHIRE).at(4.4, -29)))


def moon():
    return group(enamel(crescent(39), SAPPHIRE, 3, SILVER), along(gem(5, WHITE), arc(31, 110, 250), 7),
                 enamel(star(16, 7.5), WHITE, 2, SILVER).at(0, -14)).rotated(24)


def feathers():
    return group(mirror(peacock_feather(72).rotated(24)), peacock_feather(86), jewel(11, SAPPHIRE).at(0, -10)).at(0, 40)


def ladybird():
    shell = path("M0 -16 C30 -22 36 24 3 32 Z")
    spots = place(gem(4.8, INK), ((12, -5), (20, 9), (10, 19)))
    feeler = wire(path("M4 -28 Q8 -40 16 -40"), 1.6) + pearl(3).at(16, -40)
    return group(enamel(petal_shape(92, 58).at(0, 46).rotated(62), LEAF).at(0, 8), mirror(feeler),
                 enamel(circle(0, -18, 14), darker(PLUM, 0.5), 2), mirror(pearl(3.4).at(6, -24)),
                 mirror(enamel(shell, CRIMSON, 2) + spots))


def fan():
    blade = [enamel(petal_shape(56, 19, "round"), color, 1.8) + pearl(3.2).at(0, -46) for color in (TEAL, WHITE)]
    return group(ring(blade, 7, 0, -54, 54), wire(arc(26, -60, 60), 3), jewel(10)).at(0, 26)


def lotus_bloom():
    def lobe(length, color):
        return enamel(petal_shape(length, 27, "ogee"), color, 2.2)

    return group(mirror(lobe(46, EMERALD).rotated(98) + lobe(50, PINK).rotated(62) + lobe(58, BLUSH).rotated(30)),
                 lobe(64, PINK), jewel(8, SAFFRON).at(0, -4)).at(0, 26)


def parrot():
    body = path("M-14 -38 C4 -46 14 -32 12 -20 C26 -6 24 16 14 28 C-10 28 -24 8 -18 -14 C-26 -20 -24 -34 -14 -38Z")
    tail = ring([enamel(petal_shape(38, 13), color, 1.8) for color in (SAPPHIRE, SAFFRON, TEAL)], 3, 0, 92, 140)
    return group(tail.at(10, 18), enamel(path("M-20 -33 C-36 -34 -38 -18 -31 -12 Q-27 -20 -18 -19Z"), CRIMSON, 1.6),
                 enamel(body, "#5ccb3f"), enamel(path("M-2 -10 C18 -14 26 6 24 24 C4 22 -8 8 -2 -10Z"), EMERALD, 2),
                 swag((-17, -15), (11, -20), 3).dotted(CRIMSON, 5, 5),
                 circle(-10, -29, 5.4).fill(WHITE), _eye(-10, -29),
                 wire(line((-26, 32), (14, 32)), 4), pearl(5).at(-28, 32))


def mango():
    return paisley(84, PLUM, MARIGOLD).rotated(14)


def parasol():
    def gore(left, right):
        return path("M0 -34 Q", (left, -32), (left, 2), "Q", ((left + right) / 2, 9), (right, 2),
                    "Q", (right, -32), "0 -34Z")

    seams = spread(-42, 42, 6)
    gores = (enamel(gore(left, right), color, 1.8)
             for left, right, color in zip(seams, seams[1:], (PINK, SAFFRON, TEAL, SAFFRON, PINK)))
    return group(wire(line((0, 0), (0, 36)), 4), along(dangle(22), line((-41, 3), (41, 3)), 6), gores,
                 pearl(5).at(0, -38))


def seashell():
    rib = [enamel(petal_shape(60, 22, "round"), color, 1.6) for color in (lighter(MARIGOLD, 0.55), BLUSH)]
    return group(enamel(polygon((-20, 8), (0, -14), (20, 8)), BLUSH, 1.8), mirror(ring(rib, 3, 0, 45, 15).scaled(0.94)),
                 rib[1], pearl(13).at(0, -12)).at(0, 26)


def crystal():
    arm = group(wire(line((0, 0), (0, -30)), 2.4, SILVER), mirror(gem(6, WHITE, "marquise").at(6.5, -24, turn=48)),
                gem(9.5, SKY, "marquise").at(0, -33))
    return ring(arm, 6) + jewel(14, SKY, "round", SILVER)


def swan():
    body = path("M-26 -22 C-30 -44 2 -46 0 -22 C-1 -10 -14 -2 -10 6 C6 0 30 4 44 -6 C44 24 24 34 -4 34 "
                "C-34 34 -34 8 -18 -10 C-8 -22 -12 -30 -17 -22Z")
    plumes = ring(enamel(petal_shape(42, 17), BLUSH, 1.8), 4, 0, 22, 78)
    return group(enamel(polygon((-26, -29), (-40, -17), (-21, -21)), MARIGOLD, 1.4), enamel(body, WHITE, 2.2),
                 plumes.at(-2, 20), jewel(7, PINK).at(-1, 19), _eye(-17, -31).scaled(0.8, about=(-17, -31)))


def kite():
    corners = ((0, -44), (34, -8), (0, 30), (-34, -8))
    quarters = (enamel(polygon((0, -8), a, b), color, 2.2)
                for a, b, color in zip(corners, corners[1:] + corners[:1], (MARIGOLD, PLUM, PINK, TEAL)))
    return group(enamel(polygon((0, 24), (13, 42), (-13, 42)), SAFFRON, 2), quarters, place(pearl(4), corners[:2]),
                 pearl(4).at(corners[3]), jewel(9, WHITE).at(0, -8))


def chimes():
    hanging = (line((x, -12), (x, y)).stroke(GOLD_EDGE, 3) + line((x, -12), (x, y)).dotted(WHITE, 4.4, 5)
               + bell(25).at(x, y) for x, y in ((-34, 2), (34, 2), (-16, 18), (16, 18)))
    return group(wire(line((0, 0), (0, 36)), 4), hanging, wire(swag((-35, -12), (35, -12), -10), 5),
                 blossom(22, MARIGOLD, 8, CRIMSON, "pointed").at(0, -22))
