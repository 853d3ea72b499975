"""The styles with a bow and with curls. A recipe takes a picture's number and returns its layers, back to front."""

from art.lib import CRIMSON, along, curve, group, lerp
from art.lib.motifs import brooch, pearl, rose
from art.scenes.hair.styles.buns import band, loop, roll
from art.scenes.hair.styles.head import gathered
from art.scenes.hair.styles.plaits import FISHTAIL, plait, ringlet
from art.scenes.hair.styles.steps import progress, sided
from art.scenes.hair.styles.strands import stretch, tail

_BOW = (0.2, 0.42, 0.7, 0.92, 1, 0.96, 0.78, 0.12)


def _bow_half(side, step, knot):
    """One side of the bow: drawn out, smoothed, folded back on itself in four steps, and pinned."""
    if step < 1:
        return None
    if step < 3:
        return tail(sided(side, (0, 261), (90, 268), (170, 300), (200 + 32 * step, 390 - 30 * step)), 50 + 14 * step)
    folded = min(1, (step - 2) / 5)
    ends = step < 6 and tail(sided(side, (60, 266), (170, 272), (lerp(290, 220, folded), lerp(330, 300, folded))), 60)
    return group(ends, loop(knot, side * lerp(94, 84, folded), lerp(110, 186, min(1, folded * 1.25)), lerp(56, 142, folded), _BOW, 5))


def bow(picture):
    """A bow of hair, framed by two plaits that cross below it and rise to the crown."""
    knot = (4, 261)

    def looped(side, parted, first, raised):
        if picture < parted:
            return None
        if picture >= raised:
            spine = sided(side, (10, 280), (52, 350), (30, 424), (-50, 440), (-122, 370), (-146, 250), (-134, 170), (-104, 116))
            return plait(spine, 52, profile=(0.9, 1, 1, 0.9, 0.7))
        spine = sided(side, (6, 270), (84, 360), (122, 480), (140, 650))
        return plait(spine, 60, done=0.85 * progress(picture, first, first + 4))

    left = picture - 3
    right = picture - 10 if picture > 11 else 0
    rest = picture < 25 and tail(curve(knot, (10 + 24 * (picture > 18), 420), (4 + 40 * (picture > 18), 640 if picture > 17 else 590)),
                                 (124 if picture < 4 else 104 if picture < 11 else 88 if picture != 18 else 120))
    section = picture == 11 and tail(curve(knot, (84, 310), (130, 400), (150, 500)), 62)
    centre = loop((4, 298), 0, 74, 54, (0.7, 0.95, 1, 0.95, 0.7)) + brooch(17).at(knot) if picture > 16 else band(knot, 50)
    return (gathered(knot), group(rest, section, looped(1, 25, 26, 32)), group(looped(-1, 19, 20, 31)),
            group(_bow_half(-1, left, knot)), group(_bow_half(1, right, knot)), centre)


def ringlets(picture):
    """A cascade of curls under a raised crown, held by two fishtails."""
    tie = (0, 336)
    curls = [(4, 34, 530), (4, 0, 560), (5, -34, 535), (6, 68, 505), (6, -68, 510), (8, 100, 460), (8, -100, 465)]
    made = [ringlet(curve((x * 0.3, 330), (x * 0.85, 390), (x * 1.1, bottom)), 50)
            for first, x, bottom in curls[::-1] if picture >= first]
    rest = picture < 8 and tail(curve(tie, (4, 460), (0, lerp(660, 520, progress(picture, 4, 8)))), 116)

    def side_lock(side, lifted, first, last, crossed):
        if picture >= crossed:
            spine = sided(side, (150, 214), (122, 282), (56, 312), (-14, 296), (-66, 254))
            return plait(spine, 62, FISHTAIL, profile=(0.7, 1, 1, 0.9, 0.6))
        if picture < lifted:
            return tail(sided(side, (140, 200), (140, 320), (128, 420), (140, 540)), 58, 0.3, 3)
        reach = 1.0 if picture == 7 or picture == 8 else 1.14
        spine = sided(side, (142, 200), (160 * reach, 320), (176 * reach, 420), (196 * reach, 540))
        return plait(spine, 60, FISHTAIL, 0.85 * progress(picture, first, last))

    roses = picture > 17 and [rose(size).at(x, y) for x, y, size in ((-34, 340, 17), (34, 340, 17), (0, 346, 23))]
    return (group(gathered(tie), roll((0, 136), 128, 112, 11)), group(rest, made, band(tie, 56)),
            side_lock(-1, 7, 10, 12, 13), group(side_lock(1, 15, 16, 17, 18), roses))
