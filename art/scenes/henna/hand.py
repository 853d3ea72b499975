"""The back of the bride's right hand, fingers up, in stage coordinates."""

from art.lib import (CREAM, CRIMSON, GOLD, TEAL, along, blob, curve, ellipse, glow, group, path, placed, swag, tapered,
                     wire)
from art.lib.motifs import bead, pearl
from art.scenes.henna.anatomy import LIGHT, ROSY, SHADE, Digit, crease, nails, shadow, skin, web

POSITION, SIZE = (541, 295), (540, 890)
NAILS_POSITION, NAILS_SIZE = (540, 555), (500, 370)

THUMB = Digit(curve((432, 528), (381, 452), (354, 384), (314, 326)), (88, 80, 66, 62, 55, 47), (32, 44), (0.56,))
INDEX = Digit(curve((464, 338), (449, 215), (441, 76)), (64, 60, 60, 54, 50, 44), (29, 46), (0.37, 0.67))
MIDDLE = Digit(curve((535, 326), (538, 190), (538, 40)), (64, 60, 61, 55, 51, 45), (30, 48), (0.38, 0.68))
RING = Digit(curve((602, 340), (620, 212), (629, 72)), (61, 57, 57, 52, 48, 43), (28, 46), (0.37, 0.67))
LITTLE = Digit(curve((657, 382), (696, 280), (721, 172)), (55, 53, 50, 46, 42, 37), (24, 38), (0.35, 0.64))
FINGERS = (INDEX, MIDDLE, RING, LITTLE)
DIGITS = (THUMB, *FINGERS)

OUTLINE = blob(
    (418, 830), (418, 830), (432, 730), (440, 664), (434, 616), (404, 568), *THUMB.rim(0.15, 0.45), (408, 428),
    (423, 420), (429, 384), *INDEX.rim(), web(INDEX, MIDDLE), *MIDDLE.rim(), web(MIDDLE, RING), *RING.rim(),
    web(RING, LITTLE), *LITTLE.rim(), (676, 424), (667, 492), (644, 562), (615, 622), (606, 668), (610, 730),
    (622, 830), (622, 830))
BANGLES = [swag((424 - 1.2 * row, y), (617 + 1.2 * row, y), -13) for row, y in enumerate(range(746, 800, 11))]
COVERED = BANGLES[0].at(0, -8).then(path("M640 900 H400")).closed()  # The skin that the bangles hide.


def _forms():
    knuckles = ((466, 378), (533, 368), (594, 380), (643, 412))
    return group(
        glow(512, 470, 125, LIGHT, 0.9, 165), glow(505, 690, 55, LIGHT, 0.8, 110), glow(392, 490, 34, LIGHT, 0.6, 56),
        (ellipse(x - 3, y, 17, 14).fill(LIGHT, 0.8) for x, y in knuckles),
        (tapered(curve(top, (top[0] * 0.8 + 106, top[1] + 80)), 11, 7, 0).fill(SHADE, 0.4)
         for top in (web(*pair) for pair in zip(FINGERS, FINGERS[1:]))),
        tapered(curve((424, 424), (436, 480), (456, 545)), 14, 14, 0).fill(SHADE, 0.42),
        tapered(curve((668, 430), (640, 540), (596, 640), (598, 780)), 10, 36, 26, 30).fill(SHADE, 0.42),
        glow(550, 400, 120, ROSY, 0.14, 50))


def _bangles():
    colors = (GOLD, CRIMSON, TEAL, CRIMSON, GOLD)

    def bangle(hoop, color):
        studs = along(pearl(3.6, CREAM), hoop, gap=11) if color == GOLD else along(bead(2.4), hoop, gap=15)
        return wire(hoop, 11, color) + studs

    return group(BANGLES[0].at(0, -5).stroke(SHADE, 12, 0.5).clipped(OUTLINE), map(bangle, BANGLES, colors))


def hand():
    """The hand with her bangles and its shadow, but without nails: those are `nails(DIGITS)`."""
    return group(shadow(OUTLINE), skin(OUTLINE, DIGITS, _forms()), crease(curve((420, 430), (424, 450), (433, 474))),
                 _bangles())


def assets():
    yield placed("HandMehandi_hand.png", POSITION, SIZE, hand)
    yield placed("HandMehandi_Nail.png", NAILS_POSITION, NAILS_SIZE, nails, DIGITS)
