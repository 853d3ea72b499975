"""The cabinet and what stands in it. Each thing is drawn standing on the origin, and at most 66 wide."""

from art.kit.panels import frame
from art.lib import (CREAM, LEAF, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, TEAL, WHITE, along, box, cast_shadow, circle,
                     cylinder, darker, edge, ellipse, gilded, glow, group, highlight, inner_shadow, lighter, line,
                     linear, path, picture, placed, rect, shaded, soft_shadow, stage, swag, wire)
from art.lib.motifs import blossom, garland, heart_shape, jasmine, lattice, leaf, marigold, pearl, rose
from art.scenes.salon.bath.suds import WATER, bubble, foam

SHAMPOOS = (PINK, LEAF, MARIGOLD)
BUBBLE_BATHS = (PINK, WATER, PLUM)
# Each dish: its colour, and the flower heaped on it by its radius.
FLOWERS = ((TEAL, rose), (SAPPHIRE, marigold), (PLUM, jasmine))
SHELVES = (625, 445, 308, 138)  # Where the rows stand, as the scene counts heights.


def _glazed(shape, color):
    return shape.fill(cylinder(color), outline=edge(color), width=1.6) + highlight(shape, 0.55)


def _label(y, radius, emblem):
    return circle(0, y, radius).fill(CREAM) + wire(circle(0, y, radius), 2.4) + emblem.at(0, y)


def _shampoo(number):
    color = SHAMPOOS[number]
    half = ("M0 -88 H12 C14 -70 28 -56 28 -28 Q28 0 16 0 H0", "M0 -88 H12 Q26 -86 26 -70 Q19 -44 26 -14 Q28 0 16 0 H0",
            "M0 -88 H13 C32 -80 30 -50 25 -24 L21 -5 Q20 0 14 0 H0")[number]
    emblem = (rose(13), group(leaf(24).rotated(turn) for turn in (-32, 32, 0)).at(0, 12), marigold(13, SAFFRON))[number]
    cap = group(_glazed(box(0, -103, 9, 12, 3), CREAM), _glazed(box(0, -93, 27, 14, 4), CREAM),
                gilded(box(0, -86, 29, 5, 2)))
    return group(_glazed(path(half).symmetric(), color), _label(-(32, 46, 50)[number], 17, emblem), cap)


def _soap(number):
    color = (lighter(PINK, 0.15), "#ffc94d", "#8fdc9a")[number]
    shape = (heart_shape(54).at(0, -30), box(0, -29, 56, 38, 11).rotated(-10, (0, -29)),
             ellipse(0, -30, 29, 22))[number]
    stamp = shape.scaled(0.68, about=(0, -30))
    dish = path("M-31 -13 Q0 -7 31 -13 Q26 0 14 0 H-14 Q-26 0 -31 -13Z")
    return group(shape.at(2, 4).fill(darker(color, 0.2), outline=edge(color), width=1.5),
                 shaded(shape, color, 1.5, gloss=0.6),
                 stamp.at(0.8, 1).stroke(WHITE, 1.6, 0.7), stamp.stroke(darker(color, 0.25), 1.5),
                 blossom(8, WHITE, 5 + number).at(0, -30), gilded(dish), foam([(-20, -15, 9), (-9, -12, 7)], WATER),
                 bubble(9).at(19, -56), bubble(5.5).at(4, -65), bubble(4).at(-20, -58))


def _flower_dish(number):
    color, flower = FLOWERS[number]
    bowl = path("M-31 -27 Q0 -19 31 -27 C29 -10 18 -6 11 -5 L15 0 H-15 L-11 -5 C-18 -6 -29 -10 -31 -27Z")
    heads = (flower(radius).at(x, y) for x, y, radius in ((0, -51, 15), (-16, -35, 15), (16, -35, 15), (0, -30, 13)))
    return group((leaf(30).at(side * 8, -40, turn=side * 42) for side in (-1, 1)), heads, _glazed(bowl, color),
                 wire(swag((-30, -27), (30, -27), 4), 3), swag((-22, -17), (22, -17), 4).dotted(CREAM, 3, 7))


def _bubble_bath(number):
    color = BUBBLE_BATHS[number]
    half = ("M0 -68 H9 V-57 C40 -48 38 -8 16 0 H0", "M0 -68 H9 V-56 L29 -12 Q33 0 20 0 H0",
            "M0 -68 H9 V-60 Q29 -58 29 -46 V-8 Q29 0 20 0 H0")[number]
    emblem = group(circle(x, y, radius).fill(lighter(color, 0.6), outline=color, width=1.4)
                   for x, y, radius in ((-4, 3, 8), (7, -2, 5), (0, -8, 3.5)))
    return group(foam([(0, -82, 12), (-9, -73, 10), (9, -73, 10)], color), _glazed(path(half).symmetric(), color),
                 gilded(box(0, -65, 25, 7, 3)), _label(-(28, 21, 29)[number], 15, emblem), bubble(7, color).at(22, -88),
                 bubble(5, color).at(-22, -90))


def _shelf(y):
    board = box(0, y + 5, 244, 13, 4)
    return group(cast_shadow(board, 0, 6, 6, 0.3), gilded(board),
                 line((-112, y + 5), (112, y + 5)).dotted(CREAM, 4, 10))


def _cabinet():
    """In the panel's own space, about its middle."""
    x, _ = stage(911, 0)
    shape = rect(-115, 7, 230, 640, 18)
    heights = [stage(0, y)[1] for y in SHELVES]
    return group(cast_shadow(shape, -4, 6, 8, 0.35), shape.fill(linear("#ffe9dc", "#ffd3d0")),
                 shape.fill(lattice(32, "#e8a583", 0.2, "ogee")), inner_shadow(shape, 18, "#a8553a", 0.3),
                 (glow(0, y - 44, 110, WHITE, 0.8, 54) for y in heights),
                 (garland(swag((side * 108, 166), (0, 166), 26), 8, "bridal") for side in (-1, 1)), rose(13).at(0, 170),
                 along(pearl(3.4), swag((-108, 478), (108, 478), 24), gap=8), frame(shape, 9),
                 (_shelf(y).scaled(0.96, 1) for y in heights)).at(x, 0)


def _item(name, size, base, draw, number):
    """`base` is how far above the picture's lower edge the thing stands."""
    return picture(f"Bath_{name}_{number + 1}.png", size, draw, number, centre=(0, base - size[1] / 2))


def assets():
    yield placed("Bath_Panel.png", (908, 439), (264, 680), _cabinet)
    yield picture("Bath_Shadow.png", (66, 16), soft_shadow, 0, 0, 32, 7)
    for number in range(3):
        yield _item("Shampoo", (66, 116), 5 + 2 * (number == 2), _shampoo, number)
        yield _item("Soap", (66, 84), 10, _soap, number)
        yield _item("Flower", (66, 84), 15, _flower_dish, number)
        yield _item("Cream", (66, 104), 2, _bubble_bath, number)
