"""The ten patterns that are laid over the painted lips or eyelid. Each is a paint, clear between its motifs."""

from art.lib import (CREAM, CRIMSON, GOLD, GOLD_LIGHT, PLUM, SAFFRON, SKY, TEAL, WHITE, circle, gilded, group, line,
                     path, pattern, shaded, star)
from art.lib.motifs import blossom, gem, heart_shape, paisley, pearl, sparkle


def _glitter():
    specks = ((-17, 12, GOLD_LIGHT), (15, -16, GOLD), (19, 15, WHITE), (-13, -18, GOLD), (2, 21, GOLD))
    return pattern(group(sparkle(13), (circle(x, y, 3.2).fill(color) for x, y, color in specks)), 50, turn=20)


def _waves():
    wave = path("M -40 0 Q -30 12 -20 0 T 0 0 T 20 0 T 40 0")
    return pattern(wave.at(0, -10).stroke(SKY, 7) + wave.at(0, 10).stroke(WHITE, 4), 40)


def _trellis():
    cross = line((-24, 0), (24, 0)) + line((0, -24), (0, 24))
    return pattern(cross.stroke(GOLD, 3.5) + pearl(6), 40, turn=45)


def _stripes():
    bands = zip((-14, 0, 14), (SAFFRON, TEAL, CREAM))
    return pattern(group(line((x, -40), (x, 40)).stroke(color, 8) for x, color in bands), 60, turn=30)


def _strewn(motif, gap=66):
    return lambda: pattern(motif(), gap, staggered=True)


PATTERNS = (
    _glitter,
    _strewn(lambda: shaded(heart_shape(28), CRIMSON, 0) + heart_shape(28).stroke(WHITE, 2.2)),
    _strewn(lambda: blossom(16, WHITE)),
    _strewn(lambda: gilded(star(16, 7.5))),
    _trellis,
    _strewn(lambda: circle(0, 0, 8).fill(WHITE), 48),
    _strewn(lambda: paisley(40, TEAL, CRIMSON), 72),
    _waves,
    _strewn(lambda: gem(13, PLUM, "diamond"), 58),
    _stripes,
)
