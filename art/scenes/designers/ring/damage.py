"""Dirt, dents and cracks, each about the origin. `angle` is where on the band it lies, as on a clock."""

import random

from art.lib import (GOLD, GOLD_LIGHT, INK, arc, blob, circle, darker, glow, group, lerp, lighter, line, polar, polygon,
                     radial)
from art.scenes.designers.ring.bands import RADIUS

MUD, _TARNISH, _SPLIT = "#74502f", "#5f5636", "#3a1410"


def splat(radius, seed):
    """A blot of mud, made of round lobes that have run together."""
    chance = random.Random(seed)
    lobes = [circle(0, 0, radius * 0.66)] + [
        circle(*polar(radius * chance.uniform(0.5, 0.8), turn + chance.uniform(-22, 22)), radius * chance.uniform(0.2, 0.42))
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
        return circle(*on_band(chance.uniform(-26, 26), chance.uniform(-19, 19)), chance.uniform(0.8, 2.6))

    return group((glow(*on_band(turn), 33, _TARNISH, 0.4) for turn in range(-24, 25, 4)),
                 (speck().fill(MUD, 0.8) for _ in range(30)), splat(21, seed), splat(8, seed + 9).at(on_band(14, 10)),
                 splat(7, seed + 5).at(on_band(-14, -10)))


def dent(angle):
    """A crumpled hollow: its faces that turn from the light are dark, and the far ones bright."""
    rim = [polar(reach, angle + turn) for reach, turn in ((21, 0), (17, 55), (22, 105), (18, 165), (21, 215), (16, 265), (20, 315))]
    floor = (-1, -1)

    def face(start, end):
        x, y = lerp(start, end, 0.5)
        light = (0.6 * x + 0.8 * y) / 17
        tone = lighter(GOLD, light * 0.75) if light > 0.3 else darker(GOLD, 0.42 - light * 0.42)
        return polygon(start, end, floor).fill(tone, outline=darker(GOLD, 0.65), width=0.9)

    return group(glow(0, 0, 24, darker(GOLD, 0.7), 1), map(face, rim, rim[1:] + rim[:1]), glow(*floor, 11, INK, 0.75),
                 blob(*rim, tension=0.5).stroke(darker(GOLD, 0.75), 2))


def crack(angle):
    """A split right across the band, widest at its outer edge."""
    gap = polygon((-5, -24), (-6, -15), (0, -6), (-5, 5), (1, 14), (-1, 24), (4, 13), (0, 5), (6, -7), (1, -15), (5, -24))
    hairs = line((3, -7), (11, -4), (16, -9)) + line((-3, 5), (-10, 8), (-13, 15))
    gap, hairs = gap.rotated(angle), hairs.rotated(angle)
    return group(group(gap.stroke(GOLD_LIGHT, 1.6), hairs.stroke(GOLD_LIGHT, 1.6)).at(1, 1.2), hairs.stroke(_SPLIT, 1.6),
                 gap.fill(_SPLIT, outline=darker(GOLD, 0.7), width=1))
