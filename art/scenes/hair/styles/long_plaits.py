"""The two styles that hang to the waist."""

import math

from art.lib import CRIMSON, TEAL, along, circle, curve, group, lerp, place, spread
from art.lib.motifs import brooch, jasmine, pearl, rose
from art.scenes.hair.styles.buns import band, garland, loop, rosette, spiral, tassel, tied_end
from art.scenes.hair.styles.dyes import DEEP
from art.scenes.hair.styles.head import gathered, loose
from art.scenes.hair.styles.plaits import FISHTAIL, links, plait
from art.scenes.hair.styles.steps import progress
from art.scenes.hair.styles.strands import eased, shadow, stretch, tail

_NAPE = (-4, 360)


def _jewelled_plait(picture):
    """The length of the bridal plait, which gains a jewel with every second crossing."""
    spine, woven = curve((-4, 350), (-2, 440), (-10, 530), (-12, 622)), progress(picture, 12, 20)
    if not woven:
        return group(tail(curve((-4, 340), (-2, 520), (-12, 710)), 128, 0.45), picture == 11 and band(_NAPE, 62))
    colors = (CRIMSON, TEAL)
    jewels = (brooch(lerp(20, 13, t), colors[index % 2], colors[1 - index % 2]).at(spine.point(t))
              for index, t in enumerate(spread(0.22, 0.8, 4)) if t < woven - 0.08)
    end = lerp(0.14, 0.94, woven)
    strands = curve(spine.point(end), (-10, lerp(550, 660, woven)), (-14, 720 if picture < 21 else 690))
    made = (link for t, link in links(spine, 100, profile=(0.8, 1, 0.9, 0.62)) if t < end + 0.07)
    return group(shadow(stretch(spine, 0, end), 84), tail(strands, lerp(104, 54, woven), 0.5, 3, 0.5 * (picture < 21)),
                 made, band(_NAPE, 66), jewels, picture == 21 and band((-12, 612), 50) + tassel((-12, 642)))


def bridal_plait(picture):
    """A rose of hair over one long plait, set with jewels and ending in tassels."""
    tie, wound = (0, 249), progress(picture, 4, 8)
    if picture < 10:
        lower = loose(-0.62, 0.62, 680, 0.9) if picture == 9 else loose()
    else:
        # A bow of hair across the nape, as wide and as tall as the box where the decoration colours it.
        lower = group(loop((6, 384), side * 96, 126, 74, locks=4) for side in (-1, 1))
    unwound = curve(tie, (10, lerp(390, 320, wound)), (0, lerp(560, 400, wound)))
    knot = group(wound < 1 and tail(unwound, lerp(84, 50, wound)),
                 picture == 21 and garland(spiral(tie, 86, 86, -128, 128)),
                 rosette(tie, 84, lerp(0.15, 1, wound)) if wound else band(tie))
    upper = gathered(_NAPE) if picture >= 9 else None
    # In the end a rose of hair ties the bow, over the top of the plait.
    bow_knot = picture == 21 and rosette((0, 386), 42, squash=0.92) + pearl(6).at(0, 386)
    return lower, group(upper, gathered(tie, -104, 104)), knot, group(picture >= 10 and _jewelled_plait(picture), bow_knot)


def _strand(side, woven):
    """The line of one of three plaits, of which the first `woven` are plaited together, and its depth at a height."""
    def phase(y):
        return (y - 340) / 42 + side * math.tau / 3

    def x(y):
        apart = side * lerp(84, 104, (y - 300) / 380) * lerp(1, 0.55, woven)
        held = min(1, max(0, (y - 265) / 110)) * min(1, max(0, (lerp(420, 810, woven) - y) / 130)) * (woven > 0)
        return lerp(apart, 8 + eased((58, 54, 40, 10), (y - 300) / 380) * math.sin(phase(y)), held)

    return curve(*((x(y), y) for y in spread(256, 672, 30))), lambda y: math.sin(2 * phase(y))


def _three_plaits(done, woven):
    """Each plait as far as `done` says. Where they are woven, the links that pass in front are drawn again on top."""
    back, front, profile = [], [], (1, 1, 1, 0.9, 0.7)
    for side, amount in done.items():
        spine, depth = _strand(side, woven)
        back.append(plait(spine, 50, done=amount, profile=profile))
        if amount == 1:
            spots = spread(0.12, 0.97, 40)
            back += [place(pearl(3.6), map(spine.point, spots)), woven < 1 and tied_end(spine, 40, 60)]
        if woven:
            def in_front(t):
                return depth(spine.point(t)[1]) > 0

            over = [(t, link) for t, link in links(spine, 50, profile=profile) if in_front(t)]
            front.append(group((circle(*spine.point(t), 27).fill(DEEP, 0.14) for t, _ in over),
                               (link for _, link in over),
                               place(pearl(3.6), map(spine.point, filter(in_front, spots)))))
    return group(back, front)


def triple_plait(picture):
    """A fishtail across the head, and three plaits below it that are plaited into one."""
    sections = {-1: (8, (-1, -0.3)), 0: (14, (-0.4, 0.4)), 1: (20, (0.3, 1))}  # The picture that parts each, and where.
    done = {side: progress(picture, first + 1, first + 5) for side, (first, _) in sections.items() if picture >= first}
    hanging = [span for first, span in sections.values() if picture < first]
    across, crossed = curve((-140, 222), (-84, 246), (0, 256), (84, 246), (146, 206)), progress(picture, 4, 7)
    x, y = across.point(lerp(0.06, 0.9, crossed))
    head = group(picture >= 8 and gathered((0, 330)), hanging and loose(hanging[0][0], 1),
                 gathered((0, 262), -100, 100) if picture > 5 else gathered((-126, 240), -100, 10 + 20 * picture))
    fishtail = group(crossed < 1 and tail(curve((x, y), (x + 22, y + 110), (x + 6, 520)), 70),
                     crossed and plait(stretch(across, 0, lerp(0.1, 1, crossed)), 74, FISHTAIL,
                                       profile=(0.7, 1, 1, 1, 0.5)),
                     picture == 34 and along(jasmine(13), stretch(across, 0.2, 0.88), 6), band((-128, 230), 50, -62),
                     picture == 34 and _strings_beside_the_plaits())
    return head, group(_three_plaits(done, progress(picture, 26, 33)), picture == 34 and tassel((8, 672))), fishtail


def _strings_beside_the_plaits():
    """Jasmine that hangs from the fishtail on either side of where the plaits begin, each ending in a rose.

    They lie on the sides of the box in which the decoration colours the plaits.
    """
    return group(garland(curve((x, 214), (x - 2, 276), (x, 330))) + rose(14, CRIMSON).at(x, 338) for x in (-70, 104))
