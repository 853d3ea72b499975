"""The garden where the haldi is put on: a bower of marigolds, the family, the bride's seat and the bowl of paste."""

from art.cast import people, poses
from art.cast.figure import Figure
from art.lib import (CREAM, CRIMSON, GOLD, LEAF, LEFT, MARIGOLD, PINK, PLUM, RIGHT, SAFFRON, SCREEN, TEAL, WHITE, WIDTH,
                     along, background, cast_shadow, darker, ellipse, gilded, glow, group, lighter, line, linear,
                     mirror, path, picture, placed, rect, ring, scatter, shaded, soft_shadow, spread, swag, tapered)
from art.lib.motifs import (balustrade, banana_leaf, blossom, bolster, bush, cloud, cusped_arch, fabric, garland, gem,
                            gold_frame, jasmine, lattice, leaf, line_mandala, loose_petal, marigold, palace, petal,
                            platter, pot, rose, rug, tassel, tiled_floor, toran)
from art.scenes.henna.haldi.mixing import painted_wall, smooth_paste
from art.scenes.henna.haldi.vessel import Vessel, pool

CENTRE, FLOOR = 510, 500
BOWER = "#0f9a8f"
BOWL, BOWL_CANVAS = Vessel(96, 30, -22, 58), (220, 130)


def _distance():
    hedge = (bush(230, 110, "#58b85a", blossom(7, PINK), seed).at(x, FLOOR - 30)
             for seed, x in enumerate((-60, 130, 890, 1080)))
    lawn = rect(LEFT, FLOOR - 70, WIDTH, 80).fill(darker(LEAF, 0.3))
    return group(SCREEN.fill(linear("#6cc8f5", (0.42, "#d5f1fb"), (0.6, "#fff0cf"))), cloud(170).at(110, 140),
                 cloud(150, seed=2).at(1010, 160), palace(340, "#f5c0cc").at(110, 430),
                 palace(320, "#f5c0cc").at(1010, 436), lawn, hedge,
                 tiled_floor(LEFT, RIGHT, FLOOR, 768, "#fdebd8", "#f7cfc0"), balustrade(LEFT, RIGHT, FLOOR + 2, 66))


def _bower():
    """A cloth wall hung with strings of marigolds, with a quiet arch behind the bride."""
    wall, arch = rect(CENTRE - 300, 0, 600, FLOOR + 20), cusped_arch(330, 560, 5, 190).at(CENTRE, FLOOR + 20)
    strings = (garland(line((x, 0), (x, FLOOR + 8)), 11, kind) for x, kind in
               zip(spread(CENTRE - 292, CENTRE - 188, 5), ("orange", "yellow", "jasmine", "yellow", "orange")))
    plantain = group(banana_leaf(length, LEAF, 0.3).rotated(turn)
                     for length, turn in ((250, -34), (290, -12), (200, -58)))
    return group(mirror(plantain.at(CENTRE - 286, 330), CENTRE), wall.fill(darker(BOWER, 0.3)),
                 mirror(group(strings), CENTRE),
                 arch.fill(linear(lighter(BOWER, 0.15), darker(BOWER, 0.1))), arch.fill(lattice(40, WHITE, 0.14)),
                 glow(CENTRE, 130, 170, "#d8fff0", 0.6), line_mandala(140, CREAM, 2).faded(0.4).at(CENTRE, 120),
                 gold_frame(arch, 11))


def _guest(person, height, pose, x, y):
    figure = Figure(person, height)
    return soft_shadow(x, y - 2, height * 0.24) + figure.still(pose(figure) | poses.SMILE).at(x, y)


def _welcoming(figure):
    return poses.presenting(figure, "l") | poses.hand_on_hip(figure, "r") | poses.tilt(-6)


def _family():
    return group(_guest(people.MOTHER, 480, lambda her: poses.namaste(her) | poses.tilt(5), 6, 650),
                 _guest(people.SISTER, 490, _welcoming, 900, 640),
                 _guest(people.LITTLE_GIRL, 330, lambda her: poses.cheering(her) | poses.tilt(-5), 1046, 700))


def _flower_pot():
    heads = ((marigold(20), -22, -88), (marigold(20, SAFFRON), 22, -88), (rose(18), 0, -104), (jasmine(11), 0, -80))
    return group(ring(leaf(62), 5, 0, -70, 70).at(0, -84), pot(84), (head.at(x, y) for head, x, y in heads))


def _garden():
    petals = [loose_petal(13), loose_petal(12, MARIGOLD), loose_petal(12, SAFFRON)]
    return group(_distance(), _bower(), rug(760, 230, BOWER, CRIMSON).at(CENTRE, 622),
                 toran(LEFT, CENTRE - 180, -4, 2, 38, 12), toran(CENTRE + 180, RIGHT, -4, 2, 38, 12),
                 scatter(petals, rect(LEFT, 660, WIDTH, 100), 34, seed=2), _family(), _flower_pot().at(768, 676))


def _seat():
    """A low gilded throne."""
    back = path("M0 196 C40 196 52 222 84 226 C130 232 138 290 122 380 H0").symmetric()
    leg = path("M116 420 H150 C160 460 136 490 142 530 "
               "Q156 544 148 552 H118 Q112 542 124 530 C126 490 110 460 116 420Z")
    cushion, apron = rect(-160, 362, 320, 50, 22), path("M-158 402 H158 V432 Q0 456 -158 432Z")
    return group(soft_shadow(0, 548, 190, 22), mirror(gilded(leg)), cast_shadow(back), shaded(back, PLUM),
                 back.fill(fabric("buti", GOLD, 30)), gold_frame(back, 14, (TEAL, CRIMSON)),
                 along(tassel(30, CRIMSON), swag((-146, 434), (146, 434), 10), 11), gilded(apron),
                 along(gem(5.5, TEAL), swag((-142, 422), (142, 422), 8), 13), shaded(cushion, PLUM, gloss=0.3),
                 mirror(bolster(70, MARIGOLD).at(122, 368))).at(CENTRE, 0)


def _basin():
    """The brass dish of rose water in which her feet rest."""
    dish = Vessel(128, 36, 0, 82)
    floating = ((rose(13), -92, 2), (marigold(13), 92, 4), (jasmine(9), -68, 19), (jasmine(9), 70, 20),
                (loose_petal(11), 0, 26),
                (loose_petal(10, PINK), 76, -14), (loose_petal(10), -74, -14))
    chasing = along(petal(20, darker(GOLD, 0.1)).rotated(180), dish.girdle(6, 0.98), 21, follow=True)
    ripples = (ellipse(0, 8, rx, rx * 0.26).stroke(WHITE, 1.6, 0.8) for rx in (60, 74))
    return group(soft_shadow(4, 72, 140, 22, 0.5), dish.inside(GOLD),
                 pool("#a8e6f0", 120, 33).at(0, 4).clipped(dish.opening),
                 ripples, dish.outside(GOLD, chasing), (thing.at(x, y) for thing, x, y in floating)).at(CENTRE, 612)


def _mango_leaves():
    """The brush that the paste is dabbed on with."""
    return group(leaf(84, tone, 24).at(4, -22, turn=turn)
                 for tone, turn in ((darker(LEAF, 0.15), -58), (LEAF, -14), (lighter(LEAF, 0.1), -36)))


def _garnish():
    """A wave of paste over the stalks of the leaves, and a rose petal."""
    return tapered(swag((-14, -22), (18, -22), 4), 1, 9, 1).fill(SAFFRON) + loose_petal(11).at(40, -16)


def _in_bowl(name, spot, size, draw):
    """A part of the bowl, which the scene puts at `spot` from the bowl's lower left corner."""
    return picture(name, size, draw, centre=(spot[0] - BOWL_CANVAS[0] / 2, BOWL_CANVAS[1] / 2 - spot[1]))


def assets():
    yield background("Haldi_BG_Ipad.png", _garden)
    yield placed("Haldi_Chair.png", (503, 324), (420, 540), _seat)
    yield placed("Haldi_Leg_Back.png", (503, 138), (310, 170), _basin)
    yield picture("Haldi_Bowl_22.png", BOWL_CANVAS, lambda: BOWL.inside("#8fdccf") + painted_wall(BOWL))
    yield _in_bowl("Haldi_Bowl_11.png", (110, 26), (280, 120),
                   lambda: soft_shadow(4, 60, 132, 30) + platter(250).at(0, 48))
    yield _in_bowl("Haldi_Bowl_33.png", (120, 57), (220, 130),
                   lambda: smooth_paste(90, 26).at(0, -17).clipped(BOWL.opening))
    yield _in_bowl("Haldi_Bowl_55.png", (80, 82), (102, 200), lambda: _mango_leaves().at(0, 4))
    yield _in_bowl("Haldi_Bowl_44.png", (80, 7), (220, 60),
                   lambda: group(marigold(15).at(-92, 54), jasmine(10).at(-68, 64)))
    yield _in_bowl("Haldi_Bowl_66.png", (108, 71), (110, 60), _garnish)
