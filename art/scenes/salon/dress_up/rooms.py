"""The dressing room and the jewel room, in stage coordinates. The panels cover about 135 of each side."""

from art.kit.panels import frame
from art.lib import (CREAM, CRIMSON, EMERALD, GOLD, GOLD_LIGHT, LEFT, MARIGOLD, MAROON, MIDDLE, PINK, PLUM, RIGHT, SAFFRON,
                     SAPPHIRE, SCREEN, TEAL, WHITE, WIDTH, WOOD, along, background, box, cast_shadow, circle, cylinder, darker,
                     edge, ellipse, gilded, glow, group, inner_shadow, lighter, line, linear, mirror, path, polygon, radial,
                     rect, shaded, soft_shadow, spread, swag, wire)
from art.lib.motifs import (bangle, cusped_arch, diya, fabric, garland, lantern,
                            lattice, line_mandala, pearls, posy, rug, sparkle, tassel, tiled_floor, valance)
from art.scenes.salon.jewellery.body import NECKLACES
from art.scenes.salon.jewellery.face import EARRINGS
from art.screens.scenery import fallen_petals, planter

_FLOOR = 590
_ROSEWOOD = "#b4623a"


def _wall(color, kind):
    return group(SCREEN.fill(linear(darker(color, 0.18), color, lighter(color, 0.2))), SCREEN.fill(lattice(54, WHITE, 0.16, kind)))


def _hanging_dress(color, border, weave):
    """A lehenga on its hanger, hooked on the origin."""
    top = path("M 0 34 Q 10 34 13 20 L 36 32 L 30 52 L 21 48 L 18 74 H 0").symmetric()
    skirt = path("M 0 76 H 18 Q 36 130 52 236 Q 26 246 0 246").symmetric()
    return group(wire(path("M -5 0 C -5 -9 7 -9 5 1 L 0 12 L -30 28 H 30 L 0 12"), 2.4),
                 (shape.fill(cylinder(color), outline=edge(color), width=1.5) + shape.fill(fabric(weave, GOLD_LIGHT, 20))
                  for shape in (skirt, top)),
                 wire(swag((-47, 228), (47, 228), 9), 11, border), swag((-47, 228), (47, 228), 9).dotted(GOLD_LIGHT, 4, 9),
                 wire(line((-17, 76), (17, 76)), 5))


def _folded_saris(*colors):
    """A pile that stands on the origin."""
    folds = ((box(3 * (-1) ** index, -9 - 17 * index, 72, 17, 8), color) for index, color in enumerate(colors))
    return group(shaded(fold, color, 1.4) + box(fold.bounds[0] + 54, fold.bounds[1] + 8.5, 9, 15).fill(GOLD) for fold, color in folds)


def _wardrobe():
    """Open, with dresses on its rail. It stands on the origin."""
    case, inside = rect(-118, -452, 236, 440, 10), cusped_arch(200, 330, 3, 64).at(0, -96)
    dresses = (_hanging_dress(*look).at(x, -356) for x, look in ((-52, (MARIGOLD, PLUM, "dots")), (52, (SAPPHIRE, PINK, "stars")),
                                                                (0, (PINK, EMERALD, "buti"))))
    drawer = group(shaded(box(54, -52, 96, 52, 6), lighter(_ROSEWOOD, 0.12)), box(54, -52, 82, 38, 4).stroke(GOLD, 1.5),
                   gilded(circle(54, -52, 6)))
    return group(soft_shadow(0, 0, 150), mirror(gilded(ellipse(96, -8, 15, 11))), case.fill(cylinder(_ROSEWOOD, 0.12), outline=edge(_ROSEWOOD)),
                 case.fill(lattice(20, GOLD, 0.3, "diamond", 1)),
                 inside.fill(linear("#8a4048", "#c47c6c")),
                 group(wire(line((-100, -358), (100, -358)), 5), dresses).clipped(inside), wire(inside, 5), mirror(drawer),
                 shaded(box(0, -456, 256, 18, 6), _ROSEWOOD), line((-120, -456), (120, -456)).dotted(GOLD, 5, 11),
                 posy(130).at(0, -472))


def _casket(color):
    """An open jewel box that stands on the origin, spilling pearls."""
    lid = path("M -40 -36 L -44 -74 Q 0 -92 44 -74 L 40 -36 Z")
    return group(soft_shadow(0, 0, 56), shaded(lid, color), lid.scaled(0.78, about=(0, -56)).fill(lighter(color, 0.6)), wire(lid, 3),
                 (bangle(16, tone, 5, 0.8).at(x, -40) for x, tone in ((-18, GOLD), (16, TEAL))),
                 shaded(rect(-44, -38, 88, 38, 6), color), wire(rect(-44, -38, 88, 38, 6), 3), gilded(circle(0, -24, 6)),
                 pearls(path("M 12 -40 C 14 -4 40 -2 36 -40"), 3.2), sparkle(11).at(-26, -56))


def _bangle_stand():
    hoops = (wire(ellipse(x, -58, 5, 20), 4, color)
             for x, color in zip(spread(-32, 32, 11), (GOLD, CRIMSON, CRIMSON, TEAL, GOLD, PINK) * 2))
    return group(soft_shadow(0, 0, 44), wire(path("M -42 -2 V -74 H 42 V -2"), 5, WOOD), hoops, shaded(box(0, -3, 100, 8, 4), WOOD))


def _looking_glass(rx, ry):
    glass = ellipse(0, 0, rx, ry)
    gleams = (polygon((x, -ry), (x + width, -ry), (x + width - ry, ry), (x - ry, ry)).fill(WHITE, 0.35)
              for x, width in ((rx * 0.2, rx * 0.34), (rx * 0.7, rx * 0.12)))
    return group(cast_shadow(glass), glass.fill(linear("#e4f8ff", "#a5d8ee")), group(gleams).clipped(glass), frame(glass, 14))


def _dressing_table():
    """It stands on the origin."""
    leg = path("M 78 -130 H 104 C 116 -90 88 -50 102 0 H 90 C 74 -50 92 -90 78 -130 Z")
    return group(soft_shadow(0, 0, 140), _looking_glass(82, 122).at(0, -316), posy(120, PINK, CRIMSON).at(0, -440),
                 mirror(shaded(leg, _ROSEWOOD)), shaded(rect(-108, -168, 216, 52, 8), _ROSEWOOD),
                 mirror(box(52, -141, 84, 30, 4).stroke(GOLD, 1.5) + gilded(circle(52, -141, 5))),
                 shaded(box(0, -172, 240, 14, 6), CREAM), _casket(PLUM).at(-56, -178, 0.9), _bangle_stand().at(58, -178, 0.9),
                 _folded_saris(MAROON, SAFFRON, PINK, EMERALD).at(4, -2))


def _alcove():
    """The lit arch that the bride stands before."""
    arch = cusped_arch(440, 640, 5, 170).at(MIDDLE, _FLOOR)
    return group(arch.fill(radial("#fffaf0", "#ffe9d2", "#ffc9b8", centre=(0.5, 0.4), radius=0.7)),
                 line_mandala(205, "#f0a880", 3).faded(0.4).at(MIDDLE, 270), inner_shadow(arch, 22, "#c8605a", 0.4), frame(arch, 18))


def dressing_room():
    dais = group(soft_shadow(0, 24, 330, 62), shaded(ellipse(0, 16, 292, 56), "#d9a070"), rug(584, 112, "#f08fa8", TEAL))
    lamps = lantern(70, MARIGOLD, 44).at(250, 0)
    return group(_wall("#4cc4bc", "quatrefoil"), rect(LEFT, 470, WIDTH, 120).fill("#2a9c9c"),
                 rect(LEFT, 470, WIDTH, 120).fill(lattice(40, GOLD_LIGHT, 0.3, "star")), wire(line((LEFT, 470), (RIGHT, 470)), 6),
                 _alcove(), tiled_floor(LEFT, RIGHT, _FLOOR, 768), wire(line((LEFT, _FLOOR), (RIGHT, _FLOOR)), 8),
                 _wardrobe().at(146, 624, 0.94), _dressing_table().at(872, 630), fallen_petals(rect(0, 650, 1024, 110), 22),
                 dais.at(MIDDLE, 700), mirror(group(lamps, planter(130, PLUM).at(62, 764), diya(46).at(170, 738)), MIDDLE),
                 mirror(garland(swag((LEFT, -6), (110, -6), 30), 11) + garland(swag((110, -6), (380, -8), 30), 11), MIDDLE))


def _neck_stand(index, color):
    """A velvet bust that stands on the origin, wearing one of the necklaces."""
    bust = path("M 0 -196 H 16 Q 15 -170 48 -160 Q 52 -112 22 -80 L 30 -70 H 0").symmetric()
    return group(soft_shadow(0, 0, 46), (bust.fill(cylinder(color), outline=edge(color), width=1.4) + NECKLACES[index]()).at(0, 70))


def _earring_stand(index):
    return group(soft_shadow(0, 0, 40), wire(path("M 0 -4 V -104 M -34 -96 Q 0 -112 34 -96"), 4), gilded(ellipse(0, -4, 24, 6)),
                 mirror(EARRINGS[index]().at(29, -94, 0.95)))


def _showcase(upper, lower):
    """A lit niche with two shelves, standing on the origin."""
    arch = cusped_arch(170, 390, 3, 80)
    return group(cast_shadow(arch), arch.fill(linear("#ffe6c8", "#f2b0b0")), glow(0, -300, 90, WHITE, 0.7),
                 inner_shadow(arch, 16, MAROON, 0.35), upper.at(0, -178, 1.15), lower.at(0, -10, 1.15),
                 (gilded(box(0, y, 170, 10, 3)) for y in (-174, -6)), frame(arch, 12))


def _side_table():
    """A round table in a fringed cloth, which runs off the bottom of the screen. The origin is the middle of its top."""
    top, rim = ellipse(0, 0, 132, 30), path("M -132 0 A 132 30 0 0 0 132 0")
    cloth = path("M -132 0 L -142 140 H 142 L 132 0 Z")
    return group(cloth.fill(cylinder("#c2285c")), cloth.fill(fabric("buti", GOLD, 32)), along(tassel(30, GOLD), rim.at(0, 6), 11),
                 top.fill(linear("#f3dcc8", CREAM)), wire(top, 6))


def jewel_room():
    arch = cusped_arch(600, 760, 5, 260).at(MIDDLE - 7, 768)
    dado = rect(LEFT, 600, WIDTH, 168)
    return group(_wall("#7a4cc0", "ogee"), dado.fill(linear("#4c2a90", "#341a6c")), dado.fill(lattice(40, GOLD_LIGHT, 0.22, "star")),
                 wire(line((LEFT, 600), (RIGHT, 600)), 7), arch.fill(radial("#fffaf0", "#ffeccf", "#ffcdb0")),
                 line_mandala(330, "#eaa070", 5).faded(0.45).at(MIDDLE - 7, 350).clipped(arch),
                 inner_shadow(arch, 22, "#c8605a", 0.4), frame(arch, 18),
                 _showcase(_neck_stand(1, TEAL), _earring_stand(0)).at(104, 536, 0.92),
                 _showcase(_earring_stand(2), _neck_stand(4, MAROON)).at(904, 536, 0.92),
                 mirror(_side_table().at(112, 700), MIDDLE - 7), _casket(TEAL).at(116, 708, 1.35), _bangle_stand().at(894, 706, 1.35),
                 mirror(lantern(64, PINK, 66).at(206, 0), MIDDLE - 7), valance(LEFT, RIGHT, -26, 7, 52, PINK))


def assets():
    yield background("WD_Bg_Ipad.png", dressing_room)
    yield background("WJD_Bg_Ipad.png", jewel_room)
