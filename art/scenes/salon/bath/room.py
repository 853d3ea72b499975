"""The palace bath house: tiled walls, screened windows, and lamps and flowers round the tub."""

from art.lib import (CREAM, CRIMSON, GOLD, LEAF, LEFT, PINK, RIGHT, SCREEN, TEAL, WHITE, WIDTH, background, box, darker,
                     gilded, glow, group, inner_shadow, lighter, line, linear, mirror, path, rect, ring, scatter,
                     shaded, soft_shadow, swag)
from art.lib.motifs import (banana_leaf, blossom, border, bud_string, bush, cloud, cusped_arch, diya, garland,
                            gold_frame, lantern, lattice, leaf, line_mandala, loose_petal, lotus, palace, pillar, pot,
                            rose, tiled_floor)
from art.scenes.salon.bath.suds import bubble

CENTRE, FLOOR, DADO = 474, 520, 410
WALL, ALCOVE = "#7fd6dc", "#1c9fb4"


def _wall():
    dado = rect(LEFT, DADO, WIDTH, FLOOR - DADO)
    return group(SCREEN.fill(linear(darker(WALL, 0.12), (0.5, lighter(WALL, 0.35)))),
                 SCREEN.fill(lattice(52, WHITE, 0.3)), dado.fill(linear("#fff4ea", "#f6d9cf")),
                 dado.fill(lattice(36, TEAL, 0.3, "star")), border(line((LEFT, DADO), (RIGHT, DADO)), 20, ALCOVE))


def _window():
    arch = cusped_arch(176, 270, 4, 100)
    view = group(arch.fill(linear("#8fd3fa", "#ffe9e0")), cloud(90).at(30, -176), palace(210, "#f3b4c6").at(0, -34),
                 (bush(130, 62, "#58b85a", blossom(6, PINK), seed).at(x, 6) for seed, x in enumerate((-52, 56))))
    return group(view.clipped(arch), inner_shadow(arch, 10, opacity=0.25), gold_frame(arch, 11))


def _alcove():
    arch = cusped_arch(380, 508, 5, 190).at(CENTRE, FLOOR)
    return group(arch.fill(linear(darker(ALCOVE, 0.15), lighter(ALCOVE, 0.25))),
                 arch.fill(lattice(34, WHITE, 0.16, "scale")),
                 glow(CENTRE, 210, 200, "#e6fffb", 0.75), line_mandala(160, CREAM, 4).faded(0.45).at(CENTRE, 210),
                 inner_shadow(arch, 22, opacity=0.3), gold_frame(arch, 13),
                 mirror(pillar(FLOOR + 16, 50, accent=TEAL).at(CENTRE - 222, FLOOR + 12), CENTRE))


def _hangings():
    swags = (garland(swag((x, -2), (x + 190, -2), 40), 10, "bridal") for x in (-128, 62, 696, 886))
    return group(swags, (rose(17).at(x, 6) for x in (62, 252, 696, 886)),
                 (bud_string(length).at(x, 16) for x, length in ((204, 150), (744, 130))),
                 lantern(84, drop=130).at(-56, 40))


def _plant():
    leaves = (banana_leaf(length, LEAF, 0.3).rotated(turn).scaled(side, 1)
              for side, length, turn in ((-1, 200, 0), (1, 230, -12), (1, 170, 22), (-1, 140, 28)))
    return group(leaves).at(0, -84) + pot(100, band=TEAL)


def _lotus_pot():
    return group(ring(leaf(54), 5, 0, -70, 70).at(0, -66), pot(72), lotus(76).at(0, -68))


def _cabinet_stand():
    """The carved legs under the cabinet of toiletries."""
    leg = shaded(path("M70 650 H112 C122 680 92 700 106 730 H86 C74 700 92 684 70 670Z"), darker(TEAL, 0.12))
    apron = path("M-112 640 H112 V668 Q84 692 56 672 Q28 700 0 678 Q-28 700 -56 672 Q-84 692 -112 668Z")
    return group(soft_shadow(0, 728, 130, 16), mirror(leg + gilded(box(96, 731, 28, 8, 4))), shaded(apron, TEAL),
                 line((-96, 668), (96, 668)).dotted(GOLD, 6, 16)).at(1035, 0)


def _room():
    petals = [loose_petal(14), loose_petal(13, PINK)]
    floor = group(tiled_floor(LEFT, RIGHT, FLOOR, 768, "#fdeee4", "#f6cdd0"),
                  rect(LEFT, FLOOR, WIDTH, 26).fill(linear((0, CRIMSON, 0.16), (1, CRIMSON, 0))),
                  line((LEFT, FLOOR), (RIGHT, FLOOR)).stroke(GOLD, 5),
                  scatter(petals, rect(LEFT, 560, WIDTH, 200), 40, seed=3))
    return group(_wall(), floor, mirror(_window().at(124, 376, 0.92), CENTRE), _alcove(), _hangings(),
                 soft_shadow(CENTRE, 700, 400, 175, 0.5), _plant().at(-72, 590), _lotus_pot().at(826, 590),
                 (diya(64).at(x, y) for x, y in ((874, 716), (-70, 730))), _cabinet_stand(),
                 (bubble(radius).at(x, y) for x, y, radius in ((196, 450, 14), (172, 486, 8), (760, 452, 11))))


def assets():
    yield background("Bath_Bg_Ipad.png", _room)
