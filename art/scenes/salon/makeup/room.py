"""The dressing room: a lighted mirror behind the bride, and a dressing table to either side of her."""

from art.lib import (CREAM, CRIMSON, GOLD, GOLD_LIGHT, LEFT, MAROON, PINK, PLUM, RIGHT, SAPPHIRE, SCREEN, TEAL, WHITE,
                     WIDTH, ball, blob, box, cast_shadow, circle, darker, ellipse, glow, group, inner_shadow, lighter,
                     line, linear, mirror, path, place, polygon, radial, rect, scatter, shaded, soft_shadow, spread,
                     wire)
from art.lib.motifs import (bangle, bokeh, border, bud_string, curtain, cusped_arch, flourish, lantern, lattice, leaf,
                            line_mandala, loose_petal, medallion, pearls, pot, rose, sparkle, valance)
from art.kit.panels import frame
from art.scenes.salon.makeup import cosmetics

MIDDLE = 500
TABLE_BACK, TABLE_FRONT = 606, 690
_WALL = "#f58fb4"

_ROUND_FLASK = ellipse(0, -34, 36, 34)
_TALL_FLASK = path("M 0 -96 H 9 C 10 -64 30 -50 28 -24 Q 26 0 14 0 H 0").symmetric()
_CUT_FLASK = polygon((-20, 0), (-36, -36), (-18, -62), (18, -62), (36, -36), (20, 0))


def _wall():
    return group(SCREEN.fill(radial(lighter(_WALL, 0.55), _WALL, darker(_WALL, 0.22), centre=(0.49, 0.42), radius=0.62)),
                 SCREEN.fill(lattice(62, CREAM, 0.3, "ogee")))


def _mirror():
    shape = cusped_arch(560, 610, 5, 250).at(MIDDLE, TABLE_BACK + 24)
    gleams = (polygon((x, 640), (x + width, 640), (x + width + 330, 0), (x + 330, 0)).fill(WHITE, 0.2)
              for x, width in ((40, 70), (130, 22), (470, 90), (580, 26)))
    glass = group(shape.fill(radial("#f4fffb", "#b4ecec", "#62c2d6", centre=(0.5, 0.46), radius=0.68)),
                  line_mandala(270, WHITE, 3).at(MIDDLE, 300).faded(0.6), gleams).clipped(shape)
    bulb = group(glow(0, 0, 38, GOLD_LIGHT, 0.95), circle(0, 0, 14).fill(ball(GOLD), outline=darker(GOLD, 0.4), width=1),
                 circle(0, 0, 10.5).fill(radial(WHITE, WHITE, GOLD_LIGHT)))
    bulbs = mirror(place(bulb, ((220, y) for y in spread(330, 570, 4))), MIDDLE)
    return group(cast_shadow(shape, 4, 8, 24, 0.35, MAROON), glass, inner_shadow(shape, 30, TEAL, 0.3), frame(shape, 24),
                 bulbs, mirror(medallion(27, PINK).at(222, 270), MIDDLE))


def _shelf(things):
    bracket = flourish(110).scaled(1, -1).at(0, 24)
    return group(soft_shadow(4, 22, 86, 18, 0.3, MAROON), things, bracket, shaded(box(0, 5, 150, 12, 6), CREAM),
                 wire(line((-72, 10), (72, 10)), 3))


def _table():
    top = rect(LEFT, TABLE_BACK, WIDTH, TABLE_FRONT - TABLE_BACK)
    drawers = (shaded(box(x, 748, 190, 70, 12), lighter(PLUM, 0.3)) + wire(box(x, 748, 172, 54, 8), 2) +
               medallion(15, PINK).at(x, 744) for x in spread(-100, 1100, 7))
    return group(top.fill(linear("#f3d2d6", CREAM, "#fff0e6")), line((LEFT, TABLE_BACK), (RIGHT, TABLE_BACK)).stroke(GOLD, 4),
                 rect(LEFT, TABLE_FRONT, WIDTH, 80).fill(linear(darker(PLUM, 0.3), PLUM)), drawers,
                 border(line((LEFT - 20, TABLE_FRONT + 4), (RIGHT + 20, TABLE_FRONT + 4)), 18, PLUM))


def _roses():
    heads = ((-34, -128, PINK), (32, -132, CRIMSON), (0, -158, PINK), (-2, -112, CRIMSON))
    leaves = (leaf(54).at(0, -52).rotated(turn).at(0, -80) for turn in (-68, -36, 34, 66))
    return group(soft_shadow(0, 0, 56), leaves, pot(92, TEAL, PINK), (rose(25, color).at(x, y) for x, y, color in heads))


def _standing(thing, x, y, scale):
    return soft_shadow(x, y, 26 * scale) + thing.at(0, -50).at(x, y, scale)


def _on_the_table():
    bangles = (bangle(36, color, 7).at(858, 668 - 7 * index) for index, color in enumerate((CRIMSON, GOLD, TEAL, GOLD)))
    return group(
        scatter(loose_petal(13, PINK), rect(20, 630, 980, 46), 22, seed=4),
        _roses().at(94, 644, 0.92), cosmetics.perfume(PLUM, _ROUND_FLASK).at(178, 652),
        _standing(cosmetics.lipstick(CRIMSON), 232, 676, 0.72), _standing(cosmetics.lipstick(PINK), 258, 656, 0.66),
        cosmetics.brush_pot().at(938, 650), _standing(cosmetics.palette(), 776, 664, 0.95),
        soft_shadow(858, 676, 46), bangles, pearls(blob((60, 672), (100, 662), (146, 674), (104, 681)), 3.6))


def dressing_room():
    def flasks(*kinds):
        return group(cosmetics.perfume(color, shape).at(x, 0, 0.8) for x, (color, shape) in zip((-32, 31), kinds))

    left = flasks((TEAL, _TALL_FLASK), (CRIMSON, _CUT_FLASK))
    right = flasks((SAPPHIRE, _CUT_FLASK), (GOLD, _TALL_FLASK))
    hangings = group(curtain(190, 640, PLUM).at(LEFT, 0), bud_string(110).at(206, 30), lantern(84, PINK, 96).at(142, 0))
    return group(_wall(), bokeh(rect(0, 60, 1000, 480), 26, (CREAM, GOLD_LIGHT), 14, 5), mirror(hangings, MIDDLE + 6),
                 _shelf(left).at(106, 404), _shelf(right).at(900, 404), valance(LEFT, RIGHT, -14, 8, 54, PLUM), _mirror(),
                 _table(), _on_the_table(),
                 place([sparkle(13), sparkle(8)], ((290, 380), (270, 470), (716, 330), (738, 450))))
