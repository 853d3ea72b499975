"""The foot that is decorated, painted nails for it and for the hand, and the brush."""

from art.lib import (CREAM, CRIMSON, GOLD, PINK, WHITE, along, box, cylinder, edge, gilded, group, line, path, picture,
                     placed, rect, ring, shaded, tapered)
from art.lib.motifs import bead, gem, pearl
from art.scenes.henna import foot, hand
from art.scenes.henna.anatomy import nails
from art.scenes.henna.ornaments.limbs import FOOT_DROP

BRUSH, BRUSH_TIP = (150, 150), (0.83, 0.15)


def painted(digits, color):
    """Glossy nails with a row of gold beads and a little flower."""
    def trimming(digit):
        size = digit.nail_size[0] / 30
        flower = ring(pearl(2.5, CREAM), 5, 4.2) + bead(2.2)
        return group(along(bead(1.9 * size), digit.on_nail(path("M-0.62 -0.24 Q0 0 0.62 -0.24")), 5),
                     flower.at(digit.on_nail(line((0, -0.55), (0.2, -0.55))).point(0.5), scale=size))

    return group(nails(digits, color), (trimming(digit) for digit in digits))


def _cap():
    """The gold cap of the bottle, standing on the origin."""
    cap = path("M-15 0 L-11 -62 Q0 -70 11 -62 L15 0Z")
    return group(cap.fill(cylinder(GOLD), outline=edge(GOLD), width=1.6), gilded(box(0, -3, 34, 9, 4)),
                 (gem(5, PINK).at(0, y) for y in (-20, -35, -50)))


def brush(color=CRIMSON):
    """The brush of the bottle, upright, its tip on the origin."""
    bristles = path("M-4.5 -36 C-11 -20 -10 -6 0 2 C10 -6 11 -20 4.5 -36Z")
    return group(shaded(rect(-3.5, -76, 7, 44, 2), CREAM, 1.2), shaded(bristles, color, 1.5, gloss=0.8),
                 _cap().at(0, -72))


def bottle(color):
    """A bottle of nail paint about the origin."""
    flask = path("M0 -8 H12 C34 -4 40 26 28 46 Q24 52 0 52").symmetric()
    return group(flask.fill("#ffe9f1", outline=edge(color), width=1.6),
                 shaded(flask.scaled(0.86, about=(0, 22)), color, 0, gloss=0.6),
                 tapered(path("M-16 6 Q-26 18 -21 34"), 1, 6, 1).fill(WHITE, 0.85), _cap().at(0, -7, 0.8))


def _lowered(draw, *arguments):
    return draw(*arguments).at(0, FOOT_DROP)


def assets():
    yield placed("ColorNail.png", (541, 548), (500, 384), painted, hand.DIGITS, CRIMSON)
    yield placed("LegDecoration_Leg.png", (544, 374), (560, 760), _lowered, foot.bare_foot)
    yield placed("LegDecoration_Nail.png", (545, 618), (300, 180), _lowered, nails, foot.DIGITS)
    yield placed("LegDecoration_NailColor.png", (545, 619), (300, 180), _lowered, painted, foot.DIGITS, CRIMSON)
    tip = (BRUSH[0] * (BRUSH_TIP[0] - 0.5), BRUSH[1] * (0.5 - BRUSH_TIP[1]))
    yield picture("HD_Brush.png", BRUSH, lambda: brush().at(tip, turn=-45).shadowed(3, 5, 3))
