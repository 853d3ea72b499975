"""Arms, legs and feet. Each part hangs down from its joint at the origin, and is drawn for the screen's right.

A part ends in an outlined ball, and the next begins with a ball without outline, so that a joint bends without a gap.
"""

from art.lib import HENNA, WHITE, box, circle, darker, group, line, linear, path, radial, shaded, tapered
from art.cast import cloth, jewels, skin

ANKLE, HIP_DROP = 40, 62  # How high the ankle is above the ground, and how far the hip joint is below the waist.
_TOES = ((36, 34, 2.8, -42), (31, 37, 3.2, -36), (24.5, 38.5, 3.5, -32), (17, 39, 3.8, -28), (7.5, 38, 5.2, -28))


def arm_lengths(person):
    """Of the upper arm and the forearm."""
    return 120 * person.build.arms, 108 * person.build.arms


def leg_length(person):
    """Of the thigh, and equally of the shin."""
    return (person.build.legs - HIP_DROP - ANKLE) / 2


def _sides(length, top, belly, end):
    """The outline from the top left, round the end, to the top right."""
    half = path("M", (-top, 0), "C", (-top, length * 0.1), (-belly, length * 0.14), (-belly, length * 0.3),
                "C", (-belly, length * 0.55), (-end, length * 0.8), (-end, length), "A", (end, end), "0 0 0",
                (0, length + end))
    return half.then(half.flipped().reversed())


def _segment(paint, contour, length, top, belly, end, capped=False):
    sides = _sides(length, top, belly, end)
    whole = sides.then(path("M", (top, 0), "A", (top, top), "0 0 0", (-top, 0))).closed()
    ink = contour if capped else linear((0, contour, 0), (1, contour), end=(0, 12), absolute=True)
    return whole.fill(paint) + (whole if capped else sides).stroke(ink, 1.7), whole


def _bare(person, *sizes, capped=False):
    return _segment(skin.rounded(person.skin), skin.contour(person.skin), *sizes, capped)[0]


def _clothed(color, *sizes, capped=False, weave=None):
    drawing, shape = _segment(cloth.silk(color), darker(color, 0.5), *sizes, capped)
    return group(drawing, weave and shape.fill(weave))


def _hem(person, half, y, width=8):
    """The gold band that ends a sleeve."""
    top, bottom = y - width / 2, y + width / 2
    band = path("M", (-half, top), "Q", (0, top + 5), (half, top), "V", bottom, "Q", (0, bottom + 5), (-half, bottom), "Z")
    return cloth.outlined(band, person.trim) + path("M", (3 - half, y + 0.6), "Q", (0, y + 4.4), (half - 3, y + 0.6)).dotted(
        darker(person.accent, 0.1), width * 0.32, width * 0.6)


def _set_in(arm, radius):
    """A bare arm with the inner side of its top faded, so that it grows out of the shoulder."""
    fade = radial((0, "#000"), (0.55, "#000"), (1, "#000", 0))
    return arm.masked(box(0, 60, 120, 240).fill(WHITE) + circle(-radius * 0.72, -radius * 0.5, radius * 1.05).fill(fade))


def sleeve(person):
    """A woman's sleeve."""
    k = person.build.limbs
    top, (cuff, end) = 19.5 * k, (16.5 * k, 92) if person.outfit == "salwar" else (18.5 * k, 58)
    shape = path("M", (0, -top), "C", (top * 0.6, -top), (top, -top * 0.5), (top, 4), "L", (cuff, end), "H 0").symmetric()
    return group(cloth.outlined(shape, person.top), shape.fill(weave(person)), _hem(person, cuff + 0.5, end - 1))


def upper_arm(person):
    length, k = arm_lengths(person)[0], person.build.limbs
    if person.male:
        return _clothed(person.top, length, 19 * k, 20 * k, 16 * k, capped=True, weave=weave(person))
    arm = _bare(person, length, 18 * k, 17.5 * k, 13.2 * k, capped=True)
    return _set_in(arm, 16 * k) if person.outfit == "wrap" else arm + sleeve(person)


def weave(person):
    """The paint of the small motifs on a blouse or coat."""
    return cloth.sprigs(person, 22)


def forearm(person):
    length, k = arm_lengths(person)[1], person.build.limbs
    if person.male:
        cuffed = _clothed(person.top, length - 22, 16 * k, 16.5 * k, 12.5 * k, weave=weave(person))
        return group(_bare(person, length, 12 * k, 12 * k, 10.5), cuffed, _hem(person, 13.2 * k, length - 13, 15))
    vine = group(cloth.blossom(6, HENNA, HENNA).at(0, length - 58), line((0, length - 68), (0, length - 82)).dotted(HENNA, 2, 4.5))
    return group(_bare(person, length, 13 * k, 14.2 * k, 9.6), person.has("henna") and vine)


def wrist(person):
    """The bangles, about the elbow like the forearm."""
    count = 9 if person.has("henna") else 4
    return jewels.bangles(person, 10 + person.build.limbs, count).at(0, arm_lengths(person)[1] - 7)


def _trousered(person):
    return person.outfit in ("salwar", "sherwani", "kurta")


def thigh(person):
    length, k = leg_length(person), person.build.limbs**0.6
    if _trousered(person):
        return _clothed(person.bottom, length, 29 * k, 31 * k, 25 * k, capped=True)
    return _bare(person, length, 27 * k, 28 * k, 19 * k, capped=True)


def shin(person):
    length, k = leg_length(person), person.build.limbs**0.6
    if not _trousered(person):
        return _bare(person, length, 18.5 * k, 20 * k, 11)
    gathers = (cloth.crease(f"M -13 {length - y} q 13 {7 - y % 3 * 2} 26 -3", person.bottom, 3, 0.5) for y in (14, 25, 36, 47))
    return group(_clothed(person.bottom, length - 8, 25 * k, 25.5 * k, 14 * k), gathers)


def _toe(tone, radius):
    """A toe, open at its root so that it grows out of the foot."""
    shape = path("M", (-radius, -radius * 1.3), "V 0 A", (radius, radius), "0 0 0", (radius, 0), "V", -radius * 1.3)
    return shape.fill(tone, outline=skin.contour(tone), width=1.1) + circle(0, 0, radius * 0.55).fill(skin.light(tone))


def foot(person):
    """Seen from the front and turned out a little, in an embroidered slipper or bare."""
    tone = person.skin
    instep = path("M -11 -12 C -12 6 -16 18 -13 28 C -8 38 24 42 36 36 C 34 24 14 14 11 -12 Z")
    bare = instep.fill(skin.rounded(tone), outline=skin.contour(tone), width=1.6)
    anklet = not person.male and jewels.pearls(path("M -12 3 Q 1 12 14 2"), 2)
    if not person.has("shoes"):
        toes = (_toe(tone, radius).at(x, y, turn=turn) for x, y, radius, turn in _TOES)
        return group(bare, toes, anklet)
    vamp = path("M -15 14 C -8 26 8 24 19 14 C 30 22 42 28 54 24 C 52 38 36 43 18 42 C -4 42 -20 38 -15 14 Z")
    color = person.drape if person.male else person.accent
    return group(bare, anklet, shaded(vamp, color, 1.6, gloss=0.4), cloth.blossom(7, person.trim).at(22, 30),
                 tapered(path("M -14 16 C -8 27 8 25 19 15"), 2, 4, 2).fill(person.trim),
                 path("M -14 34 C -4 44 40 46 53 27").stroke(darker(person.trim, 0.25), 2.6)).scaled(
        1.12 if person.male else 1, 1)
