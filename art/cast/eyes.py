"""Eyes and brows, in head coordinates. One eye is drawn about its centre with its outer corner to the right."""

from art.lib import (WHITE, circle, darker, ellipse, glow, group, lerp, lighter, line, linear, mirror, mix, path, polar,
                     radial, tapered)
from art.cast import skin

EYE = (44, 14)
LASH = "#2a0f1c"
_OPEN = ((-24, 11), (-25, -9), (-13, -22), (2, -22), (16, -22), (26, -12), (30, 1))
_SHUT = ((-24, 11), (-18, 14), (-9, 17), (2, 17), (15, 17), (25, 11), (30, 3))
_ARCHED = ((-24, 13), (-19, 3), (-9, -3), (3, -3), (15, -3), (24, 2), (30, 8))
_LOWER = ((-24, 11), (-18, 16), (-9, 19), (2, 19), (16, 19), (27, 12), (30, 1))
_LOWER_SMILING = ((-24, 11), (-17, 12), (-9, 12), (2, 12), (14, 12), (24, 9), (30, 1))

LOOKS = {
    "open": {}, "left": {"gaze": (-8, 0)}, "right": {"gaze": (8, 0)}, "up": {"gaze": (0, -5)},
    "down": {"gaze": (0, 7), "lid": 0.38}, "smiling": {"smile": 0.75, "lid": 0.04}, "half": {"lid": 0.55, "gaze": (0, 2)},
    "closed": {"lid": 1}, "happy": {"lid": 1, "smile": 1},
}


def _lid(points):
    return path("M", points[0], "C", *points[1:])


def _between(first, second, amount):
    return [lerp(a, b, amount) for a, b in zip(first, second)]


def _placed(person, drawing, side):
    """One eye's drawing on the face: side 1 is the right of the screen."""
    width, height = (1.02, 1.1) if person.age == "child" else (0.9, 0.84) if person.male else (1, 1)
    if person.age == "elder":
        width, height = width * 0.92, height * 0.86
    return drawing.scaled(side * width, height).at(side * (EYE[0] - 2 * person.male), EYE[1])


def iris(color):
    """An iris with its pupil and catchlights."""
    body = radial((0, lighter(color, 0.38)), (0.45, color), (1, darker(color, 0.8)), centre=(0.52, 0.82), radius=0.75)
    rays = group(line(polar(11, angle), polar(15.5, angle)).stroke(lighter(color, 0.5), 0.9, 0.4)
                 for angle in range(105, 260, 15))
    return group(circle(0, 0, 18).fill(body, outline=darker(color, 0.92), width=1.8), rays,
                 circle(0, -0.5, 9.6).fill("#1c0912"), glow(4, 11, 9, "#ffc070", 0.55, 5),
                 circle(-6.5, -7, 5).fill(WHITE), circle(7.5, 6, 2.2).fill(WHITE, 0.9))


def _lashes(person, lid, shut, color=LASH, length=1.0):
    if person.male:
        return tapered(lid, 1.2, 4.2, 5, 4.6, 1.8).fill(color)
    x, y = lid.point(1)
    grown = person.age == "adult"
    wing = tapered(path("M", lid.point(0.8), "Q", (x, y + 2 * shut), (x + 7 + 3 * grown, y - 6 + 4 * shut)), 6, 4.5, 0)
    flicks = []
    for t, reach in ((0.62, 7), (0.72, 9.5), (0.82, 11)):
        (x, y), reach = lid.point(t), reach * length
        tip = (x + reach * 0.75, y + reach * 0.7) if shut else (x + reach * 0.95, y - reach * 0.8)
        bend = (x + reach * 0.2, y + reach * 0.6) if shut else (x + reach * 0.7, y - reach * 0.1)
        flicks.append(tapered(path("M", (x, y), "Q", bend, tip), 3.6, 2.2, 0).fill(color))
    return group(tapered(lid, 1, 3.8, 5.6, 6.4, 3.4).fill(color), wing.fill(color), flicks)


def _lid_colour(lid, color, opacity):
    above = path("M 36 -4 C 32 -25 16 -33 1 -32 C -15 -31 -26 -16 -24 11")
    wash = linear((0, color, 0), (0.45, color, opacity * 0.8), (1, color, opacity), start=(0.2, 0), end=(0.6, 0.9))
    return lid.then(above).closed().fill(wash)


def _eye(person, side, gaze=(0, 0), lid=0.0, smile=0.0):
    upper = _lid(_ARCHED if lid == smile == 1 else _between(_OPEN, _SHUT, lid))
    contour = skin.contour(person.skin)
    tint = ("#b8426a", 0.6) if person.has("make_up") else (skin.shade(person.skin), 0.7)
    crease = tapered(path("M -21 -12 C -13 -29 14 -34 28 -15"), 0, 1.5, 1.3, 0).fill(contour, 0.5 - 0.3 * lid)
    if lid == 1:
        return group(glow(4, -5, 33, tint[0], tint[1] * 0.9, 22), _lashes(person, upper, not smile))
    lower = _lid(_between(_LOWER, _LOWER_SMILING, smile))
    opening = upper.then(lower.reversed()).closed()
    pupil = iris(person.eyes).scaled(side, 1.04).at(side * gaze[0] - 0.5, gaze[1] - 1)
    inside = group(opening.fill("#fffdfb"), pupil, upper.stroke("#4a1c34", 15, 0.12), upper.stroke("#4a1c34", 9, 0.2))
    liner = (contour, 0.7) if person.male or not person.has("make_up") else (LASH, 0.85)
    return group(_lid_colour(upper, *tint), crease, inside.clipped(opening),
                 tapered(lower, 0.4, 0.8, 1.5, 2.4).fill(*liner), _lashes(person, upper, False))


def eyes(person, look="open"):
    """Both eyes, with one of the `LOOKS`."""
    return group(_placed(person, _eye(person, side, **LOOKS[look]), side) for side in (-1, 1))


def eye_shadow(person, color, look="open"):
    """Colour on both lids, to lay under the eyes."""
    lid = _lid(_between(_OPEN, _SHUT, LOOKS[look].get("lid", 0)))
    return group(_placed(person, _lid_colour(lid, color, 0.9), side) for side in (-1, 1))


def lashes(person, color=LASH, length=1.4, look="open"):
    """The upper lashes and liner alone, to lay over the eyes."""
    shut = LOOKS[look].get("lid", 0)
    drawing = _lashes(person, _lid(_between(_OPEN, _SHUT, shut)), shut == 1, color, length)
    return group(_placed(person, drawing, side) for side in (-1, 1))


def brows(person, color=None):
    """Both eyebrows."""
    color = color or (darker(person.hair, 0.3) if person.age == "elder" else mix(person.hair, "#5a2c1c", 0.35))
    if person.male and person.age != "child":
        return mirror(tapered(path("M 19 -21 C 34 -29 55 -32 72 -19"), 7, 10, 8.5, 2).fill(color) +
                      circle(19.3, -21.1, 3.5).fill(color))
    return mirror(tapered(path("M 20 -26 C 34 -36 56 -40 74 -23"), 3.6, 6, 5, 0.4).fill(color) +
                  ellipse(20.2, -26.1, 1.8, 1.8).fill(color))
