"""Dirt, dents and cracks, each about the origin. `angle` is where on the band it lies, as on a clock."""

import random

from art.lib import GOLD, GOLD_LIGHT, arc, blob, circle, darker, glow, group, lighter, linear, polar, polygon, radial
from art.scenes.designers.ring.bands import RADIUS

MUD, _TARNISH, _SPLIT = "#74502f", "#5f5636", "#3a1410"


def splat(radius, seed):
    """A blot of mud, made of round lobes that have run together."""
    chance = random.Random(seed)
    lobes = [circle(0, 0, radius * 0.66)] + [
        circle(*polar(radius * chance.uniform(0.5, 0.8), turn + chance.uniform(-22, 22)),
               radius * chance.uniform(0.2, 0.42))
        for turn in range(0, 360, 52)]
    wet = radial(lighter(MUD, 0.14), MUD, darker(MUD, 0.15), centre=(-radius * 0.3, -radius * 0.3), radius=radius * 1.3,
                 absolute=True)
    return group((lobe.stroke(darker(MUD, 0.3), 1.6) for lobe in lobes), (lobe.fill(wet) for lobe in lobes),
                 arc(radius * 0.42, -80, -20).stroke(lighter(MUD, 0.5), radius * 0.11, 0.7))


def dirt(angle, seed):
    """A film of tarnish that follows the band, under mud."""
    chance = random.Random(seed)

    def on_band(turn, out=0):
        return polar(RADIUS + out, angle + turn, polar(-RADIUS, angle))

    def speck():
        return circle(*on_band(chance.uniform(-21, 21), chance.uniform(-19, 19)), chance.uniform(0.8, 2.6))

    return group((glow(*on_band(turn), 32, _TARNISH, 0.38) for turn in range(-15, 16, 3)),
                 (speck().fill(MUD, 0.8) for _ in range(30)), splat(21, seed), splat(8, seed + 9).at(on_band(14, 10)),
                 splat(7, seed + 5).at(on_band(-14, -10)))


def dent(angle):
    """A hollow that melts into the metal: its near slope is in shade, and its far one catches the light."""
    hollow = blob((-19, -2), (-11, -14), (2, -12), (13, -15), (19, -1), (11, 13), (-1, 12), (-12, 14)).rotated(angle)
    slope = linear((0, darker(GOLD, 0.8)), (0.45, darker(GOLD, 0.48)), (0.8, darker(GOLD, 0.12)), (1, GOLD_LIGHT),
                   start=(0.25, 0), end=(0.7, 1))
    return group((hollow.stroke(darker(GOLD, 0.08), width, 0.5) for width in (10, 7, 4)),
                 hollow.at(0.8, 1.4).stroke(GOLD_LIGHT, 2.4), hollow.fill(slope),
                 hollow.stroke(linear((darker(GOLD, 0.9), 1), (darker(GOLD, 0.6), 0.35)), 1.8),
                 glow(-2, -2, 12, darker(GOLD, 0.85), 0.6, 8))


def crack(angle):
    """A split right across the band, widest at its outer edge."""
    gap = polygon((-6, -23), (-2, -15), (-7, -8), (0, -1), (-5, 7), (2, 14), (-1, 24), (6, 13), (0, 7), (7, -2),
                  (1, -9), (7, -15), (4, -23)).rotated(angle)
    return gap.at(1, 1.2).stroke(GOLD_LIGHT, 2) + gap.fill(_SPLIT, outline=darker(GOLD, 0.7), width=1)
