"""The hair on the head itself: hanging loose, or drawn over the skull to a tie."""

import math
import random
from functools import cache

from art.cast import people, skin
from art.lib import INK, curve, group, lerp, path, polar, radial, spread, tapered
from art.scenes.hair.styles.dyes import BASE, DEEP, GLEAM, SHADE
from art.scenes.hair.styles.strands import eased, lock, outline, shadow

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
    gloss = min(1, max(0.3, 0.85 - x / 600 - (y - 150) / 330))
    return lock(left, right, (index / (len(left) - 1),), gloss, rim=0.4)


def _fan(roots, tie):
    end = (tie[0] / HALF_WIDTH, (tie[1] - CENTRE) / HALF_HEIGHT)
    edges = [_over_skull(root, end) for root in roots]
    shape = outline([edge[0] for edge in edges] + edges[-1] + edges[0][::-1])
    return shape, [(a, b) for a, b in zip(edges, edges[1:])]


def _rounded(shape):
    """The shade that makes the skull a ball."""
    return shape.fill(radial((0, GLEAM, 0.16), (0.55, BASE, 0), (0.8, DEEP, 0.2), (1, DEEP, 0.55),
                             centre=(-28, 165), radius=215, absolute=True))


def _combed_to(tie, roots, rim):
    shape, pairs = _fan(roots, tie)
    border = curve(*(_on_head(*point) for point in rim))
    return group(shape.stroke(INK, 12, 0.14).at(0, 6), shape.fill(INK, 0.25).at(0, 7),
                 border.stroke(DEEP, 5), border.closed().fill(SHADE) if len(rim) > 30 else None,
                 shape.fill(SHADE), (_lit(a, b) for a, b in pairs), _rounded(shape))


def _rim(start, end):
    return [polar(1, angle) for angle in spread(start, end, 2 + int(abs(end - start) / 11))]


@cache
def gathered(tie, start=-180, end=180):
    """The hair between two clock angles of the hairline, drawn to a tie."""
    return _combed_to(tie, _rim(start, end), _rim(start, end))


@cache
def parted(tie, reach=180):
    """The hair to one side of a centre parting, drawn to a tie on that side; `reach` is how far down, in degrees."""
    rim = _rim(0, math.copysign(reach, tie[0]))
    parting = [(0, y) for y in spread(rim[-1][1], -1, 2 + reach // 18)]
    return _combed_to(tie, parting[:-1] + rim, rim)


def parting(bottom):
    """The line of scalp between two halves."""
    return tapered(path("M 0 47 V", bottom), 1, 3.4, 3, 0).fill(skin.shade(people.BRIDE.skin), 0.85)


def _hanging(across, length, wave, phase):
    """The line of one loose hair; `across` runs from -1 at her left to 1."""
    top = CENTRE - HALF_HEIGHT + 42 * (1 - abs(across)) ** 2
    dome = [(across * (HALF_WIDTH + 2) * x, CENTRE + (CENTRE - top) * y)
            for x, y in (polar(1, angle) for angle in spread(0, 84, 12))]
    fall = [(across * eased((158, 156, 162, 176, 170), (y - CENTRE) / 440) +
             wave * min(1, (y - CENTRE) / 230) * math.sin(y / 40 + phase), y) for y in spread(CENTRE, length, 26)]
    return dome + fall


@cache
def loose(start=-1.0, end=1.0, length=640, tousled=False):
    """Hair that hangs down her back, between two places across it from -1 to 1."""
    chance, count = random.Random(5), max(2, round((end - start) * 7))
    half, wave, locks = (end - start) / count * 0.68, 15 if tousled else 7, []
    middles = spread(start + half, end - half, count)
    for middle in sorted(middles, key=abs, reverse=True):
        tip = length - 70 * middle ** 2 + chance.uniform(-26, 8) * (2 if tousled else 1)
        phase = chance.uniform(-1.6, 1.6) if tousled else middle * 0.9
        sides = [_hanging(middle + side, tip, wave, phase) for side in (-half, half, 0)]
        pinch = [max(0, (index - 27) / 10) ** 2 for index in range(len(sides[2]))]
        left, right = ([lerp(a, b, k) for a, b, k in zip(side, sides[2], pinch)] for side in sides[:2])
        locks.append(lock(left, right, (0.2 + 0.02 * middle, 0.56, 0.8), 0.5 if tousled else 0.85 - middle * 0.15, 0.55))
    under = [_hanging(across, length - 130, 0, 0) for across in (start * 0.98, end * 0.98)]
    return group(shadow(curve(((start + end) * 80, 420), ((start + end) * 80, length - 170)), (end - start) * 130),
                 outline(under[0] + under[1][::-1]).fill(SHADE), locks, tousled and _strays(chance))


def _strays(chance):
    """The hairs that stand out before she is combed."""
    def stray(across):
        line = _hanging(across, 600, 16, chance.uniform(0, 6))
        first = chance.randrange(2, 24)
        lift = math.copysign(chance.uniform(14, 34), across)
        points = [(x + lift * (i / 4) ** 2, y - abs(lift) * (i / 4) ** 3) for i, (x, y) in enumerate(line[first::3][:5])]
        return tapered(curve(*points), 1, 6, 4, 0).fill(BASE, outline=DEEP, width=0.8)

    return group(stray(side * chance.uniform(0.6, 1)) for side in (-1, 1) * 11)


def let_down(picture):
    """The first two pictures of every style: tousled, then combed."""
    return (loose(tousled=picture == 1),)
