"""Lenses, liners, lashes and eye shadows. Each is drawn for one eye, about its centre, the outer corner to the right.

Every list but that of the eye shadows begins with her natural look.
"""

from functools import partial

from art.cast import eyes, skin
from art.cast.eyes import LASH
from art.lib import (CREAM, CRIMSON, EMERALD, GOLD, GOLD_LIGHT, MARIGOLD, PINK, PLUM, SAPPHIRE, SILVER, SKY, TEAL, WHITE,
                     across, along, circle, curve, darker, ellipse, glow, group, lerp, lighter, path, place, polar,
                     ring, spread, star, tapered)
from art.lib.motifs import bead, heart_shape, pearl, sparkle
from art.scenes.salon.makeup.bride import BRIDE

UPPER, LOWER = eyes.lid_lines()
OPENING = UPPER.then(LOWER.reversed()).closed()


def _lens(color, inlay=None, twinkle=None):
    """`inlay` is repeated round the pupil, and `twinkle` is the shape of a further catchlight."""
    return group(eyes.iris(color), inlay and ring(inlay, 9, 13.4, 20, 276), twinkle and twinkle.at(7, 5.5).fill(WHITE),
                 circle(-6.5, -7, 5).fill(WHITE)).scaled(1.03, 1.07)


_RAY = ellipse(0, 0, 0.9, 3.2)
LENSES = (
    partial(_lens, BRIDE.eyes),
    partial(_lens, "#2f9bf0"),
    partial(_lens, "#22b25e", _RAY.fill("#e4ff9a", 0.7)),
    partial(_lens, "#9a55e8", twinkle=star(5.6, 2.5)),
    partial(_lens, "#eea020", _RAY.fill(GOLD_LIGHT, 0.8)),
    partial(_lens, "#12c2bc", circle(0, 0, 1.1).fill(WHITE, 0.85)),
    partial(_lens, "#f0569c", twinkle=heart_shape(9.5)),
    partial(_lens, "#93a3ba"),
    partial(_lens, "#2c4fe0", star(2, 0.8, 4).fill(GOLD_LIGHT)),
    partial(_lens, "#8fa02e", ellipse(0, 1.6, 2.6, 2).fill("#e09a2a", 0.7)),
    partial(_lens, "#b99af5", ellipse(0, 0.6, 1.9, 2.8).fill("#ffd0ec", 0.75)),
    partial(_lens, "#129c8a", ellipse(0, 0, 2, 2.8).fill(SAPPHIRE, outline=GOLD, width=0.7), star(5.5, 1.6, 4)),
)


def _winged(tip, weight, color=LASH, lift=0.0):
    """A line along the upper lid that thickens into a wing, `lift` above the lid."""
    outer = [polar((lift + weight) * k, UPPER.heading(t), UPPER.point(t))
             for t, k in ((0, 0.05), (0.15, 0.35), (0.35, 0.65), (0.55, 0.85), (0.7, 0.95), (0.8, 0.95))]
    x, y = outer[-1]
    sweep = path("M", (x, y), "C", (x + 5, y + 5), (tip[0] - 8, tip[1] + 8), tip, "Q", (tip[0] - 4, -2), "29.5 2.5")
    shape = curve(*outer).then(sweep)
    return shape.then(UPPER.reversed()).closed().fill(color) + tapered(UPPER, 0.8, 2, 2.4, 2).fill(color)


def _kohl(weight, color=LASH):
    return tapered(LOWER.at(0, weight * 0.3), 0.8, weight * 0.6, weight, weight * 1.2).fill(color)


def _flick(data, width, color=LASH):
    return tapered(path(data), width, width * 0.7, 0).fill(color)


def _two_tone(color, tip=(44, -15)):
    return _winged(tip, 4.5, color, lift=3.6) + _winged((tip[0] - 2, tip[1] + 7), 3.4)


def _bridal_dots():
    """The red and white dots that arch over a bride's brow."""
    arch = path("M -27 -52 C -8 -63 16 -61 35 -43 Q 43 -33 43 -20")
    return along([circle(0, 0, 1.9).fill(WHITE), circle(0, 0, 1.9).fill(CRIMSON)], arch, 15)


LINERS = (
    lambda: _winged((36, -5), 3.2),
    lambda: _winged((44, -14), 4.6),
    lambda: _kohl(3.6) + _winged((43, -8), 5.2),
    lambda: _kohl(2.4, TEAL) + _two_tone(TEAL),
    lambda: _two_tone(GOLD) + place(bead(1.5), ((38, 6), (34, 12), (28, 17))),
    lambda: _kohl(2.4) + _flick("M 25 11 Q 34 7 45 3", 3.6) + _winged((45, -12), 5),
    lambda: _kohl(3, SAPPHIRE) + _winged((45, -17), 6, SAPPHIRE) + _winged((34, -2), 2),
    lambda: group(_kohl(2.2), _winged((42, -9), 4.6), _bridal_dots()),
    lambda: _two_tone(PINK) + heart_shape(8).rotated(14).at(39, 11).fill(CRIMSON),
    lambda: group(_kohl(2.4, PLUM), _winged((42, -9), 6, PLUM), _winged((34, -2), 2),
                  tapered(path("M 36 -5 C 50 -11 47 -25 39 -23 C 34 -21 37 -15 41 -18"), 3, 2.4, 1).fill(PLUM)),
    lambda: group(_kohl(2.6, WHITE), _two_tone(SILVER), star(4.6, 2).at(40, 8).fill(WHITE, outline=SKY, width=0.6)),
    lambda: group(_kohl(2.6, EMERALD), _winged((44, -19), 4, GOLD, lift=6), _two_tone(EMERALD, (45, -12)),
                  place(pearl(1.7), ((39, 5), (35, 11)))),
)


def _lash(lid, t, length, width, color, side=1, lean=0):
    """One hair, curling away from the eye towards its outer corner. Returns it and its tip."""
    root = lid.point(t)
    angle = lerp(-24, 62, t) + lean if side > 0 else lerp(196, 128, t)
    tip = polar(length, angle, root)
    bend = polar(length * 0.6, angle + side * 30, root)
    return tapered(path("M", root, "Q", bend, tip), width, width * 0.6, 0).fill(color), tip


def _lashes(count, length, start=0.3, width=2.6, lower=0, colors=(LASH,), rhythm=(1,), fan=(0,), tip=None):
    """`rhythm` varies their lengths in turn, each grows as a tuft of `fan` angles, and `tip` crowns the longest."""
    parts = []
    for index, t in enumerate(spread(start, 0.95, count)):
        beat = rhythm[index % len(rhythm)]
        for lean in fan:
            hair, end = _lash(UPPER, t, length * beat * lerp(0.66, 1.02, t), width, colors[index % len(colors)], lean=lean)
            parts += [hair, tip and beat == 1 and tip.at(end)]
    below = (_lash(LOWER, t, lerp(3, 8.5, t), 1.5, colors[0], -1)[0] for t in spread(0.4, 0.92, lower))
    return group(parts, below, tapered(UPPER, 0.6, 2.2, 3, 2).fill(LASH))


LASHES = (
    partial(_lashes, 3, 9, start=0.66),
    partial(_lashes, 7, 15, width=3),
    partial(_lashes, 16, 17, start=0.2, width=2.2, lower=7),
    partial(_lashes, 4, 20, start=0.6, width=4.2),
    partial(_lashes, 5, 17, fan=(-13, 0, 13), width=2, lower=4),
    partial(_lashes, 9, 19, width=3.2, colors=(SAPPHIRE, SKY), lower=5),
    partial(_lashes, 13, 21, start=0.22, rhythm=(1, 0.6), lower=6),
    partial(_lashes, 9, 18, rhythm=(1, 0.7), tip=pearl(1.9)),
    partial(_lashes, 6, 19, fan=(-8, 8), colors=(PLUM, PINK), lower=5),
    partial(_lashes, 10, 19, rhythm=(1, 0.7, 0.7), tip=star(3.4, 1.5).fill(GOLD, outline=darker(GOLD), width=0.4)),
    partial(_lashes, 12, 20, width=3.2, colors=(CRIMSON, MARIGOLD, EMERALD, SAPPHIRE, PLUM)),
    partial(_lashes, 7, 20, fan=(-9, 0, 9), width=2, colors=(darker(TEAL, 0.55), LASH), lower=8),
)

_ROUND = path("M -25 10 C -29 -20 -14 -35 3 -35 C 22 -35 36 -22 34 0 Z")
_SWEPT = path("M -25 10 C -28 -18 -14 -33 3 -34 C 18 -35 30 -29 42 -24 Q 38 -8 30 3 Z")
_GLITTER = ((-14, -22), (-6, -29), (3, -25), (11, -30), (18, -23), (25, -26), (30, -16), (-19, -13), (34, -22))


def _shadow(colors, shape=_ROUND, glitter=None, under=False):
    """Powder that blends through its colours from the inner corner to the outer."""
    powder = group(shape.fill(across(*colors), 0.9), under and tapered(LOWER.at(0, 2), 0, 4, 7, 8).fill(colors[-1], 0.7),
                   glow(-2, -25, 14, lighter(colors[0], 0.75), 0.75, 7)).blurred(2.1, 0.2)
    crease = tapered(path("M -21 -12 C -13 -30 14 -35 29 -15"), 0, 1.4, 1.3, 0).fill(darker(colors[-1], 0.4), 0.4)
    specks = glitter and place([circle(0, 0, 0.8).fill(glitter), sparkle(2.8, glitter)], _GLITTER)
    return group(powder.without(OPENING), crease, specks)


# The first is what the hidden picture shows until one is chosen.
SHADOW_COLORS = (
    (skin.light(BRIDE.skin), skin.shade(BRIDE.skin)), ("#ffb3d2", PINK, "#d42a78"), ("#ffe27a", GOLD, "#c06a1c"),
    ("#8ff0dc", TEAL, "#0a7f8c"), ("#dcb8ff", "#a565e8", "#5c2aa8"), ("#b5e6ff", "#4aa8f5", SAPPHIRE),
    ("#ffe060", MARIGOLD, CRIMSON), ("#e2f58a", "#52bf58", "#0c7a50"), ("#f2f0fa", "#9a93ad", "#43344f"),
    (GOLD, TEAL, SAPPHIRE, PLUM), (PINK, "#ffd84a", "#4fd39a", SKY, "#a565e8"),
)
_SHADOW_STYLES = (
    {}, {}, {"glitter": CREAM}, {"shape": _SWEPT}, {"shape": _SWEPT, "glitter": WHITE}, {"under": True},
    {"shape": _SWEPT}, {"glitter": GOLD_LIGHT}, {"shape": _SWEPT, "under": True},
    {"shape": _SWEPT, "glitter": GOLD_LIGHT, "under": True}, {"shape": _SWEPT, "glitter": WHITE},
)
SHADOWS = tuple(partial(_shadow, colors, **style) for colors, style in zip(SHADOW_COLORS, _SHADOW_STYLES))


def eye(lens=LENSES[0], liner=LINERS[0], lashes=LASHES[0], shadow=SHADOWS[0]):
    """One whole eye under its brow, to show a look on a tile."""
    ball = group(OPENING.fill(WHITE), lens(), UPPER.stroke("#4a1c34", 9, 0.2)).clipped(OPENING)
    brow = eyes.brows(BRIDE).at(-eyes.EYE[0], -eyes.EYE[1]).clipped(ellipse(0, -40, 40, 30))
    return group(ball, LOWER.stroke(skin.contour(BRIDE.skin), 1), shadow(), brow, liner(), lashes())
