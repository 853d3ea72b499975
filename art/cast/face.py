"""The layers of a face, in head coordinates: the origin is on the bridge of the nose, the face is 190 wide, the
skull's top is at -118 and the chin at 120."""

from art.lib import (CRIMSON, GOLD, WHITE, circle, darker, ellipse, glow, group, inner_shadow, lighter, linear, mirror,
                     mix, path, radial, rect, tapered, wire)
from art.cast import skin

CHEEK, EAR_LOBE, BINDI = (56, 54), (97, 46), (0, -24)

_SKULL = "M 0 -118 C 58 -118 93 -80 94 -20 "
_JAWS = {"woman": "C 95 8 94 30 86 52 C 76 79 48 103 22 115 Q 11 120 0 120",
         "man": "C 95 10 93 40 87 62 C 81 86 56 108 31 120 Q 17 126 0 126",
         "round": "C 95 6 99 32 93 56 C 86 86 56 107 26 114 Q 13 117 0 117"}


def outline(person):
    """The shape of the head without ears or hair."""
    plump = person.age == "child" or person.build.limbs > 1.3 or (not person.male and person.build.limbs > 1.1)
    return path(_SKULL + _JAWS["round" if plump else "man" if person.male else "woman"]).symmetric()


def bare(person):
    """The skin of the face, modelled by light, without features."""
    shape, tone = outline(person), person.skin
    paint = radial((0, skin.light(tone)), (0.5, mix(tone, skin.light(tone), 0.3)), (0.8, tone),
                   (1, mix(tone, skin.shade(tone), 0.6)), centre=(0.44, 0.5), radius=0.62)
    return group(shape.fill(paint), inner_shadow(shape, 13, skin.shade(tone), 0.55, (-3, -2)),
                 glow(-2, 108, 16, skin.light(tone), 0.7, 8), shape.stroke(skin.contour(tone), 1.9))


def ears(person):
    tone = person.skin
    ear = path("M 88 6 C 96 -8 111 -4 109 16 C 108 30 104 36 102 44 C 99 54 88 54 84 44 Z")
    return mirror(group(ear.fill(mix(tone, skin.shade(tone), 0.4), outline=skin.contour(tone), width=1.8),
                        glow(98, 20, 11, skin.shade(tone), 1, 17),
                        tapered(path("M 95 12 C 100 1 106 8 102 24"), 0, 2, 0).fill(skin.contour(tone), 0.6)))


def blush(color="#f4566e", opacity=0.42):
    return mirror(glow(*CHEEK, 33, color, opacity, 24))


def nose(person):
    tone = person.skin
    size = 0.85 if person.age == "child" else 1.22 if person.male else 1
    bridge = tapered(path("M 11 -48 C 5 -32 7 -18 11 -7"), 0, 5, 0).fill(skin.shade(tone), 0.22)
    return group(
        person.age != "child" and bridge, glow(1, 1, 17, skin.shade(tone), 0.85, 10), glow(0, -4, 12, "#f4766e", 0.3),
        glow(-2, -22, 5, "#fff6ea", 0.45, 20), glow(-2, -6, 6, "#fffaf0", 0.85, 4.5),
        tapered(path("M -10.5 0 C -7 0 -5 4.5 0 4.5 C 5 4.5 7 0 10.5 0"), 0.6, 2.3, 1.4, 2.3, 0.6).fill(
            skin.contour(tone), 0.85),
        mirror(tapered(path("M 10 -8 Q 15 -3 12 1"), 0, 1.4, 0).fill(skin.contour(tone), 0.45)),
    ).at(0, 55, size)


def wrinkles(person):
    """Laughter lines."""
    lines = ("M 21 54 Q 34 61 38 76", "M 75 20 l 10 4", "M 73 26 l 8 7", "M 28 37 Q 44 44 62 36")
    brow = ("M -34 -52 Q 0 -59 34 -52", "M -24 -63 Q 0 -68 24 -63") if person.male else ()
    side, middle = (group(tapered(path(data), 0, 1.8, 0).fill(skin.contour(person.skin), 0.45) for data in each)
                    for each in (lines, brow))
    return mirror(side) + middle


def bindi(color=CRIMSON):
    return group(circle(0, 0, 5).fill(darker(color, 0.1)), circle(-1.5, -1.6, 1.3).fill(WHITE, 0.7),
                 circle(0, 9, 1.6).fill(GOLD)).at(BINDI)


def tilak():
    return tapered(path("M 0 -45 V -24"), 1, 5, 6.5, 2).fill(CRIMSON) + circle(0, -19, 2.2).fill(GOLD)


def moustache(person):
    half = path("M 0 65 C 10 58 22 62 31 66 C 38 69 44 67 47 60 C 49 74 36 79 24 77 C 14 76 5 75 0 71 Z")
    return mirror(half.fill(linear(lighter(person.hair, 0.15), person.hair), outline=darker(person.hair, 0.4), width=1.2)
                  + tapered(path("M 7 66 Q 18 65 32 72"), 0, 1.6, 0).fill(lighter(person.hair, 0.35), 0.7))


def beard(person):
    half = path("M 0 134 C 40 134 78 104 88 68 Q 95 42 94 14 L 88 14 C 86 50 70 76 48 88 C 38 96 30 109 14 108 "
                "Q 6 103 0 104")
    return half.symmetric().fill(linear(lighter(person.hair, 0.1), person.hair))


def glasses():
    lens = rect(12, -11, 64, 50, 23)
    return group(mirror(lens.fill("#e6f6ff", 0.16) + wire(lens + path("M 76 8 L 94 2"), 2.2)),
                 wire(path("M -12 10 Q 0 1 12 10"), 2.2),
                 (ellipse(x, 30, 9, 1.6).rotated(-25, (x, 30)).fill(WHITE, 0.5) for x in (-28, 60)))


def features(person):
    """What is on the face and never changes: cheeks, nose and marks."""
    rosy = 0.2 if person.male and person.age != "child" else 0.52 if person.has("make_up") else 0.38
    return group(blush(opacity=rosy), mirror(glow(52, 44, 13, "#fff6ea", 0.3, 7)), nose(person),
                 person.age == "elder" and wrinkles(person), person.has("bindi") and bindi(),
                 person.has("tilak") and tilak())
