"""The levels in which something is made."""

from art.lib import (CLAY, CREAM, CRIMSON, EMERALD, GOLD, GOLD_LIGHT, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, SILVER,
                     SKY, TEAL, WHITE, WOOD, box, cast_shadow, circle, curve, cylinder, darker, edge, ellipse, gilded,
                     glow, group, line, lit, metal, mirror, path, place, polygon, rect, shaded, soft_shadow, swag,
                     tapered, wire)
from art.lib.motifs import (blossom, border, brooch, fabric, flourish, gem, heart_shape, jewel, leaf, marigold, paisley,
                            peacock_feather, pearls, rose, sparkle, tassel)
from art.screens.thumbnails.backdrops import ground, sunburst, twinkles


def _cushion(color):
    """A velvet cushion, 190 wide, whose top is about the origin."""
    pad = path("M0 -17 Q44 -19 72 -16 Q80 -4 95 6 Q92 30 0 30").symmetric()
    return group(soft_shadow(0, 28, 104), shaded(pad, color, gloss=0.3), pad.fill(fabric("dots", GOLD, 18)),
                 wire(swag((-95, 6), (95, 6), 9), 3.5), mirror(tassel(26, GOLD).at(95, 5)))


def _hammer():
    head = path("M-24 -11 H12 Q26 -8 32 0 Q26 8 12 11 H-24 Q-29 0 -24 -11Z")
    return group(shaded(rect(-5.5, -15, 11, 104, 5.5), WOOD, 1.5, gloss=0.5),
                 shaded(rect(-7, 48, 14, 44, 7), CRIMSON, 1.5),
                 head.fill(metal(SILVER), outline=darker(SILVER, 0.6), width=1.6))


def ring_making():
    band = circle(0, 14, 44)
    claws = path("M0 -44 H24 L13 -24 H0").symmetric()
    diamond = gem(31, "#7fdcff", "heart").at(0, -62)
    ring = group(soft_shadow(0, 62, 44), wire(band, 15), band.dotted(WHITE, 3.4, 10, 0.9), gilded(claws),
                 mirror(jewel(9, CRIMSON).at(27, -23)), glow(0, -62, 60, WHITE, 0.8), diamond, sparkle(19).at(22, -82))
    return group(sunburst(SAPPHIRE), ground(WOOD, 52), _cushion(CRIMSON).at(0, 58), ring.at(-8, -6),
                 _hammer().at(74, -34, 0.9, -14), gem(14, EMERALD, "drop").at(-82, -8, turn=-18),
                 gem(11, PINK).at(-72, -50), gem(11, SAFFRON, "square").at(-90, 30, turn=16),
                 twinkles((-46, -84), (50, -78)))


def _high_heel(color):
    """A jewelled shoe that stands on the origin and points right."""
    sole = path("M-78 -80 C-44 -74 -30 -56 -12 -28 C2 -6 14 -2 36 -2 C60 -2 84 -3 94 -10")
    upper = sole.then(path("M94 -10 C92 -26 62 -34 42 -48 C30 -38 16 -40 4 -52 C-16 -74 -40 -108 -68 -122 C-82 -112 -86 -94 -78 -80")).closed()
    lining = path("M-68 -122 C-34 -118 0 -66 42 -48 L20 -30 L-30 -70Z")
    heel = path("M-80 -84 C-72 -60 -66 -40 -66 0 H-55 C-56 -30 -54 -52 -40 -66Z")
    throat = path("M42 -48 C30 -38 16 -40 4 -52 C-16 -74 -40 -108 -68 -122")
    return group(soft_shadow(10, 0, 96, 9), gilded(heel), shaded(lining, "#ffd9b8", 1.5),
                 shaded(upper, color, gloss=0.7),
                 upper.fill(fabric("flowers", GOLD_LIGHT, 20)), wire(sole, 6), wire(throat, 5),
                 pearls(throat.at(-3, 7), 3),
                 paisley(30, TEAL, CREAM).at(-60, -94, turn=-30), brooch(21, TEAL, PINK).at(52, -38))


def shoe_design():
    return group(sunburst(TEAL), ground(CREAM, 58), _cushion(PLUM).at(0, 62), _high_heel(CRIMSON).at(-2, 62, 1.04),
                 gem(13, PINK, "heart").at(34, -62, turn=14), blossom(14, SAFFRON).at(74, -30),
                 gem(9, PLUM).at(-4, -90),
                 twinkles((70, -64), (22, -26), (-96, 20)))


def _card():
    sheet, rule = box(0, 0, 122, 140, 7), box(0, 0, 108, 126, 5)
    return group(cast_shadow(sheet), shaded(sheet, CREAM, 1.2, 0.08), wire(rule, 3), flourish(84, MARIGOLD).at(0, -46),
                 shaded(heart_shape(44), CRIMSON, 1.5, gloss=0.8).at(0, -17),
                 mirror(paisley(27, TEAL, PINK).at(38, -16, turn=14)),
                 (line((-half, y), (half, y)).stroke(PLUM, 3, 0.75) for half, y in ((36, 14), (26, 24), (32, 34))))


def invitation():
    flap = polygon((-84, -4), (0, -70), (84, -4), (84, 80), (-84, 80))
    pocket, fold = polygon((-84, -4), (0, 48), (84, -4), (84, 84), (-84, 84)), line((-84, -4), (0, 48), (84, -4))
    letter = group(cast_shadow(flap), shaded(flap, darker(CRIMSON, 0.3)), _card().at(0, -22), shaded(pocket, CRIMSON),
                   pocket.fill(fabric("buti", GOLD, 22)), wire(fold, 5), brooch(19, TEAL, CRIMSON).at(0, 48))
    return group(sunburst(MARIGOLD), peacock_feather(150).at(62, 66, turn=13), letter.at(-6, -6, turn=-7),
                 leaf(30).at(-88, 70, turn=-10), rose(18, PINK).at(-88, 72), twinkles((-94, -34), (58, -88)))


def _turmeric_root():
    knobs = (tapered(curve((-26, 2), (0, -3), (26, 2)), 9, 16, 15, 8),
             tapered(curve((2, -2), (10, -14), (20, -19)), 12, 11, 6))
    return group((shaded(knob, "#d98a2b", 1.4) for knob in reversed(knobs)),
                 path("M-14 -6 q2 6 0 12 M-4 -9 q2 6 0 13 M12 -6 q2 5 0 11").stroke(edge(CLAY), 1, 0.5),
                 ellipse(26, 2, 4, 5.5).fill(MARIGOLD, outline=edge(MARIGOLD), width=1))


def _jug():
    """A milk jug about the origin, its lip at the upper right."""
    body = path("M-14 -26 H12 L23 -29 Q14 -18 14 -12 C28 0 26 22 14 26 H-14 C-26 22 -28 0 -14 -12Z")
    return group(wire(path("M-15 -18 C-40 -22 -40 10 -22 12"), 5), shaded(body, PINK, 1.5, gloss=0.7),
                 wire(line((-14, -26), (12, -26), (22, -29)), 3), blossom(11, WHITE).at(0, 7))


def haldi_making():
    bowl, rim = path("M0 0 H76 C76 40 52 58 30 62 L36 72 H0").symmetric(), ellipse(0, 0, 76, 22)
    paste = path("M-68 3 C-56 -16 -30 -14 -16 -25 C0 -34 14 -22 26 -18 C46 -16 60 -12 68 3 C50 24 -50 24 -68 3Z")
    spoon = shaded(tapered(line((24, -4), (70, -88)), 19, 10, 13), WOOD, 1.5, gloss=0.5) + shaded(circle(70, -88, 9),
                                                                                                  CRIMSON, 1.5,
                                                                                                  gloss=0.7)
    milk = tapered(path("M-23 -51 Q-10 -44 -11 6"), 10, 8, 6).fill(WHITE, outline=SKY, width=1)
    swirl = path("M-46 3 C-30 16 34 15 44 1 M-28 -5 C-16 5 14 4 20 -6")
    mortar = group(soft_shadow(0, 70, 80), bowl.fill(cylinder(CRIMSON), outline=edge(CRIMSON)),
                   border(swag((-64, 24), (64, 24), 20), 15, TEAL), rim.fill(darker(GOLD, 0.5)), wire(rim, 6),
                   shaded(paste, SAFFRON, 1.2, 0.2, 0.7), spoon, ellipse(22, 0, 17, 7).fill(lit(SAFFRON, 0.1)),
                   swirl.stroke(MARIGOLD, 2.6, 0.8))
    return group(sunburst("#35b8e8"), ground(WOOD, 48), mortar.at(0, 10), _jug().at(-58, -54, turn=58), milk,
                 _turmeric_root().at(-80, 74, turn=12), place(marigold(14), ((84, 72), (100, 56))),
                 twinkles((14, -84), (94, -24)))
