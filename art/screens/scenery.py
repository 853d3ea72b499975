"""Landscape that the splash, main and level screens share, in stage coordinates."""

import random

from art.lib import (CRIMSON, GOLD_LIGHT, LEAF, LEFT, MARIGOLD, PINK, RIGHT, TEAL, WHITE, WOOD, along, circle, curve,
                     cylinder, darker, ellipse, glow, group, lighter, line, linear, mirror, path, rect, scatter,
                     soft_shadow, spread, tapered)
from art.lib.motifs import banana_leaf, blossom, bush, flame, lattice, loose_petal, lotus, petal_shape, pot, sparkle


def stars(area, count, seed=1):
    """Pinpricks of light, and a few that twinkle."""
    return group(scatter(circle(0, 0, 1.4).fill(WHITE, 0.8), area, count, seed, scale=(0.4, 1.2)),
                 scatter(sparkle(8), area, count // 8, seed + 1, scale=(0.5, 1.2), turn=0))


def hills(base, height, color, seed=1):
    """A far ridge across the whole window that fades into the haze at its foot."""
    chance = random.Random(seed)
    ridge = curve(*((x, base - height * chance.uniform(0.3, 1)) for x in spread(LEFT, RIGHT, 9)))
    return ridge.then(line((RIGHT, base), (LEFT, base))).closed().fill(linear(color, lighter(color, 0.3)))


def palm(height, color, lean=0.12):
    """The silhouette of a palm that stands on the origin."""
    top = (lean * 100, -78)
    rib = path("M0 0 Q14 -16 34 -2")
    frond = rib.stroke(color, 1) + along(petal_shape(10, 2.6).rotated(160).fill(color), rib, 12, follow=True,
                                         scale=lambda t: 1.1 - abs(t - 0.4))
    crown = mirror(group(frond.rotated(angle) for angle in (-52, -20, 10, 42)))
    return group(tapered(path("M0 0 Q0 -40", top), 4.5, 2.4).fill(color), crown.at(top)).scaled(height / 100)


def cypress(height, color):
    """A slim garden tree that stands on the origin."""
    crown = path("M0 -100 C8 -84 15 -52 14 -28 C13 -12 8 -6 0 -6").symmetric()
    return group(soft_shadow(3, 0, 17), rect(-1.6, -8, 3.2, 8).fill(WOOD), crown.fill(cylinder(color, 0.25)),
                 crown.fill(lattice(7, darker(color), 0.45, "scale", 0.4))).scaled(height / 100)


def floating_lamp(width):
    """A diya afloat in a lotus, with its light on the water."""
    return group(glow(0, width * 0.14, width, GOLD_LIGHT, 0.6, width * 0.26), lotus(width),
                 flame(width * 0.42).at(0, -width * 0.34))


def ripples(area, count, color=WHITE, seed=1):
    """Streaks of light on water."""
    return scatter(ellipse(0, 0, 26, 1.1).fill(color, 0.45), area, count, seed, scale=(0.4, 1.5), turn=0)


def planter(height, color=TEAL, flower=PINK):
    """A glazed pot of banana leaves and flowers that stands on the origin."""
    leaves = [banana_leaf(length, tone, bend).at(0, -56, turn=turn) for length, tone, bend, turn in (
        (128, darker(LEAF, 0.3), -0.4, -14), (140, darker(LEAF, 0.2), 0.3, 4), (104, LEAF, 0.55, 20), (100, LEAF, -0.55,
                                                                                                       -22))]
    return group(leaves, pot(62, color, CRIMSON),
                 bush(84, 36, LEAF, blossom(7, flower)).at(0, -56)).scaled(height / 190)


def fallen_petals(area, count, seed=1):
    """Rose and marigold petals lying on a floor."""
    left, top, right, bottom = area.bounds
    petals = [loose_petal(17, color) for color in (CRIMSON, PINK, MARIGOLD)]
    return scatter(petals, rect(left, 0, right - left, (bottom - top) * 2), count, seed).scaled(1, 0.5).at(0, top)
