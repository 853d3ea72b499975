"""The body of the shoe, and the lines that every other part is fitted to. The toe points right."""

from art.lib import (BLUSH, CREAM, CRIMSON, GOLD, GOLD_DARK, GOLD_LIGHT, INK, MAROON, WHITE, cast_shadow, curve, glow,
                     group, line, path, tapered)
from art.lib.motifs import fabric, lattice, line_paisley, pearls
from art.scenes.designers.shoes.pieces import ENGRAVING, gold, piping, silk, trim

GROUND = 560
SEAT = path("M316 300 C352 308 402 324 440 358 C488 400 520 455 570 488 C598 506 650 510 700 510 "
            "C745 510 785 507 808 494")
TOPLINE = path("M332 178 C372 214 446 238 498 296 C544 348 578 402 634 414 C660 419 684 412 690 396")
_FAR_TOPLINE = path("M332 178 C392 172 470 214 530 272 C580 320 630 372 690 396")
_TOE = path("M690 396 C735 420 790 446 808 476 Q813 487 808 494")
_BACK = path("M316 300 C294 268 300 218 332 178")

_UPPER = TOPLINE.then(_TOE).then(SEAT.reversed()).then(_BACK).closed()
_LINING = _FAR_TOPLINE.then(TOPLINE.reversed()).closed()
_HEM = path("M322 196 C366 232 436 254 484 309 C530 362 568 420 630 433 C668 440 698 428 706 405")
_BAND = TOPLINE.then(_HEM.reversed()).closed()
_PEARL_LINE = path("M332 190 C372 224 441 246 491 302 C537 355 573 411 632 423 C662 429 688 420 696 404")
_TOE_CAP = path("M748 428 C728 452 730 484 746 508")
_COUNTER = path("M392 244 C404 272 400 298 386 322")
_SHADE = "#861456"


def _gleams(opacity):
    strokes = ((curve((328, 214), (316, 246), (321, 282)), 9), (curve((716, 424), (762, 448), (794, 476)), 10),
               (curve((424, 280), (474, 328), (520, 390)), 8))
    return group(tapered(spine, 0, width, 0).fill(WHITE, opacity) for spine, width in strokes)


def _embroidery(color):
    return group(line_paisley(62, color, 2.2).at(356, 268, turn=-12), line_paisley(44, color, 2).at(768, 478, turn=75))


def body():
    """A crimson pump, embroidered in gold."""
    lining = silk(_LINING, BLUSH, trim(cast_shadow(_UPPER, 2, -8, 14, 0.7, MAROON)),
                  weave=lattice(20, WHITE, 0.7, "diamond", 1.2))
    upper = silk(_UPPER, CRIMSON, trim(_gleams(0.5), _embroidery(GOLD_LIGHT)), piping(_TOE_CAP, 3),
                 piping(_COUNTER, 3), gold(_BAND), weave=fabric("bandhani", GOLD, 26))
    return [lining, piping(_FAR_TOPLINE, 5), upper, trim(pearls(_PEARL_LINE, 5.2))]


def _sheen_below():
    """Gloss where every sole and wedge has its side, and shade so faint that it may spill over the room."""
    gloss = tapered(curve((470, 416), (512, 468), (560, 508), (640, 526), (796, 520)), 0, 9, 7, 6, 0)
    shade = group(stroke.stroke(INK, width) for stroke, width in (
        (SEAT.scaled(0.94, 1, about=(560, 0)).at(0, 14), 36), (line((335, GROUND - 4), (790, GROUND - 4)), 30)))
    return shade.blurred(9, 0.3).faded(0.36).without(_UPPER) + gloss.fill(WHITE)


def sheen():
    """The light and shade that keep the shoe round under flat paint."""
    rim = _UPPER.at(-2, -12).stroke(_SHADE, 40).blurred(11, 0.2)
    cloth = group(rim.faded(0.8), glow(700, 452, 90, WHITE, 0.7, 36), glow(350, 240, 50, WHITE, 0.6), _gleams(1),
                  _embroidery(WHITE), _BAND.fill(GOLD_LIGHT), _PEARL_LINE.dotted(GOLD_DARK, 9, 11),
                  _PEARL_LINE.dotted(WHITE, 6.5, 11), _HEM.at(-7, 10).dotted(WHITE, 4, 11))
    lining = group(_LINING.fill(CREAM), _LINING.fill(lattice(20, MAROON, 0.5, "diamond", 1.2)),
                   cast_shadow(_UPPER, 2, -8, 14, 1, _SHADE))
    seams = group(seam.stroke(ENGRAVING, 4.5) for seam in (_UPPER, _LINING, _HEM))
    return group(_sheen_below(), lining.clipped(_LINING), cloth.clipped(_UPPER), seams.clipped(_UPPER, _LINING))
