"""Blouses and dupattas, in trunk coordinates, and sleeves, which hang from the shoulder or the elbow."""

from art.cast import cloth, jewels, trunk
from art.lib import GOLD, along, darker, glow, group, lighter, line, linear, mirror, path, scalloped, swag, tapered
from art.lib.motifs import fabric

# The right half of each, from the middle to the shoulder.
ROUND = path("M 0 -116 C 22 -116 39 -136 31 -166")
SWEETHEART = path("M 0 -108 C 10 -124 28 -124 39 -118 Q 41 -140 37 -163")
VEE = path("M 0 -108 Q 22 -126 31 -166")
SQUARE = path("M 0 -120 H 26 Q 33 -120 33 -128 L 32 -165")
BOAT = path("M 0 -130 Q 34 -130 48 -159")
HIGH = path("M 0 -152 Q 18 -154 24 -171")
SCALLOPED = scalloped(path("M 0 -116 C 22 -116 41 -136 34 -165"), 4, -0.7)
CROPPED, FULL = -42, 8  # Where a blouse ends.


def _woven(shape, outfit):
    return cloth.outlined(shape, outfit.top) + shape.fill(fabric(outfit.weave, lighter(outfit.trim, 0.3), 22))


def blouse(person, outfit):
    shape, (x, y) = trunk.bodice(person, outfit.neckline, outfit.hem)
    neckline, hem = outfit.neckline.flipped().reversed().then(outfit.neckline), swag((3 - x, y), (x - 3, y), 6)
    modelling = glow(27, -92, 26, lighter(outfit.top, 0.6), 0.3) + glow(28, -62, 28, darker(outfit.top), 0.4, 11)
    return group(outfit.hem == CROPPED and along(jewels.drop(3.6, outfit.border), hem.at(0, 8), 9),
                 _woven(shape, outfit), mirror(modelling),
                 outfit.neckline is HIGH and cloth.braid(line((0, -150), (0, y)), 16, outfit.trim, outfit.border),
                 cloth.braid(hem, 8, outfit.trim, outfit.border), cloth.braid(neckline, 7, outfit.trim, outfit.border))


def _tube(outfit, length, cuff, widest=19.5):
    shape = path("M 0 -20 C", (widest * 0.7, -20), (widest, -10), (widest, 6), "L", (cuff, length),
                 "Q", (cuff / 2, length + 3), (0, length + 3)).symmetric()
    return _woven(shape, outfit)


def _cuff(outfit, y, half, width=9):
    return cloth.braid(swag((width / 2 - half - 1, y), (half + 1 - width / 2, y), 2.5), width, outfit.trim, outfit.border)


def short_sleeve(outfit):
    return _tube(outfit, 56, 18.5) + _cuff(outfit, 55, 18.5)


def cap_sleeve(outfit):
    return along(jewels.drop(3.6, outfit.border), swag((-15, 33), (15, 33), 3), 5) + _tube(outfit, 24, 20) + _cuff(outfit, 24, 20, 6)


def elbow_sleeve(outfit):
    return group(_tube(outfit, 100, 15.5), _cuff(outfit, 86, 16.5), _cuff(outfit, 98, 15.5))


def puff_sleeve(outfit):
    puff = path("M 0 -25 C 34 -25 38 26 18 44 H 0").symmetric()
    gathers = (cloth.crease(f"M {x * 0.5} -20 Q {x * 1.5} 12 {x * 0.7} 42", outfit.top, 3) for x in (-17, -6, 6, 17))
    return group(_woven(puff, outfit), gathers, _cuff(outfit, 44, 19, 8))


def frilled_sleeve(outfit):
    def frill(length, half):
        hem = scalloped(swag((-half, length), (half, length), 5), 4, -0.8)
        shape = path("M", (half, length), "C 24 0 20 -21 0 -21 C -20 -21 -24 0", (-half, length)).then(hem).closed()
        return cloth.outlined(shape, outfit.top) + cloth.braid(hem, 3.4, outfit.trim)

    return group(frill(62, 29), frill(40, 27), frill(18, 25))


def long_sleeve(outfit):
    """Down to the elbow, where `forearm_sleeve` goes on."""
    return _tube(outfit, 126, 14.5) + _cuff(outfit, 44, 18.5, 7)


def forearm_sleeve(outfit):
    """It stops short of the bangles."""
    return _tube(outfit, 48, 14.5, 15.5).scaled(1, 0.85) + _cuff(outfit, 43, 15, 10)


def _sash(person, outfit, first, second, pleats=3):
    return trunk.sash(person.but(drape=outfit.drape, trim=outfit.trim), first, second, pleats)


def across_chest(person, outfit):
    """From the shoulder to the other hip."""
    return _sash(person, outfit, ((38, -163), (40, -100), (4, -52), (-44, -24)), ((58, -156), (68, -80), (24, -8), (-45, 4)))


def _tasselled(person, outfit, inner, outer):
    hem = line(inner[-1], outer[-1])
    return group(along(jewels.drop(5, outfit.trim), hem.at(0, 12), 5), _sash(person, outfit, inner, outer),
                 cloth.braid(hem, 12, outfit.trim, outfit.border))


def over_shoulder(person, outfit):
    """Hanging straight from one shoulder."""
    return _tasselled(person, outfit, ((38, -163), (36, -80), (46, 40), (58, 190)), ((58, -156), (64, -80), (84, 40), (112, 176))).flipped()


def pallu(person, outfit):
    """The broad end of a sari."""
    edge = path("M 32 -162 C 16 -110 -40 -96 -43 -8")
    return (_sash(person, outfit, ((30, -166), (14, -110), (-43, -96), (-46, -8)), ((60, -156), (68, -70), (43, 10), (-35, 14)), 5)
            + cloth.braid(edge, 14, outfit.trim, outfit.border))


def front_fan(person, outfit):
    """Brought forward over the shoulder and fanned out to the hip, as in Gujarat."""
    return _sash(person, outfit, ((38, -163), (36, -90), (10, -30), (-46, 8)), ((58, -156), (74, -20), (70, 200), (-66, 60)), 6).flipped()


def stole(person, outfit):
    """Sheer, from both shoulders."""
    shape = path("M 40 -162 L 58 -156 C 62 -80 84 20 122 120 Q 100 140 72 134 C 52 40 40 -70 40 -162 Z")
    return mirror(group(shape.fill(linear((outfit.drape, 0.95), (outfit.drape, 0.6))), shape.fill(fabric("stars", GOLD, 24)),
                        tapered(path("M 49 -156 C 52 -70 66 30 96 130"), 0, 5, 2).fill(darker(outfit.drape), 0.35),
                        cloth.braid(shape, 3.4, outfit.trim)))
