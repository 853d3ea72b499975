"""A peacock with his tail spread, who applauds a finished hair style."""

from art.lib import (CREAM, GOLD, INK, MARIGOLD, NIGHT, PINK, SAFFRON, SAPPHIRE, SKY, TEAL, WHITE, along, ball,
                     circle, darker, edge, ellipse, glow, group, highlight, line, linear, mirror, path, ring, shaded,
                     swag)
from art.lib.motifs import bead, gem, jewel, lattice, pearl

_PLUME = path("M0 -200 C14 -194 27 -180 27 -160 C27 -130 8 -60 0 0").symmetric()
_EYESPOT = path("M0 -22 C8 -14 16 -7 16 3 C16 13 8 18 0 18").symmetric()
_BODY = path("M0 -142 C20 -142 31 -128 31 -113 C31 -98 17 -92 17 -78 "
             "C17 -62 44 -52 44 -24 C44 -2 24 10 0 10").symmetric()
_WING = path("M28 -54 C52 -54 70 -62 86 -80 C92 -66 88 -56 80 -49 C86 -42 80 -32 70 -28 C70 -12 50 -4 34 -10Z")
_QUILLS = path("M44 -40 Q62 -40 78 -49 M44 -27 Q58 -24 69 -28")


def _plume(color):
    eyespot = group(_EYESPOT.fill(linear(SAFFRON, MARIGOLD)), _EYESPOT.scaled(0.72).at(0, 2).fill(linear(SKY, TEAL)),
                    ellipse(0, 5, 7, 7.5).fill(linear(SAPPHIRE, NIGHT)), circle(-2, 2, 2).fill(WHITE))
    return group(_PLUME.fill(linear(color, darker(color, 0.35)), outline=edge(color), width=1.6),
                 line((0, -146), (0, -40)).stroke(GOLD, 1.6, 0.8), eyespot.at(0, -166))


def _face():
    eye = group(ellipse(0, 0, 9.5, 11).fill(WHITE), ellipse(-1, 1, 6, 7.5).fill(INK), circle(-3, -2, 2.6).fill(WHITE))
    beak = path("M0 -110 Q7 -109 9 -103 Q4 -95 0 -92").symmetric()
    return group(mirror(glow(21, -103, 11, PINK, 0.9) + eye.at(13, -118)), shaded(beak, MARIGOLD, 1.4, gloss=0.6))


def peacock():
    """He faces us from the origin; his tail reaches 200 from it."""
    tail = group(ring(_plume("#52c44a"), 11, start=-85, end=85),
                 ring(_plume(TEAL).scaled(0.74), 10, start=-76.5, end=76.5), glow(0, -70, 90, CREAM, 0.75))
    crown = ring(line((0, 0), (0, -22)).stroke(edge(SAPPHIRE), 2.4) + gem(6, PINK).at(0, -26), 3, start=-28, end=28)
    wing = shaded(_WING, "#3f9bf0") + _QUILLS.stroke(edge(SAPPHIRE), 1.6, 0.6)
    necklace = swag((-20, -70), (20, -70), 14)
    return group(
        tail, crown.at(0, -138), mirror(wing),
        _BODY.fill(ball("#2f74ee"), outline=edge(SAPPHIRE)),
        ellipse(0, -20, 32, 28).fill(lattice(16, SKY, 0.7, "scale")), highlight(_BODY, 0.3), _face(),
        along([pearl(3.6), bead(3.6)], necklace, count=9), jewel(8, PINK, "drop").at(0, -45))
