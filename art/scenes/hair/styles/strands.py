"""A lock of hair, of which every style is made, and the tails that are bundles of them."""

import math
import random

from art.lib import Shape, curve, group, lerp, polar, radial, spread, tapered
from art.scenes.hair.styles.dyes import BASE, DEEP, GLEAM, LIGHT, RAISED, SHADE


def outline(*rings):
    """One shape of closed rings of points, written briefly: a style has thousands."""
    return Shape("".join("M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z" for points in rings))


def eased(values, t):
    """The value `t` (0 to 1) of the way through `values`, passing smoothly through each."""
    place = min(max(t, 0), 1 - 1e-9) * (len(values) - 1)
    index, u = int(place), place % 1
    b, c = values[index:index + 2]
    a = values[index - 1] if index else 2 * b - c
    d = values[index + 2] if index + 2 < len(values) else 2 * c - b
    return b + u * (c - a + u * (2 * a - 5 * b + 4 * c - d + u * (3 * (b - c) + d - a))) / 2


def beside(spine, t, distance):
    """The point at a distance from a line: to the screen's right where the line runs down."""
    return polar(distance, spine.heading(min(1, max(0, t))), spine.point(t))


def stretch(spine, start, end):
    """A part of a line."""
    return curve(*(spine.point(t) for t in spread(start, end, 3 + int(spine.length * abs(end - start) / 25))))


def rails(spine, widths):
    """The two edges of a ribbon along a line."""
    stations = spread(0, 1, 12 + int(spine.length / 14))
    return [[beside(spine, t, side * max(0, eased(widths, t)) / 2) for t in stations] for side in (-1, 1)]


def _sliver(left, right, across, half, start, end):
    """A spindle that follows the hair between two edges; all its measures are fractions of the lock."""
    last, start, end = len(left) - 1, max(0, start), min(1, end)
    steps, one, other = max(4, round(last * (end - start) * 0.62)), [], []
    for step in range(steps + 1):
        place = min((start + (end - start) * step / steps) * last, last - 1e-9)
        i, f = int(place), place % 1
        x, y = left[i][0] * (1 - f) + left[i + 1][0] * f, left[i][1] * (1 - f) + left[i + 1][1] * f
        dx, dy = right[i][0] * (1 - f) + right[i + 1][0] * f - x, right[i][1] * (1 - f) + right[i + 1][1] * f - y
        swell = half * math.sin(math.pi * step / steps)
        near, far = max(0, across - swell), min(1, across + swell)
        one.append((x + dx * near, y + dy * near))
        other.append((x + dx * far, y + dy * far))
    return one + other[-2:0:-1]


def _strands(left, right, length, width, shine):
    """The slivers of a lock: the gaps between its strands, the strands, their sheen and its brightest sparks."""
    chance = random.Random(round(left[0][0] * 7 + left[1][0] * 31 + right[1][1] * 13))
    count, reach = max(3, round(width / 6)), min(0.24, 36 / length)
    gaps, fine, sheen, sparks = [(edge, 0.1, 0, 1) for edge in (0, 1)], [], [], []
    for index in range(count):
        across = (index + chance.uniform(0.3, 0.7)) / count
        gaps.append((across + 0.5 / count, chance.uniform(0.3, 0.9) / width, chance.uniform(-0.3, 0.2),
                     chance.uniform(0.75, 1.2)))
        fine.append((across, 0.55 / width, chance.uniform(-0.1, 0.3), chance.uniform(0.65, 1)))
        for spot in shine:
            spot += chance.uniform(-0.3, 0.3) * reach
            size = reach * chance.uniform(0.7, 1.3) * (0.55 + 1.8 * across * (1 - across))
            sheen.append((across, 0.55 / count, spot - size * 1.3, spot + size * 1.3))
            if 0.14 < across < 0.86:
                sparks.append((across, 0.2 / count, spot - size * 0.7, spot + size * 0.7))
    return [outline(*(_sliver(left, right, *each) for each in kind)) for kind in (gaps, fine, sheen, sparks)]


def lock(left, right, shine=(0.45,), gloss=1.0, rim=0.9, flat=False):
    """Hair between two edges, lists of points from root to tip. It gleams at each fraction in `shine`.

    Hair that lies `flat` is darker, so that whatever is being made stands out on it.
    """
    middle = [lerp(a, b, 0.5) for a, b in zip(left, right)]
    length, width = sum(map(math.dist, middle, middle[1:])), max(1, *map(math.dist, left, right))
    gaps, fine, sheen, sparks = _strands(left, right, length, width, shine)
    focus = middle[round((shine[0] if shine else 0.5) * (len(middle) - 1))]
    radius = max(width, *(math.dist(focus, point) for point in middle))
    tones = (BASE, BASE, SHADE) if flat else (RAISED, RAISED, BASE)
    body = outline(left + right[::-1])
    return group(body.fill(radial(*tones, centre=focus, radius=radius, absolute=True)),
                 fine.fill(LIGHT, 0.28 if flat else 0.5), shine and sheen.fill(LIGHT, 0.7 * gloss),
                 gaps.fill(DEEP, 0.4), shine and sparks.fill(GLEAM, 0.75 * gloss ** 2), body.stroke(DEEP, 1.3, rim))


def shadow(spine, width):
    """What something of this width along a line throws on the hair or skin under it."""
    return group(tapered(spine, 0, *[width + spill] * 4, 0).fill(DEEP, 0.13) for spill in (-6, 0, 6)).at(1, 5)


def tress(spine, *widths, shine=(0.45,), gloss=1.0):
    """A lock along a line, its width passing through `widths`."""
    return lock(*rails(spine, widths), shine, gloss)


def tail(spine, width, root=0.35, locks=5, splay=0.0):
    """Hair that hangs from a tie along a line; it starts `root` times as wide, and `splay` parts its locks."""
    swell = (root, 0.9 + splay * 0.2, 1 + splay * 0.6, 0.85 + splay, 0.45 + splay * 1.3)
    shine = (0.25, 0.62) if spine.length > 200 else (0.4,)
    heart = tress(stretch(spine, 0, 0.9), *(width * k for k in (root, 0.85, 0.95, 0.7, 0)), shine=())
    parts = [] if splay else [shadow(stretch(spine, 0, 0.9), width * 0.95), heart]
    for across in sorted(spread(-1, 1, locks), key=abs, reverse=True):
        end, offset = 1 - 0.16 * abs(across) - 0.04 * across, across * width * (0.5 - 0.5 / locks)
        sway = min(width / 16, spine.length / 50)
        line = curve(*(beside(spine, t * end, offset * eased(swell, t) + math.sin(t * 8 + across) * t * sway)
                       for t in spread(0, 1, 10)))
        broad = width / locks * (1.45 - splay * 0.7)
        parts += [splay and shadow(line, broad * 0.8),
                  tress(line, *(broad * k for k in (root, 0.95, 1, 0.7, 0)), shine=shine)]
    return group(parts)
