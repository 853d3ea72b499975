"""The stickers for the diamond. The salon's close-ups use the first ten."""

from art.lib import (CRIMSON, INK, PINK, PLUM, SAFFRON, SKY, TEAL, WHITE, along, blob, box, circle, curve, ellipse,
                     gilded, group, mirror, path, picture, place, ring, shaded, star, wire)
from art.lib.motifs import (blossom, brooch, diya, elephant, gem, heart_shape, jewel, leaf, lotus, marigold, paisley,
                            peacock, pearl, rose)

SIZE = (76, 76)


def _heart():
    shape = heart_shape(60)
    return group(shaded(shape, CRIMSON, gloss=0.8), along(pearl(3), shape, gap=6.4))


def _star():
    shape = star(33, 17)
    return group(shaded(shape, SAFFRON, gloss=0.7), wire(shape, 2.4), gem(9, SKY)).at(0, 3)


def _butterfly():
    upper = blob((2, -2), (10, -22), (29, -26), (31, -8), (18, 2))
    lower = blob((2, 2), (20, 3), (26, 18), (13, 26), (4, 15))
    side = group(shaded(lower, PINK, 1.5), shaded(upper, SKY, 1.5, gloss=0.6), gem(5.5, PLUM).at(20, -14),
                 pearl(3.6).at(15, 14), curve((0, -12), (3, -22), (7, -27)).stroke(INK, 1.5))
    return group(mirror(side), shaded(ellipse(0, 3, 3.6, 15), PLUM, 1), shaded(circle(0, -12, 4.5), PLUM, 1))


def _crown():
    tips = ((-28, -14), (0, -23), (28, -14))
    shape = path("M-23 18 L-28 -14 Q-18 0 -13 -1 Q-5 -8 0 -23 Q5 -8 13 -1 Q18 0 28 -14 L23 18Z")
    return group(gilded(shape), shaded(box(0, 19, 50, 10, 4), CRIMSON, 1.2), place(pearl(4.4), tips),
                 gem(7.5, TEAL, "drop").at(0, 3), place(pearl(2.4), ((x, 19) for x in range(-18, 19, 9))))


def _moon():
    crescent = path("M8 -30 C-40 -32 -42 32 4 31 C16 30 25 24 29 14 C0 26 -20 -12 8 -30Z")
    return group(shaded(crescent, SAFFRON, gloss=0.6), shaded(star(14, 6.5).at(15, -6), SKY, 1.4))


def _bow():
    loop = path("M0 -4 C14 -26 32 -26 31 -6 C32 12 14 10 0 -2Z")
    tail = path("M-2 0 L10 28 L15 20 L25 23 L6 -4Z")
    side = group(shaded(tail, PLUM, 1.5), shaded(loop, PINK, 1.5, gloss=0.6),
                 place(circle(0, 0, 2).fill(WHITE), ((16, -11), (25, -13), (23, -2), (13, -1))))
    return mirror(side) + jewel(9, TEAL).at(0, -3)


def _leafy(flower):
    return ring(leaf(22, width=16), 3, 12, start=60) + flower


STICKERS = (
    _heart, _star, _butterfly, lambda: blossom(32), _crown,
    lambda: lotus(66).at(0, 21), _moon, _bow, lambda: _leafy(rose(24)), lambda: paisley(64, TEAL, CRIMSON),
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
