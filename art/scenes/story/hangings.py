"""Things that hang from both the doli and the photo shoot's gates."""

import random
from functools import cache

from art.lib import GOLD, WHITE, darker, ellipse, gilded, glow, group, lighter, line, radial, rect, spread
from art.lib.motifs import blossom, tassel


@cache
def wisteria(length, color):
    """A tapering tress of small flowers that hangs from the origin."""
    chance, florets = random.Random(length), []
    for t in spread(1, 0, round(length / 7)):
        floret, reach = blossom(8, lighter(color, round(t * 3) / 8), 4, WHITE), 11 * (1 - t)
        florets += [floret.at(x, t * length + chance.uniform(-3, 3), 1.1 - t / 2, chance.uniform(0, 90))
                    for x in spread(-reach, reach, 1 + round(2 * (1 - t)))]
    return group(florets).shared()


@cache
def paper_lantern(radius, color, drop=0):
    """A glowing ribbed globe on `drop` of cord."""
    globe, cap = ellipse(0, 50, 50, 44), gilded(rect(-18, 0, 36, 10, 3))
    lamp = group(glow(0, 50, 110, lighter(color, 0.35), 0.7), tassel(50, color).at(0, 94),
                 globe.fill(radial((0, "#fffbe0"), (0.55, lighter(color, 0.3)), (1, color)), outline=darker(color)),
                 (globe.scaled(k, 1).stroke(darker(color, 0.2), 1.8, 0.6) for k in (0.28, 0.68)), cap, cap.at(0, 89))
    return group(drop and line((0, 0), (0, drop)).stroke(GOLD, 2), lamp.at(0, drop, radius / 50))
