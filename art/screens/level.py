"""The level screen: the palace garden in the morning, and its buttons."""

from art.kit.buttons import button
from art.lib import (BLUSH, CREAM, HEIGHT, LEAF, LEFT, MIDDLE, PINK, RIGHT, SAFFRON, WHITE, WIDTH, along, background,
                     cylinder, darker, ellipse, glow, group, inner_shadow, lerp, lighter, linear, lit, mirror, path,
                     polygon, rect, scalloped, scatter, shaded, soft_shadow, swag, tapered, wire)
from art.lib.motifs import (blossom, bunting, bush, cloud, elephant, finial, leaf, lily_pad, lotus, marigold, palace,
                            peacock, petal, rose, tiled_floor)
from art.screens.scenery import cypress, fallen_petals, hills, ripples

HORIZON = 330
LAWN, PAVING, WATER = "#5fc27a", "#ffe4cc", "#35c4d6"


def _towards_palace(far, near):
    """A strip of ground up the middle, by its half widths at the horizon and at the bottom."""
    return polygon((MIDDLE - far, HORIZON), (MIDDLE + far, HORIZON), (MIDDLE + near, HEIGHT + 20),
                   (MIDDLE - near, HEIGHT + 20))


def _distance():
    clouds = ((40, 150, 260, 1), (330, 90, 180, 2), (720, 120, 220, 3), (1000, 200, 280, 5))
    return group(rect(LEFT, 0, WIDTH, HORIZON + 1).fill(linear("#4db4f0", "#a5e2f7", "#ffe9e0")),
                 glow(MIDDLE, 170, 380, "#fffbe0", 0.9),
                 (cloud(width, seed=seed).at(x, y).faded(0.85) for x, y, width, seed in clouds),
                 hills(HORIZON, 110, "#a9b8ec", 3), hills(HORIZON, 56, "#7fc9b4", 6),
                 palace(640, "#f9b9c4", "#fff0d0").at(MIDDLE, HORIZON + 4))


def _ground():
    lawn, walk, pool = rect(LEFT, HORIZON, WIDTH, HEIGHT - HORIZON), _towards_palace(80, 400), _towards_palace(34, 230)
    stripes = (_towards_palace(far, far * 5).with_hole(_towards_palace(far - 45, (far - 45) * 5)).fill(WHITE, 0.09)
               for far in range(170, 700, 90))
    return group(lawn.fill(linear(lighter(LAWN, 0.45), LAWN, darker(LAWN, 0.25))), stripes,
                 scatter([blossom(5, WHITE), blossom(5, SAFFRON), blossom(5, BLUSH)], rect(LEFT, 420, WIDTH, 350), 120),
                 tiled_floor(LEFT, RIGHT, HORIZON, HEIGHT, PAVING, "#f6c4b4", 60).clipped(walk), walk.stroke(CREAM, 5),
                 pool.fill(linear(lighter(WATER, 0.6), WATER, darker(WATER, 0.25))), ripples(pool, 70).clipped(pool),
                 inner_shadow(pool, 14, darker(WATER, 0.6)), pool.stroke(darker(PAVING, 0.25), 11),
                 pool.stroke(CREAM, 7))


def _avenue():
    """Cypresses and rose beds down the left of the walk."""
    rows = []
    for depth in (0.04, 0.16, 0.33, 0.56):
        x, y, size = lerp((MIDDLE - 110, HORIZON, 0.3), (MIDDLE - 560, HEIGHT, 1.3), depth)
        rows.append(group(cypress(230, "#2f9e6b"), bush(120, 50, LEAF, rose(8, PINK), 2).at(20, 22)).at(x, y, size))
    return group(rows)


def _blossom_tree():
    """A flowering tree that leans in from the left."""
    bark = "#8a5640"
    limbs = ((path("M-112 520 C-92 400 -122 280 -84 130"), 50, 22), (path("M-104 290 C-80 220 -20 200 10 110"), 20, 8))
    crowns = ((-110, 210, 200, 110), (0, 130, 180, 110), (-80, 110, 280, 150))
    return group(soft_shadow(-90, 520, 100),
                 (shaded(tapered(limb, base, tip * 1.3, tip), bark, 1.5) for limb, base, tip in reversed(limbs)),
                 (_crown(width, height, seed).at(x, y - height * 0.3)
                  for seed, (x, y, width, height) in enumerate(crowns)),
                 bush(190, 80, LEAF, marigold(9), 4).at(-80, 540))


def _crown(width, height, seed):
    """A cloud of blossom, deep lilac beneath and pale where the sun falls."""
    def puffs(shrink, color):
        return scalloped(ellipse(0, 0, width * 0.46 * shrink, height * 0.46 * shrink), 11, 0.8).fill(lit(color, 0.12))

    flowers = [blossom(10, WHITE), blossom(9, PINK), blossom(8, BLUSH), leaf(17, lighter(LEAF, 0.15))]
    sprays = (along(flowers, ellipse(0, 0, width * reach, height * reach).rotated(seed * 3), gap=gap, follow=True)
              for reach, gap in ((0.47, 30), (0.3, 33), (0.13, 30)))
    return group(puffs(1, "#a88be6"), puffs(0.8, "#c3abf5").at(-4, -8), puffs(0.5, "#e0d2ff").at(-10, -16), sprays)


def _fountain():
    def basin(width, y):
        r = width / 2
        bowl = path("M0", y, "H", r, "C", (r * 0.9, y + r * 0.45), (r * 0.2, y + r * 0.4), (r * 0.14, y + r * 0.62),
                    "L", (r * 0.3, y + r * 0.9), "H0").symmetric()
        return group(bowl.fill(cylinder(PAVING), outline=darker(PAVING, 0.4), width=1.2),
                     along(petal(r * 0.3, PINK).rotated(180), swag((-r * 0.8, y + 4), (r * 0.8, y + 4), r * 0.12), 9),
                     ellipse(0, y, r, r * 0.18).fill(lighter(WATER, 0.35)), wire(ellipse(0, y, r, r * 0.18), 4))

    jets = [path("M0 -128 C", (reach * 0.3, -190 + reach * 0.3), (reach * 0.9, -176 + reach * 0.3), (reach, fall))
            for reach, fall in ((26, -108), (56, -66), (98, -4))]
    spray = group(tapered(jet, 2, 4, 1).fill(WHITE, 0.7) + jet.at(3, -4).dotted(WHITE, 2.6, 13, 0.9) for jet in jets)
    return group((ellipse(0, -2, r, r * 0.2).stroke(WHITE, 2, 0.6) for r in (46, 78, 112)), basin(140, -64),
                 basin(78, -104),
                 mirror(spray), finial(34).at(0, -102))


def garden():
    lilies = ((372, 742, 58), (654, 736, 54), (408, 640, 36), (618, 628, 34))
    return group(_distance(), _ground(), mirror(_avenue(), MIDDLE), mirror(_blossom_tree(), MIDDLE),
                 (lily_pad(width * 0.75).at(x + 6, y) + lotus(width).at(x, y + 2) for x, y, width in lilies),
                 _fountain().at(MIDDLE, 706), fallen_petals(rect(130, 690, 140, 76), 9),
                 fallen_petals(rect(760, 690, 140, 76), 9, 2),
                 soft_shadow(1070, 746, 84), elephant(150).flipped().at(1066, 746), soft_shadow(-16, 612, 70),
                 peacock(104, True).at(-18, 612),
                 bush(230, 80, LEAF, rose(11), 5).at(-70, 790),
                 (bunting(swag((x, 2), (x + 320, 2), 24), 27) for x in range(LEFT, RIGHT, 320)))


def assets():
    yield background("lvlScreenbg.png", garden)
    yield button("lvlScreenback.png", "left", 124)
    yield button("lvlScreennext.png", "right", 124)
    yield button("settingHome.png", "home", 100)
