"""The sunken tub, its water and what floats on it, in stage coordinates; and the tap, the shower and the towel."""

import math
import random

from art.lib import (CREAM, CRIMSON, MARIGOLD, PINK, SAFFRON, TEAL, WHITE, along, box, darker, edge, ellipse, gilded,
                     group, inner_shadow, lighter, line, linear, metal, mirror, mix, path, picture, placed, radial,
                     shaded, soft_shadow, swag, tapered, wire)
from art.lib.motifs import (bead, blossom, gem, jasmine, lattice, lily_pad, line_mandala, loose_petal, lotus, marigold,
                            petal, rose)
from art.lib.particles import Emitter, particles
from art.scenes.salon.bath.suds import WATER, bubble, droplet, foam, puffs_along
from art.scenes.salon.bath.toiletries import BUBBLE_BATHS

X = 474
RIM, OPENING = ellipse(X, 699, 352, 150), ellipse(X, 702, 305, 121)
SURFACE, FLOOR = ellipse(X, 720, 300, 113), ellipse(X, 762, 262, 100)
WADING = 676  # Where the water meets her wrap.
FRAMES = 11
TILE, TOWEL, CHROME = "#8fdbe0", "#ffb92e", "#b9c8e2"


def _tub():
    inlay = [blossom(9, CRIMSON, 6).scaled(1, 0.75), blossom(6, TEAL, 4, kind="pointed").scaled(1, 0.75)]
    wall = linear((0, darker(TILE, 0.4)), (0.2, darker(TILE, 0.12)), (0.5, TILE))
    inside = group(OPENING.fill(wall), OPENING.fill(lattice(26, WHITE, 0.4, "scale")),
                   FLOOR.fill(linear(lighter(TILE, 0.35), lighter(TILE, 0.7)), outline=darker(TILE, 0.2), width=3),
                   line_mandala(210, TEAL, 3).faded(0.45).scaled(1, 0.36).at(X, 754),
                   inner_shadow(OPENING, 20, opacity=0.25))
    return group(RIM.fill(linear(WHITE, "#fbe3d6"), outline="#c99a86"), wire(RIM.scaled(0.99, 0.98, (X, 699)), 5),
                 along(inlay, ellipse(X, 700, 328, 134), 64), inside.clipped(OPENING), wire(OPENING, 6))


def _glints(phase):
    """Light on the ripples. Each glint swells and fades once as `phase` runs from 0 to 1."""
    chance = random.Random(4)
    for index in range(46):
        x, y = X + chance.uniform(-290, 290), 618 + index * 3.2
        turn = math.tau * (phase + chance.random())
        half = (14 + index * 0.35) * (1 + 0.4 * math.sin(turn))
        x += 7 * math.cos(turn)
        yield tapered(swag((x - half, y), (x + half, y), 3), 0, 3.2, 0).fill(WHITE, 0.42 + 0.3 * math.sin(turn))


def _water_paint():
    return linear(lighter(WATER, 0.4), (0.3, WATER), (1, darker(WATER, 0.2)), start=(0, 607), end=(0, 790),
                  absolute=True)


def _in_tub(drawing):
    return drawing.clipped(SURFACE).clipped(OPENING.scaled(0.99, 0.98, (X, 702)))


def _far_water(phase):
    return _in_tub(group(SURFACE.fill(_water_paint()), SURFACE.stroke(WHITE, 5, 0.6), _glints(phase)))


def _near_water(phase):
    """The water between her and the viewer, and the rings that spread from her."""
    meeting = path("M", (X - 82, WADING - 8), "A 82 15 0 0 0", (X + 82, WADING - 8))
    sunk = meeting.then(line((X + 98, 780), (X - 98, 780))).closed()
    rings = (ellipse(X, WADING - 8, 78 + 120 * age, 15 + 44 * age).stroke(WHITE, 3.5 - 2 * age, 0.85 * (1 - age))
             for age in ((phase + step / 3) % 1 for step in range(3)))
    waterline = tapered(meeting, 2, 5, 2).fill(WHITE, 0.85)
    return group(sunk.fill(_water_paint(), 0.74), group(_glints(phase)).clipped(sunk),
                 group(rings).without(box(X, 630, 160, 76)), waterline)


def _afloat(count, seed):
    """Places on the water that are clear of the bride and of each other, far ones first."""
    chance, spots = random.Random(seed), []
    while len(spots) < count:
        x, y = chance.uniform(-280, 280), chance.uniform(622, 756)
        on_water = (x / 272) ** 2 + ((y - 712) / 92) ** 2 < 1 and (abs(x) > 98 or y > WADING + 26)
        if on_water and all(math.hypot(x - u, (y - v) * 1.5) > 31 for u, v in spots):
            spots.append((x, y))
    return [(X + x, y) for x, y in sorted(spots, key=lambda spot: spot[1])]


def _petals(number):
    chance = random.Random(number)
    heads, loose = (([rose(21), rose(19, PINK)], [loose_petal(18), loose_petal(17, PINK)]),
                    ([marigold(21), marigold(19, SAFFRON)], [loose_petal(16, MARIGOLD), loose_petal(16, SAFFRON)]),
                    ([jasmine(21), jasmine(17)], [petal(20, CREAM), loose_petal(15, lighter(PINK, 0.5))]))[number]
    floating = ((chance.choice(heads if index % 3 == 0 else loose).rotated(chance.uniform(0, 360)).scaled(1, 0.72)
                 .at(spot, scale=0.8 + (spot[1] - 620) / 330)) for index, spot in enumerate(_afloat(54, number)))
    lily = lily_pad(40) + lotus(64).at(0, 4)
    return group(floating, number == 2 and [lily.at(X - 176, 706), lily.at(X + 190, 690, 0.9)])


def _bubbles(number):
    tint, chance = BUBBLE_BATHS[number], random.Random(number)
    banks = (("M206 706 Q226 650 330 630 L376 640", 9, 21), ("M570 636 Q720 632 746 712", 10, 22),
             ("M388 672 Q474 706 562 672", 8, 19), ("M232 746 Q280 726 350 756", 5, 25),
             ("M600 758 Q660 726 716 748", 5, 25))
    adrift = (bubble(chance.uniform(8, 21), tint).at(X + side * x + chance.uniform(-14, 14),
                                                     y + chance.uniform(-14, 14))
              for side in (-1, 1) for x, y in ((130, 580), (190, 540), (250, 590), (170, 690), (290, 530), (140, 500)))
    return group((foam(puffs_along(path(data), count, radius, seed + number), tint, seed)
                  for seed, (data, count, radius) in enumerate(banks)), adrift)


def _chrome(shape):
    return shape.fill(metal(CHROME), outline=darker(CHROME, 0.55), width=1.6)


def _tap():
    """Its mouth is over the place where the scene lets the water out."""
    spout = path("M214 592 C240 592 238 566 264 566 Q287 566 287 586")
    column = path("M0 -66 H9 Q18 -56 18 -44 Q18 -30 12 -22 Q12 -8 22 -1 Q12 6 0 6").symmetric().at(210, 630)
    wheel = group(mirror(wire(line((0, 0), (19, 0)), 8, CHROME) + bead(7.5, CRIMSON).at(20, 0)), bead(10, CHROME),
                  gem(6.5, CRIMSON))
    return group(soft_shadow(212, 637, 30, 10), gilded(ellipse(210, 633, 27, 9)), wire(spout, 19, CHROME),
                 _chrome(box(210, 558, 9, 20)), _chrome(column), gilded(box(210, 565, 24, 6, 3)),
                 gilded(path("M275 583 H299 L302 595 Q287 600 272 595Z")), droplet(20).at(210, 588), wheel.at(210, 545))


def _shower():
    """Its face is on the origin, and its hose is long enough to reach the ceiling from anywhere."""
    hose, dome = line((0, -50), (0, -800)), path("M-58 -13 C-52 -36 -20 -38 -11 -48 H11 C20 -38 52 -36 58 -13Z")
    holes = (ellipse(0, -12, radius, radius * 0.15).dotted(darker(WATER, 0.5), 3.2, 9) for radius in (44, 24))
    return group(wire(hose, 14, CHROME), hose.stroke(darker(CHROME, 0.5), 14, 0.45, (1.5, 6), "butt"),
                 shaded(dome, CRIMSON, gloss=0.8), _chrome(box(0, -51, 30, 11, 4)),
                 swag((-34, -29), (34, -29), -4).dotted(WHITE, 5, 11), ellipse(0, -12, 58, 10).fill("#e8f8ff"),
                 wire(ellipse(0, -12, 58, 10), 5, CHROME), holes)


def _stool():
    leg = shaded(path("M28 628 H54 C64 660 40 690 54 716 H36 C28 690 44 660 28 628Z"), darker(TEAL, 0.12)).at(14, 0)
    apron = path("M-68 612 H68 V632 Q50 650 34 634 Q17 654 0 638 Q-17 654 -34 634 Q-50 650 -68 632Z")
    return group(soft_shadow(0, 714, 76, 10), mirror(leg + gilded(box(59, 715, 24, 7, 3))), shaded(apron, TEAL),
                 along(bead(4), line((-50, 630), (50, 630)), 4), shaded(ellipse(0, 607, 74, 15), CREAM),
                 wire(path("M-74 608 A74 15 0 0 0 74 608"), 5)).at(56, 0)


def _terry(shape):
    return shaded(shape, TOWEL) + shape.fill(lattice(7, WHITE, 0.3, "diamond", 0.8))


def _folded_towel():
    def fold(y, width):
        stripes = (line((x, y - 12), (x, y + 12)).stroke(CRIMSON, thick, cap="butt") for x, thick in ((30, 7), (40, 3)))
        return group(_terry(box(0, y, width, 27, 13)), stripes,
                     line((-width / 2 + 2, y), (14, y)).stroke(edge(TOWEL), 1.6))

    return group(fold(22, 122), fold(-2, 114), jasmine(11).at(-2, -20), rose(14).at(-22, -22))


def _towel_in_hand():
    shape = path("M-40 -50 Q0 -38 44 -52 C38 -14 54 14 48 48 Q20 60 -2 50 Q-26 42 -50 52 C-42 16 -52 -18 -40 -50Z")
    hem = path("M-47 36 Q-24 26 -2 34 Q22 44 49 32")
    creases = (tapered(path(f"M{x} -42 Q{x * 1.6 - 5} -6 {x * 1.3} 28"), 0, 5, 0).fill(darker(TOWEL), 0.4)
               for x in (-20, 2, 22))
    return group(_terry(shape), creases, hem.stroke(CRIMSON, 7, cap="butt"),
                 hem.at(0, -9).stroke(CRIMSON, 2.5, cap="butt"))


def _splash():
    return ellipse(0, 0, 6, 15).fill(radial(WHITE, (0.55, mix(WATER, WHITE, 0.45)), (1, WATER, 0.5)))


def assets():
    yield placed("Bath_Tub_2.png", (475, 223), (716, 224), _tub, anchor=(0.5, 1))
    yield placed("Bath_Tub_1.png", (256, 236), (156, 126), _tap, anchor=(0.5, 1))
    yield placed("Bath_Tub_3.png", (136, 118), (160, 156), _stool, anchor=(1, 0.5))
    for frame in range(FRAMES):
        yield placed(f"Bath_Tub_Water_{frame + 1}.png", (474, 82), (610, 164), _far_water, frame / FRAMES)
        yield placed(f"Bath_TopWater_{frame + 1}.png", (474, 82), (610, 164), _near_water, frame / FRAMES)
    for number in range(3):
        yield placed(f"Bath_Flower_Used_{number + 1}.png", (474, 82), (610, 170), _petals, number)
        yield placed(f"Bath_Bubble_{number + 1}.png", (496, 88), (700, 440), _bubbles, number)
    yield picture("Bath_Shower.png", (126, 780), _shower, centre=(0, -390))
    yield picture("Bath_Towel.png", (130, 80), _folded_towel)
    yield picture("Bath_Towel_Used.png", (112, 120), _towel_in_hand)
    yield picture("bath_splash.png", (32, 32), _splash)
    water = dict(texture="bath_splash.png", start_alpha=0.9)
    yield particles("BathTubTapParticle.plist", Emitter(**water, count=70, life=0.36, angle=(270, 4), speed=(130, 20),
                                                        gravity=(0, -600), area=(6, 2), start_size=16, end_size=26,
                                                        end_alpha=0.6))
    yield particles("BathShower.plist", Emitter(**water, count=150, life=(0.5, 0.1), angle=(270, 7), speed=(280, 50),
                                                gravity=(0, -500), area=(44, 2), start_size=(12, 3), end_size=(20, 4),
                                                end_alpha=0.25))
