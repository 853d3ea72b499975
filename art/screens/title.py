"""The game's title: hand-drawn lettering and the cartouche behind it, in stage coordinates of the main screen."""

from art.lib import (CREAM, CRIMSON, GOLD_LIGHT, INK, MARIGOLD, PINK, TEAL, WHITE, cast_shadow, group, inner_shadow,
                     linear, lit, mirror, mix, path, placed, radial, ring, stage, wire)
from art.lib.motifs import brooch, dangle, gold_frame, jewel, line_mandala, peacock_feather, pearl, posy, sparkle

CENTRE = (775, 570)

# Each letter is its advance and the pen's route; the baseline is y = 0 and small letters are 40 high.
_BOWL = "M31 -30 C24 -46 0 -42 0 -19 C0 4 26 5 31 -14 "
_LETTERS = {
    "C": (66, "M40 -47 C48 -42 57 -50 53 -59 C46 -76 -4 -70 -4 -29 C-4 8 36 10 52 -8"),
    "W": (88, "M-19 -48 C-25 -62 -4 -72 2 -54 C7 -38 9 -14 18 1 C26 -12 33 -30 38 -46 C42 -30 47 -12 56 1 "
              "C68 -16 79 -44 75 -58 C73 -65 66 -65 64 -60"),
    "P": (52, "M6 0 V-60 M-6 -54 C12 -70 42 -64 42 -44 C42 -28 24 -22 8 -25"),
    "a": (55, _BOWL + "M32 -39 V-9 Q32 3 41 -2"),
    "d": (55, _BOWL + "M38 -60 Q32 -60 32 -50 V-9 Q32 3 41 -2"),
    "e": (48, "M2 -17 C18 -16 31 -21 30 -31 C28 -46 0 -42 0 -19 C0 3 24 4 33 -7"),
    "g": (48, _BOWL + "M32 -39 V8 C32 32 2 32 -2 19"),
    "i": (25, "M2 -39 V-9 Q2 3 11 -2"),
    "n": (54, "M1 -39 V0 M1 -22 C6 -44 31 -46 31 -25 V-9 Q31 3 40 -2"),
    "o": (51, "M17 -40 C-6 -40 -6 0 17 0 C40 0 40 -40 17 -40Z"),
    "r": (41, "M1 -39 V0 M1 -21 C5 -38 18 -44 26 -36"),
    "t": (39, "M7 -56 V-11 C7 2 18 2 24 -4 M-3 -38 H21"),
    "v": (49, "M-1 -39 C6 -30 8 -12 16 0 C26 -10 34 -28 32 -39"),
    "1": (26, "M0 -48 Q10 -52 16 -62 V0"),
    " ": (22, ""),
}
_SLANT = 0.12


def _route(word):
    """The pen's route through a word, slanted and centred on the origin."""
    strokes, x = [], 0
    for letter in word:
        advance, data = _LETTERS[letter]
        strokes.append(path(data).at(x, 0).data)
        x += advance
    return path(*strokes).mapped(lambda px, py: (px - (x - 12) / 2 - py * _SLANT, py + 26))


def _embossed(word, colors, rim):
    """A word as thick, glossy metal with a dark rim."""
    route, (light, body, deep) = _route(word), colors
    face = linear(light, body, mix(body, deep, 0.6), start=(0, -34), end=(0, 34), absolute=True)
    return group(route.stroke(INK, 27, 0.3).at(2, 8),
                 (route.stroke(rim, 22).at(step * 0.3, step) for step in (0, 2, 4)),
                 route.stroke(deep, 15).at(0.6, 2), route.stroke(face, 14.5),
                 route.stroke(WHITE, 6, 0.3).at(-1.4, -2), route.stroke(WHITE, 2.2, 0.9).at(-2.6, -3.2))


def first_word():
    word = _embossed("Corvanta", (WHITE, "#fff0e0", "#f08fb0"), "#5c0b3c")
    return group(word, sparkle(15).at(-178, -38)).at(stage(772, 644), scale=0.86)


def second_word():
    word = _embossed("Wedding", ("#fffbd6", "#ffd23e", "#e07a12"), "#5c0b3c")
    return group(word, jewel(11.5, TEAL).at(73, -34), sparkle(16).at(-104, -34)).at(stage(784, 564), scale=1.0)


def part_number():
    """"Part 1" on a jewelled plaque."""
    plaque = path("M0 -25 H66 Q78 -25 80 -14 Q92 -10 98 0 Q92 10 80 14 Q78 25 66 25 H0").symmetric()
    return group(cast_shadow(plaque, 1, 4, 4), plaque.fill(lit(TEAL, 0.35)), wire(plaque, 4.5),
                 mirror(pearl(4).at(79, 0)),
                 _embossed("Part 1", (WHITE, CREAM, "#f3cf8a"), "#07565a").at(0, 2, 0.5)).at(stage(779, 495))


def cartouche():
    """The crimson plaque behind the words, crowned with peacock feathers and hung with jewels."""
    quarter = path("M0 -142 C14 -124 40 -132 62 -128 C84 -140 122 -134 134 -118 C166 -128 204 -112 206 -82 "
                   "C236 -74 246 -44 236 -24 C244 -14 248 -6 258 0")
    plaque = quarter.then(quarter.scaled(1, -0.94).reversed()).symmetric()
    silk = radial((0, "#f5407a"), (0.55, "#cf1658"), (1, "#8c0c4a"), radius=0.62)
    drops = (dangle(length, color).at(x, y)
             for x, y, length, color in ((62, 124, 40, CRIMSON), (134, 114, 46, TEAL), (206, 82, 52, CRIMSON)))
    return group(
        ring(peacock_feather(84), 7, 0, -66, 66).at(0, -108), mirror(group(drops)), dangle(50, TEAL).at(0, 134),
        cast_shadow(plaque, 2, 8, 12, 0.4), plaque.fill(silk),
                 line_mandala(250, GOLD_LIGHT, 3, 1.4).faded(0.13).clipped(plaque),
        inner_shadow(plaque, 24, "#4a0636", 0.6), plaque.scaled(0.935, 0.89).dotted(GOLD_LIGHT, 2.6, 8),
        gold_frame(plaque, 12), brooch(25).at(0, -134), mirror(posy(130, PINK, MARIGOLD).at(-178, 92, turn=32)),
    ).at(stage(*CENTRE))


def logo():
    """The whole title about the origin."""
    x, y = stage(*CENTRE)
    return group(cartouche(), first_word(), second_word(), part_number()).at(-x, -y)


def assets():
    yield placed("mainscrnTitleBackpart.png", CENTRE, (556, 388), cartouche)
    yield placed("mainscrntitle01.png", (716, 645), (480, 120), first_word)
    yield placed("mainscrntitle02.png", (797, 566), (460, 146), second_word)
    yield placed("mainscrntitle03.png", (799, 501), (256, 86), part_number)
