"""Dirt, dents and cracks, each about the origin. `angle` is where on the band it lies, as on a clock."""

import random

from art.lib import (GOLD, GOLD_LIGHT, INK, blob, circle, darker, ellipse, glow, group, lighter, line, linear, path, polar,
                     polygon, radial)
from art.scenes.designers.ring.bands import RADIUS

MUD, _TARNISH = "#6f4a2c", "#5c5340"


def splat(radius, seed):
    """A blot of mud."""
    chance = random.Random(seed)
    shape = blob(*(polar(radius * (chance.uniform(0.9, 1.15) if i % 2 else chance.uniform(0.6, 0.75)), i * 360 / 14)
                   for i in range(14)))
    return group(shape.fill(radial(lighter(MUD, 0.16), MUD, darker(MUD, 0.2), centre=(0.4, 0.35)), outline=darker(MUD, 0.35), width=1),
                 ellipse(-radius * 0.2, -radius * 0.25, radius * 0.2, radius * 0.11).fill(lighter(MUD, 0.5), 0.6))


def dirt(angle, seed):
    """A film of tarnish that follows the band, under mud."""
    chance = random.Random(seed)

    def on_band(turn, out=0):
        return polar(RADIUS + out, turn, (0, RADIUS))

    film = (glow(*on_band(turn), 37, _TARNISH, 0.62) for turn in range(-20, 21, 5))
    specks = (circle(*on_band(chance.uniform(-25, 25), chance.uniform(-20, 20)), chance.uniform(1, 3.2)).fill(darker(MUD, 0.2), 0.8)
              for _ in range(26))
    return group(film, specks, splat(22, seed), splat(9, seed + 9).at(on_band(15, 9)),
                 splat(7, seed + 5).at(on_band(-15, -10))).rotated(angle)


def dent(angle):
    """A hollow, dark where its rim shades it and bright on the far side."""
    hollow = blob((-17, -4), (-8, -16), (8, -15), (17, -3), (12, 13), (-3, 17), (-14, 10)).rotated(angle)
    depth = linear(darker(GOLD, 0.85), darker(GOLD, 0.5), darker(GOLD, 0.12), start=(0.2, 0.1), end=(0.85, 0.95))
    creases = path("M-15 -10 l-5 -5 M4 -16 l2 -6 M17 4 l5 2 M-9 15 l-3 5").stroke(darker(GOLD, 0.7), 2)
    return group(hollow.at(1.5, 2).stroke(GOLD_LIGHT, 5), creases.rotated(angle),
                 hollow.fill(depth, outline=darker(GOLD, 0.75), width=2), path("M-2 11 Q8 10 11 0").stroke(GOLD_LIGHT, 2.5, 0.9))


def crack(angle):
    """A split right across the band."""
    gap = polygon((-5, -26), (-7, -14), (0, -5), (-6, 6), (1, 15), (-1, 26), (6, 14), (1, 6), (8, -6), (1, -15), (6, -26))
    hairs = line((4, -6), (12, -3), (16, -8)) + line((-3, 6), (-11, 10), (-13, 16))
    return group(gap.stroke(GOLD_LIGHT, 4.5), hairs.stroke(GOLD_LIGHT, 4), hairs.stroke(INK, 1.8), gap.fill(INK)).rotated(angle)
