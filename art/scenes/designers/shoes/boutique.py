"""The shoemaker's boutique, with a cushioned stand for the shoe under an arch."""

from art.lib import (BLUSH, CREAM, CRIMSON, GOLD, GOLD_LIGHT, INK, LEFT, MARIGOLD, MAROON, PINK, PLUM, RIGHT, SAFFRON,
                     SAPPHIRE, SCREEN, TEAL, WHITE, WIDTH, WOOD, along, box, cast_shadow, cylinder, darker, edge,
                     ellipse, gilded, glow, group, inner_shadow, lighter, line, linear, mirror, path, place, radial,
                     rect, shaded, soft_shadow, spread, swag, wire)
from art.lib.motifs import (blossom, border, cusped_arch, fabric, garland, gold_frame, lantern, lattice, line_mandala,
                            pearl, pointed_arch, posy, rug, sparkle, tassel, tiled_floor, toran)
from art.scenes.designers.shoes.body import GROUND
from art.screens.scenery import fallen_petals, planter

_AXIS = 553
_FLOOR = 590
_WALL = "#d98ac4"
_VELVET = "#3a2280"


def _jutti(color):
    """A flat slipper with a curled toe, standing on the origin."""
    upper = path("M-50 0 C-56 -12 -54 -24 -48 -31 C-30 -18 -10 -16 4 -32 C18 -22 36 -14 48 -18 C54 -21 52 -28 47 -28 "
                 "C58 -36 66 -14 46 0Z")
    return group(soft_shadow(0, 1, 58, 6), shaded(path("M-48 -31 Q-20 -34 4 -32 L0 -8 H-44Z"), darker(color, 0.4), 1),
                 shaded(upper, color, 1.4, gloss=0.5), upper.fill(fabric("dots", GOLD_LIGHT, 10)),
                 wire(path("M-48 -31 C-30 -18 -10 -16 4 -32"), 3), wire(line((-49, 0), (45, 0)), 4),
                 blossom(9, CREAM).at(14, -15))


def _spool(color):
    thread = rect(-15, -42, 30, 38, 4)
    return group(thread.fill(cylinder(color), outline=edge(color), width=1),
                 (line((-14, y), (14, y - 2)).stroke(edge(color), 1, 0.4) for y in spread(-36, -8, 7)),
                 (shaded(box(0, y, 38, 7, 3), lighter(WOOD, 0.4), 1) for y in (-44, -3)))


def _shoe_box(width, height, color):
    side, lid = rect(-width / 2, -height, width, height, 3), rect(-width / 2 - 4, -height - 4, width + 8, 17, 3)
    return group(shaded(side, color, 1.5), side.fill(fabric("flowers", CREAM, 22)), cast_shadow(lid, 0, 2, 3),
                 shaded(lid, lighter(color, 0.2), 1.5), gilded(rect(-7, -height - 4, 14, height + 4), 1))


def _cabinet(x, shelves):
    """An alcove with a shelf for each of the drawings."""
    opening = pointed_arch(150, 290).at(x, 376)
    boards = (group(goods.at(x, y), gilded(rect(x - 75, y, 150, 8))) for y, goods in zip((210, 288, 366), shelves))
    return group(cast_shadow(opening), opening.fill(linear("#fbd9e4", "#e9a3c6")), glow(x, 170, 70, WHITE, 0.6),
                 inner_shadow(opening, 16, MAROON, 0.4), boards, wire(opening, 7))


def _wall():
    dado = rect(LEFT, 496, WIDTH, _FLOOR - 496)
    return group(SCREEN.fill(linear(darker(_WALL, 0.22), _WALL, lighter(_WALL, 0.35))),
                 SCREEN.fill(lattice(54, WHITE, 0.2, "ogee")), dado.fill(linear("#a8529f", "#8a3c8c")),
                 place(pointed_arch(38, 58).fill(INK, 0.14, outline=lighter(_WALL, 0.1), width=1.5),
                       spread((LEFT + 9, 578), (RIGHT + 9, 578), 21)),
                 border(line((LEFT, 496), (RIGHT, 496)), 18, TEAL),
                 tiled_floor(LEFT, RIGHT, _FLOOR, 768, second=BLUSH), wire(line((LEFT, _FLOOR), (RIGHT, _FLOOR)), 7))


def _arch():
    """Deep and even in tone, since it shows through the lines of a painted shoe."""
    opening = cusped_arch(660, 560, 5, 172).at(_AXIS, _FLOOR)
    light = radial("#2a4f9c", "#1a2c6e", "#161548", centre=(0.5, 0.55), radius=0.62)
    twinkles = ((640, 170, 11), (742, 286, 14), (600, 236, 7), (810, 366, 8), (272, 330, 8), (700, 214, 6))
    return group(cast_shadow(opening, 0, 4, 22, 0.5), opening.fill(light),
                 line_mandala(270, WHITE, 3, 1.6).at(_AXIS, 350).faded(0.1).clipped(opening),
                 inner_shadow(opening, 34, INK, 0.55), gold_frame(opening, 18), posy(130).at(_AXIS, 32),
                 (sparkle(size, GOLD_LIGHT).at(x, y) for x, y, size in twinkles))


def _stand():
    top, half = ellipse(_AXIS, GROUND, 312, 44), 312
    rim = path("M", (_AXIS - half, GROUND), "A", (half, 44), "0 0 0", (_AXIS + half, GROUND))
    skirt = rim.then(rim.at(0, 108).reversed()).closed()
    pleats = (line(spot, (spot[0], spot[1] + 108)).stroke(INK, 7, 0.13) for spot in rim.points(27)[1:-1])
    knots = rim.at(0, 10).points(7)
    return group(soft_shadow(_AXIS, 686, 380, 56, 0.6),
                 skirt.fill(cylinder(PLUM), outline=edge(PLUM)), pleats, skirt.fill(fabric("buti", GOLD, 34), 0.6),
                 border(rim.at(0, 102), 20, MAROON),
                 top.fill(radial(lighter(_VELVET, 0.2), _VELVET, darker(_VELVET)), outline=edge(PLUM)),
                 soft_shadow(680, GROUND + 2, 170, 15, 0.6), soft_shadow(390, GROUND + 2, 100, 12, 0.5),
                 (garland(swag(start, end, 30), 9, "jasmine") for start, end in zip(knots, knots[1:])),
                 top.stroke(PLUM, 3, 0.7), wire(rim.at(0, 5), 13), along(pearl(4.5), rim.at(0, 5), gap=13),
                 place(tassel(52, PINK), knots[1:-1]), place(posy(58), knots))


def _props():
    spools = group(_spool(color).at(x, 0) for x, color in ((-44, CRIMSON), (0, SAFFRON), (44, TEAL)))
    boxes = group(soft_shadow(0, 0, 100), _shoe_box(150, 62, TEAL), _shoe_box(124, 52, PINK).at(-4, -66),
                  _jutti(SAFFRON).at(-4, -125))
    return group(_cabinet(112, (_jutti(CRIMSON), _jutti(TEAL), spools)),
                 _cabinet(994, (_jutti(PLUM).flipped(), spools, _jutti(MARIGOLD).flipped())),
                 boxes.at(92, 676), planter(170, SAPPHIRE).at(962, 656),
                 fallen_petals(rect(LEFT, 700, 230, 60), 7, 4), fallen_petals(rect(990, 700, 160, 60), 5, 2))


def boutique():
    """The whole room."""
    hangings = mirror(lantern(66, MARIGOLD, 52).at(194, 0) + toran(LEFT, 312, -14, 3, 22, 10), _AXIS)
    return group(_wall(), _arch(), rug(860, 150, CRIMSON, TEAL).at(_AXIS, 688), _props(), _stand(), hangings)
