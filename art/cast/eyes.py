"""Eyes and brows, in head coordinates. One eye is drawn about its centre with its outer corner to the right."""

from art.lib import (WHITE, circle, darker, glow, group, lerp, lighter, line, linear, mirror, mix, path, polar,
                     radial, tapered)
from art.cast import skin

EYE = (44, 14)
LASH = "#2a0f1c"
_OPEN = ((-24, 11), (-23, -8), (-12, -20), (2, -20), (15, -20), (25, -12), (30, 1))
_SHUT = ((-24, 11), (-18, 14), (-9, 17), (2, 17), (15, 17), (25, 11), (30, 3))
_ARCHED = ((-24, 13), (-19, 3), (-9, -3), (3, -3), (15, -3), (24, 2), (30, 8))
_LOWER = ((-24, 11), (-18, 16), (-9, 19), (2, 19), (16, 19), (27, 12), (30, 1))
_LOWER_SMILING = ((-24, 11), (-17, 12), (-9, 12), (2, 12), (14, 12), (24, 9), (30, 1))

LOOKS = {
    "open": {}, "left": {"gaze": (-8, 0)}, "right": {"gaze": (8, 0)}, "up": {"gaze": (0, -5)},
    "down": {"gaze": (0, 10), "lid": 0.3}, "smiling": {"smile": 0.55}, "half": {"lid": 0.55, "gaze": (0, 4)},
    "down_left": {"gaze": (-8, 7), "lid": 0.2}, "down_right": {"gaze": (8, 7), "lid": 0.2},
    "closed": {"lid": 1}, "happy": {"lid": 1, "smile": 1},
}


def _lid(points):
    return path("M", points[0], "C", *points[1:])


def _between(first, second, amount):
    return [lerp(a, b, amount) for a, b in zip(first, second)]


def _placed(person, drawing, side):
    """One eye's drawing or shape on the face: side 1 is the right of the screen."""
    width, height = (1.02, 1.1) if person.age == "child" else (0.92, 0.92) if person.male else (1, 1)
    if person.age == "elder":
        width, height = width * 0.92, height * 0.86
    return drawing.scaled(side * width, height).at(side * (EYE[0] - 2 * person.male), EYE[1])


def _both(person, draw):
    return group(_placed(person, draw(side), side) for side in (-1, 1))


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


def _edges(look):
    """The upper and the lower lid's lines."""
    lid, smile = LOOKS[look].get("lid", 0), LOOKS[look].get("smile", 0)
    return (_lid(_ARCHED if lid == smile == 1 else _between(_OPEN, _SHUT, lid)),
            _lid(_between(_LOWER, _LOWER_SMILING, smile)))


def lid_lines():
    """The upper and the lower lid of one open eye, each from the inner corner, for makeup to follow."""
    return _edges("open")


def _opening(look):
    upper, lower = _edges(look)
    return upper.then(lower.reversed()).closed()


def _is_shut(look):
    return LOOKS[look].get("lid") == 1


def openings(person, look="open"):
    """The shape of both eyes between their lids."""
    return _placed(person, _opening(look), -1) + _placed(person, _opening(look), 1)


def whites(person, look="open"):
    return openings(person, look).fill(linear("#e2d2d8", (0.4, "#fffdfb"), (1, "#fffdfb")))


def irises(person, look="open", color=None):
    """Both irises, as far as the lids show them, in the person's colour or another."""
    (x, y), upper = LOOKS[look].get("gaze", (0, 0)), _edges(look)[0]
    return _both(person, lambda side: group(iris(color or person.eyes).scaled(side * 1.03, 1.07).at(side * x - 0.2, y - 0.5),
                                            upper.stroke("#4a1c34", 9, 0.2)).clipped(_opening(look)))


def lids(person, look="open"):
    """The shading and crease of the upper lids, and the line of the lower ones."""
    (upper, lower), contour, painted = _edges(look), skin.contour(person.skin), person.has("make_up")
    color, opacity = ("#b8426a", 0.6) if painted else (skin.shade(person.skin), 0.7)
    if _is_shut(look):
        return _both(person, lambda _: glow(4, -5, 33, color, opacity * 0.9, 22))
    crease = tapered(path("M -21 -12 C -13 -29 14 -34 28 -15"), 0, 1.5, 1.3, 0).fill(contour, 0.45)
    liner = tapered(lower, 0.4, 0.8, 1.5, 2.4).fill(LASH if painted else contour, 0.8)
    return _both(person, lambda _: group(_lid_colour(upper, color, opacity), crease, liner))


def eye_shadow(person, color, look="open"):
    """Colour on both lids, to lay under the lashes."""
    return _both(person, lambda _: _lid_colour(_edges(look)[0], color, 0.9))


def lashes(person, color=LASH, length=1.4, look="open"):
    """The upper lashes and liner."""
    return _both(person, lambda _: _lashes(person, _edges(look)[0], look == "closed", color, length))


def eyes(person, look="open"):
    """Both eyes, with one of the `LOOKS`."""
    return group(not _is_shut(look) and whites(person, look) + irises(person, look), lids(person, look),
                 lashes(person, length=1, look=look))


def brows(person, color=None):
    """Both eyebrows."""
    color = color or (darker(person.hair, 0.3) if person.age == "elder" else mix(person.hair, "#5a2c1c", 0.35))
    if person.male and person.age != "child":
        return mirror(tapered(path("M 20 -25 C 34 -32 54 -31 69 -17"), 6.4, 8.6, 7.5, 2).fill(color) +
                      circle(20.2, -25.1, 3.2).fill(color))
    return mirror(tapered(path("M 20 -28 C 34 -37 56 -38 74 -21"), 3.6, 6, 5, 0.4).fill(color) +
                  circle(20.2, -28.1, 1.8).fill(color))
