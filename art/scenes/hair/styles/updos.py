"""The styles that are mostly buns. A recipe takes a picture's number and returns its layers, back to front."""

from art.lib import CRIMSON, along, curve, group, lerp, polar
from art.lib.motifs import brooch, jasmine, pearl, pearls
from art.scenes.hair.styles.buns import band, bed, garland, loop, rosette, spiral
from art.scenes.hair.styles.head import gathered, loose
from art.scenes.hair.styles.plaits import ROPE, plait
from art.scenes.hair.styles.steps import moving, progress, sided
from art.scenes.hair.styles.strands import shadow, stretch, tail, tress


def lotus_bun(picture):
    """A ponytail looped into the petals of a lotus, under a twist from each temple."""
    heart, opened = (4, 345), progress(picture, 5, 9)

    def temple(side, twisted):
        if picture < twisted:
            return tail(sided(side, (134, 170), (136, 300), (122, 400), (134, 520)), 60, 0.3, 3)
        return plait(sided(side, (142, 150), (128, 216), (76, 244), (0, 228)), 56, ROPE, profile=(0.6, 1, 1, 0.7))

    outer = [loop(heart, angle, 126, 80) for angle in (-90, -45, -135, 180, 135, 45, 90, 0)[:round(opened * 13)]]
    inner = [loop(heart, angle, 80, 54) for angle in (-112, -67, -157, -22, 157, 22, 112, 67)[:max(0, round(opened * 20) - 12)]]
    rest = opened < 0.8 and tail(curve(heart, (8, 470), (0, lerp(670, 520, opened))), lerp(116, 70, opened))
    centre = brooch(24, CRIMSON).at(heart) if opened == 1 else band(heart, 50)
    return gathered((4, 335)), temple(-1, 4), temple(1, 10), group(rest, outer, inner, centre)


def top_knot(picture):
    """A high knot, circled by a plait that first runs round the nape."""
    tie, knot = (-2, 174), (0, 98)
    laced, wrapped = progress(picture, 12, 17), progress(picture, 18, 21)
    hanging = curve(tie, (10, 330), (0, 520))
    swung = {4: curve(tie, (-24, 360), (-140, 500)), 5: curve(tie, (-10, 360), (70, 520)),
             9: curve(tie, (-86, 250), (-124, 350), (-84, 440)), 10: curve((-30, 130), (-96, 200), (-80, 310))}
    if picture < 6:
        top = tail(swung.get(picture, hanging), 104) + band(tie, 50)
    elif picture < 10:
        top = plait(swung.get(picture, hanging), 70, ROPE, 0.85 * progress(picture, 6, 8)) + band(tie, 50)
    else:
        top = group(picture == 10 and plait(swung[10], 60, ROPE, 0.7), rosette(knot, 84, 0.6 if picture == 10 else 1, 0.9))
    nape = curve((146, 228), (116, 300), (50, 342), (-40, 342), (-112, 298), (-146, 228))
    ends = {18: ((-196, 206), (-262, 160)), 19: ((-200, 180), (-244, 110), (-250, 50)),
            20: ((-140, 160), (-104, 80), (-56, 34), (20, 20))}
    if picture in ends:
        top += plait(curve((-134, 258), (-152, 222), *ends[picture]), 54, done=0.6 if picture == 18 else 0.8)
    elif wrapped == 1:
        circlet = curve((-146, 236), (-122, 186), (-50, 176), (40, 170), (92, 116), (70, 48), (0, 28), (-68, 50), (-92, 112), (-66, 160))
        top += plait(circlet, 46, profile=(1.1, 1, 1, 0.9, 0.7)) + along(pearl(4.5), stretch(circlet, 0.1, 0.96), 17)
    end = nape.point(laced)
    lace = laced and group(
        not wrapped and tail(curve(nape.point(laced - 0.08), (end[0] - 44, end[1] + 36), (end[0] - 84, end[1] + 150)), 56, 0.7, 3, 0.4),
        plait(stretch(nape, 0, laced), 68, profile=(0.75, 1, 1, 0.9)))
    lower = group(laced < 1 and loose(-1.0, round(lerp(1, -0.9, laced), 2)), laced and gathered(tie, 100, round(lerp(100, 260, laced))))
    if wrapped < 1:
        return lower, gathered(tie, -100, 100), group(lace), top
    return gathered(tie, -100, 100), group(lower, lace), top


def coiled_bun(picture):
    """Two tiers of twists over a plait that is coiled into a great bun."""
    upper, lower, centre = (-4, 235), (0, 327), (0, 372)

    def twists(tie, root, done):
        return group(done and plait(stretch(sided(side, root, (root[0] * 0.66, tie[1] - 22), (0, tie[1])), 1 - done, 1),
                                    50, ROPE, profile=(0.6, 1, 1, 0.75)) for side in (-1, 1))

    first, second = twists(upper, (146, 150), progress(picture, 4, 6)), twists((0, 300), (150, 226), progress(picture, 9, 11))
    head = group(loose() if picture < 12 else gathered(lower), picture >= 7 and gathered(lower, -125, 125), gathered(upper, -84, 84))
    hanging, coil = curve(lower, (6, 450), (-4, 580), (0, 720)), spiral(centre, 80, 4, 0, -790, 0.94)
    coiled = progress(picture, 19, 21)
    if picture < 8:
        length = tail(curve(upper, (2, 380), (0, 560)), 84)
    elif picture < 13:
        length = tail(stretch(hanging, 0, 0.9 if picture == 12 else 0.75), 124 if picture == 12 else 96)
    elif not coiled:
        length = plait(hanging, 84, done=0.84 * progress(picture, 14, 18))
    elif coiled < 1:
        ends = ((-20, 420), (-70, 478), (-150, 470), (-220, 500)) if picture == 19 else (
            (-62, 330), (-76, 410), (0, 456), (76, 410), (70, 330), (10, 330), (-60, 450))
        length = plait(curve((0, 305), *ends), 68, done=0.86)
    else:
        length = group(bed(centre, 104), garland(spiral(centre, 112, 112, 62, 298, 0.94)), plait(coil, 56, profile=(1, 1, 0.9, 0.7)))
    ties = [picture < 21 and band(upper), 8 <= picture < 19 and band(lower, 52)]
    pins = picture == 21 and along(pearl(5), curve((-100, 208), (-50, 228), (0, 236), (50, 228), (100, 208)), 7)
    if picture < 21:
        return head, second, length, first, group(ties)
    return head, first, second, group(pins), length + brooch(19).at(centre)


def french_roll(picture):
    """The hair twisted up the back of the head, its ends wound into three roses."""
    nape, twisted, lifted = (0, 345), progress(picture, 4, 7), progress(picture, 8, 11)
    hanging = curve(nape, (10, 450), (0, 560), (6, 680))
    if not lifted:
        return gathered(nape), plait(hanging, 84, ROPE, twisted * 0.8) if twisted else tail(hanging, 120, 0.6)
    seam = curve((-4, 372), (16, 290), (20, 200), (6, 108))
    top = seam.point(lerp(0.2, 1, lifted))
    roses = (((-44, 178), 52), ((30, 246), 58), ((-36, 306), 46))[:max(0, picture - 12)]
    fall = 300 - 80 * len(roses)
    ends = len(roses) < 3 and tail(curve(top, (top[0] - 62, top[1] + 20), (top[0] - 84, top[1] + fall * 0.6), (top[0] - 76, top[1] + fall)), 66)
    return (gathered((24, round(lerp(345, 240, lifted)))),
            group(ends, _cone(stretch(seam, 0, lerp(0.2, 1, lifted)), lerp(84, 132, lifted))),
            group((rosette(*rose) + pearl(6).at(rose[0]) for rose in roses),
                  len(roses) == 3 and [jasmine(13).at(spot) for spot in ((-52, 242), (-76, 258), (28, 316), (22, 178), (48, 186))]))


def _cone(seam, width):
    """A roll that widens as it rises, wrapped in slanting locks."""
    return plait(seam, width, ROPE, profile=(0.42, 0.7, 0.92, 1))
