"""The rings, their casket and the light that they give off."""

from art.lib import (CRIMSON, GOLD, GOLD_LIGHT, MAROON, PLUM, SAPPHIRE, WHITE, box, darker, ellipse, gilded, group,
                     line, linear, path, ring, shaded, swag, tapered, wire)
from art.lib.motifs import finger_ring, heart_shape, jewel, sparkle

HER_STONE, HIS_STONE = CRIMSON, SAPPHIRE


def held_ring(stone):
    """Upright, about the middle of its hoop."""
    return finger_ring(15.5, stone)


def worn_ring(stone):
    """Round a finger that points down, seen from the back of the hand."""
    return group(gilded(box(0, 0, 19, 7, 3), 1), jewel(8.5, stone), sparkle(6).at(5, -5))


def gleam():
    """A burst of light about the origin."""
    ray = tapered(line((0, -22), (0, -62)), 0, 5, 0)
    return group(ring(ray.fill(WHITE), 8), ring(ray.scaled(0.75).fill(GOLD), 8).rotated(22.5),
                 ring(sparkle(9), 5, 66).rotated(12))


def casket(opened):
    """A velvet box on a gold dish, which rests on the origin."""
    body, dome = box(0, -22, 104, 36, 9), path("M-53 -38 C-56 -78 56 -78 53 -38Z")
    lid = path("M-51 -44 V-92 C-51 -122 51 -122 51 -92 V-44Z")
    inside = group(shaded(lid, MAROON), lid.scaled(0.82, about=(0, -76)).fill(linear(PLUM, darker(PLUM, 0.5))),
                   wire(lid, 3),
                   ellipse(0, -41, 51, 11).fill(darker(MAROON, 0.2)))
    return group(gilded(path("M-84 -8 Q0 -20 84 -8 Q70 10 0 10 Q-70 10 -84 -8Z")), opened and inside,
                 shaded(body, CRIMSON, gloss=0.4),
                 not opened and shaded(dome, CRIMSON, gloss=0.7), wire(line((-51, -38), (51, -38)), 4),
                 swag((-42, -18), (42, -18), 5).dotted(GOLD_LIGHT, 3.4, 8), gilded(heart_shape(20), 1).at(0, -32))
