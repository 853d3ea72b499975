"""Blushers and lipsticks, in head coordinates."""

from dataclasses import dataclass

from art.cast import face, mouth, skin
from art.lib import (CREAM, CRIMSON, GOLD, GOLD_LIGHT, WHITE, Drawing, circle, darker, glow, group, lighter, linear,
                     mirror, path, place, star, tapered)
from art.lib.motifs import blossom, heart_shape, jasmine, pearl, sparkle
from art.scenes.salon.makeup.bride import BRIDE

_SPECKS = ((-13, -5), (-4, -9), (5, -4), (13, -10), (-7, 3), (2, 6), (11, 2))


@dataclass(frozen=True)
class Blusher:
    """A round one sits on the apple of the cheek, a `swept` one rises along the bone. `charm` is painted on top."""

    color: str
    swept: bool = False
    charm: Drawing = None

    def __call__(self):
        cheek = (glow(0, 0, 38, self.color, 0.62, 22).rotated(-26).at(3, -1) if self.swept
                 else glow(0, 0, 34, self.color, 0.72, 26))
        both = mirror(group(cheek, glow(-3, -7, 11, CREAM, 0.45, 5), self.charm).at(face.CHEEK))
        return both.clipped(face.outline(BRIDE).scaled(0.99))


BLUSHERS = (
    Blusher("#f7608c"),
    Blusher("#ff7a52", swept=True),
    Blusher("#ee3558", charm=heart_shape(13).rotated(12).at(6, -2).fill(CRIMSON, outline=CREAM, width=1)),
    Blusher("#ff6fb5", swept=True, charm=place([sparkle(4.4), circle(0, 0, 0.9).fill(WHITE)], _SPECKS)),
    Blusher("#ee8a4a", charm=place(circle(0, 0, 1.15).fill("#a85a32", 0.75), _SPECKS).at(-6, -3)),
    Blusher("#e03c7c", swept=True),
    Blusher("#ff8478", charm=jasmine(7.5).at(7, -3) + jasmine(4).at(-4, 4)),
    Blusher("#f58a3c", swept=True,
            charm=place([circle(0, 0, 1.1).fill(GOLD_LIGHT), star(3.4, 1.5).fill(GOLD_LIGHT)], _SPECKS)),
    Blusher("#e06ad0", charm=blossom(7.5, "#b06ae8").at(7, -3)),
    Blusher("#e8405a", swept=True, charm=group(pearl(r).at(x, y) for x, y, r in ((-4, -3, 1.5), (4, -5, 2), (13, -9, 2.6)))),
)


# Her smile, about the middle of the mouth: the cast's, with the fuller lips that a close-up needs.
_BOW = path("M -27 -7 C -19 -4 -13 -8 -6.5 -7.6 Q -2.5 -7.3 0 -4.8 Q 2.5 -7.3 6.5 -7.6 C 13 -8 19 -4 27 -7")
_SEAM = path("M -27 -7 C -19 0 -12 0.4 -6 1.2 Q 0 3 6 1.2 C 12 0.4 19 0 27 -7")
_LOWER_EDGE = path("M 27 -7 C 21 6 13 14 0 14 C -13 14 -21 6 -27 -7")
_LIPS = _BOW.then(_LOWER_EDGE).closed()
_GLEAMS = (("M -13 5 Q -7 8.4 0 8", 2.8), ("M 4 8 L 9.5 6.6", 1.9), ("M -13 -4 Q -8 -5.6 -4 -4.2", 1.3))
_LIP_SPECKS = ((-16, -2.5), (-8, -4), (7, -4), (15, -2), (-12, 6), (-2, 10), (5, 6), (13, 6.5))


@dataclass(frozen=True)
class Lipstick:
    """`heart` is a second colour in the middle of the lips, and `glitter` that of their specks."""

    color: str
    gloss: bool = False
    heart: str = None
    glitter: str = None

    def lips(self):
        """The lips alone, about the origin."""
        color = self.color
        lower = linear((0.3, darker(color, 0.22)), (0.55, color), (0.72, lighter(color, 0.16)), (1, darker(color, 0.12)))
        upper = _BOW.then(_SEAM.reversed()).closed().fill(linear(lighter(color, 0.08), darker(color, 0.2)))
        return group(
            _LIPS.fill(lower), upper, self.heart and glow(0, 3, 24, self.heart, 0.95, 11).clipped(_LIPS),
            glow(-3, 7, 13, WHITE, 0.5, 3.6),
            self.gloss and [tapered(path(data), 0, width, 0).fill(WHITE, 0.85) for data, width in _GLEAMS],
            self.glitter and place([circle(0, 0, 0.6).fill(self.glitter), sparkle(2.3, self.glitter)], _LIP_SPECKS),
            _LIPS.stroke(darker(color, 0.25), 0.6, 0.7), tapered(_SEAM, 1, 1.7, 1.5, 1.7, 1).fill(darker(color, 0.6)))

    def __call__(self):
        dimple = tapered(path("M 25.5 -10.5 q 4 1 4.5 5"), 0, 1.5, 0).fill(skin.contour(BRIDE.skin), 0.55)
        return group(glow(0, 17, 17, skin.shade(BRIDE.skin), 0.8, 6), mirror(dimple), self.lips()).at(mouth.MOUTH)


# The first is her own colour.
LIPSTICKS = (
    Lipstick("#e2857c"),
    Lipstick("#e01838", gloss=True),
    Lipstick("#ff6fa5"),
    Lipstick("#ff6a45", gloss=True),
    Lipstick("#e81e8c", glitter=WHITE),
    Lipstick("#96183e"),
    Lipstick("#ff9d94", gloss=True, heart="#f0385c"),
    Lipstick("#9a42c8", gloss=True),
    Lipstick("#cc1c30", heart=GOLD, glitter=GOLD_LIGHT),
    Lipstick("#b05a42", gloss=True),
    Lipstick("#e070d0", glitter=WHITE),
    Lipstick("#b81a62", gloss=True, heart="#ff8fc0"),
)
