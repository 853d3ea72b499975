"""Foam, bubbles and drops of water."""

import random

from art.lib import WHITE, arc, circle, darker, ellipse, group, linear, mix, path, radial, scalloped

WATER = "#3fc3ee"


def bubble(radius, tint=WATER):
    """A clear soap bubble."""
    film = radial((0, WHITE, 0.08), (0.68, mix(tint, WHITE, 0.7), 0.25), (1, mix(tint, WHITE, 0.35), 0.8))
    return group(circle(0, 0, radius).fill(film), circle(0, 0, radius).stroke(WHITE, 0.7 + radius / 24, 0.9),
                 arc(radius * 0.72, 110, 175).stroke("#ffb3e6", radius * 0.12, 0.8),
                 ellipse(0, -radius * 0.58, radius * 0.28, radius * 0.15).fill(WHITE).rotated(-40))


def foam(puffs, tint, seed=1):
    """One mass of lather from puffs (x, y, radius), listed back to front, with bubbles sitting on it."""
    chance = random.Random(seed)
    paint = radial((0, WHITE), (0.6, mix(tint, WHITE, 0.92)), (1, mix(tint, WHITE, 0.62)), centre=(0.4, 0.3),
                   radius=0.75)
    shapes = [scalloped(circle(x, y, radius * 0.86).rotated(chance.uniform(0, 60), (x, y)), 7, 0.8)
              for x, y, radius in puffs]
    bubbles = (bubble(radius * chance.uniform(0.2, 0.42), tint).at(x + chance.uniform(-1, 1) * radius * 0.8,
                                                                   y + chance.uniform(-1, 0.6) * radius * 0.8)
               for x, y, radius in puffs)
    return group((shape.stroke(mix(tint, WHITE, 0.25), 3) for shape in shapes), (shape.fill(paint) for shape in shapes),
                 bubbles)


def puffs_along(shape, count, radius, seed=1):
    """Puffs of about that radius, a little off a shape's line."""
    chance = random.Random(seed)
    return [(x + chance.uniform(-0.3, 0.3) * radius, y + chance.uniform(-0.3, 0.3) * radius,
             radius * chance.uniform(0.75, 1.2)) for x, y in shape.points(count)]


def droplet(height, color=WATER):
    """A falling drop about the origin."""
    shape = path("M0 -15 C3 -7 10 -1 10 5 A10 10 0 0 1 -10 5 C-10 -1 -3 -7 0 -15Z")
    return group(shape.fill(linear(mix(color, WHITE, 0.7), color), outline=darker(color, 0.3), width=1.4),
                 ellipse(-4, 3, 2, 4).fill(WHITE, 0.9), arc(6.5, 120, 180, (0, 5)).stroke(WHITE, 1.4, 0.6)
                 ).scaled(height / 30)
