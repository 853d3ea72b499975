"""The bottle of hair colour, and its mist."""

import random

from art.lib import (CREAM, GOLD, INK, PINK, SKY, WHITE, across, box, circle, cylinder, edge, glow, group, lighter,
                     line, linear, path, picture, rect, ring, swag, wire)
from art.lib.motifs import jewel, pearls, petal, sparkle
from art.scenes.hair.styles.dyes import DYES

BOTTLE, MIST = (70, 190), (240, 150)
_RAINBOW = DYES[:8]
# Where the nozzle is in the mist's picture, which the scene centres 20 to the left of the bottle.
_NOZZLE = (36, 0)


def bottle(pressed=False):
    """A glass flask of every colour, with its nozzle at the top left."""
    flask = path("M0 -48 H12 C13 -30 32 -26 32 4 C32 36 24 56 27 80 Q28 90 18 90 H0").symmetric()
    dip = 8 * pressed
    head = group(box(-14, -84, 14, 9, 2).fill(cylinder(GOLD), outline=edge(GOLD), width=1.4),
                 rect(-12, -93, 25, 22, 6).fill(cylinder(PINK), outline=edge(PINK), width=1.6))
    glass = across((0, INK, 0.2), (0.2, WHITE, 0.45), (0.45, WHITE, 0), (1, INK, 0.35))
    label = group(circle(0, 0, 21).fill(CREAM), ring([petal(16, dye, 11, "round") for dye in _RAINBOW], 8, 2),
                  wire(circle(0, 0, 21), 3), jewel(5, WHITE))
    return group(box(0, -66, 9, 16).fill(cylinder(GOLD), outline=edge(GOLD), width=1.2), head.at(0, dip),
                 flask.fill(linear(*(lighter(dye, 0.15) for dye in reversed(_RAINBOW)))), flask.fill(glass),
                 path("M-12 -26 Q-25 -16 -25 0").stroke(WHITE, 4, 0.8),
                 flask.stroke(WHITE, 4), flask.stroke(edge(PINK), 1.6),
                 box(0, -53, 32, 19, 4).fill(cylinder(GOLD), outline=edge(GOLD), width=1.6),
                 pearls(swag((-15, -42), (15, -42), 2), 3), label.at(0, 18), wire(line((-25, 87), (25, 87)), 8))


def mist(reach, seed):
    """A glittering cone that spreads leftwards from the nozzle."""
    chance = random.Random(seed)

    def spot():
        t = chance.random() ** 0.7
        return _NOZZLE[0] - t * reach, chance.uniform(-0.36, 0.36) * t * reach, t

    puffs = [glow(x, y * 0.7, 7 + 27 * t, chance.choice((WHITE, WHITE, lighter(PINK, 0.6), lighter(SKY, 0.5))), 0.6)
             for x, y, t in (spot() for _ in range(reach // 4))]
    drops = [circle(x, y, chance.uniform(1, 2.8)).fill(lighter(chance.choice(_RAINBOW), 0.35))
             for x, y, _ in (spot() for _ in range(reach))]
    return group(glow(_NOZZLE[0] - 10, 0, 16, WHITE, 0.9, 6), puffs, drops,
                 (sparkle(4 + 8 * t).at(x, y) for x, y, t in (spot() for _ in range(reach // 18))))


def assets():
    yield picture("HS_SprayBottle.png", BOTTLE, bottle)
    yield picture("HS_SprayBottle1.png", BOTTLE, bottle, True)
    for number, reach in enumerate((50, 120, 96), 1):
        yield picture(f"HS_Spray{number}.png", MIST, mist, reach, number)
