"""The phone conversation's two rooms, side by side on the same evening: hers on the left, his on the right."""

import random

from art.lib import (BLUSH, CREAM, CRIMSON, EMERALD, GOLD, GOLD_LIGHT, HEIGHT, INK, LEAF, LEFT, MARIGOLD, MAROON, PINK,
                     PLUM, RIGHT, SAFFRON, SAPPHIRE, SCREEN, SKY, TEAL, WHITE, WOOD, background, box, cast_shadow,
                     circle, cylinder, darker, edge, ellipse, gilded, glow, group, inner_shadow, lighter, line, linear,
                     mirror, path, place, polygon, rect, shaded, soft_shadow, spread, swag, wire)
from art.lib.motifs import (bangle, blossom, bolster, border, bud_string, bunting, bush, curtain, cusped_arch, elephant,
                            fabric, fairy_lights, gold_frame, lantern, lattice, lotus, palace, peacock_feather, posy,
                            pot, rug, tiled_floor)
from art.screens.scenery import palm, stars

SEAM = line((504, 0), (472, HEIGHT))  # Where the two rooms meet.
FLOOR, DADO = 668, 580
BRIDE_X, GROOM_X = 214, 823


def _wall(left, right, color, dado, figure):
    wall, panelling = rect(left, 0, right - left, FLOOR), rect(left, DADO, right - left, FLOOR - DADO)
    return group(wall.fill(linear(darker(color, 0.2), color, lighter(color, 0.25))),
                 wall.fill(lattice(54, WHITE, 0.24, figure)), panelling.fill(linear(dado, darker(dado, 0.25))),
                 (wire(box(x, (DADO + FLOOR) / 2 + 4, 62, 48, 9), 2) for x in range(left + 44, right, 82)),
                 border(line((left, DADO), (right, DADO)), 16, darker(dado, 0.25)),
                 wire(line((left, FLOOR), (right, FLOOR)), 5))


def _window(sky, view, drape):
    """A curtained arch that stands on the origin, wide enough to frame a caller's head."""
    arch = cusped_arch(330, 440, 4, 170)
    return group(cast_shadow(arch, 0, 4, 18), arch.fill(linear(*sky)), view.clipped(arch),
                 inner_shadow(arch, 14, INK, 0.25), gold_frame(arch, 14),
                 shaded(box(0, 4, 372, 18, 7), CREAM), mirror(curtain(104, 500, drape, 0.72).at(-226, -470)),
                 wire(line((-238, -470), (238, -470)), 8), mirror(gilded(circle(-242, -470, 10))))


def _books(count, seed):
    """A row that runs right from the origin."""
    chance, row, x = random.Random(seed), [], 0
    for color in chance.sample((CRIMSON, SAFFRON, EMERALD, PLUM, MARIGOLD, CREAM, PINK, SAPPHIRE), count):
        width, height = chance.randint(13, 19), chance.randint(46, 62)
        row += [rect(x, -height, width, height, 2).fill(cylinder(color), outline=edge(color), width=1.2),
                [line((x + 3, y), (x + width - 3, y)).stroke(GOLD_LIGHT, 2) for y in (9 - height, 14 - height, -9)]]
        x += width
    return group(row)


def _chest(width, height, color):
    """A chest of drawers that stands on the origin."""
    drawers = (shaded(box(0, y, width - 26, 30, 6), lighter(color, 0.2), 1.4) + gilded(circle(0, y, 5))
               for y in range(34 - height, -34, 38))
    leg = shaded(path("M0 -24 H18 L11 0 H4Z"), darker(color, 0.2), 1.4).at(6 - width / 2, 0)
    return group(soft_shadow(4, 0, width * 0.66, 14), mirror(leg),
                 shaded(rect(-width / 2, 6 - height, width, height - 26, 6), color), drawers,
                 shaded(box(0, 4 - height, width + 14, 13, 5), lighter(color, 0.3)))


def _easel():
    """She likes painting: a lotus pond, nearly done."""
    canvas = box(0, -212, 112, 132, 4)
    legs = (line(*ends) for ends in (((0, -300), (6, -22)), ((-6, -304), (-50, 0)), ((6, -304), (50, 0))))
    return group(soft_shadow(0, -4, 74, 14), (wire(leg, 9, WOOD) for leg in legs), shaded(canvas, CREAM, 1.6, 0.05),
                 box(0, -212, 98, 118, 3).fill(linear("#ffe9a8", (0.55, "#c8f0ff"), (0.6, SKY), (1, TEAL))),
                 circle(24, -248, 12).fill(MARIGOLD), lotus(82).at(0, -172),
                 shaded(box(0, -141, 132, 11, 3), WOOD, 1.4),
                 (shaded(box(x, -154, 14, 16, 3), color, 1.2, gloss=0.6)
                  for x, color in ((-48, CRIMSON), (-30, SAFFRON), (48, SAPPHIRE))))


def _dressing_table():
    glass = ellipse(0, -236, 52, 72)
    gleam = group(line((-30, -222), (16, -284)).stroke(WHITE, 10, 0.6),
                  line((-22, -202), (28, -268)).stroke(WHITE, 4, 0.6))
    return group(wire(line((0, -170), (0, -146)), 12), glass.fill(linear("#f4fcff", "#b5dcf5")), gleam,
                 gold_frame(glass, 11), posy(70).at(0, -306), _chest(156, 150, CREAM),
                 (bangle(17, color, 5).at(-46, -156 - 5 * i) for i, color in enumerate((CRIMSON, TEAL, GOLD, CRIMSON))),
                 peacock_feather(80).at(54, -178, turn=10), pot(38, PLUM, GOLD).at(54, -151))


def _her_room():
    dusk = group(stars(rect(-165, -440, 330, 200), 30), glow(0, -40, 240, GOLD_LIGHT, 0.9),
                 palace(350, "#e58fbb").at(0, 4))
    divan = group(soft_shadow(0, 60, 230, 24), shaded(box(0, 26, 400, 62, 14), PLUM),
                  box(0, 26, 400, 62, 14).fill(fabric("buti", GOLD, 30)),
                  border(line((-198, 50), (198, 50)), 16, CRIMSON),
                  shaded(box(0, -8, 410, 34, 17), CREAM), mirror(bolster(120, SAFFRON).at(-132, -16)))
    return group(_wall(LEFT, 520, "#ff9fbe", "#e0568f", "ogee"),
                 tiled_floor(LEFT, 520, FLOOR, HEIGHT, "#ffe2cc", "#f0b0ac"),
                 _window(("#6b56c8", "#c784dc", "#ffa3b4", "#ffe2a0"), dusk, TEAL).at(BRIDE_X, DADO - 10),
                 rug(520, 84, CRIMSON, TEAL).at(BRIDE_X, 744), divan.at(BRIDE_X, 648),
                 (bud_string(length).at(x, 0) for x, length in ((-104, 190), (-72, 236), (-40, 170))),
                 (fairy_lights(swag((x, 6), (x + 210, 6), 48), 24) for x in range(LEFT, 500, 210)),
                 _dressing_table().at(-40, 724), _easel().at(412, 738, 0.92))


def _bookcase():
    """He likes films, cricket and food; the case stands on the origin."""
    case = rect(-76, -400, 152, 400, 8)
    cup = group(mirror(wire(path("M12 -46 C32 -48 28 -26 8 -24"), 3.4)),
                gilded(path("M0 -52 H17 C17 -32 10 -22 3 -20 V-9 L12 -6 V0 H0").symmetric()))
    tub = polygon((-20, -38), (20, -38), (15, 0), (-15, 0))
    popcorn = group(place(blossom(8, "#fff0b8", heart=CREAM), ((0, -52), (-13, -42), (13, -43), (0, -40))),
                    shaded(tub, WHITE, 1.4),
                    (line((x * 1.25, -36), (x, -2)).stroke(CRIMSON, 5, cap="butt") for x in (-10, 0, 10)))
    things = (_books(4, 1).at(-62, 0) + cup.at(36, 0), popcorn.at(-36, 0) + _books(4, 2).at(-4, 0),
              elephant(62).at(0, 0), _books(7, 5).at(-60, 0))
    return group(soft_shadow(6, 0, 104, 16), shaded(case, WOOD),
                 rect(-66, -388, 132, 368, 3).fill(linear(darker(WOOD, 0.55), darker(WOOD, 0.35))),
                 ((row + shaded(box(0, 5, 136, 10), lighter(WOOD, 0.15), 1.2)).at(0, y)
                  for row, y in zip(things, spread(-304, -28, 4))),
                 shaded(box(0, -402, 170, 16, 5), lighter(WOOD, 0.15)),
                 bush(100, 46, LEAF).at(0, -436), pot(38, TEAL, GOLD).at(0, -410))


def _cricket_bat():
    blade = path("M0 -128 H5 Q15 -120 15 -108 V-8 Q15 0 0 0").symmetric()
    return group(shaded(box(0, -154, 11, 60, 5), CRIMSON, 1.4), shaded(blade, "#f6dca6", 1.6, gloss=0.4),
                 shaded(polygon((-9, -104), (9, -104), (9, -76), (0, -66), (-9, -76)), SAPPHIRE, 1))


def _table_lamp():
    shade = path("M-22 -118 H22 L40 -62 Q0 -52 -40 -62Z")
    return group(glow(0, -84, 130, GOLD_LIGHT, 0.75), wire(line((0, -60), (0, -30)), 6), pot(44, GOLD, MAROON),
                 shade.fill(linear(GOLD_LIGHT, SAFFRON), outline=edge(SAFFRON), width=1.5),
                 swag((-38, -58), (38, -58), 5).dotted(CRIMSON, 6, 9))


def _clock(radius):
    """It shows seven, the hour of their date."""
    face = circle(0, 0, radius)
    return group(cast_shadow(face), shaded(face, CREAM, depth=0.06), wire(face, 7),
                 circle(0, 0, radius * 0.76).dotted(MAROON, 4, radius * 0.398),
                 line((0, -radius * 0.62), (0, 0), (-radius * 0.22, radius * 0.38)).stroke(INK, 3.4),
                 gilded(circle(0, 0, 4), 1))


def _his_room():
    moon = glow(0, 0, 70, GOLD_LIGHT, 0.6) + path("M4 -24 A24 24 0 1 0 24 10 A21 21 0 0 1 4 -24Z").fill(GOLD_LIGHT)
    night = group(stars(rect(-165, -440, 330, 330), 70, 3), moon.at(-104, -236), glow(0, 0, 220, BLUSH, 0.7, 150),
                  palm(170, "#34409a").at(110, 0), palace(330, "#6a6ad0").at(0, 4))
    sofa = group(soft_shadow(0, 84, 220, 24), shaded(box(0, -6, 340, 130, 40), MARIGOLD),
                 box(0, -6, 340, 130, 40).fill(fabric("dots", CREAM, 28)),
                 shaded(box(0, 56, 350, 50, 14), darker(MARIGOLD, 0.1)),
                 mirror(shaded(box(-122, 4, 64, 64, 14).rotated(12, (-122, 4)), TEAL, gloss=0.3) +
                        shaded(box(-176, 38, 44, 92, 20), MARIGOLD, gloss=0.4)))
    return group(_wall(460, RIGHT, "#63c4ee", "#2f78cf", "star"),
                 tiled_floor(460, RIGHT, FLOOR, HEIGHT, "#f3d3a8", "#d9a470"),
                 _window(("#1d2a86", "#2f52b8", "#8a86e0"), night, SAFFRON).at(GROOM_X, DADO - 10),
                 rug(520, 84, SAPPHIRE, MARIGOLD).at(GROOM_X, 744), sofa.at(GROOM_X, 630),
                 (bunting(swag((x, 4), (x + 220, 4), 36), 28) for x in range(492, RIGHT, 220)),
                 lantern(70, MARIGOLD, 130).at(1106, 0), _clock(36).at(552, 190), _bookcase().at(1080, 730, 0.94),
                 _chest(112, 112, WOOD).at(566, 722), _table_lamp().at(566, 610),
                 soft_shadow(1112, 756, 44, 8), _cricket_bat().at(1126, 756, 0.86, 7),
                 shaded(circle(1094, 746, 12), CRIMSON, 1.4, gloss=0.8))


def rooms():
    his_side = SEAM.then(line((RIGHT, HEIGHT), (RIGHT, 0))).closed()
    haze = SCREEN.fill(CREAM, 0.2)  # The rooms stand back from the two who talk.
    return group(_her_room(), _his_room().clipped(his_side), haze, SEAM.stroke(INK, 36, 0.14), border(SEAM, 22, MAROON))


def assets():
    yield background("StoryBg_Ipad.png", rooms)
