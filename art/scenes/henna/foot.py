"""The bride's right foot as she sees it, toes up, in the stage coordinates of the henna scene."""

from art.lib import (CRIMSON, TEAL, along, blob, curve, darker, ellipse, glow, group, lit, path, placed, tapered)
from art.lib.motifs import blossom, border, fabric, pearl
from art.scenes.henna.anatomy import LIGHT, ROSY, SHADE, Digit, nails, shadow, skin, web

POSITION, SIZE = (544, 414), (560, 840)

BIG_TOE = Digit(curve((438, 178), (434, 110), (438, 44)), (78, 76, 81, 86, 83, 76), (48, 52), (0.42,), 0.8)
SECOND_TOE = Digit(curve((509, 170), (510, 112), (508, 54)), (50, 48, 49, 51, 52, 49), (28, 30), (0.48,), 0.8)
THIRD_TOE = Digit(curve((561, 182), (565, 130), (562, 78)), (48, 47, 47, 49, 49, 46), (26, 27), (0.46,), 0.8)
FOURTH_TOE = Digit(curve((609, 204), (615, 158), (612, 112)), (46, 45, 45, 46, 46, 43), (24, 25), (0.44,), 0.8)
LITTLE_TOE = Digit(curve((653, 238), (660, 198), (656, 158)), (44, 44, 44, 44, 43, 40), (20, 21), (0.42,), 0.8)
DIGITS = (BIG_TOE, SECOND_TOE, THIRD_TOE, FOURTH_TOE, LITTLE_TOE)

OUTLINE = blob(
    (384, 830), (384, 830), (403, 745), (410, 690), (403, 640), (409, 590), (416, 515), (408, 420), (389, 330),
    (383, 268), (392, 208), *BIG_TOE.rim(), web(BIG_TOE, SECOND_TOE), *SECOND_TOE.rim(), web(SECOND_TOE, THIRD_TOE),
    *THIRD_TOE.rim(), web(THIRD_TOE, FOURTH_TOE), *FOURTH_TOE.rim(), web(FOURTH_TOE, LITTLE_TOE), *LITTLE_TOE.rim(),
    (678, 286), (671, 350), (645, 440), (608, 528), (582, 598), (579, 648), (568, 698), (573, 750), (590, 830),
    (590, 830))
HEM = curve((272, 812), (322, 768), (400, 748), (488, 742), (576, 748), (654, 768), (704, 812))
COVERED = HEM.at(0, -22).then(path("M704 900 H272")).closed()  # The skin that her skirt hides.


def _forms():
    return group(
        glow(496, 370, 105, LIGHT, 0.9, 200), glow(474, 620, 52, LIGHT, 0.85, 170), glow(430, 255, 44, LIGHT, 0.7, 70),
        (tapered(curve(top, (top[0] * 0.85 + 76, top[1] + 75)), 10, 6, 0).fill(SHADE, 0.4)
         for top in (web(*pair) for pair in zip(DIGITS, DIGITS[1:]))),
        tapered(curve((670, 290), (630, 430), (574, 580), (560, 780)), 10, 46, 28, 28).fill(SHADE, 0.45),
        tapered(curve((398, 340), (420, 470), (414, 590)), 0, 26, 0).fill(SHADE, 0.5),
        ellipse(418, 638, 8, 20).fill(LIGHT, 0.6), glow(560, 240, 130, ROSY, 0.15, 50))


def _skirt():
    cloth = HEM.then(path("M704 900 H272")).closed()
    return group(HEM.at(0, -14).stroke(darker(SHADE, 0.1), 22, 0.35).clipped(OUTLINE), cloth.fill(lit(CRIMSON)),
                 cloth.fill(fabric()), border(HEM, 26, TEAL, blossom(8, "#fffaf0"), 24),
                 along(pearl(4), HEM.at(0, -18), gap=12))


def bare_foot():
    """The foot with its shadow but without nails: those are `nails(DIGITS)`."""
    return shadow(OUTLINE) + skin(OUTLINE, DIGITS, _forms())


def foot():
    """The same under the hem of her skirt."""
    return bare_foot() + _skirt()


def assets():
    yield placed("LegMehandi_leg.png", POSITION, SIZE, lambda: foot() + nails(DIGITS))
