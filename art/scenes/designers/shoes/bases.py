"""What the shoe stands on: any sole with any heel, or a wedge in place of both."""

from art.lib import (BLUSH, CRIMSON, EMERALD, GOLD, GOLD_LIGHT, MARIGOLD, MAROON, PINK, PLUM, SAPPHIRE, TEAL, box,
                     circle, curve, gilded, line, path, polygon, rect, scalloped, spread, tapered)
from art.lib.motifs import fabric, heart_shape, lattice, paisley, paisley_shape, petal_shape, pointed_arch, spiral
from art.scenes.designers.shoes.body import GROUND, SEAT
from art.scenes.designers.shoes.pieces import (IVORY, Piece, beads, enamel, gold, patch, petals, piping, polished, silk,
                                               stone, trim)

_HEEL_SEAT = path("M316 316 C350 324 392 340 428 372")
_SHANK = _HEEL_SEAT.then(path("M428 372 C474 414 500 478 536 532"))
_ROUND_TOE = path("M536 532 C550 552 575 560 610 560 H766 C796 560 808 530 808 494")
_SQUARE_TOE = path("M536 532 L548 560 H800 Q808 560 808 552 V494")
_WELT = SEAT.then(SEAT.at(-2, 11).reversed()).closed()
# Ornaments keep clear of x 620 to 660, where the painting step numbers the sole.
_STUDS = [(566, 526), (598, 536), (684, 538), (718, 538), (752, 537), (783, 531)]


def _sole(front):
    return _SHANK.then(front).then(SEAT.reversed()).closed()


def _tread(top=GROUND - 8):
    return rect(280, top, 560, 20)


def pearl_sole():
    return [polished(_sole(_ROUND_TOE), patch(_tread(), MAROON), patch(_WELT, IVORY)), *beads(_STUDS, 10)]


def scalloped_sole():
    frill = scalloped(path("M804 544 H546"), 8, 1).then(line((546, 530), (804, 530))).closed()
    return [gold(frill), *beads(spread((562, 549), (788, 549), 8), 5.5, CRIMSON),
            silk(_sole(path("M536 532 Q542 544 556 544 H798 Q810 530 808 494")), TEAL, gold(_WELT),
                 weave=fabric("stars", GOLD_LIGHT, 20))]


def jewelled_sole():
    colors = (CRIMSON, TEAL, PINK)
    return [silk(_sole(_SQUARE_TOE), PLUM, gold(_tread()), gold(_WELT)),
            *(stone(spot, 13, colors[i % 3]) for i, spot in enumerate(_STUDS))]


def curled_sole():
    curl = path("M770 536 C818 536 836 492 830 456 C826 430 800 424 794 440 C790 452 804 458 809 448")
    chevrons = (gold(polygon((x, 562), (x + 15, 530), (x + 30, 562))) for x in (556, 586, 668, 698, 728, 758))
    return [gold(tapered(curl, 40, 24, 13, 7)), silk(_sole(_ROUND_TOE), EMERALD, *chevrons, gold(_WELT)),
            *beads([(808, 447)], 8)]


def lotus_sole():
    flowers = (piece for x in (582, 700, 766)
               for piece in petals((x, 556), (-62, 62, -30, 30, 0), 33, 17, PINK, make=patch))
    return [silk(_sole(_SQUARE_TOE), IVORY, *flowers, gold(_tread(553)), gold(_WELT))]


def _heel(sides):
    """`sides` runs from the front of the seat, round the foot of the heel, to the back."""
    return _HEEL_SEAT.then(path("M428 372", sides)).closed()


def _collar():
    return gold(_HEEL_SEAT.then(_HEEL_SEAT.at(-6, 12).reversed()).closed())


def _scroll():
    """A curl of gold thread, which also gives a painted heel something to show."""
    return piping(spiral(13, 1.4).reversed().then(path("M0 13 C10 13 20 8 28 14")).rotated(24).at(356, 368), 2.4)


def stiletto():
    shape = _heel("C392 392 380 470 378 560 H358 C356 470 350 430 336 394 C326 368 314 346 316 316")
    return [polished(shape, patch(_tread(546), MAROON)), stone((352, 360), 14, CRIMSON),
            *beads([(367, 456), (368, 474), (368, 492)], 6.5)]


def block_heel():
    shape = _heel("C414 400 410 480 412 560 H330 C332 470 312 380 316 316")
    window = pointed_arch(44, 84).at(370, 532)
    return [silk(shape, TEAL, gold(_tread(544)), _collar(), _scroll(), weave=lattice(22, GOLD_LIGHT, 0.7, "diamond", 1.3)),
            enamel(window, CRIMSON), *beads([(370, 482), (370, 508)], 8)]


def spool_heel():
    shape = _heel("C396 392 386 430 386 466 C386 510 404 534 416 560 H324 C336 534 354 510 354 466 "
                  "C354 410 312 380 316 316")
    foot = petals((370, 562), (-42, 42, 0), 54, 30, GOLD, make=patch)
    return [silk(shape, PLUM, *foot, _collar(), _scroll(), weave=fabric("dots", GOLD_LIGHT, 16)),
            gold(box(370, 466, 50, 24, 10)), stone((370, 466), 13, TEAL)]


def beaded_heel():
    cup = _heel("C410 380 400 386 392 394 H348 C330 374 314 346 316 316")
    return [gold(path("M362 530 H378 L392 560 H348Z")), *beads([(370, 518)], 18), *beads([(370, 476)], 25, PINK),
            *beads([(370, 418)], 34), polished(cup), gold(box(370, 452, 32, 10, 5)), gold(box(370, 501, 26, 9, 4)),
            stone((362, 362), 13, PINK)]


def bell_heel():
    stem = _heel("C400 388 388 430 382 484 H358 C352 420 312 376 316 316")
    dome = path("M326 544 C326 500 346 480 370 480 C394 480 414 500 414 544Z")
    ribs = (piping(path("M370 480 Q", (370 + dx, 496), (370 + dx, 544)), 2) for dx in (-26, -9, 9, 26))
    return [silk(stem, EMERALD, _collar(), _scroll(), weave=fabric("buti", GOLD, 20)),
            polished(dome, *ribs),
            *beads(spread((330, 552), (410, 552), 6), 8), enamel(box(370, 540, 96, 12, 6), CRIMSON),
            stone((370, 474), 15, CRIMSON)]


def _wedge(back="M316 300 C312 380 340 470 340 560"):
    return path(back, "H766 C796 560 808 530 808 494").then(SEAT.reversed()).closed()


def _edging():
    return trim(gilded(_tread())), gold(_WELT)


def _paisley(spot, size, turn):
    outer, inner = paisley_shape(size), petal_shape(size * 0.5, size * 0.36, "drop").at(0, size * 0.36)
    return Piece(paisley(size, CRIMSON, PLUM).at(spot, turn=turn), outer.rotated(turn).at(spot),
                 (inner + circle(0, size * 0.2, size * 0.06)).rotated(turn).at(spot))


def paisley_wedge():
    drops = (((378, 404), 104, -8), ((446, 486), 92, 50), ((368, 508), 52, -10), ((522, 520), 56, 80))
    inlays = [_paisley(*drop) for drop in drops]
    return [silk(_wedge(), TEAL, *inlays, *_edging(), weave=fabric("dots", GOLD_LIGHT, 18)), *beads(_STUDS[2:], 9)]


def heart_wedge():
    hole, rim = (heart_shape(size).rotated(-8).at(414, 468) for size in (98, 126))
    hearts = (enamel(heart_shape(28).at(spot), CRIMSON) for spot in ((356, 364), (512, 516), *_STUDS[2:5]))
    return [silk(_wedge().with_hole(hole), PINK, *_edging(), weave=fabric("stars", IVORY, 22)),
            gold(rim.with_hole(hole)), *beads(heart_shape(124).rotated(-8).at(414, 468).points(22), 7), *hearts]


def palace_wedge():
    arches = [(pointed_arch(width, height).at(x, 540), pointed_arch(width + 16, height + 22).at(x, 547))
              for x, width, height in ((374, 42, 150), (438, 40, 108), (498, 34, 58))]
    wall = _wedge("M316 300 C314 380 330 470 328 560")
    for opening, _ in arches:
        wall = wall.with_hole(opening)
    return [silk(wall, IVORY, *_edging(), weave=lattice(20, GOLD, 0.8, "diamond", 1.3)),
            *(gold(frame.with_hole(opening)) for opening, frame in arches), stone((346, 350), 13, CRIMSON),
            *(stone(spot, 11, color) for spot, color in zip(_STUDS[2:], (CRIMSON, TEAL) * 2))]


def peacock_wedge():
    root = (452, 566)
    rows = ((250, 66, SAPPHIRE, (-62, -46, -31, -16, 0)), (176, 58, TEAL, (-72, -54, -36, -18, 0, 20, 42)),
            (104, 44, PLUM, (-75, -50, -25, 0, 25, 50, 75)))
    fan = []
    for length, width, color, angles in rows:
        fan += petals(root, angles, length, width, color, "round")
        fan += [enamel(petal_shape(30, 20, "drop").at(0, 42 - length).rotated(angle).at(root), MARIGOLD)
                for angle in angles]
    return [silk(_wedge("M316 300 C312 380 372 440 336 560"), EMERALD, *fan, gold(circle(*root, 44)), *_edging()),
            stone((452, 540), 13, CRIMSON), *(stone(spot, 10, SAPPHIRE) for spot in _STUDS[2:])]


def crescent_wedge():
    shape = _wedge("M316 300 C316 352 432 396 428 470 C426 514 384 526 344 530 Q322 544 344 560")
    bands = (patch(tapered(curve(*points), *widths), color) for points, widths, color in (
        (((340, 326), (430, 384), (470, 470), (440, 530), (350, 546)), (4, 20, 34, 20, 6), MARIGOLD),
        (((450, 390), (500, 460), (512, 520), (470, 550)), (2, 14, 22, 4), BLUSH)))
    rim = path("M322 322 C346 366 432 400 428 470 C426 514 384 526 344 530")
    drop = petal_shape(50, 32, "drop").at(346, 456)
    return [gold(box(346, 384, 7, 64, 3)), *beads([(346, 398)], 9), enamel(drop, TEAL),
            silk(shape, PLUM, *bands, *_edging()), *beads(rim.points(19), 7.5),
            *(stone(spot, 10, MARIGOLD) for spot in _STUDS[2:])]


SOLES = (pearl_sole, scalloped_sole, jewelled_sole, curled_sole, lotus_sole)
HEELS = (stiletto, block_heel, spool_heel, beaded_heel, bell_heel)
WEDGES = (crescent_wedge, paisley_wedge, heart_wedge, palace_wedge, peacock_wedge)
