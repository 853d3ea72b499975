"""The four ingredient bowls, what is in them as they empty, and what falls from them."""

import random

from art.lib import (CLAY, CREAM, GOLD, PLUM, SAPPHIRE, WHITE, along, circle, darker, ellipse, group, lighter, linear,
                     path, picture, placed, rect, soft_shadow, stage, tapered, wire)
from art.lib.motifs import blossom, paisley
from art.lib.particles import Emitter, particles
from art.scenes.henna.haldi.vessel import FLOUR, MILK, OIL, TURMERIC, Vessel, heap, pool

# Tilted where the scene pours it, each bowl's right lip meets its stream.
FLOUR_BOWL, TURMERIC_BOWL = Vessel(86, 28, -20, 62), Vessel(74, 25, -20, 58)
OIL_BOWL, MILK_BOWL = Vessel(66, 20, -30, 58), Vessel(86, 26, -14, 62)
WIDE, NARROW = (196, 150), (172, 150)
TILT = 45
GLASS = "#c9f0f5"


def _shadow(bowl):
    return soft_shadow(6, bowl.foot - 7, bowl.rx * 0.98, 19, 0.5)


def _flour_bowl():
    bowl, tooth = FLOUR_BOWL, path("M-6 0 L0 13 L6 0Z").fill(CREAM)
    paint = group(bowl.girdle(11, 1).stroke(CREAM, 2), along(tooth, bowl.girdle(14, 1), 15, follow=True),
                  bowl.girdle(35, 0.9).dotted(GOLD, 4.5, 10))
    return bowl.inside(darker(CLAY, 0.15)) + bowl.outside(CLAY, paint, lighter(CLAY, 0.25))


def _turmeric_bowl():
    bowl = TURMERIC_BOWL
    paint = group(along(paisley(24, "#f7609f").rotated(70), bowl.girdle(23, 0.96), 8),
                  bowl.girdle(40, 0.8).dotted(GOLD, 3.5, 8))
    return bowl.inside(lighter(PLUM, 0.2)) + bowl.outside(PLUM, paint)


def _milk_bowl():
    bowl = MILK_BOWL
    paint = along(blossom(10, WHITE, 6), bowl.girdle(22, 0.96), 9) + bowl.girdle(37, 0.8).dotted(WHITE, 3.5, 8)
    return bowl.inside("#a9cdf7") + bowl.outside(lighter(SAPPHIRE, 0.1), paint, "#cfd6e4")


def _glass_front():
    bowl = OIL_BOWL
    flutes = (path("M", (x, bowl.rim + 24), "Q", (x, 28), (x * 0.45, 47)).stroke(WHITE, 1.6, 0.4)
              for x in (-42, -16, 16, 42))
    return group(flutes, bowl.wall.stroke("#3f8fa3", 2), bowl.gleam(), wire(bowl.girdle(0, 1), 5))


def _oil_bowl():
    bowl = OIL_BOWL
    return group(bowl.stand(), bowl.mouth.fill(GLASS, 0.6), bowl.wall.fill(linear((GLASS, 0.6), (GLASS, 0.9))),
                 wire(bowl.mouth, 5), _glass_front())


def _within(bowl, contents):
    """What shows of the contents: inside the rim, and above it."""
    return contents.clipped(bowl.opening, rect(10 - bowl.rx, bowl.rim - 80, 2 * bowl.rx - 20, 74))


def _powder(bowl, color, spoonfuls):
    """After that many spoonfuls have been taken."""
    mound = heap(color, bowl.rx - 4 - 3 * spoonfuls, 54 - 7.5 * spoonfuls)
    return _within(bowl, mound.at(0, bowl.rim + 4 + 2.5 * spoonfuls))


def _sliding_powder(bowl, color, share):
    mound = heap(color, bowl.rx * share, 34 * share)
    return mound.at(bowl.rx * (1.08 - share), bowl.rim + 12, turn=-14).clipped(bowl.mouth)


def _tilted_level(bowl, color, depth):
    """A liquid that lies level while the bowl is tilted, `depth` above the lip."""
    paint = linear(lighter(color, 0.45), (0.25, color), (1, darker(color, 0.15)))
    liquid = rect(-200, -depth, 400, 110).fill(paint, outline=lighter(color, 0.7), width=3)
    return liquid.at(bowl.rx, bowl.rim, turn=-TILT)


def _oil(depth=None):
    bowl = OIL_BOWL
    if depth is None:
        body = rect(-70, bowl.rim + 12, 140, 80).fill(linear(lighter(OIL, 0.15), darker(OIL, 0.25)))
        bubbles = (circle(x, y, r).stroke(lighter(OIL, 0.8), 1.2)
                   for x, y, r in ((26, 20, 3.5), (35, 9, 2), (-8, 33, 2.4)))
        liquid = group(body, bubbles, pool(lighter(OIL, 0.15), 63, 17).at(0, bowl.rim + 12))
    else:
        liquid = _tilted_level(bowl, OIL, depth)
    return liquid.clipped(bowl.wall, bowl.opening) + _glass_front()


def _milk(depth=None):
    bowl = MILK_BOWL
    liquid = pool(MILK, 80, 23).at(0, bowl.rim + 5) if depth is None else _tilted_level(bowl, MILK, depth)
    return liquid.clipped(bowl.opening)


def _falling(color, lip, seed):
    """Powder that falls from a lip, given in the scene's coordinates, into the mixing bowl."""
    chance, (x, y), floor = random.Random(seed), stage(*lip), stage(0, 392)[1]
    fall = path("M", (x - 5, y - 4), "Q", (x + 22, y + 12), (x + 28, floor))
    dust = (circle(*fall.point(t), chance.uniform(0.8, 2.4)).at(chance.gauss(0, 3 + 11 * t), 0).fill(
        chance.choice((color, lighter(color, 0.6), darker(color, 0.15))))
            for t in (chance.random() for _ in range(150)))
    puffs = (circle(x + 28 + dx, floor - chance.uniform(0, 8), chance.uniform(8, 13)).fill(lighter(color, 0.3), 0.6)
             for dx in (-24, -12, 0, 12, 24))
    return group(tapered(fall, 11, 15 + 2 * seed, 24).fill(linear(color, lighter(color, 0.2), (color, 0.75))), puffs,
                 dust)


def _stream(texture, size, life):
    return Emitter(texture, count=110, life=life, angle=(-58, 2), speed=(90, 5), gravity=(0, -900), area=(1, 1),
                   start_size=size, end_size=size * 0.72, end_alpha=1)


def _drop(color):
    return ellipse(0, 0, 11, 15).fill(linear(lighter(color, 0.5), color, darker(color, 0.12), end=(1, 0)))


def assets():
    for name, size, bowl, draw in (("Bession", WIDE, FLOUR_BOWL, _flour_bowl),
                                   ("Haldi", NARROW, TURMERIC_BOWL, _turmeric_bowl),
                                   ("Almond", NARROW, OIL_BOWL, _oil_bowl)):
        yield picture(f"{name}_Bowl_1.png", size, _shadow, bowl)
        yield picture(f"{name}_Bowl_2.png", size, draw)
    yield picture("Milk_Bowl_2.png", WIDE, _milk_bowl)

    for taken in range(5):
        yield picture(f"Bession_Bowl_{3 + taken}.png", WIDE, _powder, FLOUR_BOWL, FLOUR, taken)
    for taken in range(3):
        yield picture(f"Haldi_Bowl_{3 + taken}.png", NARROW, _powder, TURMERIC_BOWL, TURMERIC, taken * 2)
    for number, share in ((8, 0.8), (9, 0.5)):
        yield picture(f"Bession_Bowl_{number}.png", WIDE, _sliding_powder, FLOUR_BOWL, FLOUR, share)
    yield picture("Haldi_Bowl_6.png", NARROW, _sliding_powder, TURMERIC_BOWL, TURMERIC, 0.55)
    for number, depth in enumerate((None, 26, 20, 14, 8, 3), 3):
        yield picture(f"Almond_Bowl_{number}.png", NARROW, _oil, depth)
    for number, depth in enumerate((None, 70, 44, 22), 3):
        yield picture(f"Milk_Bowl_{number}.png", WIDE, _milk, depth)

    for number in (1, 2):
        yield placed(f"besan_Pour_{number}.png", (494, 425), (120, 130), _falling, FLOUR, (475, 472), number)
        yield placed(f"Haldi_Pour_{number}.png", (477, 428), (130, 130), _falling, TURMERIC, (468, 474), number)
    for name, color, size, life in (("oil", OIL, 17, 0.44), ("milk", MILK, 24, 0.45)):
        yield picture(f"{name}_drop.png", (32, 32), _drop, color)
        yield particles(f"{name}pour.plist", _stream(f"{name}_drop.png", size, life))
