"""The neck, the trunk and what covers it, in trunk coordinates: the origin is at the waist."""

from art.lib import (WHITE, across, along, cast_shadow, circle, darker, glow, group, lerp, lighter, line, linear,
                     mirror, mix, path, rect, spread, tapered)
from art.cast import cloth, jewels, limbs, skin

SHOULDER_Y, NECK_Y = -134, -198  # The heights of the shoulder joints and of the point that the head turns about.


def _neck_half(person):
    return 25 if person.male and person.age != "child" else 19 * person.build.limbs**0.7


def _flank(person, bottom, ease=0.0):
    """From the side of the neck over the shoulder and down the right side."""
    build, neck = person.build, _neck_half(person)
    top = SHOULDER_Y - 18 * build.limbs - ease
    chest, waist = build.chest + ease, build.waist + ease
    side = path("M", (neck + 7, -168 - ease), "C", (neck + 18, -161 - ease), (build.shoulder - 14, top - 3),
                (build.shoulder, top), "C", (build.shoulder + 14, top + 6), (chest + 2, -116), (chest, -96),
                "C", (chest + 2, -72), (lerp(chest, waist, 0.8), -60), (lerp(chest, waist, 0.86), -42))
    return side.then(path("M", side.point(1), "Q", (waist - 1, -16), (waist, bottom))) if bottom > -42 else side


def body(person):
    """The bare neck and trunk."""
    tone, neck = person.skin, _neck_half(person)
    shape = path("M 0 -232 H", neck, "V -190 Q", (neck, -173), (neck + 7, -168)).then(_flank(person, 16)).symmetric()
    under_chin = linear((0, skin.shade(tone)), (0.6, skin.shade(tone), 0.9), (1, skin.shade(tone), 0))
    collarbone = tapered(path("M 8 -149 Q 22 -156 42 -153"), 0, 1.8, 0).fill(skin.contour(tone), 0.3)
    paint = across(tone, mix(tone, skin.light(tone), 0.5), tone)
    return group(shape.fill(paint, outline=skin.contour(tone), width=1.7),
                 path("M", (1 - neck, -215), "V -178 Q 0 -150", (neck - 1, -176), "V -215 Z").fill(under_chin),
                 mirror(collarbone))


def bodice(person, neckline, bottom):
    """The shape of a top whose neckline's right half runs from the middle to the shoulder."""
    side = _flank(person, bottom, 1.5)
    x, y = side.point(1)
    return neckline.then(side).then(path("M", (x, y), "Q", (x / 2, y + 7), (0, y + 7))).symmetric(), (x, y)


def _blouse(person):
    color, wide = person.top, _neck_half(person) + 8
    neckline = path("M 0 -116 C 22 -116", (wide + 12, -136), (wide + 4, -166))
    short = person.outfit == "lehenga" and person.age != "child"
    shape, (x, y) = bodice(person, neckline, -42 if short else 14)
    grown = person.age != "child"
    return group(cloth.outlined(shape, color), shape.fill(limbs.weave(person)),
                 grown and mirror(glow(27, -92, 26, lighter(color, 0.6), 0.3) + glow(28, -62, 28, darker(color), 0.4, 11)),
                 short and cloth.braid(path("M", (3 - x, y), "Q", (0, y + 12), (x - 3, y)), 8, person.trim),
                 cloth.braid(neckline.flipped().reversed().then(neckline), 6.5, person.trim))


def _wrap(person):
    chest, waist = person.build.chest + 2, person.build.waist + 2
    shape = path("M 0 -112 Q 30 -122", (chest, -116), "C", (chest + 4, -70), (waist, -40), (waist, 16), "H 0").symmetric()
    return group(cloth.outlined(shape, person.top), cloth.crease("M 30 -112 Q 10 -60 22 14", person.top),
                 cloth.braid(path("M", (3 - chest, -114), "Q -30 -120 0 -110 Q 30 -120", (chest - 3, -114)), 9, person.accent))


def _bow(color):
    ribbon, loop = path("M 0 0 Q 12 20 18 46 L 6 44 Q 4 20 0 0 Z"), path("M 0 0 C 14 -20 30 -14 26 -2 C 24 10 10 6 0 0 Z")
    return mirror(cloth.outlined(ribbon + loop, color)) + cloth.outlined(circle(0, 0, 5), color)


def _collar(person, color):
    neck = _neck_half(person) + 3
    half = path("M", (neck, -184), "Q", (neck - 6, -170), "2 -167 L 1 -153 Q", (neck - 2, -154), (neck + 5, -169), "Z")
    return mirror(half.fill(color, outline=darker(color, 0.5), width=1.5) +
                  path("M 6 -160 Q", (neck - 4, -162), (neck, -174)).dotted(lighter(person.trim, 0.6), 2.6, 5))


def _coat(person):
    shape, _ = bodice(person, path("M 0 -160 L", (_neck_half(person), -172)), 14)
    formal = person.outfit == "sherwani"
    placket = line((0, -154), (0, 16 if formal else -76))
    return group(cloth.outlined(shape, person.top), shape.fill(limbs.weave(person)),
                 cloth.braid(placket, 15 if formal else 10, person.trim),
                 along(jewels.stud(4.4, person.accent), line((0, -140), placket.point(0.94)), gap=25),
                 _collar(person, person.trim))


def _waistcoat(person):
    build, color = person.build, person.drape
    shape = path("M 0 -158 L", (_neck_half(person) + 5, -171), "L", (build.shoulder - 12, -160),
                 "C", (build.shoulder - 22, -120), (build.chest - 8, -104), (build.chest + 3, -90),
                 "Q", (build.waist + 5, -40), (max(build.waist, build.hip) + 6, 44), "Q 40 58 12 56 L 0 38").symmetric()
    return group(cast_shadow(shape, 0, 3, 3, 0.25), cloth.outlined(shape, color), shape.fill(cloth.sprigs(person, 26)),
                 line((0, -156), (0, 38)).stroke(darker(color, 0.5), 1.6), _collar(person, color),
                 along(jewels.stud(4.4, person.trim), line((0, -138), (0, 22)), 6),
                 path("M 24 -104 l 8 -13 l 5 7 l 6 -6 l 4 12 Z").fill(person.accent),
                 line((21, -103), (50, -103)).stroke(darker(color, 0.5), 2.4))


def _waistband(person, color, depth):
    """A band of pleated cloth, which hides where the top meets its skirts."""
    half, top, bottom = person.build.waist + 3, 12 - depth, 15
    band = path("M", (-half, top), "Q", (0, top + 12), (half, top), "Q", (half + 4, 4), (half + 4, bottom),
                "Q", (0, bottom + 16), (-half - 4, bottom), "Q", (-half - 4, 4), (-half, top), "Z")
    pleats = (cloth.crease(f"M {-half} {y} Q 0 {y + 14} {half} {y}", color, 2.5) for y in spread(top, bottom, 4)[1:-1])
    return group(cast_shadow(band, 0, 2, 2, 0.2), cloth.outlined(band, color), pleats)


def _untucked(coat):
    """A top that fades into its skirts without a seam."""
    return coat.masked(rect(-200, -240, 400, 262).fill(linear((0.94, WHITE), (0.975, WHITE, 0))))


def top(person):
    """The blouse, or the coat down to the waist."""
    if person.outfit == "sherwani":
        return group(_coat(person), _waistband(person, person.drape, 24), jewels.brooch(10, person.accent).at(0, 8))
    if person.male:
        return group(_untucked(_coat(person)), person.has("waistcoat") and _waistcoat(person))
    if person.outfit == "wrap":
        return group(_wrap(person), _waistband(person, person.accent, 10), _bow(person.accent).at(24, 14))
    return group(_blouse(person), (person.outfit == "salwar" or person.age == "child") and _waistband(person, person.trim, 8))


def sash(person, first, second, pleats=4):
    """Pleated cloth with borders, between two edges given as the control points of cubic curves."""
    def thread(amount):
        start, *rest = (lerp(a, b, amount) for a, b in zip(first, second))
        return path("M", start, "C", *rest)

    color, shape = person.drape, thread(0).then(thread(1).reversed()).closed()
    folds = ([tapered(thread(amount), 1, 4, 1).fill(darker(color, 0.4), 0.45),
              tapered(thread(amount + 0.08), 0, 5, 0).fill(lighter(color, 0.5), 0.4)]
             for amount in spread(0.2, 0.78, pleats))
    return group(cast_shadow(shape, 1, 3, 3, 0.25), cloth.outlined(shape, color), folds,
                 shape.fill(cloth.sprigs(person, 24)), (cloth.braid(thread(side), 5.5, person.trim) for side in (0, 1)))


def drape(person):
    """The dupatta, the end of the sari or the stole, where it lies over the trunk."""
    shoulder, waist = person.build.shoulder, person.build.waist
    if person.has("stole") or (person.has("dupatta") and person.outfit == "salwar"):
        end, x = person.build.legs * 0.42, shoulder - 44
        hanging = sash(person, ((x + 8, -166), (x + 2, -80), (x + 2, 60), (x - 4, end)),
                       ((x + 30, -158), (x + 36, -80), (x + 36, 60), (x + 50, end - 8)), 3)
        hem = path("M", (x - 1, end - 4), "L", (x + 47, end - 11))
        return group(along(jewels.drop(5, person.trim), hem.at(0, 13), 6), hanging,
                     cloth.braid(hem, 13, person.trim, person.accent))
    if person.outfit == "sari":
        return sash(person, ((30, -166), (14, -110), (-waist, -96), (-waist - 3, -8)),
                    ((shoulder - 4, -156), (shoulder + 4, -70), (waist, 10), (-waist + 8, 20)), 5)
    if person.has("dupatta"):
        return sash(person, ((38, -163), (40, -100), (4, -52), (-waist - 1, -24)),
                    ((shoulder - 6, -156), (shoulder + 4, -80), (24, -8), (-waist - 2, 4)), 3)
    return group()
