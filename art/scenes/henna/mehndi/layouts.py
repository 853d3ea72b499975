"""Ways to lay henna over the back of a hand or the top of a foot. Each takes the limb first."""

from dataclasses import dataclass

from art.lib import Shape, along, arc, circle, curve, group, lerp, line, polar, rect, ring, spread, swag
from art.lib.motifs import cusped_arch
from art.scenes.henna.mehndi.bands import bands, beside, mandala
from art.scenes.henna.mehndi.ink import (BARE, beads, curl, dot, flower, frilled, leaf, netted,
                                         outlined, pendant, petal, sprig, vine)


@dataclass(frozen=True)
class Limb:
    """The landmarks that a design follows, in stage coordinates."""

    outline: Shape
    covered: Shape
    digits: tuple
    centre: tuple  # Of its broad part, where a figure of radius 100 fits.
    axis: Shape  # From the cuff, through the centre, to the digit that a chain leads to.
    knuckles: Shape  # Left to right, just below the digits.
    cuff: Shape  # Left to right, across the wrist or the ankle.
    trail: Shape  # The slanting S from one side of the cuff to the far corner.
    roots: tuple  # Where a chain meets each digit.

    def offset(self, x, y):
        """A point counted from the centre."""
        return self.centre[0] + x, self.centre[1] + y


def cuff(limb, upwards, downwards):
    """Two stacks of bands, back to back on the wrist or the ankle."""
    return bands(limb.cuff, upwards) + bands(limb.cuff.reversed(), downwards)


def _chain(start, end, bow=0):
    x, y = lerp(start, end, 0.5)
    return beads(curve(start, (x + bow, y), end))


def emblem(limb, figure):
    """One figure under a crest. Below it a long limb has room for half a mandala, and a short one for a garland."""
    crest = group(ring(curl(7), 2, 24, -96, 96), ring(sprig(15), 3, 9, -62, 62), outlined(circle(0, 0, 7)), dot(3))
    if limb.axis.point(0)[1] - limb.centre[1] > 240:
        below = mandala("bold coins scallops petals dots sprigs", 30).at(limb.axis.point(0)).clipped(_above_cuff(limb))
    else:
        below = group(vine(arc(131, 190, 252), 16), vine(arc(131, 182, 140), 16),
                      flower(11, 6).at(polar(131, 186))).at(limb.centre)
    return group(below, crest.at(limb.axis.point(0.96)), figure.at(limb.centre))


def _above_cuff(limb):
    return limb.cuff.then(line((800, 0), (280, 0))).closed()


def chained(limb, figure):
    """A jewel on chains that run to every digit and to the cuff."""
    return group((_chain(limb.centre, root, (root[0] - limb.centre[0]) * 0.12) + flower(10, 6, "dark").at(root)
                  for root in limb.roots),
                 (_chain(limb.centre, limb.cuff.point(t)) for t in (0.28, 0.5, 0.72)), figure.at(limb.centre))


def glove(limb, kind, figure=None):
    """Lacework from the cuff to the knuckles, with a figure in the middle if one is given."""
    lace = limb.knuckles.at(0, 20).then(line((760, 480), limb.cuff.point(1))).then(limb.cuff.reversed())
    return group(netted(lace.then(line(limb.cuff.point(0), (330, 520))).closed(), kind),
                 bands(limb.knuckles.at(0, 20), "beads scallops tears"), figure and figure.at(limb.offset(0, 22)))


def trail(limb, *motifs):
    """Large motifs among leaves and tendrils, on the slant."""
    tuft = group(ring(leaf(42), 3, 40, -36, 36), ring(curl(10), 2, 56, -62, 62), ring(dot(2.2), 2, 86, -18, 18))
    places = spread(0.17, 0.8, len(motifs))
    tufts = (tuft.at(limb.trail.point(t), turn=limb.trail.heading(t) + side + 14) for t in places for side in (0, 180))
    return group(vine(limb.trail, 22), tufts, (motif.at(limb.trail.point(t)) for motif, t in zip(motifs, places)))


def facing(limb, stack, turn):
    """Two half mandalas that face each other from the limb's edges, along the clock angle `turn`."""
    half = mandala(stack, 30)
    between = line(*(polar(130, turn + side, limb.centre) for side in (-90, 90)))
    return group(along([flower(13, 6, "dark"), dot(3.5)], between, 13),
                 (half.at(polar(138, turn + side, limb.centre)) for side in (0, 180))).clipped(_broad_part(limb))


def _broad_part(limb):
    return limb.knuckles.at(0, -34).then(line((800, 420), (800, 768), (330, 768), (380, 420))).closed()


def sunrise(limb, stack):
    """One great mandala that rises from the cuff, under a row of pendants."""
    return group(bands(limb.knuckles.reversed(), "beads scallops fringe"),
                 mandala(stack, 34).at(limb.cuff.point(0.5)).clipped(_above_cuff(limb)))


def chevrons(limb, stack):
    """Bands that meet in a point, like a slipper's toe."""
    x, y = limb.offset(-6, -10)
    left = curve((x - 190, y + 200), (x - 70, y + 130), (x + 30, y - 20))
    half = group(bands(left, stack), bands(left.reversed(), "line dots")).clipped(rect(0, 0, x + 0.4, 768))
    return group(half, half.flipped(x), beads(line((x, y - 90), limb.axis.point(1))), flower(30, 8).at(x - 4, y + 128),
                 petal(52, 34, "heart", "ogee").at(x, y - 66))


def sash(limb, stack, turn, motif):
    """A broad band on the slant, with a motif in the corner to each side."""
    middle = line(*(polar(230, turn + side, limb.centre) for side in (180, 0)))
    return group(bands(middle, stack), bands(middle.reversed(), stack),
                 (motif.at(polar(112, turn + side, limb.centre)) for side in (-90, 90))).clipped(_broad_part(limb))


def column(limb, motif, stack):
    """A row of motifs up the middle, between two borders."""
    left, right = beside(limb.axis, 30), beside(limb.axis, -30).reversed()
    return group(bands(left, stack), bands(right, stack), along(motif, limb.axis, gap=56))


def necklaces(limb, figure):
    """Strings of beads that hang one below the other, and a pendant."""
    left, right = limb.knuckles.point(0.1), limb.knuckles.point(0.92)
    strings = [swag(left, right, sag) for sag in (16, 52, 84)]
    return group(bands(strings[0].reversed(), "bold scallops"), beads(strings[1]),
                 along(flower(11, 6, "dark"), strings[1], 7), bands(strings[2].reversed(), "beads buds"),
                 along(pendant(34), strings[2].at(0, 32), 13), figure.at(strings[2].point(0.5)).at(0, 76))


def creepers(limb, blossom):
    """Vines that fan out from the cuff to the digits, in flower."""
    x, y = limb.cuff.point(0.5)
    stems = [curve((lerp(x, root[0], 0.3), y), (lerp(x, root[0], 0.72), lerp(y, root[1], 0.5)), root)
             for root in limb.roots]
    return group((vine(stem, 19) for stem in stems),
                 (blossom.at(stem.point(0.78 - 0.3 * (i % 2))) for i, stem in enumerate(stems)))


def window(limb, figure, kind):
    """A figure in a palace arch, in a wall of lacework."""
    arch = cusped_arch(170, 226, 3).at(limb.offset(-2, 122))
    return group(glove(limb, kind), arch.stroke(BARE, 22), frilled(arch), figure.at(limb.offset(-2, 36), scale=0.72),
                 pendant(34).at(limb.offset(-2, -96)))


def meadow(limb, motifs):
    """Small motifs in staggered rows, like a printed silk."""
    spots = [limb.offset(72 * column + 36 * (row % 2) - 18 - 5 * row, 54 * row) for row in range(-2, 5)
             for column in range(-3, 3)]
    lowest = limb.cuff.point(0.5)[1] - 30
    return group((motifs[i % len(motifs)] + dot(2.6, 36, 0)).at(spot) for i, spot in enumerate(spots)
                 if spot[1] < lowest).clipped(_broad_part(limb))


def bordered(limb, edges, stack, figure):
    """Borders along the limb's edges, each of which has the skin on its left, and a figure between them."""
    return group((bands(edge, stack) for edge in edges), bands(limb.knuckles.reversed(), stack), figure.at(limb.centre))
