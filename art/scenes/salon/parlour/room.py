"""The salon: a lilac room with a lit mirror, a dressing table, shelves of bottles and a velvet chair."""

from art.kit.panels import crest, frame
from art.lib import (BLUSH, CREAM, CRIMSON, GOLD, GOLD_LIGHT, LEFT, MARIGOLD, PINK, PLUM, RIGHT, SCREEN, SKY, TEAL,
                     UNSQUEEZED, WHITE, along, background, box, cast_shadow, circle, cylinder, darker, edge, ellipse,
                     gilded, glow, group, inner_shadow, lighter, line, linear, mirror, path, placed, polygon, radial, rect,
                     shaded, soft_shadow, tapered, wire)
from art.lib.motifs import (banana_leaf, bead, blossom, border, bud_string, curtain, cusped_arch, garland, lantern,
                            lattice, leaf, niche, pearl, pearls, posy, pot, rose, rug, sparkle, tiled_floor, valance)
from art.scenes.salon.parlour import tools

_WALL, _VELVET, _MIDDLE, _FLOOR = "#c9a2ec", "#e0407e", 556, 610


def _wall():
    dado = rect(LEFT, 470, 1280, _FLOOR - 470)
    panels = (box(x, 544, 104, 84, 10).fill(darker(_WALL, 0.12), outline=GOLD, width=2) for x in range(-84, RIGHT + 60, 128))
    return group(SCREEN.fill(linear(darker(_WALL, 0.14), _WALL, lighter(_WALL, 0.4))),
                 SCREEN.fill(lattice(64, WHITE, 0.25, "ogee")), dado.fill(linear(darker(_WALL, 0.2), darker(_WALL, 0.32))),
                 panels, border(line((LEFT, 470), (RIGHT, 470)), 20, PINK),
                 tiled_floor(LEFT, RIGHT, _FLOOR, 768, "#fbe6ee", "#e9bfdc"), wire(line((LEFT, _FLOOR), (RIGHT, _FLOOR)), 7))


def _bulb():
    return group(glow(0, 0, 34, GOLD_LIGHT, 0.85), gilded(circle(0, 0, 13)), circle(0, 0, 10).fill(radial(WHITE, WHITE, "#ffe9a0")))


def _mirror():
    """The great mirror behind the chair, ringed with bulbs."""
    glass = path("M 0 14 C 170 14 268 110 268 270 V 560 H 0").symmetric()
    rim = path("M -268 540 V 270 C -268 110 -170 14 0 14 C 170 14 268 110 268 270 V 540")
    gleams = group(polygon((x, 0), (x + width, 0), (x + width - 420, 600), (x - 420, 600)).fill(WHITE, 0.3)
                   for x, width in ((-40, 60), (44, 18), (470, 44), (534, 14)))
    return group(cast_shadow(glass, 4, 8, 14), glass.fill(linear("#a8e6ee", "#e4fbfb", "#bfe0f5")), gleams.clipped(glass),
                 inner_shadow(glass, 26, TEAL, 0.35), frame(glass, 30), along(_bulb(), rim, count=17)).at(_MIDDLE, 0)


def bottle(height, color, kind):
    """A scent bottle that stands on the origin: kind 0 is round, 1 tall and 2 a squat jar."""
    body = (circle(0, -32, 32), path("M 0 -72 H 9 C 12 -56 22 -50 20 -6 Q 20 0 14 0 H 0").symmetric(), box(0, -24, 72, 48, 14))[kind]
    top = (-62, -70, -46)[kind]
    stopper = gilded(box(0, top - 6, 66, 15, 5)) if kind == 2 else gilded(box(0, top - 4, 18, 12, 3)) + bead(10, color).at(0, top - 19)
    return group(soft_shadow(0, 0, 36), shaded(body, color, gloss=0.9), stopper,
                 blossom(12, WHITE).at(0, -26)).scaled(height / 96)


def _shelves():
    """A niche in the left wall."""
    rows = ((-150, ((PINK, 0), (TEAL, 1), (MARIGOLD, 0))), (-28, ((SKY, 1), (CRIMSON, 2), (PLUM, 1))))
    shelves = (group(gilded(rect(-92, y, 184, 8, 3)),
                     (bottle(74, color, kind).at(x, y) for x, (color, kind) in zip((-54, 0, 54), things)))
               for y, things in rows)
    inside = cusped_arch(184, 320).fill(linear("#f7b6d2", "#ffeef2"))
    return group(niche(184, 320, PINK, inside), shelves, posy(110).at(0, 6)).at(152, 436)


def _bouquet():
    blooms = ((-38, -128, PINK), (36, -132, CREAM), (0, -158, CRIMSON), (-16, -104, CREAM), (20, -104, PINK))
    return group((leaf(76).at(0, -88, turn=turn) for turn in (-82, -52, -20, 24, 56, 84)), pot(88, TEAL, PINK),
                 (rose(23, color).at(x, y) for x, y, color in blooms))


def _brush_pot():
    cup = path("M 0 -56 H 28 L 22 0 H 0").symmetric()
    return group(tools.blush_brush().at(-20, -128, 0.62, -10), tools.shadow_wand().at(24, -116, 0.7, 14),
                 cup.fill(cylinder(PLUM), outline=edge(PLUM)), wire(line((-28, -56), (28, -56)), 5), blossom(13, BLUSH).at(0, -26))


def _dressing_table():
    leg = wire(path("M 104 110 C 124 140 92 170 108 206"), 13, CREAM)
    drawers = (shaded(box(x, 66, 106, 62, 9), BLUSH, depth=0.12) + pearl(8).at(x, 66) for x in (-60, 60))
    things = group(_bouquet().at(70, 0), _brush_pot().at(-22, 0), tools.lipstick().at(-72, -62, 0.45),
                   bottle(66, MARIGOLD, 0).at(-108, 2))
    return group(soft_shadow(0, 208, 160), mirror(leg), shaded(rect(-128, 16, 256, 100, 10), CREAM, depth=0.12), drawers,
                 shaded(rect(-142, 0, 284, 20, 9), CREAM, depth=0.15), wire(line((-136, 18), (136, 18)), 4), things,
                 pearls(path("M 4 4 Q 22 74 48 4"), 4)).at(992, 480)


def _palm():
    leaves = (banana_leaf(length).scaled(side, 1).at(0, -80, turn=side * turn)
              for length, turn in ((150, 34), (176, 8)) for side in (-1, 1))
    return group(soft_shadow(0, 0, 70), leaves, pot(100, GOLD, PINK)).at(140, 690)


def room():
    hangings = group(bud_string(length).at(x, 40) for x, length in ((880, 150), (916, 96), (1058, 110)))
    return group(_wall(), rug(760, 170, PLUM, PINK).at(_MIDDLE, 716), _shelves(), hangings,
                 lantern(104, PINK, 110).at(986, 0), mirror(curtain(130, 620, PINK).at(LEFT, 0), 512),
                 valance(LEFT, RIGHT, 0, 7, 52, PLUM), _mirror(), _dressing_table(), _palm(),
                 (sparkle(size).at(x, y) for x, y, size in ((350, 180, 14), (768, 220, 11), (330, 330, 9))))


def chair():
    """A buttoned velvet back between two padded arms."""
    back = path("M 0 372 C 70 372 110 380 150 396 C 200 392 232 430 220 480 C 206 540 196 620 196 790 H 0").symmetric()
    tufts = group(line((x - 220, 380), (x + 220, 820)).stroke(darker(_VELVET, 0.3), 2.4, 0.6) for x in range(-420, 421, 70))
    buttons = (pearl(4.5).at(x + 35 * (row % 2), 390 + 35 * row) for row in range(12) for x in range(-210, 211, 70))
    quilting = group(mirror(tufts), buttons).clipped(back)
    pad = box(214, 690, 104, 58, 28)
    arm = group(box(216, 750, 62, 110, 12).fill(cylinder(GOLD), outline=edge(GOLD)), shaded(pad, _VELVET, gloss=0.6),
                wire(path("M 170 708 Q 214 726 258 708"), 4), rose(15, BLUSH).at(216, 746))
    return group(cast_shadow(back, 4, 6, 12), back.fill(radial(lighter(_VELVET, 0.2), _VELVET, darker(_VELVET, 0.2))), quilting,
                 inner_shadow(back, 24, darker(_VELVET, 0.5), 0.6), frame(back, 18), mirror(arm)).at(_MIDDLE, 0)


def assets():
    yield background("P5_BG.png", room, narrow=UNSQUEEZED)
    yield placed("P5_chair.png", (560, 10), (560, 810), chair)
