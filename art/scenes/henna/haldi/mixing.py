"""The mixing bowl on its dish, the paste from the first spoonful to the last lap, and the spoon."""

import math

from art.lib import (CREAM, CRIMSON, GOLD, TEAL, WHITE, WOOD, along, circle, curve, darker, edge, ellipse, glow, group,
                     lerp, lighter, line, linear, mix, path, picture, radial, rect, shaded, soft_shadow, spread,
                     tapered, wire)
from art.lib.motifs import blossom, gem, jasmine, marigold, petal, sparkle
from art.scenes.henna.haldi.vessel import FLOUR, MILK, OIL, PASTE, TURMERIC, Vessel, grains, heap, pool

BOWL = Vessel(142, 50, -24, 98)
CANVAS, DISH_CANVAS, SPOON_CANVAS = (298, 200), (440, 170), (220, 150)
SURFACE = (0, -12)
SCOOP, GRIP_END = (62, 22), (-92, -52)  # From the spoon's centre, which is under the finger.


def painted_wall(bowl, color=CRIMSON):
    """The outside of the festive bowl that the paste is made and served in."""
    size = bowl.rx / 142
    band = bowl.girdle(27 * size, 0.99)
    paint = group(band.stroke(GOLD, 30 * size), band.stroke(darker(TEAL, 0.1), 25 * size),
                  along([blossom(10 * size, CREAM, 6), circle(0, 0, 3 * size).fill(GOLD)], band, 23),
                  along(petal(15 * size, GOLD).rotated(180), bowl.girdle(45 * size, 0.9), 19, follow=True))
    return bowl.outside(color, paint)


def _dish():
    rim, well = ellipse(0, 14, 196, 56), ellipse(0, 15, 172, 46)
    flowers = ((marigold(15), -160, 16), (jasmine(10), -139, 34), (marigold(14, "#ffcb1f"), 160, 18),
               (jasmine(10), 138, 35),
               (marigold(13), 114, 43))
    return group(shaded(rim.at(0, 6), darker(GOLD, 0.25)), shaded(rim, GOLD),
                 ellipse(0, 14, 185, 51).dotted(CREAM, 4, 10),
                 well.fill(linear(darker(GOLD, 0.3), lighter(GOLD, 0.3)), outline=edge(GOLD), width=1.2),
                 soft_shadow(8, 32, 130, 28, 0.5), (flower.at(x, y) for flower, x, y in flowers))


def swirl(rx, ry, turn, start=0.12, end=0.92, laps=1.4):
    """A spiral that lies on the paste."""
    def spot(t):
        angle, reach = math.radians(turn) + t * laps * math.tau, lerp(start, end, t)
        return rx * reach * math.cos(angle), ry * reach * math.sin(angle)

    return curve(*map(spot, spread(0, 1, 18)))


def smooth_paste(rx, ry, turn=0, color=PASTE):
    """Glossy paste with the spoon's track in it, about the origin."""
    paint = radial((0, lighter(color, 0.35)), (0.7, color), (1, darker(color, 0.2)), centre=(0.44, 0.45), radius=0.6)
    tracks = (swirl(rx, ry, turn + arm, laps=1.05) for arm in (0, 180))
    return group(ellipse(0, 0, rx, ry).fill(paint),
                 ([tapered(track, 0, 6, 0).fill(darker(color, 0.25), 0.6),
                   tapered(track, 0, 4, 0).at(-1, -3).fill(CREAM, 0.6)]
                  for track in tracks))


def _powders(flour, turmeric, sunk=0.0):
    """Heaps of so many spoonfuls; `sunk` is how far they have gone under, from 0 to 1."""
    size = 1 - 0.62 * sunk
    half, height = (26 + 19 * flour) * size, (12 + 12 * flour) * size
    return group(heap(FLOUR, half, height).at(4, 8 - 2 * flour - 6 * sunk),
                 turmeric and heap(TURMERIC, (12 + 14 * turmeric) * size, (12 + 9 * turmeric) * size).at(
                     5, -height * 0.66 + 4.5 * turmeric - 8 * sunk))


def _with_oil(amount):
    trickle = tapered(path("M-6 -52 C-20 -38 -8 -30 -26 -18 S-34 0 -44 12"), 3, 5 + 8 * amount, 12 + 12 * amount)
    return group(pool(OIL, lerp(84, 120, amount), lerp(24, 36, amount)).at(-6 + 6 * amount, 2 - 6 * amount),
                 _powders(4, 3, 0.3 * amount),
                 trickle.scaled(1 - 0.2 * amount).fill(linear(darker(OIL, 0.15), OIL), 0.85))


def _with_milk(amount, turn):
    rings = (tapered(swirl(120, 38, turn + arm, 0.5, 0.95, 0.6), 0, 8, 0).fill(OIL, 0.85) for arm in (0, 120, 240))
    return group(group(pool(MILK, lerp(116, 130, amount), lerp(36, 42, amount)), rings).at(SURFACE),
                 _powders(4, 3, lerp(0.3, 0.62, amount)))


def _stirred(amount, turn):
    """Streaks and lumps that dwindle as the paste turns gold."""
    left = 1 - amount
    streaks = (tapered(swirl(124, 39, turn + 72 * arm, 0.1, 0.95, 0.7), 0, 15 * left, 0).fill(color, 0.9)
               for arm, color in enumerate((MILK, TURMERIC, FLOUR, MILK, darker(TURMERIC, 0.1))))
    lumps = (heap(FLOUR if i % 2 else TURMERIC, 20 * left, 16 * left).at(swirl(100, 28, turn, 0.3).point(i / 5))
             for i in range(6))
    shine = [sparkle(r).at(x, y) for x, y, r in ((-62, -12, 13), (70, 8, 9), (18, -24, 7))]
    return group(smooth_paste(131, 43, turn, mix(lighter(FLOUR, 0.3), PASTE, 0.35 + 0.65 * amount)),
                 [streaks, grains(TURMERIC, 110, 32, round(120 * left)),
                  left > 0.3 and lumps] if left else shine).at(SURFACE)


def _paste(number):
    if number <= 8:
        contents = _powders(min(4, number - 1), max(0, number - 5))
    elif number <= 16:
        contents = _with_oil((number - 8) / 8)
    elif number <= 20:  # The first laps show 18 to 20 again, so these differ mainly in their swirl.
        contents = _with_milk({17: 0.3, 18: 0.85, 19: 0.92, 20: 1}[number], 50 * number)
    else:
        contents = _stirred((number - 20) / 6, 50 * number)
    return contents.clipped(BOWL.opening, rect(-90, -100, 180, 70))


_WOOD = "#e3a052"
_HANDLE = line(GRIP_END, (SCOOP[0] - 22, SCOOP[1] - 8))


def _handle():
    bands = (wire(line((0, -7), (0, 7)), 3.5).at(_HANDLE.point(t), turn=_HANDLE.heading(t)) for t in (0.12, 0.42))
    grip = line(_HANDLE.point(0.12), _HANDLE.point(0.42))
    return group(shaded(tapered(_HANDLE, 17, 13, 10, 13), _WOOD), _HANDLE.at(0, -2).stroke(CREAM, 2, 0.45),
                 wire(grip, 13, TEAL), grip.dotted(CREAM, 4, 10), bands, shaded(circle(*GRIP_END, 11), GOLD, 1.5),
                 gem(6.5).at(GRIP_END))


def _spoon():
    hollow = radial(lighter(_WOOD, 0.35), darker(_WOOD, 0.3), centre=(0.6, 0.75), radius=0.75)
    scoop = shaded(ellipse(0, 2, 35, 19), _WOOD) + ellipse(0, -1, 30, 13).fill(hollow)
    return _handle() + scoop.at(SCOOP, turn=10)


def _stirring_spoon():
    """Sunk to its neck."""
    color = lighter(PASTE, 0.25)
    neck = path("M-30 -8 C-18 -19 6 -16 20 -2 Q-4 10 -24 4Z")
    return _handle() + group(ellipse(-2, 3, 34, 12).stroke(darker(color, 0.15), 2.5, 0.6), shaded(neck, _WOOD),
                             tapered(path("M-30 0 Q-8 14 25 -3"), 1, 10, 1).fill(color),
                             glow(-8, 5, 12, WHITE, 0.7, 3)).at(SCOOP[0] - 4, SCOOP[1] - 4)


def _spoonful(color):
    return heap(color, 29, 26).at(SCOOP, turn=8)


def _underside():
    return tapered(_HANDLE, 17, 13, 10, 8).at(1, 5).fill(darker(WOOD, 0.6), 0.3)


def assets():
    yield picture("Main_Bowl_1.png", CANVAS, BOWL.inside, "#8fdccf")
    yield picture("Main_Bowl_2.png", CANVAS, painted_wall, BOWL)
    yield picture("Haldi_Dish_1.png", DISH_CANVAS, _dish)
    yield picture("Haldi_Dish_0.png", DISH_CANVAS, soft_shadow, 4, 26, 214, 58, 0.6)
    for number in range(2, 27):
        yield picture(f"EmptyBowl_Frame_{number}.png", CANVAS, _paste, number)
    for name, draw in (("Haldi_Spoon_1", _underside), ("Haldi_Spoon_2", _spoon), ("SpoonDown", _stirring_spoon)):
        yield picture(f"{name}.png", SPOON_CANVAS, draw)
    for number, color in ((2, FLOUR), (3, TURMERIC)):
        yield picture(f"Spoon_Item_{number}.png", SPOON_CANVAS, _spoonful, color)
