"""Hair and turbans, in head coordinates. A style has a front, a back, and perhaps a length that hangs."""

from art.lib import (CREAM, WHITE, along, arc, cast_shadow, circle, curve, darker, ellipse, glow, group, lerp,
                     lighter, linear, mirror, mix, path, pattern, scalloped, shaded, spread, tapered)
from art.cast import cloth, face, jewels, skin

STYLES = ("bun", "braid", "loose", "pigtails", "quiff", "curly", "fringe", "bald")


def _sheen(color):
    return mix(lighter(color, 0.22), "#c07a78", 0.3)


def _between(first, second, amount):
    return [lerp(a, b, amount) for a, b in zip(first, second)]


def lock(color, first, second, strands=9, shine=0.42):
    """A lock of hair between two edges (control points of cubic curves, root to tip), with a gleam at `shine`."""
    def strand(amount):
        start, *rest = _between(first, second, amount)
        return path("M", start, "C", *rest)

    shape = strand(0).then(strand(1).reversed()).closed()
    marks = []
    for index, amount in enumerate(spread(0.07, 0.93, strands)):
        hair, wobble = strand(amount), (0, 0.035, -0.025, 0.015)[index % 4]
        gleam = [hair.point(min(1, max(0, shine + wobble + step))) for step in (-0.15, -0.05, 0.05, 0.15)]
        marks += [tapered(hair, 0, 1.5, 1.2, 0).fill(darker(color, 0.5) if index % 2 else _sheen(color), 0.42),
                  tapered(curve(*gleam), 0, 7, 0).fill(_sheen(color), 0.34),
                  tapered(curve(*gleam[1:3]), 0, 2.2, 0).fill(lighter(_sheen(color), 0.45), 0.55)]
    return group(shape.fill(linear(mix(color, _sheen(color), 0.25), color, darker(color, 0.15))), marks,
                 shape.stroke(darker(color, 0.45), 1.6))


def _forehead_shadow(person, shape):
    return cast_shadow(shape, 1, 5, 6, 0.5, skin.shade(person.skin)).clipped(face.outline(person))


def _parted(person):
    hairline = ((0, -96), (8, -72), (34, -66), (56, -54), (80, -40), (91, -14), (92, 22))
    middle = ((0, -116), (16, -108), (48, -100), (72, -78), (96, -56), (108, -20), (95, 12))
    crown = ((0, -134), (18, -146), (62, -140), (88, -108), (112, -78), (118, -28), (101, 4))
    half = lock(person.hair, middle, crown, 7, 0.36) + lock(person.hair, hairline, middle, 7, 0.4)
    sweep = path("M", hairline[0], "C", *hairline[1:], "L 110 -110 Z")
    return group(_forehead_shadow(person, sweep + sweep.flipped()), mirror(half),
                 tapered(path("M 0 -94 V -130"), 3, 1.6, 0).fill(skin.shade(person.skin)))


def _sideburns(person):
    return mirror(path("M 70 -92 C 98 -88 106 -50 99 -6 Q 96 14 90 27 C 88 0 84 -18 78 -32 C 80 -48 76 -58 66 -66 Z")
                  .fill(person.hair, outline=darker(person.hair, 0.45), width=1.6))


def _quiff(person):
    hairline = ((-52, -72), (-36, -80), (-10, -66), (20, -62), (46, -58), (70, -62), (86, -44))
    middle = ((-56, -80), (-44, -120), (-6, -112), (28, -102), (60, -94), (84, -84), (97, -40))
    crest = ((-60, -112), (-56, -150), (-14, -170), (30, -154), (70, -142), (106, -116), (100, -44))
    side = (((-52, -72), (-66, -68), (-80, -52), (-84, -22)), ((-54, -124), (-92, -122), (-110, -70), (-99, -20)))
    forelock = tapered(path("M -40 -84 C -28 -76 -28 -58 -14 -50"), 10, 7, 0).fill(person.hair)
    return group(_forehead_shadow(person, path("M -90 -20 L", hairline[0], "C", *hairline[1:], "V -120 H -90 Z")),
                 _sideburns(person), lock(person.hair, *side, 6), forelock,
                 lock(person.hair, middle, crest, 8, 0.36), lock(person.hair, hairline, middle, 8, 0.34))


def _curly(person):
    mop = scalloped(path("M -92 -30 C -122 -100 -70 -146 0 -146 C 70 -146 122 -100 92 -30 C 76 -62 44 -70 0 -70 "
                         "C -44 -70 -76 -62 -92 -30 Z"), 22, 0.85)
    curl = tapered(path("M -10 5 C -12 -10 8 -12 10 0"), 0, 4, 0).fill(_sheen(person.hair), 0.6)
    rows = (path("M -88 -68 C -70 -144 70 -144 88 -68"), path("M -62 -74 Q 0 -116 62 -74"))
    return group(_forehead_shadow(person, mop), _sideburns(person), shaded(mop, person.hair, depth=0.1),
                 (along(curl, row, gap=29, follow=True) for row in rows))


def _fringe(person):
    cap = path("M -96 0 C -122 -90 -70 -142 0 -142 C 70 -142 122 -90 96 0 C 84 -44 60 -66 0 -66 C -60 -66 -84 -44 -96 0 Z")
    sweeps = ((((30, -132), (60, -110), (66, -60), (94, -14)), ((30, -134), (90, -134), (116, -70), (94, -14))),
              (((30, -134), (-60, -160), (-120, -90), (-95, -8)), ((30, -130), (-20, -100), (-60, -70), (-95, -8))),
              (((30, -132), (-30, -136), (-60, -90), (-66, -42)), ((30, -130), (20, -84), (-20, -54), (-66, -42))),
              (((30, -132), (-4, -116), (-8, -80), (-20, -48)), ((32, -130), (56, -94), (26, -58), (-20, -48))),
              (((30, -132), (24, -104), (40, -80), (38, -50)), ((32, -132), (72, -110), (66, -70), (38, -50))))
    tuft = tapered(path("M 28 -132 Q 30 -158 52 -158"), 12, 8, 0) + tapered(path("M 28 -132 Q 24 -152 8 -158"), 10, 6, 0)
    return group(_forehead_shadow(person, cap), _sideburns(person), cap.fill(person.hair), tuft.fill(person.hair),
                 (lock(person.hair, *edges, 5, 0.45) for edges in sweeps))


def _bald(person):
    edges = ((70, -88), (76, -60), (88, -30), (90, 14)), ((70, -88), (108, -84), (114, -30), (97, 2))
    return mirror(lock(person.hair, *edges, 5)) + glow(-24, -90, 34, WHITE, 0.45, 16)


def jasmine(string):
    """A string of jasmine buds along a line."""
    bud = scalloped(circle(0, 0, 6.5), 5).fill(CREAM, outline="#cdbb9a", width=1) + circle(0, 0, 2).fill("#ffd45a")
    return along(bud, string, gap=13, follow=True)


def front(person):
    """The hair that lies over the face."""
    if person.has("turban"):
        return _sideburns(person)
    return {"quiff": _quiff, "curly": _curly, "fringe": _fringe, "bald": _bald}.get(person.hair_style, _parted)(person)


def _pigtail(person):
    edges = [((92, -76), (116, -50), (100, -10), (108, 26), (114, 56), (134, 66), (112, 88)),
             ((98, -90), (150, -116), (178, -56), (164, -6), (156, 24), (176, 78), (112, 88))]
    bow = group(shaded(ellipse(0, y, 11, 16), person.accent, 1.5) for y in (-16, 16))
    return lock(person.hair, *edges, shine=0.3) + (bow + shaded(circle(0, 0, 7), person.trim, 1.5)).at(106, -84, turn=-32)


def _bun(person):
    """A low bun that shows beside the neck."""
    coils = (tapered(arc(radius, 20 + radius, 250), 0, 3, 0).fill(_sheen(person.hair), 0.55) for radius in (14, 22, 30, 38))
    return group(person.has("jasmine") and jasmine(circle(0, 0, 49)),
                 circle(0, 0, 45).fill(person.hair, outline=darker(person.hair, 0.45), width=1.6), coils).at(62, 84)


def back(person):
    """The hair behind the head and neck."""
    if person.male:
        return group()
    if person.hair_style == "pigtails":
        return mirror(_pigtail(person))
    if person.hair_style == "loose":
        edges = [((0, -100), (0, 0), (0, 60), (0, 120), (0, 180), (0, 240), (40, 290)),
                 ((84, -108), (130, -60), (108, 10), (124, 70), (146, 150), (120, 200), (96, 280))]
        return mirror(lock(darker(person.hair, 0.12), *edges, 16, 0.5))
    nape = path("M 0 -60 H 98 C 108 -10 100 30 84 60 C 70 90 50 112 30 128 H 0").symmetric()
    return group(person.has("jasmine") and jasmine(path("M -100 -84 C -80 -168 80 -168 100 -84")),
                 person.hair_style == "bun" and _bun(person), nape.fill(darker(person.hair, 0.2)))


def _braid(person):
    spine = path("M -66 84 C -80 130 -66 190 -58 240 S -52 320 -54 350")
    plait = lock(person.hair, ((14, -22), (16, -2), (4, 12), (-8, 18)), ((14, -22), (-8, -20), (-22, 0), (-8, 18)), 3)
    links = [plait.scaled(1 - 2 * (i % 2), 1).at(-6 + 12 * (i % 2), 0).at(spine.point(t), scale=1.15 - 0.5 * t,
                                                                         turn=spine.heading(t) - 90)
             for i, t in enumerate(spread(0, 1, 20))]
    tail = lock(person.hair, ((-7, 0), (-20, 20), (-8, 38), (2, 54)), ((7, 0), (18, 20), (8, 34), (2, 54)), 4)
    return group(tail.at(spine.point(1)), links[::-1], jewels.stud(8, person.accent).at(-54, 356))


def hanging(person):
    """The hair that falls in front of the shoulders."""
    if person.hair_style == "braid":
        return _braid(person)
    if person.hair_style != "loose":
        return group()
    edges = [((76, 30), (66, 90), (50, 120), (62, 170), (72, 214), (48, 232), (60, 272)),
             ((104, -10), (124, 60), (96, 110), (102, 160), (108, 206), (92, 246), (60, 272))]
    return mirror(lock(person.hair, *edges, 9, 0.58))


def _fold(color, lower, upper):
    """One turn of a turban's cloth, between two curves."""
    low, high = (path("M", edge[0], "C", *edge[1:]) for edge in (lower, upper))
    shape = low.then(high.reversed()).closed()
    crest = _between(lower, upper, 0.4)
    dots = pattern(circle(0, 0, 1.3).fill(CREAM, 0.7), 15, turn=20, staggered=True)
    return group(shape.fill(linear(lighter(color, 0.15), color, darker(color, 0.25))), shape.fill(dots),
                 tapered(path("M", crest[0], "C", *crest[1:]), 0, 7, 0).fill(lighter(color, 0.5), 0.4),
                 shape.stroke(darker(color, 0.5), 1.8))


def turban(person):
    """A wedding turban with its fan, plume and brooch."""
    color, other = person.drape, mix(person.drape, "#ffb020", 0.6)
    right = (((-30, -72), (24, -66), (80, -56), (98, 2)), ((-40, -150), (30, -190), (140, -160), (114, -70)))
    left = (((-98, 2), (-82, -56), (16, -52), (84, -150)), ((-116, -74), (-132, -160), (-20, -196), (84, -150)))
    folds = [_fold(other if index == 2 else color, _between(*side, index / 4), _between(*side, (index + 1) / 4))
             for side in (right, left) for index in (3, 2, 1, 0)]
    hem = path("M", left[0][0], "C", *left[0][1:])
    fan = group(shaded(path("M 0 0 L -13 -74 Q 0 -86 13 -74 Z"), color if turn % 32 else other, 1.6).rotated(turn)
                for turn in range(64, -17, -16))
    feather = path("M 0 0 C -20 -30 -18 -72 16 -92 C 10 -66 22 -34 0 0 Z")
    plume = group(shaded(feather, CREAM, 1.2, 0.1), path("M 0 0 Q -4 -54 14 -88").stroke("#cdb48a", 1.2))
    brim = path("M -98 2 Q -60 -50 0 -66 Q 60 -52 98 2 V -100 H -98 Z")
    return group(_forehead_shadow(person, brim), fan.at(44, -128), ellipse(0, -112, 108, 50).fill(darker(color, 0.3)),
                 folds, cloth.braid(hem, 8, person.trim), jewels.pearls(path("M 0 -98 Q 56 -40 108 -66"), 3.4),
                 plume.at(0, -104), jewels.brooch(15, person.accent).at(0, -98))


def turban_tail(person):
    """The end of the turban's cloth, which hangs behind the shoulder."""
    tail = path("M 40 -40 H 104 C 122 60 150 200 168 380 Q 120 410 60 392 Z")
    return group(shaded(tail, darker(person.drape, 0.12)), cloth.braid(path("M 166 374 Q 120 402 62 386"), 12, person.trim),
                 (tapered(path("M", (x, 0), "Q", (x + 22, 180), (x * 2 - 40, 380)), 0, 5, 0)
                  .fill(darker(person.drape, 0.45), 0.5) for x in (82, 96)))
