"""Her long hair, wet and dry, in head coordinates. The wet hair has the dry hair's shape, since it must hide it."""

import random

from art.cast import hair, jewels, people
from art.lib import CRIMSON, PINK, WHITE, curve, darker, ellipse, group, linear, mirror, mix, path, tapered
from art.lib.motifs import jasmine, leaf, rose

_WET = "#1c1c30"
# The edges of the locks on the right, from the outermost to the one beside the neck.
_EDGES = (
    ((40, -132), (128, -122), (118, -30), (136, 30), (160, 100), (112, 120), (134, 168), (146, 196), (128, 222),
     (104, 226)),
    ((50, -110), (112, -90), (102, -20), (116, 36), (134, 100), (92, 124), (110, 172), (120, 204), (108, 236),
     (82, 246)),
    ((70, -70), (100, -50), (96, -10), (100, 34), (106, 96), (72, 120), (86, 172), (96, 204), (88, 226), (82, 246)),
    ((88, -30), (92, -10), (93, 10), (89, 34), (80, 86), (52, 112), (62, 166), (70, 200), (52, 216), (62, 238)),
)


def nape():
    """The hair behind the neck, below the eyes."""
    edges = ((0, 40), (0, 90), (0, 140), (0, 190)), ((90, 40), (100, 90), (84, 140), (84, 190))
    return mirror(hair.lock(darker(people.BLACK_HAIR, 0.15), *edges, 14, 0.1))


def _locks(person):
    color = person.hair
    locks = (hair.lock(color, inner, (*outer[:-1], inner[-1]) if tip else outer, 6, shine)
             for outer, inner, shine, tip in zip(_EDGES, _EDGES[1:], (0.4, 0.48, 0.42), (False, True, True)))
    return group(mirror(group(locks)), hair.front(person))


def dry(person):
    """Glossy waves, with flowers over one ear."""
    flowers = group(leaf(22).at(2, 8, turn=160), jasmine(9).at(6, 20), jasmine(8).at(-14, -17),
                    rose(11, PINK).at(-2, -12),
                    rose(15, CRIMSON).at(3, 4))
    return group(_locks(person), mirror(jewels.earring(person).at(93, 44)), flowers.at(90, -56))


def _straggler(chance, side):
    """A wet strand that has strayed from the rest."""
    x, y = chance.choice(_EDGES[:2])[0]
    reach, end = chance.uniform(126, 152), chance.uniform(20, 215)
    points = [(x - 20, y + 6), (reach * 0.66, -104 + chance.uniform(-8, 12)), (reach * 0.9, -30)]
    points += [(reach + chance.uniform(-9, 9), y) for y in range(20, int(end) + 1, 46)]
    strand = tapered(curve(*points), 2, 5, 4.5, 0).scaled(side, 1)
    return strand.fill(mix(_WET, "#5a6a94", chance.uniform(0, 0.3)), outline=darker(_WET, 0.4), width=0.6)


def wet(person, wetness):
    """Darker, with strands astray and stuck to her brow; `wetness` is 0 to 1."""
    color, chance = mix(person.hair, _WET, wetness), random.Random(4)
    stuck = ("M -2 -100 C -22 -84 -26 -62 -14 -56 C -6 -54 -5 -62 -10 -64", "M 86 -30 C 84 6 92 30 80 62",
             "M -86 -34 C -82 0 -94 24 -80 56", "M 4 -98 C 22 -76 34 -52 50 -50 C 56 -50 58 -54 56 -57")
    return group(_locks(person.but(hair=color)),
                 (_straggler(chance, 1 - 2 * (index % 2)) for index in range(round(14 * wetness))),
                 (tapered(path(data), 6, 4, 2.4, 0.6).fill(color) for data in stuck[:round(len(stuck) * wetness)]))


def drop(size):
    """A drop of water about the origin."""
    shape = path("M 0 -10 C 2 -4 6.5 0 6.5 4 C 6.5 8 3.5 10.5 0 10.5").symmetric()
    return group(shape.fill(linear(("#e6f8ff", 0.85), ("#58b8f0", 0.95)), outline="#e6f8ff", width=0.9),
                 ellipse(-2.4, 3.4, 1.3, 2.4).fill(WHITE)).scaled(size / 20)


def water():
    """The film of water on the hair: streaks and drops."""
    streaks = ("M 22 -122 Q 62 -116 84 -84", "M 22 -92 Q 56 -80 76 -58", "M 108 -50 Q 112 0 124 40",
               "M 100 50 Q 98 90 84 124", "M 130 70 Q 130 104 116 132", "M 100 150 Q 106 180 104 210")
    drops = ((46, -106, 13), (98, -66, 15), (108, 14, 12), (124, 84, 16), (86, 112, 12), (114, 168, 15), (74, 190, 12))
    return group(mirror(group(tapered(path(data), 0, 4, 0).fill("#bfe6ff", 0.55) for data in streaks)),
                 (drop(size).at(x, y) + drop(28 - size).at(3 - x, y + 14) for x, y, size in drops))
