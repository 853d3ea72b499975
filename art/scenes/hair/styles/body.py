"""The bride from behind, without her hair."""

from art.cast import cloth, people, skin
from art.lib import CRIMSON, GOLD, cast_shadow, glow, group, inner_shadow, mirror, path, picture, tapered, wire
from art.lib.motifs import dangle, fabric, jhumka, medallion, pearls

BODY_CENTRE = (0, 488)  # The point of the drawing that a scene's position for the body means.
_BRIDE = people.BRIDE
_SKIN = _BRIDE.skin


def _flesh(shape):
    return shape.fill(skin.rounded(_SKIN), outline=skin.contour(_SKIN), width=2.2)


def _head():
    ear = path("M 120 258 C 136 232 162 240 160 268 C 158 292 150 314 136 316 C 124 316 118 300 120 258 Z")
    jaw = path("M 0 200 H 128 C 136 290 112 356 50 384 H 0").symmetric()
    fold = path("M 138 258 Q 152 256 149 276 Q 146 294 139 302").stroke(skin.shade(_SKIN), 4)
    return group(mirror(_flesh(ear) + fold), jaw.fill(skin.shade(_SKIN), outline=skin.contour(_SKIN), width=2.2),
                 mirror(jhumka(68).at(142, 306)))


def _back():
    shape = path("M 0 330 H 54 C 48 380 46 410 62 432 C 84 456 140 460 176 480 L 150 640 L 128 800 H 0").symmetric()
    blade = tapered(path("M 44 530 C 46 566 62 590 92 596"), 0, 7, 0).fill(skin.shade(_SKIN), 0.45)
    tones = glow(0, 370, 110, skin.shade(_SKIN), 0.9, 70) + glow(-50, 500, 90, skin.light(_SKIN), 0.6)
    return group(_flesh(shape), tones.clipped(shape), mirror(blade),
                 tapered(path("M 0 470 V 660"), 0, 7, 0).fill(skin.shade(_SKIN), 0.5))


def _arm():
    arm = path("M 150 560 L 232 570 C 240 650 244 720 246 800 H 168 C 166 740 158 660 150 560 Z")
    sleeve = path("M 150 468 C 206 470 236 510 242 570 L 246 634 Q 200 656 154 646 Z")
    cuff, armlet = path("M 156 642 Q 200 652 244 630"), path("M 166 712 Q 204 722 242 704")
    return group(_flesh(arm), cast_shadow(sleeve, 0, 10, 6).clipped(arm), cloth.outlined(sleeve, _BRIDE.top),
                 sleeve.fill(fabric("buti", GOLD, 40)), pearls(cuff.at(0, 14), 4), cloth.braid(cuff, 17, GOLD, CRIMSON),
                 wire(armlet, 7), medallion(13).at(208, 715))


def _blouse():
    neck = path("M -112 458 C -132 580 -80 650 0 654 C 80 650 132 580 112 458")
    shape = neck.then(path("M 112 458 L 175 476 C 180 540 162 620 152 670 L 138 752 Q 0 772 -138 752 "
                           "L -152 670 C -162 620 -180 540 -175 476")).closed()
    cord = path("M 110 500 Q 60 540 0 540 C 30 508 58 534 0 540 Q 16 556 18 574")
    return group(cloth.outlined(shape, _BRIDE.top), shape.fill(fabric("buti", GOLD, 40)), inner_shadow(shape, 16),
                 cloth.braid(path("M -137 748 Q 0 768 137 748"), 18, GOLD, CRIMSON),
                 pearls(neck.scaled(1.13, 1.07, (0, 466)), 4), cloth.braid(neck, 18, GOLD, CRIMSON),
                 mirror(wire(cord, 3.5) + dangle(38).at(18, 572)))


def _dupatta():
    inner, outer = path("M -126 456 C -150 560 -128 680 -104 800"), path("M -190 482 C -222 570 -216 690 -206 800")
    shape = inner.then(outer.reversed()).then(path("M -190 482 Q -162 456 -126 456")).closed()
    folds = (cloth.crease(data, _BRIDE.drape, 7)
             for data in ("M -148 470 C -174 570 -160 690 -140 800", "M -170 478 C -198 570 -190 690 -176 800"))
    return group(cast_shadow(shape, 4, 3, 6), cloth.outlined(shape, _BRIDE.drape),
                 shape.fill(fabric("dots", GOLD, 22)), folds,
                 cloth.braid(inner, 11, GOLD), cloth.braid(outer, 11, GOLD))


def body():
    """Her neck, back and shoulders, in a blouse that ties behind."""
    necklace = path("M -54 418 Q 0 446 54 418")
    return group(_head(), mirror(_arm()), _back(), _blouse(), _dupatta(),
                 wire(necklace, 6), pearls(necklace.at(0, 9), 4))


def assets():
    yield picture("HD_CharacterBody.png", (520, 590), body, centre=BODY_CENTRE)
