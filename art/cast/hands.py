"""Hands. The wrist is at the origin and the fingers point down; each is drawn for the arm on the screen's right."""

from dataclasses import dataclass

from art.lib import (HENNA, circle, curve, ellipse, glow, group, lerp, linear, mix, path, ring, tapered)
from art.cast import skin

_PALM = "M -10 -4 C -10 8 -16 16 -16 28 L -15 40 Q 0 48 15 41 C 18 28 15 12 10 -4 Q 0 -13 -10 -4 Z"
_EDGE_ON = "M -10 -4 C -12 8 -12 22 -8 40 Q 2 46 12 42 C 13 28 13 10 10 -4 Q 0 -13 -10 -4 Z"


@dataclass(frozen=True)
class Hand:
    """Fingers are lines of joints, back to front. `curled` ones lie over the palm; `nails` says the back is seen."""

    fingers: tuple
    thumb: tuple
    curled: tuple = ()
    palm: str = _PALM
    nails: bool = False


SHAPES = {
    "relaxed": Hand((((11, 37), (14, 52), (12, 65)), ((4, 39), (6, 58), (2, 74)), ((-3, 40), (-2, 60), (-7, 78)),
                     ((-11, 38), (-12, 57), (-17, 72))), ((-6, 10), (-18, 27), (-23, 46)), nails=True),
    "open": Hand((((-12, 36), (-19, 50), (-25, 61)), ((-5, 39), (-9, 58), (-12, 74)), ((3, 40), (4, 61), (4, 79)),
                  ((11, 38), (16, 56), (20, 72))), ((5, 10), (21, 23), (34, 37))),
    "flat": Hand((((-11, 37), (-12, 52), (-11, 65)), ((-4, 39), (-4, 58), (-4, 75)), ((3, 40), (4, 60), (3, 79)),
                  ((11, 38), (11, 57), (10, 74))), ((5, 10), (18, 26), (20, 45))),
    "namaste": Hand((((9, 38), (9, 62), (10, 82)), ((5, 38), (5, 60), (7, 78)), ((0, 38), (1, 57), (4, 72)),
                     ((-4, 36), (-3, 50), (0, 62))), ((5, 10), (9, 26), (9, 44)), palm=_EDGE_ON, nails=True),
    "hold": Hand((), ((-6, 10), (-19, 26), (-22, 44)), nails=True,
                 curled=(((11, 36), (10, 50), (2, 55)), ((5, 38), (2, 56), (-8, 61)), ((-2, 38), (-6, 57), (-17, 63)),
                         ((-10, 36), (-15, 52), (-26, 58)))),
    "pinch": Hand((((11, 37), (19, 50), (23, 63)), ((4, 39), (9, 58), (8, 74)), ((-3, 40), (-3, 61), (-11, 75)),
                   ((-10, 38), (-16, 55), (-29, 58))), ((-6, 10), (-22, 28), (-31, 48)), nails=True),
    "mudra": Hand((((-12, 36), (-21, 49), (-29, 58)), ((-5, 39), (-10, 58), (-16, 73)), ((3, 40), (3, 61), (0, 79)),
                   ((11, 38), (20, 55), (32, 50))), ((5, 10), (23, 24), (33, 42))),
    "point": Hand((((11, 38), (12, 58), (12, 77)),), ((5, 10), (17, 26), (7, 38)),
                  curled=(((-11, 42), (-11, 37), (-10, 29)), ((-4, 46), (-4, 38), (-3, 28)), ((3, 47), (3, 38), (3, 28)))),
    "fist": Hand((), ((5, 10), (18, 26), (9, 38)),
                 curled=(((-11, 43), (-11, 37), (-10, 29)), ((-4, 46), (-4, 38), (-3, 28)), ((4, 47), (4, 38), (3, 28)),
                         ((11, 45), (11, 38), (10, 30)))),
}
GRIP, PINCH = (-12, 50), (-33, 54)  # Where a thing sits in the "hold" and the "pinch" hand.


def _digit(person, joints, root, tip, nails):
    """A finger, open at its root so that it grows out of the palm."""
    spine, tone = curve(*joints), person.skin
    knuckle = (root + tip) / 2 + 0.2
    end, heading = spine.point(1), spine.heading(1)

    def body(margin, color):
        return tapered(spine, root + margin, knuckle + margin, tip + margin).fill(color) + circle(
            *end, (tip + margin) / 2).fill(color)

    inked = linear((0, skin.contour(tone), 0), (1, skin.contour(tone)), start=joints[0], end=spine.point(0.3),
                   absolute=True)
    stain = linear((0, HENNA, 0), (0.25, HENNA, 0.8), (1, HENNA, 0.9), start=spine.point(0.72), end=end, absolute=True)
    nail = ellipse(-1.2, 0, 3.4, tip * 0.32).fill(person.lipstick or mix(skin.light(tone), "#ffb8b8", 0.5))
    return group(body(2.6, inked), body(0, tone), tapered(spine, 0, 3, 2).fill(skin.light(tone), 0.5),
                 person.has("henna") and [body(0, stain), (circle(*spine.point(t), 1.1).fill(HENNA) for t in (0.4, 0.56))],
                 nails and nail.at(end, turn=heading))


def _henna():
    petal = path("M 0 0 Q -2.6 -2.6 0 -5 Q 2.6 -2.6 0 0").stroke(HENNA, 0.8)
    return group(circle(0, 0, 2.6).fill(HENNA), ring(petal, 9, 3.8), circle(0, 0, 10.5).dotted(HENNA, 1.3, 3))


def hand(person, shape="relaxed"):
    """One of the `SHAPES` by its name, or any other `Hand`."""
    form, tone = SHAPES.get(shape, shape), person.skin
    palm, thick = path(form.palm), 1.1 if person.male or person.age == "child" else 1
    edge_on = form.palm == _EDGE_ON
    rim = linear((0, skin.contour(tone), 0), (1, skin.contour(tone)), start=(0, -5), end=(0, 0), absolute=True)
    lines = not form.nails and not person.has("henna")
    return group(
        palm.stroke(rim, 2.7), palm.fill(tone), glow(0, 22, 14, skin.light(tone), 0.7, 20),
        (_digit(person, joints, 8 * thick, 5.8 * thick, form.nails) for joints in form.fingers),
        lines and path("M 9 30 Q 0 24 1 10 M 6 34 Q -4 33 -11 29").stroke(skin.contour(tone), 0.8, 0.35),
        person.has("henna") and _henna().at(-3 if edge_on else 0, 23, 0.6 if edge_on else 0.95),
        (_digit(person, joints, 8 * thick, 6.2 * thick, form.nails) for joints in form.curled),
        _digit(person, (lerp(*form.thumb[:2], 0.25), *form.thumb[1:]), 8 if edge_on else 13, 6.6 * thick, form.nails),
    ).scaled(size(person))


def size(person):
    """How much larger than drawn this person's hands are."""
    return 0.95 if person.age == "child" else 1.14 if person.male else 1.0
