"""The jeweller's shop, seen from the bench, in stage coordinates. The middle is kept clear for a ring box."""

import random

from art.lib import (CRIMSON, EMERALD, GOLD, GOLD_LIGHT, HEIGHT, INK, MARIGOLD, NIGHT, PINK, PLUM, SAFFRON, SAPPHIRE,
                     SKY, TEAL, WOOD, curve, darker, edge, glow, group, inner_shadow, lighter, line, linear, mix, path,
                     placed, rect, soft_shadow, wire)
from art.lib.motifs import cusped_arch, diya, gem, lantern, lattice, line_mandala, pearls, pointed_arch, toran
from art.scenes.designers.ring import props

WIDENING = 1.3  # The scenes widen the picture by this much.
_WIDTH = 1024 * WIDENING
_LEFT, _RIGHT = 512 - _WIDTH / 2, 512 + _WIDTH / 2
AXIS, BACK, FRONT = 540, 440, 738
_WALL = "#2f55c4"
_TIMBER = "#c47a3c"
_LAMPLIGHT = "#ffd9a0"


def _carved(shape, width):
    """A moulding in the wall's own colour: gold frames are kept for what the child can touch."""
    stone = mix(_WALL, SKY, 0.3)
    return group(shape.stroke(darker(_WALL, 0.45), width + 4), shape.stroke(stone, width),
                 shape.dotted(mix(stone, GOLD_LIGHT, 0.55), width * 0.3, width * 0.9))


def _showcase(lower, upper):
    """A lit niche in the wall, with a thing on its sill and one on its shelf."""
    arch = cusped_arch(168, 296, 3, 86)
    return group(arch.fill(linear(darker(PLUM, 0.45), mix(PLUM, PINK, 0.3))), arch.fill(lattice(28, SKY, 0.12, "ogee")),
                 glow(0, -76, 90, _LAMPLIGHT, 1, 84), glow(0, -208, 84, _LAMPLIGHT, 0.8, 60),
                 inner_shadow(arch, 16, NIGHT, 0.7), lower.at(0, -6), upper.at(0, -162),
                 _carved(line((-82, -158), (82, -158)), 6), _carved(arch, 13), props.shelf(206).at(0, -4))


def wall():
    """The wall, with its showcases, lamps and garlands."""
    whole = rect(_LEFT, 0, _WIDTH, BACK)
    alcove = pointed_arch(600, 560).at(AXIS, BACK + 10)
    earrings = props.earring_stand().scaled(0.86)
    jars = group(props.jar(color, height).at(x, 0)
                 for x, color, height in ((-48, PINK, 48), (0, SAFFRON, 66), (48, SKY, 48)))
    return group(whole.fill(linear(darker(_WALL, 0.45), _WALL, lighter(_WALL, 0.08))),
                 whole.fill(lattice(52, SKY, 0.16)), _carved(line((_LEFT, BACK - 10), (_RIGHT, BACK - 10)), 18),
                 alcove.fill(linear(_WALL, mix(_WALL, SKY, 0.75))), line_mandala(286, SKY, 3).faded(0.35).at(AXIS, 290),
                 inner_shadow(alcove, 22, NIGHT, 0.4), _carved(alcove, 14),
                 _showcase(props.bust(darker(SAPPHIRE, 0.3)), jars).at(AXIS - 424, BACK - 66),
                 _showcase(props.bust(darker(TEAL, 0.2), PINK), earrings).at(AXIS + 424, BACK - 66),
                 whole.fill(_WALL, 0.12), (lantern(72, MARIGOLD, 50).at(AXIS + dx, 0) for dx in (-290, 290)),
                 toran(_LEFT, _RIGHT, -6, 8, 22, 10))


def _grain():
    chance = random.Random(5)
    for y in range(BACK + 8, FRONT, 11):
        start = chance.uniform(_LEFT - 200, _RIGHT - 400)
        vein = curve(*((start + 150 * i, y + chance.uniform(-3, 3)) for i in range(6)))
        yield vein.stroke(darker(_TIMBER, 0.4), 1.3, 0.2)


def bench_top():
    """The bare bench, with a leather mat in the middle."""
    mat = path("M", (AXIS, 478), "H", AXIS + 262, "q22 0 28 20 l58 196 q6 24 -20 24 H", AXIS).symmetric(AXIS)
    leather = darker(TEAL, 0.28)
    timber = linear((0, darker(_TIMBER, 0.4)), (0.2, _TIMBER), (1, lighter(_TIMBER, 0.22)))
    return group(rect(_LEFT, BACK, _WIDTH, FRONT - BACK).fill(timber),
                 _grain(), (line((_LEFT, y), (_RIGHT, y)).stroke(edge(_TIMBER), 2, 0.35) for y in (488, 552, 634)),
                 glow(AXIS, 590, 640, GOLD_LIGHT, 0.4, 170), mat.at(2, 5).fill(INK, 0.3),
                 mat.fill(linear(darker(leather, 0.2), lighter(leather, 0.12)), outline=edge(leather)),
                 mat.fill(lattice(34, GOLD_LIGHT, 0.1, "star")),
                 mat.scaled(0.965, 0.91, about=(AXIS, 598)).stroke(GOLD, 2.2, 0.9, dash=(9, 6)),
                 rect(_LEFT, FRONT, _WIDTH, HEIGHT - FRONT).fill(linear(WOOD, darker(WOOD, 0.45))),
                 line((_LEFT, FRONT + 18), (_RIGHT, FRONT + 18)).dotted(GOLD, 7, 22),
                 wire(line((_LEFT, FRONT), (_RIGHT, FRONT)), 6))


def _clutter():
    loose = ((228, 690, CRIMSON, "drop", 30), (262, 704, SAFFRON, "round", 0), (826, 690, PINK, "heart", -14),
             (800, 706, SKY, "round", 0), (1012, 610, EMERALD, "square", 20), (150, 606, SKY, "diamond", 50))
    string = curve((-150, 680), (-90, 712), (-40, 694), (0, 706), (20, 722))
    return group(props.scales().at(946, 580, 0.8), props.bangle_stand().at(150, 548, 0.92), diya(62).at(40, 520),
                 props.gem_bowl(CRIMSON, PINK).at(46, 622),
                 props.gem_bowl(SAPPHIRE, SKY, EMERALD, cut="diamond").at(1092, 700),
                 diya(62).at(1090, 540), props.pliers().at(140, 664, 0.9, 62), props.magnifier().at(940, 656, 0.9),
                 string.at(2, 5).stroke(INK, 12, 0.18), pearls(string, 7),
                 (soft_shadow(x + 2, y + 9, 15, 6) + gem(11, color, cut).at(x, y, turn=turn)
                  for x, y, color, cut, turn in loose))


def shop():
    """The whole place."""
    return group(wall(), bench_top(), _clutter())


def backdrop(name, draw, *arguments):
    """Declares a 1024 x 768 background that its scene widens."""
    return placed(name, (512, HEIGHT / 2), (_WIDTH, HEIGHT), draw, *arguments, narrow=1 / WIDENING)


def assets():
    yield backdrop("p2_bg-ipad.png", shop)
