"""The stickers for the diamond. The salon's close-ups use the first ten."""

from art.lib import CRIMSON, PINK, PLUM, SAFFRON, SKY, TEAL, along, group, path, picture, ring, shaded, star, wire
from art.lib.motifs import (blossom, bow, brooch, butterfly, crown, diya, elephant, gem, heart_shape, leaf, lotus,
                            marigold, paisley, peacock, pearl, rose)

SIZE = (76, 76)


def _heart():
    shape = heart_shape(60)
    return group(shaded(shape, CRIMSON, gloss=0.8), along(pearl(3), shape, gap=6.4))


def _star():
    shape = star(33, 17)
    return group(shaded(shape, SAFFRON, gloss=0.7), wire(shape, 2.4), gem(9, SKY)).at(0, 3)


def _moon():
    crescent = path("M8 -30 C-40 -32 -42 32 4 31 C16 30 25 24 29 14 C0 26 -20 -12 8 -30Z")
    return group(shaded(crescent, SAFFRON, gloss=0.6), shaded(star(14, 6.5).at(15, -6), SKY, 1.4))


def _leafy(flower):
    return ring(leaf(22, width=16), 3, 12, start=60) + flower


STICKERS = (
    _heart, _star, lambda: butterfly().at(0, 2, 0.68), lambda: blossom(32), lambda: crown().at(0, 2, 0.68),
    lambda: lotus(66).at(0, 21), _moon, lambda: bow().at(0, -5, 0.68),
    lambda: _leafy(rose(24)), lambda: paisley(64, TEAL, CRIMSON),
    lambda: diya(58).at(0, 26), lambda: elephant(48).at(0, 24), lambda: peacock(37, fanned=True).at(0, 21),
    lambda: _leafy(marigold(25)), lambda: brooch(33, PLUM, PINK),
)


def sticker(number):
    """With the white edge of a cut-out, which sets it off from a stone of any colour."""
    edge = ('<feGaussianBlur in="SourceAlpha" stdDeviation="1.5"/>'
            '<feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 9 -0.6"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')
    return STICKERS[number - 1]().filtered(edge)


def assets():
    for number in range(1, len(STICKERS) + 1):
        yield picture(f"p2_Dimond__sticker_01 ({number}).png", SIZE, sticker, number)
