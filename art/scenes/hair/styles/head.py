"""The hair on the head itself: hanging loose, or drawn over the skull to a tie."""

import math
import random
from functools import cache

from art.cast import people, skin
from art.lib import curve, group, lerp, mirror, path, polar, radial, spread, tapered
from art.scenes.hair.styles.dyes import BASE, DEEP, GLEAM, SHADE
from art.scenes.hair.styles.strands import eased, lock, outline, tress

CENTRE, HALF_WIDTH, HALF_HEIGHT = 208, 156, 163
_HALO = 0.7  # The ring on the skull, as a fraction of its radius, where the light lies.


def _on_head(x, y):
    """A point of the unit disc on the skull, which narrows to the nape."""
    return HALF_WIDTH * x * (1 - 0.16 * max(0, y) ** 2), CENTRE + HALF_HEIGHT * y


def _over_skull(start, end):
    """The way that taut hair takes between two points of the unit disc."""
    ends = [(x, y, math.sqrt(max(0, 1 - x * x - y * y))) for x, y in (start, end)]
    chord = (lerp(*ends, t) for t in spread(0, 1, 26))
    return [_on_head(x / math.hypot(x, y, z), y / math.hypot(x, y, z)) for x, y, z in chord]


def _lit(left, right):
    """A lock of the skull, gleaming where it crosses the halo, and most on the upper left."""
    def off_halo(index):
        x, y = lerp(left[index], right[index], 0.5)
        return abs(math.hypot(x / HALF_WIDTH, (y - CENTRE - 22) / HALF_HEIGHT) - _HALO) + index * 0.012

    index = min(range(2, len(left) - 5), key=off_halo)
    x, y = left[index]
    gloss = min(1, max(0.3, 0.8 - x / 700 - (y - 130) / 300))
    return lock(left, right, (index / (len(left) - 1),), gloss, 0.4, flat=True)


def _fan(roots, tie):
    end = (tie[0] / HALF_WIDTH, (tie[1] - CENTRE) / HALF_HEIGHT)
    edges = [_over_skull(root, end) for root in roots]
    shape = outline([edge[0] for edge in edges] + edges[-1] + edges[0][::-1])
    return shape, [(a, b) for a, b in zip(edges, edges[1:])]


def _rounded(shape):
    """The shade that makes the skull a ball."""
    return shape.fill(radial((0, GLEAM, 0.16), (0.55, BASE, 0), (0.8, DEEP, 0.2), (1, DEEP, 0.55),
                             centre=(-28, 165), radius=215, absolute=True))


def _combed_to(tie, rim, parting=()):
    shape, pairs = _fan([*parting, *rim], tie)
    hairline = curve(*(_on_head(*point) for point in rim))
    return group(shape.fill(DEEP, 0.2).at(0, 10), shape.fill(DEEP, 0.3).at(0, 5), shape.fill(SHADE),
                 (_lit(a, b) for a, b in pairs), _rounded(shape), hairline.stroke(DEEP, 2.6))


def _rim(start, end):
    return [polar(1, angle) for angle in spread(start, end, 2 + int(abs(end - start) / 9))]


@cache
def gathered(tie, start=-180, end=180):
    """The hair between two clock angles of the hairline, drawn to a tie."""
    return _combed_to(tie, _rim(start, end))


@cache
def parted(tie, reach=180):
    """The hair to one side of a centre parting, drawn to a tie on that side; `reach` is how far down, in degrees."""
    rim = _rim(0, math.copysign(reach, tie[0]))
    parting = [(0, y) for y in spread(rim[-1][1], -1, 2 + reach // 18)]
    return _combed_to(tie, rim, parting[:-1])


def parting(bottom):
    """The line of scalp between two halves."""
    return tapered(path("M 0 47 V", bottom), 1, 3.4, 3, 0).fill(skin.shade(people.BRIDE.skin), 0.85)


def _hanging(across, length, wave, phase):
    """The line of one loose hair; `across` runs from -1 at her left to 1."""
    top = CENTRE - HALF_HEIGHT + 42 * (1 - min(1, abs(across))) ** 2
    dome = [(across * (HALF_WIDTH + 2) * x, CENTRE + (CENTRE - top) * y)
            for x, y in (polar(1, angle) for angle in spread(0, 84, 12))]
    fall = [(across * eased((158, 170, 176, 180, 150), (y - CENTRE) / 440) +
             wave * min(1, (y - CENTRE) / 300) ** 2 * math.sin(y / 34 + phase), y) for y in spread(CENTRE, length, 30)]
    return dome + fall


def _loose_lock(middle, half, length, wave, phase, gloss):
    *sides, spine = (_hanging(middle + side, length, wave, phase) for side in (-half, half, 0))
    pinch = [max(0, (index - 30) / 11) ** 2.4 for index in range(len(spine))]
    left, right = ([lerp(a, b, k) for a, b, k in zip(side, spine, pinch)] for side in sides)
    ripple = 0.03 * math.sin(middle * 9)
    return group(outline(left[24:] + right[:23:-1]).fill(DEEP, 0.22).at(2, 7),
                 lock(left, right, (0.19, 0.62 + ripple, 0.83 + ripple), gloss * (1 - middle * 0.2), 0.6, flat=True))


@cache
def loose(start=-1.0, end=1.0, length=650, gloss=0.5, tousled=False):
    """Hair that hangs down her back, between two places across it from -1 to 1."""
    chance, count = random.Random(5), max(2, round((end - start) * 5.5))
    half, locks = (end - start) / count * 0.72, []
    middles = sorted(spread(start + half, end - half, count), key=abs, reverse=True)
    for middle in middles:
        tip = length - 70 * middle ** 2 + chance.uniform(-30, 8) * (2 if tousled else 1)
        phase = chance.uniform(-1.4, 1.4) if tousled else middle * 0.8
        locks.append(_loose_lock(middle, half, tip, 20 if tousled else 13, phase, gloss))
    beneath = [_loose_lock(middle * 0.8, half * 1.6, length - 80, 8, 0, 0.2) for middle in middles[::2] if tousled]
    return group(beneath, locks, tousled and _strays(chance))


def _strays(chance):
    """The hairs that stand out before she is combed: each leaves the rest, and falls back or flicks out."""
    def stray(side, first):
        line, lift = _hanging(side * 0.97, 600, 16, 0)[first:][:13:3], chance.uniform(12, 26)
        flick = chance.choice((0.2, 1.7))
        points = [polar(lift * out, side * min(90, 20 + first * 8), point)
                  for point, out in zip(line, (-0.3, 0.7, 1, 0.8, flick))]
        return tapered(curve(*points), 0, 5, 4, 0).fill(BASE, outline=DEEP, width=0.7)

    return group(stray(side, first + (side > 0)) for side in (-1, 1) for first in (0, 3, 7, 11, 16, 21))


def tendrils():
    """The curl that is left free behind each ear."""
    return mirror(tress(curve((112, 290), (106, 340), (114, 368), (102, 394), (108, 418), (98, 434)), 12, 11, 9, 7, 0))
