"""The styles that are mostly plaits. A recipe takes a picture's number and returns its layers, back to front."""

import math

from art.lib import CRIMSON, TEAL, along, curve, group, lerp, spread
from art.lib.motifs import brooch, jasmine, pearl
from art.scenes.hair.styles.buns import band, garland, loop, roll, rosette, spiral, tassel, tied_end
from art.scenes.hair.styles.head import gathered, loose, parted, parting
from art.scenes.hair.styles.plaits import FISHTAIL, PLAIT, ROPE, links, plait
from art.scenes.hair.styles.steps import progress, sided
from art.scenes.hair.styles.strands import shadow, stretch, tail

_FROM_THE_CROWN = (0.5, 0.95, 1, 0.92, 0.7)


def _side_plait(side, done, tied, weave, bottom):
    """A plait that starts on the crown and takes in the hair of its side on the way down."""
    spine = sided(side, (52, 92), (102, 180), (116, 290), (134, 410), (156, bottom))
    if tied:
        return plait(spine, 74, weave, profile=_FROM_THE_CROWN) + tied_end(spine, 60)
    woven = lerp(0.26, 1, done)
    ends = curve(*stretch(spine, woven - 0.1, woven).points(2), (side * lerp(135, 162, done), lerp(430, bottom + 90, done)))
    return tail(ends, 66, 0.6, weave.strands, 0.5) + plait(
        stretch(spine, 0, woven), 74, weave, profile=_FROM_THE_CROWN[:2 + round(3 * done)])


def _half(side, done, inner=0.0):
    """What still hangs loose on one side, and what has been taken into its plait."""
    outer = lerp(1, 0.5, done)
    hanging = done < 1 and loose(*sorted((side * inner, side * outer)), round(lerp(640, 520, done)))
    tie = (side * 104, round(lerp(170, 290, done)))
    return hanging, done > 0 and parted(tie, round(lerp(70, 180, min(1, done * 1.25))))


def crossed_plaits(picture):
    """Two plaits from the crown, crossed like a basket over a roll at the nape."""
    done = {-1: progress(picture, 3, 8), 1: progress(picture, 11, 16)}
    halves = [_half(side, done[side]) for side in (-1, 1)]
    if picture == 10:
        halves[1] = loose(0, 0.8), parted((104, 170), 70)

    def side_plait(side, tied, crossed):
        if picture < crossed:
            return done[side] and _side_plait(side, done[side], picture >= tied, PLAIT, 540)
        spine = sided(side, (52, 92), (104, 170), (122, 262), (84, 326), (0, 318), (-84, 276), (-146, 222))
        return plait(spine, 70, profile=(0.5, 1, 1, 1, 0.66))

    nape = picture >= 18 and roll((0, 372), *((104, 68) if picture > 18 else (84, 52)))
    return (group(*zip(*halves), picture > 2 and parting(lerp(180, 365, done[-1]))),
            group(nape, picture > 18 and along(pearl(5), curve((-88, 378), (-48, 402), (0, 410), (48, 402), (88, 378)), 15)),
            group(side_plait(1, 17, 18)), group(side_plait(-1, 9, 19)))


def wreathed_chignon(picture):
    """Two ropes from the crown, wound round a chignon that is rolled up from the hair between them."""
    done = {-1: progress(picture, 3, 8), 1: progress(picture, 11, 16)}
    halves = [_half(side, done[side], 0.1) for side in (-1, 1)]
    if picture == 10:
        halves[1] = loose(0.1, 0.8), parted((104, 170), 70)
    middle = {18: lambda: tail(curve((0, 330), (2, 480), (0, 660)), 104, 0.9),
              19: lambda: tail(curve((3, 430), (4, 540), (0, 670)), 92) + _bubble() + band((3, 434)),
              20: lambda: tail(curve((3, 430), (0, 540), (4, 640)), 150, 0.25, 7) + _bubble() + band((3, 434)),
              21: lambda: _bubble() + roll((0, 452), 92, 52)}
    chignon = middle[picture]() if picture in middle else picture > 21 and roll((0, 362), 112, 92, 9)

    def rope(side, tied, wound):
        if picture < wound:
            return done[side] and _side_plait(side, done[side], picture >= tied, ROPE, 556)
        over = ((60, 282), (-20, 258), (-134, 244)) if side > 0 else ((64, 296), (0, 276), (-70, 292), (-116, 350))
        spine = sided(side, (52, 92), (104, 170), (136, 262), (116, 318), *over)
        return plait(spine, 54, ROPE, profile=(0.6, 1.1, 1, 1, 0.7))

    return (group(picture < 18 and loose(-0.34, 0.34), *zip(*halves), parting(lerp(180, 330, done[-1]))),
            group(chignon, picture > 23 and garland(spiral((0, 366), 110, 110, 92, 268, 0.84))),
            group(rope(1, 17, 23)), group(rope(-1, 9, 24)))


def _bubble():
    return loop((3, 440), 0, 150, 96, (0.4, 0.85, 1, 0.8, 0.1))


def bridal_plait(picture):
    """A rose of hair over one long plait, set with jewels and ending in tassels."""
    tie, nape = (0, 249), (-4, 360)
    wound, woven = progress(picture, 4, 8), progress(picture, 12, 20)
    spine = curve((-4, 350), (-2, 440), (-10, 530), (-12, 628))
    lower = group(picture < 10 and loose(*((-0.72, 0.72) if picture == 9 else ())),
                  picture >= 10 and [loop(nape, side * 103, 138, 104) for side in (-1, 1)])
    upper = group(picture >= 9 and gathered(nape), gathered(tie, -104, 104))
    knot = group(wound < 1 and tail(curve(tie, (10, lerp(380, 310, wound)), (0, lerp(540, 370, wound))), lerp(84, 50, wound)),
                 rosette(tie, 74, wound) if wound else band(tie), picture > 20 and garland(spiral(tie, 76, 76, -115, 115)))
    if picture < 10:
        return lower, upper, knot
    if not woven:
        return lower, upper, knot, tail(curve(nape, (-2, 520), (-12, 710)), 128, 0.7 if picture == 10 else 0.4), group(
            picture == 11 and band(nape, 58))
    ends = curve(spine.point(lerp(0.12, 0.92, woven)), (-10, lerp(540, 660, woven)), (-14, 720))
    jewels = (brooch(lerp(19, 13, t), TEAL if i % 2 else CRIMSON, CRIMSON if i % 2 else TEAL).at(spine.point(t))
              for i, t in enumerate(spread(0.2, 0.82, 4)) if t < woven - 0.1)
    return lower, upper, knot, group(
        tail(ends, lerp(104, 60, woven), 0.6, 3, 0.5 * (picture < 21)),
        plait(stretch(spine, 0, lerp(0.2, 1, woven)), 104, profile=(0.8, 1, lerp(1, 0.9, woven), lerp(1, 0.62, woven))),
        band(nape, 66), jewels, picture > 20 and band((-12, 612), 48) + tassel((-12, 640)))


def _woven_strand(side, woven):
    """The line of one of three plaits, of which the first `woven` are plaited together; and its depth along it."""
    def phase(y):
        return (y - 340) / 34 + side * math.tau / 3

    def x(y):
        apart = side * lerp(84, 112, (y - 300) / 380)
        held = min(1, max(0, (y - 285) / 70)) * min(1, max(0, (lerp(380, 790, woven) - y) / 90)) * (woven > 0)
        return lerp(apart, 8 + lerp(46, 20, (y - 300) / 390) * math.sin(phase(y)), held)

    return curve(*((x(y), y) for y in spread(262, 680, 30))), lambda y: math.sin(2 * phase(y))


def _three_plaits(done, woven):
    back, front = [], []
    for side in (-1, 0, 1):
        spine, depth = _woven_strand(side, woven)
        if done[side] is not None:
            back.append(plait(spine, 52, done=done[side] * 0.88 if not woven else 1, profile=(1, 1, 1, 0.9, 0.7)))
        if woven:
            over = [(t, link) for t, link in links(spine, 52, profile=(1, 1, 1, 0.9, 0.7)) if depth(spine.point(t)[1]) > 0]
            front += [[shadow(stretch(spine, t - 0.01, t + 0.01), 36) for t, _ in over[::2]], [link for _, link in over]]
            back.append(woven < 1 and tied_end(spine, 40, 56))
    return group(back, front)


def triple_plait(picture):
    """A fishtail across the head, and three plaits below it that are plaited into one."""
    starts = {-1: 8, 0: 14, 1: 20}
    done = {side: progress(picture, first + 1, first + 5) if picture >= first else None for side, first in starts.items()}
    hanging = [span for first, span in zip(starts.values(), ((-1, -0.3), (-0.4, 0.4), (0.3, 1))) if picture < first]
    across = curve((-146, 222), (-84, 246), (0, 256), (84, 246), (148, 214))
    crossed = progress(picture, 4, 7)
    falling = curve(across.point(crossed * 0.9 + 0.06), (lerp(-124, 130, crossed), 360), (lerp(-134, 140, crossed), 480))
    return (group(picture >= 8 and gathered((0, 330)), (loose(*span) for span in hanging),
                  gathered((-126, 246), -104, -10) if picture < 6 else gathered((0, 262), -100, 100)),
            group(_three_plaits(done, progress(picture, 26, 33)), picture > 33 and tassel((8, 680))),
            group(crossed < 1 and tail(falling, 62), crossed and plait(stretch(across, 0, max(0.3, crossed)), 76, FISHTAIL),
                  picture > 33 and along(jasmine(12), stretch(across, 0.2, 0.92), 6), band((-128, 232), 52, -62)))
