"""The ten patterns for the centre diamond. The brush popup shows them unclipped, so they keep to its middle."""

from art.lib import (GOLD_LIGHT, PLUM, WHITE, circle, curve, gilded, group, mirror, picture, place, polar, ring, shaded,
                     star, tapered, wire)
from art.lib.motifs import (flourish, heart_shape, jasmine, line_mandala, line_paisley, pearl, petal_shape, sparkle,
                            spiral)
from art.scenes.designers.ring.diamonds import SIZE

# Larger than the stone by twice the scene's offset between the two, so that their lower left corners agree.
_PICTURE = (SIZE[0] + 10, SIZE[1] + 24)
_MIDDLE = (-5, 0)


def _inlay(shape):
    return shape.fill(WHITE, 0.3) + wire(shape, 3.4)


def _rosette():
    return line_mandala(72, GOLD_LIGHT, seed=2, width=2)


def _paisleys():
    return mirror(line_paisley(104, WHITE, 2.6).at(40, -6, turn=22)) + pearl(6).at(0, 52)


def _lotus():
    petal = _inlay(petal_shape(88, 44, "ogee"))
    return group(mirror(petal.at(0, 0, 0.86, 64) + petal.at(0, 0, 0.95, 32)), petal, flourish(110).at(0, 16)).at(0, 30)


def _hearts():
    small = heart_shape(24).fill(WHITE)
    return group(_inlay(heart_shape(70)), gilded(heart_shape(32)), (small.at(polar(60, a)) for a in range(0, 360, 45)))


def _stars():
    spots = ((-50, -34, 17), (46, -38, 19), (-40, 36, 14), (46, 26, 15), (-8, -56, 11), (4, 56, 11), (-68, 4, 8))
    return group(gilded(star(34, 15)), (star(r, r * 0.45).at(x, y).fill(WHITE) for x, y, r in spots))


def _pearl_rings():
    return group(ring(pearl(7.5), 16, 62), ring(gilded(circle(0, 0, 5), 1), 12, 40), ring(pearl(6), 6, 21), pearl(10))


def _jasmines():
    return group(ring(gilded(petal_shape(30, 14), 1), 6, 40, start=30), ring(jasmine(18), 6, 54), jasmine(30))


def _scrolls():
    curl = wire(spiral(22), 4).at(0, -22) + pearl(4.5).at(0, -22)
    return group(ring(curl.at(0, -22), 6, 4), ring(pearl(4), 6, 66, start=30), gilded(star(20, 11, 6)))


def _sunburst():
    ray = petal_shape(50, 15)
    return group(ring(gilded(ray, 1), 10, 22), ring(ray.scaled(0.62).fill(WHITE), 10, 34, start=18),
                 _inlay(circle(0, 0, 17)), sparkle(16))


def _waves():
    wave = curve((-76, 0), (-48, -11), (-16, 8), (16, -11), (48, 8), (76, -3))
    rows = (tapered(wave, 1, 8, 8, 1).scaled(width, 1).at(0, y) for y, width in ((-40, 1), (-4, 1), (32, 0.75)))
    return group((gilded(row, 1) for row in rows),
                 place(pearl(4.5), ((-48, -28), (16, -28), (-16, -18), (48, -18), (-40, 9), (14, 10), (0, 54))))


PATTERNS = (_rosette, _paisleys, _lotus, _hearts, _stars, _pearl_rings, _jasmines, _scrolls, _sunburst, _waves)


def swatch(draw):
    """A pattern on a round of enamel, 100 across."""
    disc = circle(0, 0, 47)
    return group(shaded(disc, PLUM), draw().scaled(0.55), wire(disc, 4))


def assets():
    for number, draw in enumerate(PATTERNS, 1):
        yield picture(f"p2_Dimond__pattern-{number}.png", _PICTURE, lambda draw=draw: draw().at(_MIDDLE))
        yield picture(f"p2_Dimond_Pattern_{number}.png", (102, 102), swatch, draw)
