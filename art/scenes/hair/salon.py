"""The hair salon. The bride sits before its great mirror, whose pale glass sets off her hair."""

from art.lib import (CREAM, CRIMSON, EMERALD, GOLD, GOLD_LIGHT, HEIGHT, INK, LEAF, MARIGOLD, MIDDLE, PINK, PLUM,
                     SAFFRON, SAPPHIRE, SILVER, TEAL, WHITE, WOOD, ball, box, cast_shadow, circle, cylinder, darker,
                     edge, ellipse, gilded, glow, group, inner_shadow, lighter, line, linear, mirror, path, picture,
                     place, polygon, radial, rect, shaded, soft_shadow, spread, swag, wire)
from art.lib.motifs import (bangle, blossom, border, bud_string, bush, curtain, cusped_arch, garland, gold_frame,
                            jasmine, lantern, lattice, line_mandala, mirror_bulb, paisley, peacock_feather, pearls,
                            platter, pointed_arch, pot, rose, sparkle, valance)

# Wider than the window, because one board moves it sideways.
WIDTH = 1304
LEFT, RIGHT = MIDDLE - WIDTH // 2, MIDDLE + WIDTH // 2
TABLE, TABLE_EDGE = 590, 664
LILAC, ROSE = "#c7a2f0", "#f98bb8"
FRAME = "#9558d6"  # Not gold, on which the arrows would be lost.


def _wall():
    wall = rect(LEFT, 0, WIDTH, HEIGHT)
    return group(wall.fill(linear(darker(LILAC, 0.16), LILAC, (0.75, "#f6cdea"), (1, "#f6cdea"))),
                 wall.fill(lattice(58, WHITE, 0.26, "ogee")), glow(MIDDLE, 320, 520, GOLD_LIGHT, 0.5),
                 border(line((LEFT, TABLE - 12), (RIGHT, TABLE - 12)), 22, "#a574de"))


def _mirror():
    """It stands on the origin."""
    glass, surround = cusped_arch(560, 548, 5, 230), cusped_arch(616, 582, 5, 250)
    gleams = (line((x, 0), (x + 330, -560)).stroke(WHITE, width, 0.4)
              for x, width in ((-470, 54), (-408, 14), (60, 70), (136, 18)))
    bulbs = ((294, -90), (294, -165), (294, -240), (294, -312), (279, -380), (243, -437), (190, -481), (128, -511),
             (62, -536))
    return group(cast_shadow(surround, 0, 6, 22), shaded(surround, FRAME, depth=0.12), wire(surround, 5),
                 glass.fill(radial("#fbffff", (0.55, "#d8f6f4"), (1, "#96dbe6"), centre=(0.5, 0.45), radius=0.7)),
                 group(line_mandala(270, WHITE, 3).at(0, -290).faded(0.7), gleams).clipped(glass),
                 inner_shadow(glass, 14, TEAL, 0.3), wire(glass, 5), mirror(place(mirror_bulb().scaled(0.87), bulbs)),
                 place(sparkle(13), ((-232, -250), (226, -330), (246, -150))))


def _bottle(color, height, width=34):
    """Hair oil, with a flower on its label."""
    body = path(f"M0 {-height} H6 V{10 - height} Q{width / 2} {14 - height} {width / 2} {30 - height} V-6 "
                f"Q{width / 2} 0 {width / 2 - 6} 0 H0").symmetric()
    return group(body.fill(cylinder(color), outline=edge(color), width=1.5), gilded(box(0, -height - 5, 17, 13, 4), 1),
                 shaded(box(0, -height * 0.36, width - 9, height * 0.36, 5), CREAM, 1, 0.05),
                 blossom(8, color).at(0, -height * 0.36))


def _jar(color, width=52):
    return group(box(0, -16, width, 32, 9).fill(cylinder(color), outline=edge(color), width=1.5),
                 gilded(box(0, -36, width + 3, 12, 4), 1), paisley(20, CREAM, color).at(0, -15))


def _atomiser(color):
    return group(path("M0 -62 Q20 -66 28 -54").stroke(darker(PINK), 3),
                 shaded(ellipse(33, -46, 9, 12), PINK, 1.2, gloss=0.6),
                 gilded(box(0, -56, 12, 20, 3), 1),
                 circle(0, -25, 25).fill(ball(color), outline=edge(color), width=1.5),
                 sparkle(9).at(-9, -34))


def _ribbon_reel(color):
    return group(shaded(path("M10 -20 Q34 -16 27 10 Q24 26 33 40 L25 36 L20 43 Q12 24 17 8 Q20 -8 8 -8Z"), color, 1.2),
                 shaded(circle(0, -20, 20), color, 1.4, gloss=0.5), shaded(circle(0, -20, 9), CREAM, 1),
                 circle(0, -20, 3).fill(edge(color)))


def _cabinet(*shelves):
    """An arched recess that stands on the origin, with what is on its shelves from the top down."""
    recess = pointed_arch(186, 330)
    board = shaded(box(0, 5, 204, 11, 5), CREAM, 1.4)
    return group(cast_shadow(recess, 0, 4, 12), recess.fill(linear("#7fd6d2", "#c9f3e6")),
                 recess.fill(lattice(34, WHITE, 0.35, "star")), inner_shadow(recess, 16, INK, 0.2),
                 gold_frame(recess, 10),
                 (group(board, things).at(0, y) for things, y in zip(shelves, (-204, -102, 0))))


def _cabinets():
    oils = (_bottle(color, height).at(x, 0)
            for color, height, x in ((MARIGOLD, 62, -52), (EMERALD, 74, -6), (PINK, 58, 44)))
    towels = (shaded(box(0, -10 - 18 * i, 84 - 6 * i, 19, 9), color, 1.3)
              for i, color in enumerate((ROSE, CREAM, LILAC)))
    reels = (_ribbon_reel(color).at(x, 0) for color, x in ((CRIMSON, -58), (SAFFRON, -6), (SAPPHIRE, 46)))
    left = _cabinet(group(bush(92, 50, LEAF, jasmine(7)).at(0, -30), pot(38, PINK, GOLD)), group(oils),
                    group(group(towels).at(-34, 0), _jar(PLUM).at(48, 0)))
    right = _cabinet(group(_atomiser(PLUM).at(-34, 0), _bottle(SAFFRON, 52, 30).at(42, 0)), group(reels),
                     group(_jar(CRIMSON).at(-48, 0), _jar(SAPPHIRE, 42).at(10, 0), _bottle(ROSE, 46, 30).at(56, 0)))
    return group(left.at(62, 500), right.at(962, 500))


def _dressing_table():
    top, front = rect(LEFT, TABLE, WIDTH, TABLE_EDGE - TABLE), rect(LEFT, TABLE_EDGE, WIDTH, HEIGHT - TABLE_EDGE)
    face = box(0, 0, 196, 66, 14)
    drawer = group(cast_shadow(face, 0, 3, 5), shaded(face, lighter(ROSE, 0.25), 1.5, 0.12),
                   wire(box(0, 0, 178, 48, 9), 2),
                   wire(swag((-22, -4), (22, -4), 13), 4), mirror(gilded(circle(22, -4, 6), 1)))
    return group(top.fill(linear("#f0d6d8", (0.3, "#fff2e8"), (1, CREAM))),
                 glow(MIDDLE, TABLE + 24, 420, WHITE, 0.8, 34),
                 front.fill(linear(darker(ROSE, 0.35), (0.25, ROSE), (1, darker(ROSE, 0.12)))),
                 (drawer.at(x, 724) for x in spread(-28, 1052, 6)),
                 shaded(box(MIDDLE, TABLE_EDGE + 4, WIDTH + 20, 16), CREAM, 1.4),
                 wire(line((LEFT, TABLE_EDGE + 13), (RIGHT, TABLE_EDGE + 13)), 4))


def _dryer():
    """It rests in a stand on the origin."""
    barrel = path("M-58 -122 L10 -130 C52 -132 52 -70 10 -72 L-58 -84Z")
    return group(shaded(path("M0 -80 H28 L30 -8 Q18 4 6 -8Z"), darker(TEAL, 0.1), 1.6),
                 gilded(box(12, -54, 8, 18, 4), 1),
                 gilded(polygon((-56, -119), (-78, -125), (-78, -81), (-56, -87))), shaded(barrel, TEAL, gloss=0.7),
                 gilded(circle(14, -101, 18)), blossom(14, CREAM, 8).at(14, -101),
                 gilded(path("M0 -30 H19 Q14 -14 30 -4 Q32 3 0 3").symmetric().at(16, 0)))


def _brush_pot():
    pad = ellipse(0, -124, 17, 27)
    bristles = place(circle(0, 0, 1.9).fill(CREAM), ((x, y) for x in (-8, 0, 8) for y in range(-140, -104, 8)))
    brush = group(shaded(box(0, -66, 13, 76, 6), WOOD, 1.4), shaded(ellipse(0, -124, 23, 33), WOOD, 1.4),
                  shaded(pad, CRIMSON, 1), bristles)
    scissors = mirror(wire(line((-5, -40), (6, -92)), 5, SILVER) + wire(ellipse(10, -104, 9, 12), 4.4, SAFFRON))
    return group(brush.rotated(-13), scissors.rotated(17), pot(66, PLUM, GOLD))


def _flower_tray():
    """Jasmine, threaded ready for her hair."""
    return group(platter(160), garland(ellipse(-6, -9, 46, 11), 10, "jasmine"),
                 rose(15).at(44, -14), rose(13, PINK).at(4, -18))


def _trinket_box():
    return group(shaded(rect(-44, -84, 88, 46, 12), CRIMSON), shaded(rect(-36, -77, 72, 36, 8), "#ffd9e2", 1),
                 place(blossom(10, GOLD, 6, TEAL), ((-22, -44), (0, -48), (22, -44))),
                 shaded(rect(-46, -40, 92, 40, 6), CRIMSON, gloss=0.4), wire(line((-45, -38), (45, -38)), 4),
                 gilded(circle(0, -26, 6), 1), pearls(path("M14 -42 C20 -4 44 14 66 6"), 3.8))


def _things_on_the_table():
    vase = group((peacock_feather(128).at(0, -58, turn=turn) for turn in (-17, 17, 0)), pot(72, TEAL, GOLD))
    bangles = group(bangle(22, color, 6).at(0, -5 - 6 * i) for i, color in enumerate((CRIMSON, GOLD, EMERALD, GOLD)))
    things = ((_brush_pot(), -52, 636, 44), (_flower_tray(), 86, 626, 88), (bangles, 204, 634, 30),
              (_trinket_box(), 830, 648, 58), (_dryer(), 972, 644, 46), (vase, 1092, 632, 44))
    return group(group(soft_shadow(8, 0, reach, 10, 0.28), thing).at(x, y) for thing, x, y, reach in things)


def _hangings():
    return mirror(group(curtain(112, 580, ROSE, 0.6).at(LEFT, 0), lantern(62, PINK, 62).at(178, 0),
                        bud_string(120).at(226, 0), bud_string(96).at(130, 0),
                        valance(LEFT, 300, -8, 3, 54, ROSE)), MIDDLE)


def salon():
    haze = rect(LEFT, 0, WIDTH, HEIGHT).fill("#fbeefc", 0.24)  # The room stands back from the bride and the tools.
    return group(_wall(), _cabinets(), _dressing_table(), _mirror().at(MIDDLE, TABLE + 4), _hangings(),
                 _things_on_the_table(), haze)


def assets():
    yield picture("HS_BG.png", (WIDTH, HEIGHT), salon, centre=(MIDDLE, HEIGHT / 2))
