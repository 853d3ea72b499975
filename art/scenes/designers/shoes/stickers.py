"""The stickers: a set from the garden and a set of jewels, which share a jewelled flower. Each fits 90 x 90."""

from art.lib import (BLUSH, CREAM, CRIMSON, EMERALD, GOLD, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, SKY, TEAL, WHITE,
                     along, gilded, group, path, ring, shaded, star)
from art.lib.motifs import (bell, blossom, bow, brooch, butterfly, crown, elephant, gem, heart_shape, jasmine, jewel,
                            jhumka, leaf, lotus, mandala, marigold, medallion, paisley, peacock, peacock_feather, pearl,
                            pearls, posy, rose)


def _with_leaves(flower):
    return ring(leaf(30), 3, 13, start=60) + flower


def _moon():
    crescent = path("M10 -35 A36 36 0 1 0 34 14 A28 28 0 0 1 10 -35Z")
    return group(gilded(crescent), pearls(path("M-12 -22 C-34 -4 -22 30 12 27"), 3.2), gem(12, SKY).at(18, -9))


def _star():
    return group(gilded(star(40, 20)), shaded(star(29, 14), PLUM, 1, gloss=0.7), gem(8, WHITE)).at(0, 3)


def _heart():
    heart = heart_shape(68)
    return shaded(heart, PINK, gloss=0.8) + along(pearl(4.4), heart, gap=8.6)


STICKERS = (
    lambda: _with_leaves(rose(29, CRIMSON)),
    lambda: lotus(84).at(0, 26),
    lambda: butterfly().at(0, 2, 0.84),
    lambda: _with_leaves(marigold(28)),
    lambda: _with_leaves(jasmine(33)),
    lambda: peacock_feather(98).at(-28, 36, turn=38),
    lambda: blossom(36, SKY),
    lambda: bow().at(0, -7, 0.84),
    lambda: posy(82, CRIMSON, BLUSH),
    lambda: blossom(37, SAFFRON, 12, MARIGOLD, "pointed"),
    lambda: peacock(43, True).at(0, 22),
    lambda: blossom(36, PLUM, 6, CREAM, "notched"),
    lambda: elephant(60).at(-5, 30),
    lambda: mandala(37, seed=2),
    lambda: brooch(39, CRIMSON, TEAL),
    lambda: jewel(33, CRIMSON, "heart"),
    lambda: paisley(76, PLUM, TEAL),
    lambda: crown().at(0, 2, 0.84),
    lambda: jewel(32, TEAL, "drop"),
    _star,
    lambda: jhumka(78, EMERALD).at(0, -39),
    lambda: gem(34, SKY, "diamond"),
    _heart,
    _moon,
    lambda: medallion(38, SAPPHIRE),
    lambda: jewel(31, EMERALD, "square"),
    lambda: bell(70, GOLD).at(0, -35),
    lambda: ring(pearl(11), 7, 25) + jewel(15, PINK),
    lambda: ring(jewel(13, PLUM, "marquise"), 6, 23) + pearl(9),
)


def sticker(index):
    """A sticker with a pale rim, so that it stands out on paint of its own colour."""
    rim = ('<feGaussianBlur in="SourceAlpha" stdDeviation="1.5"/>'
           '<feColorMatrix values="0 0 0 0 1  0 0 0 0 0.97  0 0 0 0 0.88  0 0 0 9 -0.4" result="rim"/>'
           '<feMerge><feMergeNode in="rim"/><feMergeNode in="SourceGraphic"/></feMerge>')
    return STICKERS[index]().filtered(rim).shadowed(1, 1.5, 1.2, 0.45)
