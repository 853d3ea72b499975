"""The kitchen where the paste is made: a tiled wall with a window and shelves, and the table with its props."""

import random

from art.lib import (CLAY, CREAM, CRIMSON, GOLD, LEAF, LEFT, MARIGOLD, MIDDLE, PINK, PLUM, RIGHT, SAFFRON, SAPPHIRE,
                     SCREEN, TEAL, WHITE, WIDTH, WOOD, along, background, ball, blob, box, cast_shadow, circle, curve,
                     cylinder, darker, edge, ellipse, glow, group, lighter, line, linear, mirror, path, pattern, rect,
                     ring, scatter, shaded, soft_shadow, spread, tapered, wire)
from art.lib.motifs import (blossom, border, bush, cloud, cusped_arch, diya, fabric, gold_frame, jasmine, kalash,
                            lattice, leaf, loose_petal, marigold, palace, petal_shape, pot, rose, sweets, tassel, toran)
from art.scenes.henna.haldi.vessel import FLOUR, MILK, TURMERIC, Vessel, heap, pool

WALL, TIMBER = "#62bfe8", "#c98445"
TABLE_BACK, TABLE_FRONT = 338, 668


def _tiles():
    """A dado of blue pottery."""
    flower = group(box(0, 0, 46, 46, 3).fill("#f2fbff"), ring(petal_shape(16, 10).fill("#3f7fe0"), 4, 3),
                   ring(petal_shape(13, 6).fill("#59c6c0"), 4, 7, start=45), circle(0, 0, 3.5).fill(SAFFRON))
    dado = rect(LEFT, 240, WIDTH, 110)
    return group(dado.fill("#a9d4ee"), dado.fill(pattern(flower, 48)),
                 dado.fill(linear((SAPPHIRE, 0.05), (SAPPHIRE, 0.3))),
                 wire(line((LEFT, 238), (RIGHT, 238)), 7, "#3f7fe0"))


def _window():
    arch = cusped_arch(340, 232, 4, 130)
    view = group(arch.fill(linear("#8fd8fb", "#fff2d0")), glow(-80, -150, 90, WHITE, 0.9), cloud(110).at(84, -140),
                 cloud(70, seed=3).at(-110, -104), palace(230, "#f6bcc8").at(0, -22),
                 (bush(150, 54, "#6cc265", blossom(5), seed).at(x, 6) for seed, x in enumerate((-130, 130, 0))))
    sill = rect(-198, -4, 396, 16, 6)
    return group(cast_shadow(arch), arch.stroke(CREAM, 30), view.clipped(arch), gold_frame(arch, 10), cast_shadow(sill),
                 shaded(sill, "#fdebd2"))


def _jar(color, height, lid):
    glass = rect(-27, -height, 54, height, 12)
    return group(glass.fill("#e6f8ff", 0.6), rect(-24, 16 - height, 48, height - 19, 9).fill(cylinder(color)),
                 glass.stroke("#3f8fa3", 1.6), line((-17, 14 - height), (-17, -14)).stroke(WHITE, 4, 0.6),
                 shaded(circle(0, -height - 11, 6), GOLD, 1.2), shaded(rect(-23, -height - 8, 46, 13, 5), lid, 1.5),
                 shaded(circle(3, -height * 0.42, 12), CREAM, 1), blossom(8, lid).at(3, -height * 0.42))


def _shelf(things):
    board = rect(-150, 0, 300, 13, 4)
    bracket = shaded(path("M96 12 H126 V50 Q120 22 96 12Z"), WOOD)
    return group(cast_shadow(board), mirror(bracket), (thing.at(x, 1) for thing, x in things), shaded(board, TIMBER))


def _ladle(length):
    return group(shaded(circle(0, 0, 5), WOOD, 1.2), wire(circle(0, 6, 5), 2.5), wire(line((0, 12), (0, length)), 5),
                 shaded(circle(0, length + 14, 17), GOLD, 1.5),
                 circle(0, length + 14, 12).fill(linear(darker(GOLD, 0.3), lighter(GOLD, 0.5))))


def _kitchen():
    left = ((_jar(CRIMSON, 70, TEAL), -108), (_jar("#7cb83f", 86, PINK), -40), (pot(78, CLAY, TEAL), 36),
            (_jar(MARIGOLD, 62, PLUM), 110))
    right = ((pot(70), -104), (pot(46).at(0, -62), -104), (_jar("#9a5a34", 78, CRIMSON), -26),
             (sweets(112).at(0, -14), 78))
    return group(SCREEN.fill(linear(lighter(WALL, 0.15), (0.45, darker(WALL, 0.08)))),
                 rect(LEFT, 0, WIDTH, 240).fill(lattice(56, WHITE, 0.22, "ogee")),
                 glow(MIDDLE, 170, 460, CREAM, 0.55, 260),
                 _tiles(), _window().at(MIDDLE, 288), _shelf(left).at(150, 196), _shelf(right).at(874, 196),
                 (_ladle(length).at(x, 110) for x, length in ((1068, 78), (1112, 56))),
                 toran(LEFT, RIGHT, -4, 6, 34, 11))


def _tabletop():
    chance = random.Random(4)
    top = rect(LEFT, TABLE_BACK, WIDTH, TABLE_FRONT - TABLE_BACK)
    grain = (tapered(curve(*((x + 110 * i, y + chance.uniform(-3, 3)) for i in range(4))), 0, 2.6,
                     0).fill(darker(TIMBER, 0.3), 0.3)
             for x, y in ((chance.uniform(LEFT - 200, RIGHT), chance.uniform(TABLE_BACK + 8, TABLE_FRONT))
                          for _ in range(70)))
    joints = (line((LEFT, y), (RIGHT, y)) for y in (384, 440, 506, 582))
    return group(top.fill(linear(darker(TIMBER, 0.12), (0.4, lighter(TIMBER, 0.2)), (1, lighter(TIMBER, 0.08)))), grain,
                 ([joint.stroke(darker(TIMBER, 0.4), 1.6, 0.5), joint.at(0, 2).stroke(CREAM, 1.2, 0.3)]
                  for joint in joints),
                 glow(MIDDLE, 440, 480, CREAM, 0.4, 100),
                 line((LEFT, TABLE_BACK), (RIGHT, TABLE_BACK)).stroke(edge(TIMBER), 3))


def _skirt():
    """The cloth that hangs from the near edge."""
    cloth, hem = rect(LEFT, TABLE_FRONT, WIDTH, 100), line((LEFT - 20, TABLE_FRONT + 8), (RIGHT + 20, TABLE_FRONT + 8))
    flag = path("M-40 0 C-40 34 -12 40 0 58 C12 40 40 34 40 0Z")
    flags = [group(shaded(flag, color), flag.scaled(0.8).dotted(GOLD, 3.5, 8), blossom(11, CREAM, 6).at(0, 24),
                   tassel(22, GOLD).at(0, 55)) for color in (CRIMSON, MARIGOLD)]
    return group(cloth.fill(linear(darker(TEAL, 0.45), darker(TEAL, 0.1))), cloth.fill(fabric("dots", GOLD, 22)),
                 along(flags, line((LEFT, TABLE_FRONT + 14), (RIGHT, TABLE_FRONT + 14)), 17), border(hem, 22, PLUM))


def _mat(x, y, rx):
    """A woven place mat."""
    rings = (ellipse(x, y, rx * share, rx * share * 0.3) for share in (0.86, 0.72, 0.58))
    return group(soft_shadow(x + 2, y + 4, rx * 1.1, rx * 0.36), shaded(ellipse(x, y, rx, rx * 0.3), "#f1d79c", 1.5),
                 (each.stroke(color, 3, 0.8, dash=(6, 4)) for each, color in zip(rings, (CRIMSON, TEAL, "#b98a45"))))


def _leaf_mat():
    blade = path("M-290 10 C-230 -78 170 -100 300 -14 C220 92 -190 104 -290 10Z")
    ribs = (path("M", (x, 0), "q 24", 40 * side, 62, 94 * side) for x in spread(-290, 260, 30) for side in (-1, 1))
    return group(cast_shadow(blade, 2, 4, 4), shaded(blade, "#4aab3f"),
                 group(rib.stroke("#a5dd78", 1.5, 0.5) for rib in ribs).clipped(blade),
                 tapered(line((-288, 10), (296, -14)), 2, 7, 1).fill("#b9e38a"))


def _almond():
    shape = path("M0 -19 C12 -8 13 18 0 18 C-13 18 -12 -8 0 -19Z")
    ridges = path("M-4 -9 Q-7 2 -4 12 M1 -11 V13 M5 -6 Q7 3 5 10")
    return shaded(shape, "#c9783a", 1.4, gloss=0.4) + ridges.stroke("#7a3a18", 1, 0.55)


def _chickpea():
    shape, rim = path("M0 -11 C12 -9 13 9 1 10 C-11 11 -13 -3 -5 -8Z"), "#9a6a2c"
    return shape.fill(ball("#ecc683"), outline=rim, width=1.2) + path("M-1 -7 Q3 0 0 7").stroke(rim, 1, 0.5)


def _root():
    """A knobbly turmeric root, and a bright slice of it."""
    skin = "#f2b24a"
    shape = blob((-46, 8), (-42, -4), (-28, -8), (-34, -22), (-25, -27), (-13, -12), (0, -13), (6, -28), (17, -29),
                 (17, -13),
                 (32, -11), (44, -3), (42, 9), (24, 10), (18, 21), (7, 20), (3, 11), (-16, 13), (-34, 16))
    rings = path("M-34 -3 q4 7 1 15 M-20 -5 q4 8 1 15 M-5 -9 q4 9 1 18 M22 -8 q3 7 1 15 M6 -19 l10 1 M-29 -14 l8 -5")
    cut = shaded(ellipse(0, 0, 12, 10), "#ff8a0a", 1.4) + ellipse(0, 0, 6.5, 5).stroke(SAFFRON, 1.8)
    return group(soft_shadow(6, 15, 66, 12), shaded(shape, skin, 1.6, gloss=0.35), rings.stroke(edge(skin), 1.1, 0.5),
                 cut.at(41, 0, turn=80), cut.at(64, 12))


def _strewn(thing, spots):
    return group(soft_shadow(x + 2, y + 9, 17, 6) + thing.at(x, y, turn=turn) for x, y, turn in spots)


def _milk_pot():
    spill = path("M-25 -92 Q-30 -70 -23 -66 Q-16 -66 -16 -78 Q-10 -72 -6 -84 Q10 -80 25 -92Z").fill(MILK)
    return pot(104, "#cfd6e4", SAPPHIRE) + spill + pool(MILK, 27, 6).at(0, -97)


def _mortar():
    bowl, stone = Vessel(54, 16, -62, 0), "#a9a3bd"
    return group(soft_shadow(4, -4, 62, 14), bowl.inside(stone),
                 heap(TURMERIC, 44, 16).at(0, -56).clipped(bowl.opening),
                 shaded(tapered(line((2, -54), (48, -122)), 26, 15, 18), stone), shaded(circle(49, -123, 11), stone),
                 bowl.wall.fill(stone), bowl.stand(stone), bowl.wall.fill(cylinder(stone), outline=edge(stone)),
                 bowl.girdle(16).dotted(CREAM, 4, 10), wire(bowl.girdle(0, 1), 5, stone))


def _sack():
    jute = "#dcb277"
    body = path("M-44 -84 C-66 -50 -68 -6 -48 0 Q0 10 48 0 C68 -6 66 -50 44 -84Z")
    return group(soft_shadow(4, 0, 76, 15), shaded(body, jute), body.fill(lattice(9, WOOD, 0.3, "diamond", 0.8)),
                 heap(FLOUR, 46, 30).at(0, -86), wire(path("M-48 -84 Q0 -62 48 -84"), 14, jute),
                 shaded(circle(0, -32, 21), CREAM, 1.2),
                 (_chickpea().at(x, y, 0.75) for x, y in ((0, -40), (-8, -27), (8, -27))))


def _table():
    almonds = ((70, 596, 70), (104, 614, -60), (136, 604, 100), (46, 568, -30))
    chickpeas = ((1004, 520, 0), (1026, 508, 70), (1028, 532, 150), (980, 540, 40), (1054, 524, 220))
    return group(_tabletop(), _skirt(), _leaf_mat().scaled(0.92, 1.08).at(MIDDLE + 8, 462), _mat(177, 560, 96),
                 _mat(445, 584, 100), _mat(735, 570, 112),
                 _mat(894, 500, 112), kalash(170).at(-40, 420), _mortar().at(112, 396, 0.85), _sack().at(1066, 410),
                 _strewn(_almond(), almonds), _strewn(_chickpea(), chickpeas), _root().at(566, 622, 0.9, -8),
                 _root().flipped().at(338, 626, 0.7, 10), _milk_pot().at(890, 648, 0.82))


def _flowers():
    """Flowers for the ceremony, heaped on the near corners of the table."""
    heads = ((marigold(30), -8, -6), (marigold(27, SAFFRON), 40, 14), (rose(24), -44, 22), (marigold(26), 2, 34),
             (jasmine(14), 72, 36), (jasmine(12), 34, 46))
    bunch = group(soft_shadow(10, 44, 110, 20), ring(leaf(74, LEAF, 26), 5, 14, -70, 100),
                  (head.at(x, y) for head, x, y in heads))
    petals = [loose_petal(13), loose_petal(11, MARIGOLD), loose_petal(12, PINK)]
    return group(scatter(petals, rect(170, 636, 660, 18), 7, seed=3), bunch.at(-64, 600), bunch.flipped().at(1092, 606),
                 diya(62).at(-18, 512))


def assets():
    yield background("HaldiMaking_Bg_Ipad.png", _kitchen)
    yield background("HaldiMaking_Tabel.png", _table)
    yield background("HaldiMaking_Flower.png", _flowers)
