"""What shows a child where to touch: the pointing hand, the ring and the arrow."""

from art.kit.buttons import bead, glint
from art.kit.panels import stud
from art.lib import (CRIMSON, GOLD, GOLD_LIGHT, HENNA, MARIGOLD, SAFFRON, TEAL, WHITE, along, circle, edge, group,
                     inner_shadow, line, linear, path, picture, radial, ring, scalloped, shaded, swag, wire)

HAND_SIZE = 136
_TIP_MARGIN = 10
_SKIN, _SKIN_LIGHT, _SKIN_SHADE, _SKIN_EDGE = "#f2b88a", "#ffdcb8", "#cf8455", "#96502c"

# The back of a right hand, upright, with the tip of its forefinger at the origin.
_HAND = path("M0 0 C7 0 10 6 10.5 14 L12.5 58 C14 47 31 47 32.5 62 C36 53 50 55 51 71 C56 64 67 68 67 82 "
             "C68 100 66 116 58 131 C53 140 51 148 51 176 L7 176 C7 156 6 148 -2 139 C-12 129 -22 119 -28 105 "
             "C-32 96 -38 90 -42 84 C-47 75 -37 68 -28 74 C-21 79 -17 87 -11.5 93 C-12.5 70 -11.5 40 -10.5 14 "
             "C-10 6 -7 0 0 0Z")
_FINGER_GAPS = path("M12.5 58 L13 76 M32.5 62 L32 80 M51 71 L49.5 86 M-11.5 93 Q-11 100 -8 106")
_FINGERNAIL = path("M0 3 C5 3 6 8 6 15 Q6 21 0 21 Q-6 21 -6 15 C-6 8 -5 3 0 3Z")


def _henna():
    """A mandala on the back of the hand, and a vine up the forefinger."""
    petal = path("M0 0 Q5 -4 0 -10 Q-5 -4 0 0Z")
    mandala = group(circle(0, 0, 4).fill(HENNA), circle(0, 0, 7).stroke(HENNA, 1.3), ring(petal.fill(HENNA), 9, 8),
                    circle(0, 0, 21.5).dotted(HENNA, 2.6, 6))
    return group(mandala.at(26, 112), line((0, 30), (0, 50)).dotted(HENNA, 3, 6.5),
                 path("M1 72 Q2 86 9 94").dotted(HENNA, 3, 6.5)).faded(0.85)


def _bangles():
    hoops = [swag((3, y), (55, y), 5) for y in (149, 156, 163, 170, 177)]
    return group([wire(hoop, 7.5, color) for hoop, color in zip(hoops, (GOLD, CRIMSON, TEAL, CRIMSON, GOLD))],
                 (along(bead(2.2), hoop, count=8) for hoop in hoops[::4]))


def pointing_hand():
    """A hennaed hand with bangles that points up and to the left, its finger tip at the origin."""
    skin = linear(_SKIN_LIGHT, _SKIN, start=(0.1, 0.1), end=(0.9, 0.8))
    hand = group(
        _HAND.stroke(WHITE, 9), [swag((3, y), (55, y), 5).stroke(WHITE, 17) for y in (149, 163, 177)],
        _HAND.fill(skin), inner_shadow(_HAND, 9, _SKIN_SHADE, 0.75, offset=(-2.5, -1)),
        _HAND.stroke(_SKIN_EDGE, 2.2), _FINGER_GAPS.stroke(_SKIN_EDGE, 1.8), _henna(),
        shaded(_FINGERNAIL, CRIMSON, 1, gloss=0.9),
        shaded(_FINGERNAIL.scaled(0.9, 0.7).rotated(-42).at(-39, 75), CRIMSON, 1, gloss=0.9),
        wire(swag((-11, 61), (12, 61), 1.5), 4), stud(8, TEAL).at(0.5, 62), _bangles())
    return hand.at(0, 0, scale=0.73, turn=-34).shadowed(1, 2, 1.8, 0.4)


def target_ring():
    """A glowing wreath, clear in the middle, that reads on dark hair and on pale skin alike."""
    wreath = scalloped(circle(0, 0, 76), 16, 0.9).with_hole(circle(0, 0, 60))
    halo = radial((0.3, GOLD_LIGHT, 0), (0.6, GOLD_LIGHT, 0.6), (0.8, WHITE, 0.9), (1, GOLD_LIGHT, 0))
    return group(circle(0, 0, 104).fill(halo),
                 wreath.fill(linear("#ffe873", MARIGOLD), outline=edge(MARIGOLD), width=3),
                 circle(0, 0, 62).stroke(CRIMSON, 6), ring(bead(5.5), 16, 76, start=180 / 16),
                 glint(22).at(-56, -56), glint(15).at(58, 54))


def arrow():
    """A plump golden arrow that points down."""
    shape = path("M0 -56 H14 Q22 -56 22 -48 V-6 H39 Q49 -6 43 3 L6 52 Q3 56 0 56").symmetric()
    return group(shape.stroke(WHITE, 10), shape.fill(linear("#ffe873", SAFFRON, MARIGOLD)),
                 inner_shadow(shape, 9, "#e2620f", 0.7, offset=(-2, -2)), shape.stroke(edge(MARIGOLD), 2.5),
                 line((-13, -46), (-13, -8)).stroke(WHITE, 5, 0.7), stud(15).at(0, 15),
                 along(bead(4), line((2, -42), (2, -12)), count=3)).shadowed(1, 3, 2, 0.4)


def assets():
    middle = HAND_SIZE / 2 - _TIP_MARGIN
    yield picture("Indication Hand.png", (HAND_SIZE, HAND_SIZE), pointing_hand, centre=(middle, middle))
    yield picture("Indication2.png", (210, 210), target_ring)
    yield picture("Common_ArrowIndication.png", (112, 136), arrow)
    yield picture("Common_hint_Arrow.png", (70, 80), arrow, zoom=0.62)
