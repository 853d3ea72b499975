"""The engagement's stage, a ring of roses in a lamplit hall, and the petals that fall on it."""

from art.lib import (BLUSH, CREAM, CRIMSON, GOLD_LIGHT, HEIGHT, LEAF, LEFT, MARIGOLD, MIDDLE, PINK, PLUM, RIGHT, TEAL,
                     WHITE, WIDTH, along, background, circle, darker, glow, group, line, mirror, picture, radial, rect,
                     soft_shadow, spread, swag, tapered, wire)
from art.lib.motifs import (bokeh, border, bud_string, bush, curtain, diya, fairy_lights, garland, jasmine, kalash,
                            lantern, leaf, line_mandala, loose_petal, pillar, posy, rose, sweets, tiled_floor, valance)
from art.lib.particles import Emitter, particles
from art.screens.scenery import fallen_petals

NARROW = 0.8 / 0.85  # This scene is squeezed less than the others, so the window still stretches it a little.
_FLOOR = 672
_HALO = (MIDDLE, 372)

PETALS = Emitter("RingCeremonyRosePetals.png", count=84, duration=2.2, life=(4.2, 0.3), angle=(270, 24),
                 speed=(130, 50), gravity=(0, -42), area=(620, 0), start_size=(104, 22), end_size=(104, 22),
                 start_spin=(0, 180), end_spin=(0, 420), end_alpha=1)


def _petals():
    return group(loose_petal(34, CRIMSON).at(-26, -28, turn=-30), loose_petal(28, PINK).at(34, 10, turn=80),
                 loose_petal(22, BLUSH).scaled(0.7, 1).at(-18, 40, turn=170))


def _drapes():
    """A wall of silk with lights behind it."""
    wall = rect(LEFT, 0, WIDTH, _FLOOR)
    folds = (tapered(line((x, 0), (x, _FLOOR)), 10, 22, 16).fill("#2a1060", 0.2) for x in spread(LEFT, RIGHT, 30))
    lights = (fairy_lights(line((x, 30), (x, _FLOOR - 20)), 46 + x % 13, radius=2.6)
              for x in range(LEFT + 22, RIGHT, 88))
    return group(wall.fill(radial("#b877e8", PLUM, "#40208c", radius=0.7)), folds, lights,
                 bokeh(wall, 34, (GOLD_LIGHT, PINK), 20))


def _halo():
    """The great ring of flowers, about the origin."""
    hoop = circle(0, 0, 356)
    flowers = [rose(27, PINK), jasmine(16), rose(23, CREAM), jasmine(16), rose(28), jasmine(16), rose(22, BLUSH),
               jasmine(16)]
    leaves = [leaf(54, darker(LEAF, 0.25)).rotated(25), leaf(46).rotated(160), leaf(46).rotated(-25)]
    return group(glow(0, 0, 480, "#ffd0e4", 0.8),
                 hoop.fill(radial("#c8fbe8", (0.45, "#52d6c4"), (1, darker(TEAL, 0.15)))),
                 line_mandala(318, WHITE, 5, 2.4).faded(0.4), wire(circle(0, 0, 322), 4),
                 along(leaves, hoop, gap=17, follow=True), along(flowers, hoop, 80))


def _pedestal(offering):
    """A short column that stands on the origin."""
    return group(soft_shadow(4, 0, 70, 14), pillar(190, 62, accent=PLUM), offering.at(0, -190),
                 garland(swag((-44, -176), (44, -176), 34), 8, "rose"))


def _floor():
    edge = line((LEFT, _FLOOR), (RIGHT, _FLOOR))
    return group(tiled_floor(LEFT, RIGHT, _FLOOR, HEIGHT, "#f4d4ec", "#c99ae0"), border(edge, 18, CRIMSON),
                 glow(MIDDLE, 724, 520, GOLD_LIGHT, 0.6, 90), fallen_petals(rect(LEFT, _FLOOR + 16, WIDTH, 80), 70))


def _wing():
    """What frames the left side."""
    return group(curtain(170, 720, "#ffbe3c", 0.6).at(LEFT - 6, 0), lantern(76, MARIGOLD, 190).at(62, 0),
                 (bud_string(length).at(x, 40) for x, length in ((116, 110), (152, 70))),
                 bush(230, 110, LEAF, rose(14, PINK)).at(-70, 790), diya(54).at(104, 752))


def hall():
    return group(_drapes(), _halo().at(_HALO), _floor(), mirror(_wing(), MIDDLE),
                 _pedestal(kalash(120)).at(16, 734), _pedestal(sweets(116).at(0, -10)).at(1008, 734),
                 mirror(valance(LEFT - 20, 200, -8, 2, 62, CRIMSON), MIDDLE), mirror(posy(120).at(200, 14), MIDDLE))


def assets():
    yield background("RingCeremony_Bg_Ipad.png", hall, narrow=NARROW)
    yield picture(PETALS.texture, (120, 120), _petals)
    yield particles("RingCeremonyRoseParticle.plist", PETALS)
