"""The salon: a lilac room with a lit mirror, a window, shelves of bottles, a velvet chair and a long counter."""

from art.kit.panels import frame, stud
from art.lib import (BLUSH, CREAM, CRIMSON, GOLD, LEFT, MARIGOLD, MIDDLE, PINK, PLUM, RIGHT, SCREEN, SKY, TEAL,
                     UNSQUEEZED, WHITE, WIDTH, along, background, box, cast_shadow, circle, cylinder, darker, edge,
                     gilded, glow, group, inner_shadow, lighter, line, linear, mirror, path, placed, polygon, radial,
                     rect, shaded, soft_shadow, swag, wire)
from art.lib.motifs import (bangle, bead, blossom, border, bush, cloud, curtain, cusped_arch, lattice, leaf,
                            mirror_bulb, niche, palace, pearl, pearls, posy, pot, rose, sparkle, valance)
from art.scenes.salon.parlour import tools

_WALL, _VELVET, _MIRROR_X = "#c9a2ec", "#e0407e", 556
# The scene darkens the lowest 100 units, so the counter's front begins just there, as if in shade.
_COUNTER_BACK, _COUNTER_FRONT = 622, 668
ABOVE_COUNTER = rect(LEFT, -100, WIDTH, _COUNTER_BACK + 100)


def _wall():
    panels = (box(x, 566, 104, 120, 10).fill(darker(_WALL, 0.12), outline=GOLD, width=2)
              for x in range(-84, RIGHT + 60, 128))
    return group(SCREEN.fill(linear(darker(_WALL, 0.14), _WALL, lighter(_WALL, 0.4))),
                 SCREEN.fill(lattice(64, WHITE, 0.25, "ogee")), rect(LEFT, 478, WIDTH, 150).fill(darker(_WALL, 0.24)),
                 panels, border(line((LEFT, 478), (RIGHT, 478)), 20, PINK))


def _mirror():
    """The great mirror behind the chair, ringed with bulbs."""
    glass = path("M 0 14 C 170 14 268 110 268 270 V 640 H 0").symmetric()
    rim = path("M -268 590 V 270 C -268 110 -170 14 0 14 C 170 14 268 110 268 270 V 590")
    gleams = group(polygon((x, 0), (x + width, 0), (x + width - 420, 600), (x - 420, 600)).fill(WHITE, 0.3)
                   for x, width in ((-40, 60), (44, 18), (470, 44), (534, 14)))
    return group(cast_shadow(glass, 4, 8, 14), glass.fill(linear("#a8e6ee", "#e4fbfb", "#bfe0f5")),
                 gleams.clipped(glass),
                 inner_shadow(glass, 26, TEAL, 0.35), frame(glass, 30),
                 along(mirror_bulb(), rim, count=19)).at(_MIRROR_X, 0)


def bottle(height, color, kind):
    """A scent bottle that stands on the origin: kind 0 is round, 1 tall and 2 a squat jar."""
    tall = path("M 0 -72 H 9 C 12 -56 22 -50 20 -6 Q 20 0 14 0 H 0").symmetric()
    body = (circle(0, -32, 32), tall, box(0, -24, 72, 48, 14))[kind]
    top = (-62, -70, -46)[kind]
    knob = gilded(box(0, top - 4, 18, 12, 3)) + bead(10, color).at(0, top - 19)
    stopper = gilded(box(0, top - 6, 66, 15, 5)) if kind == 2 else knob
    return group(soft_shadow(0, 0, 36), shaded(body, color, gloss=0.9), stopper,
                 blossom(12, WHITE).at(0, -26)).scaled(height / 96)


def _shelves():
    """A niche in the left wall. Its bottles are pale, so that the tools stand out when they pass."""
    rows = ((-150, ((PINK, 0), (TEAL, 1), (MARIGOLD, 0))), (-28, ((SKY, 1), (CRIMSON, 2), (PLUM, 1))))
    shelves = (group(gilded(rect(-92, y, 184, 8, 3)),
                     (bottle(68, lighter(color, 0.42), kind).at(x, y)
                      for x, (color, kind) in zip((-54, 0, 54), things)))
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
                 cup.fill(cylinder(PLUM), outline=edge(PLUM)), wire(line((-28, -56), (28, -56)), 5),
                 blossom(13, BLUSH).at(0, -26))


def _window():
    """It looks out on the palace."""
    sky = cusped_arch(184, 320).fill(linear("#8fd4fa", "#dff4ff", "#ffe3ec"))
    view = group(sky, cloud(90).at(-40, -214), cloud(64, seed=2).at(52, -178), palace(230).at(0, -26),
                 (bush(130, 52, "#6fc276", blossom(6, BLUSH), seed).at(x, 6) for seed, x in enumerate((-56, 56))))
    return group(niche(184, 320, PINK, view), posy(110).at(0, 6)).at(960, 436)


def _hand_mirror():
    glass = circle(0, -104, 38)
    return group(soft_shadow(0, 0, 40), wire(line((0, -64), (0, -8)), 8), gilded(path("M -28 0 Q 0 -24 28 0 Z")),
                 glass.fill(linear("#a8e6ee", WHITE, "#bfe0f5", end=(1, 1))), frame(glass, 10), stud(9).at(0, -58))


def _counter():
    """A marble top over a quilted front, across the whole room."""
    top, front = rect(LEFT, _COUNTER_BACK, WIDTH, 46), rect(LEFT, _COUNTER_FRONT, WIDTH, 100)
    knots = range(_MIRROR_X - 800, RIGHT + 160, 160)
    swags = (pearls(swag((x, 680), (x + 160, 680), sag), 4.5, "#ffb030") for x in knots for sag in (30, 52))
    return group(front.fill(linear("#ff3f9e", "#f01f9a")), front.fill(lattice(44, "#ffa0d8", 0.7, "diamond")), swags,
                 (stud(17, "#10f0d8").at(x, 686) for x in knots),
                 top.fill(linear("#f3cfe2", (0.35, "#fff4f6"), (1, WHITE))),
                 glow(_MIRROR_X, 630, 260, PLUM, 0.25, 16).clipped(top),
                 wire(line((LEFT, _COUNTER_BACK + 1), (RIGHT, _COUNTER_BACK + 1)), 2),
                 wire(line((LEFT, _COUNTER_FRONT - 3), (RIGHT, _COUNTER_FRONT - 3)), 8))


def _things():
    """What stands on the counter."""
    bangles = (bangle(30, color).at(268, 642 - 7 * index) for index, color in enumerate((CRIMSON, TEAL, GOLD, PINK)))
    return group(_hand_mirror().at(176, 648), bottle(62, TEAL, 2).at(96, 650), soft_shadow(268, 650, 40), bangles,
                 soft_shadow(1066, 648, 60), _bouquet().at(1066, 648), soft_shadow(956, 648, 34),
                 _brush_pot().at(956, 648),
                 bottle(82, MARIGOLD, 0).at(876, 652))


def room():
    return group(_wall(), _shelves(), _window(), mirror(curtain(100, 630, PINK).at(LEFT, 0), MIDDLE),
                 valance(LEFT, RIGHT, 0, 7, 52, PLUM), _mirror(), _counter(), _things(),
                 (sparkle(size).at(x, y) for x, y, size in ((350, 180, 14), (768, 220, 11), (330, 330, 9))))


def chair():
    """Its buttoned velvet back, as far as it shows above the counter."""
    back = path("M 0 372 C 70 372 110 380 150 396 C 200 392 232 430 220 480 C 206 540 196 620 196 790 H 0").symmetric()
    tufts = group(line((x - 220, 380), (x + 220, 820)).stroke(darker(_VELVET, 0.3), 2.4, 0.6)
                  for x in range(-420, 421, 70))
    buttons = (pearl(4.5).at(x + 35 * (row % 2), 390 + 35 * row) for row in range(8) for x in range(-210, 211, 70))
    quilting = group(mirror(tufts), buttons).clipped(back)
    return group(cast_shadow(back, 4, 6, 12), back.fill(radial(lighter(_VELVET, 0.2), _VELVET, darker(_VELVET, 0.2))),
                 quilting,
                 inner_shadow(back, 24, darker(_VELVET, 0.5), 0.6), frame(back, 18)).at(_MIRROR_X,
                                                                                        0).clipped(ABOVE_COUNTER)


def assets():
    yield background("P5_BG.png", room, narrow=UNSQUEEZED)
    yield placed("P5_chair.png", (560, 10), (560, 810), chair)
