"""Jewellery. What is worn on the head is in head coordinates, necklaces in the trunk's, the rest about the origin."""

from art.lib import (CREAM, CRIMSON, GOLD, GOLD_EDGE, GOLD_LIGHT, MARIGOLD, SAFFRON, WHITE, along, ball, circle, darker,
                     gilded, group, line, mirror, path, ring, scalloped, wire)

_DROP = path("M 0 -1 C 0.5 -0.3 0.8 0.1 0.8 0.5 A 0.8 0.8 0 0 1 -0.8 0.5 C -0.8 0.1 -0.5 -0.3 0 -1 Z")


def _pearl(radius):
    return circle(0, 0, radius).fill(ball("#fff4e4", 0.2), outline="#b98f6a", width=radius * 0.2)


def pearls(string, radius):
    """Pearls strung along a line."""
    return along(_pearl(radius), string, gap=radius * 2.05)


def stud(radius, color):
    """A round stone in a gold cup."""
    return group(gilded(circle(0, 0, radius), radius * 0.13), circle(0, 0, radius * 0.68).fill(ball(color)),
                 circle(-radius * 0.22, -radius * 0.26, radius * 0.19).fill(WHITE, 0.9))


def drop(size, color):
    """A hanging, tear-shaped stone."""
    return group(gilded(_DROP.scaled(size), size * 0.12), _DROP.scaled(size * 0.66).at(0, size * 0.14).fill(ball(color)),
                 circle(-size * 0.18, size * 0.25, size * 0.15).fill(WHITE, 0.9))


def brooch(radius, color):
    """A stone in a flower of gold and pearls."""
    return group(ring(_pearl(radius * 0.24), 14, radius * 1.1), gilded(scalloped(circle(0, 0, radius * 0.8), 10), 0.9),
                 stud(radius * 0.68, color))


def tikka(person):
    """The pendant on the forehead, on its chain along the parting."""
    chain = line((0, -134), (0, -78))
    return group(wire(chain, 2.4), along(stud(3.6, person.accent), chain, 6), drop(6, person.accent).at(0, -46),
                 brooch(13, CRIMSON).at(0, -68))


def head_chain(person):
    """The chains that follow the hairline from the parting to the ears."""
    chain = path("M 0 -104 C 10 -80 36 -73 58 -61 C 82 -47 96 -22 98 4")
    return mirror(group(pearls(chain.at(-1, 7), 2.5), wire(chain, 3.6),
                        along([stud(4.6, CRIMSON), stud(3.4, person.accent)], chain, 11)))


def nose_ring():
    hoop = circle(23, 63, 12)
    return group(wire(hoop, 1.3), _pearl(2.2).at(34.5, 66), stud(3, CRIMSON).at(31, 72), _pearl(2.2).at(25, 75))


def earring(person):
    """A bell-shaped earring that hangs from the origin."""
    bell = path("M -15 33 C -15 20 -8 14 0 14 C 8 14 15 20 15 33 Q 0 38 -15 33 Z")
    rim = path("M -14 32 Q 0 37 14 32")
    return group(wire(line((0, 0), (0, 15)), 2), pearls(rim.at(0, 6), 2.4), drop(4.5, person.accent).at(0, 47),
                 gilded(bell, 1.1), mirror(path("M 1 15 Q 7 20 6 33").stroke(GOLD_EDGE, 0.7, 0.6)),
                 rim.at(0, -3).dotted(CRIMSON, 3, 5.5), wire(rim, 2), stud(6.5, person.accent))


def necklace(person):
    """A collar of gold and stones."""
    collar = path("M -23 -171 C -24 -144 24 -144 23 -171")
    fringe = path("M -26 -163 C -22 -137 22 -137 26 -163")
    return group(along(drop(4, person.accent), fringe, 9, follow=True), wire(collar, 6),
                 along([stud(3.4, CRIMSON), _pearl(2.2)], collar, 11), stud(5.5, CRIMSON).at(0, -149))


def long_necklace(person):
    """Strings of pearls with a pendant."""
    if person.male:
        strings = (path("M -32 -166 C -46", depth, 46, depth, "32 -166") for depth in (-96, -78, -60))
        return group((pearls(string, 3.1) for string in strings), brooch(9, person.accent).at(0, -82))
    string = path("M -29 -164 C -36 -130 -18 -106 0 -102 C 18 -106 36 -130 29 -164")
    return group(pearls(string, 2.7), drop(5, CRIMSON).at(0, -82), brooch(9.5, CRIMSON).at(0, -99))


def garland():
    """A wedding garland of marigolds, roses and jasmine."""
    def bloom(color):
        return group(scalloped(circle(0, 0, radius), 8).fill(ball(color, 0.2), outline=darker(color, 0.3), width=0.8)
                     for radius in (11, 7, 3))

    string = path("M -36 -166 C -70 -90 -44 10 0 18 C 44 10 70 -90 36 -166")
    return along([bloom(color) for color in (CRIMSON, CREAM, MARIGOLD, SAFFRON)], string, 29)


def bangles(person, radius, count=9):
    """A stack of bangles that ends at the origin, round an arm that hangs down."""
    colors = (GOLD, person.bottom, person.bottom, CREAM, person.accent, CREAM, person.bottom, person.bottom, GOLD)
    stack = []
    for index in range(count):
        half, y = radius + 0.42 * index, -4.2 * index
        hoop, color = path("M", (-half, y), "Q", (0, y + 6), (half, y)), colors[index] if index < count - 1 else GOLD
        stack.append(wire(hoop, 4.4 if color == GOLD else 3.2, color) + hoop.dotted(GOLD_LIGHT, 1.3, 4.5))
    return group(stack)
