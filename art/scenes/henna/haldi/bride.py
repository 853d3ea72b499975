"""The seated bride in her layers, and the five pictures of haldi that a finger reveals on her."""

import random
from dataclasses import replace
from functools import cache

from art.cast import cloth, eyes, face, mouth, people, skin
from art.cast.figure import Figure
from art.lib import (CREAM, GOLD, LEAF, PINK, WHITE, along, cast_shadow, circle, darker, ellipse, glow, group, lighter,
                     linear, mirror, path, placed, rect, swag, tapered)
from art.lib.animation import show
from art.lib.motifs import bead, blossom, bud, jasmine, pearls, rose
from art.scenes.henna.haldi.vessel import PASTE, grains

# Her skirt is pink, so that yellow hands and shins stand out against it.
BRIDE = people.BRIDE_HALDI.but(build=replace(people.SLENDER, head=0.8), bottom="#f4508f", drape="#f4508f", accent=LEAF,
                               lipstick="#e04468").without("earrings", "tikka")
NOSE, HEAD_SCALE = (510, 96), 0.59  # Where head coordinates have their origin on the stage, and their size there.
MIDLINE = NOSE[0]
BODY_SCALE = HEAD_SCALE / BRIDE.build.head
WAIST = NOSE[1] + 92 * HEAD_SCALE + 198 * BODY_SCALE
LEG_APART = 27


@cache
def _figure():
    return Figure(BRIDE)


def _on_head(drawing):
    return drawing.at(NOSE, scale=HEAD_SCALE)


def _layers(*slots, look="open"):
    """Some of the cast's layers, with her hands resting on her lap."""
    figure = _figure()
    pose = figure.arms(23, -46, "relaxed", 4) | show(eyes=look)
    return _on_head(figure.portrait(pose, slots))


def _at_waist(drawing):
    return drawing.at(MIDLINE, WAIST)


# The leg on the screen's right, about its own middle, from under the hem to the toes.
_LEG = path("M-23 400 C-27 440 -25 470 -19 505 C-15 530 -12 548 -13 562 C-16 574 -17 590 -21 606 C-22 616 -8 620 4 618 "
            "C16 617 27 612 26 603 C22 588 14 576 14 562 C13 545 18 525 23 500 C30 465 30 435 26 400Z")
_TOES = ((23, 607, 3.6, -16), (17, 612, 4, -12), (9.5, 615, 4.3, -7), (1, 617, 4.7, -3), (-12, 617, 7.4, 3))


def _toe(radius):
    shape = path("M", (-radius, -radius * 1.2), "V 3 A", (radius, radius), "0 0 0", (radius, 3), "V", -radius * 1.2)
    return shape.fill(BRIDE.skin, outline=skin.contour(BRIDE.skin), width=1.1) + ellipse(
        0, 3.5, radius * 0.56, radius * 0.6).fill(lighter(PINK, 0.25))


def _leg(side):
    """`side` is 1 on the screen's right and -1 on its left."""
    tone = BRIDE.skin
    leg = group(_LEG.fill(skin.rounded(tone), outline=skin.contour(tone), width=1.4),
                glow(-3, 470, 11, skin.light(tone), 0.7, 60),
                glow(0, 594, 12, skin.light(tone), 0.7, 16), (_toe(r).at(x, y, turn=turn) for x, y, r, turn in _TOES))
    return leg.scaled(side, 1).at(MIDLINE + side * LEG_APART, 0)


def _flower_string(shape, size, count):
    return along([jasmine(size), blossom(size * 1.05, PINK)], shape, count)


def _anklets():
    string = swag((-14, 558), (15, 558), 4)
    return mirror((along(bead(2.2), string.at(0, 7), 6) + _flower_string(string, 5, 5)).at(MIDLINE + LEG_APART, 0),
                  MIDLINE)


def _skirt_behind():
    """The inside of the skirt, in the shade behind her legs."""
    color = darker(BRIDE.bottom, 0.35)
    shape = path("M-90 120 H90 L104 240 Q0 256 -104 240Z")
    folds = (cloth.crease(f"M{x * 0.7} 140 L{x} 244", color, 7) for x in (-76, -56, 0, 56, 76))
    return _at_waist(group(shape.fill(linear(darker(color, 0.6), color)), folds,
                           cloth.braid(swag((-102, 240), (102, 240), 8), 10, darker(GOLD, 0.2), darker(LEAF, 0.3))))


def _lap():
    """The skirt over her knees: gathered up in front to bare her shins, and falling to the floor on either side."""
    color = BRIDE.bottom
    half_hem = path("M0 140 C20 140 30 132 48 137 C76 146 66 206 92 238 Q106 252 126 240")
    flank = path("M126 240 C116 190 114 130 106 84 C100 40 70 14 33 0 H0")
    shape, hem = half_hem.then(flank).symmetric(), half_hem.flipped().reversed().then(half_hem)
    # The light lies on her thighs, and the cloth is in shade where it drops from her knees.
    light = linear((0, darker(color, 0.2)), (0.14, color), (0.3, lighter(color, 0.25)), (0.44, color),
                   (1, darker(color, 0.25)))
    knee = tapered(path("M44 14 C84 36 86 84 70 126"), 0, 9, 0).fill(darker(color, 0.45), 0.45)
    falls = [cloth.crease(data, color, 6, 0.5)
             for data in ("M84 96 Q84 170 102 230", "M98 80 Q100 160 114 228", "M46 102 Q50 116 46 128")]
    sags = (cloth.crease(f"M{-half} {y} Q0 {y + 24} {half} {y}", color, 4, 0.4)
            for half, y in ((22, 34), (16, 62), (22, 90), (28, 108)))
    return _at_waist(group(
        cast_shadow(shape, 0, 5, 5, 0.35), shape.fill(light, outline=darker(color, 0.5), width=1.8),
        mirror(group(glow(40, 80, 36, CREAM, 0.5, 24), knee, falls)), sags, shape.fill(cloth.sprigs(BRIDE, 24)),
        along(bead(2.6), hem.at(0, 10), gap=9), cloth.braid(hem, 14, GOLD, BRIDE.accent),
        cloth.braid(swag((-33, 2), (33, 2), 5), 9, GOLD, BRIDE.accent)))


def _necklace():
    string = path("M-19 -126 C-24 -92 24 -92 19 -126")
    return _at_waist(_flower_string(string, 5.6, 9) + bud(13).at(0, -84) + rose(7.5).at(0, -98))


def _behind_face(slot):
    """The body is shown over the head, so it leaves room for the chin."""
    return _layers(slot).without(face.outline(BRIDE).scaled(HEAD_SCALE).at(NOSE))


def _body():
    return group(_skirt_behind(), _leg(-1), _leg(1), _anklets(), _behind_face("body"), _lap(),
                 _layers("top", "arm_l", "arm_r", "drape"), _necklace(), _behind_face("tresses"),
                 _layers("forearm_l", "forearm_r", "hand_l", "hand_r", "bangles_l", "bangles_r"))


def _hair_and_flowers():
    """What lies over the paint: her hair, and the jewellery of fresh flowers that a bride wears for the haldi."""
    band = path("M-98 -30 C-92 -150 92 -150 98 -30")
    tikka = pearls(path("M0 -116 V-74"), 3) + bud(15).at(0, -42) + blossom(13, PINK).at(0, -66)
    earring = group((bud(17).at(x, 90 - abs(x) / 2) for x in (-9, 0, 9)), blossom(14, PINK).at(0, 60)).at(98, 0)
    return _layers("hair") + _on_head(group(tikka, _flower_string(band, 13, 15), mirror(earring)))


def _smear(x, y, length, width, turn, chance):
    """The mark of a fingertip full of paste."""
    spine = path("M", (-length / 2, 0), "Q", (0, chance.uniform(-0.25, 0.25) * length), (length / 2, 0))
    dab = (tapered(spine, width * 0.8, width, width * 0.9, width * 0.3), circle(-length / 2, 0, width * 0.4))
    return group((part.at(0.4, 0.9).fill(darker(PASTE, 0.2)) for part in dab), (part.fill(PASTE) for part in dab),
                 tapered(spine.at(0, -width * 0.2), 0, width * 0.2, 0).fill(CREAM, 0.5),
                 grains(PASTE, length / 2, width * 0.3, 4, chance.random())).at(x, y, turn=turn)


def _coat(left, top, width, height, seed):
    """A film of paste under rows of thick smears."""
    chance = random.Random(seed)
    marks = (_smear(x + chance.uniform(-6, 6), y + chance.uniform(-5, 5), chance.uniform(26, 38),
                    chance.uniform(10, 14),
                    chance.uniform(-40, -12), chance)
             for y in range(top, top + height, 23) for x in range(left, left + width, 34))
    return group(rect(left - 20, top - 20, width + 40, height + 40).fill(PASTE, 0.55), marks)


def _on_skin(paste, bare, *covers):
    """Paste only where the drawing `bare` shows, and is not under a cover. It spares the dark outlines."""
    by_red = '<feColorMatrix values="3.2 0 0 0 -2  3.2 0 0 0 -2  3.2 0 0 0 -2  0 0 0 1 0"/>'
    return paste.masked(group(bare.filtered(by_red, 0.05), (cover.silhouette("#000") for cover in covers)))


def _face_paste():
    chance = random.Random(3)
    cheek = group(_smear(60 - 4 * i, y, 42 - 6 * i, 19, 165, chance) for i, y in enumerate((50, 66, 81)))
    marks = group(mirror(cheek + _smear(40, -52, 50, 16, 190, chance)), _smear(0, 108, 34, 13, 0, chance),
                  _smear(0, 43, 9, 13, -90, chance))
    spared = group(mirror(glow(46, 8, 70, "#000", 1, 54) + glow(46, 10, 56, "#000", 1, 40)), eyes.brows(BRIDE, "#000"),
                   eyes.openings(BRIDE).fill("#000", outline="#000", width=9),
                   mouth.outline(BRIDE).fill("#000", outline="#000", width=5), circle(*face.BINDI, 7).fill("#000"))
    outline = face.outline(BRIDE).scaled(0.985)
    film = outline.fill(PASTE, 0.34).masked(outline.fill(WHITE) + spared)
    return _on_head(group(film, marks.clipped(outline)))


def _arm_paste(side):
    left = MIDLINE - 96 if side == "l" else MIDLINE + 10
    below_sleeve = path("M0 -27 L120 -78 V130 H0Z").scaled(-1 if side == "l" else 1, 1).at(MIDLINE, WAIST)
    bare = _layers(f"arm_{side}", f"forearm_{side}", f"hand_{side}").clipped(below_sleeve)
    return _on_skin(_coat(left, 220, 100, 170, left), bare, _layers(f"bangles_{side}"))


def _leg_paste(side):
    return _on_skin(_coat(MIDLINE - 10 + side * LEG_APART - 8, 420, 60, 190, 5 + side), _leg(side), _lap(), _anklets())


def assets():
    yield placed("Haldi_Character_1.png", (509, 682), (170, 200), _layers, "hair_back")
    yield placed("Haldi_Character_2.png", (510, 681), (140, 170), _layers, "ears", "head", "features")
    yield placed("Haldi_Character_3.png", (528, 437), (300, 610), _body)
    yield placed("Haldi_Character_4.png", (510, 696), (110, 50), _layers, "brows")
    yield placed("Haldi_Character_5.png", (512, 682), (120, 80), _layers, "eyes")
    yield placed("Haldi_Character_7.png", (509, 648), (60, 80), _layers, "mouth")
    yield placed("Haldi_EB.png", (511, 681), (120, 80), lambda: _layers("eyes", look="closed"))
    yield placed("Haldi_Character_8.png", (514, 669), (170, 200), _hair_and_flowers)
    # A picture's box is also where the child must rub.
    yield placed("Haldi_Used_1_1.png", (510, 650), (120, 170), _face_paste)
    yield placed("Haldi_Used_1_2.png", (447, 493), (110, 250), _arm_paste, "l")
    yield placed("Haldi_Used_1_3.png", (570, 495), (110, 254), _arm_paste, "r")
    yield placed("Haldi_Used_1_4.png", (536, 273), (64, 270), _leg_paste, 1)
    yield placed("Haldi_Used_1_5.png", (482, 275), (64, 274), _leg_paste, -1)
