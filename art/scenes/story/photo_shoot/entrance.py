"""The front of the wedding hall. The scene is drawn with x counted from its middle and y in stage coordinates."""

from dataclasses import replace

from art.cast import people, poses
from art.cast.figure import Figure
from art.lib import (CREAM, GOLD, GOLD_LIGHT, HEIGHT, INK, LEAF, PINK, PLUM, SKY, WHITE, WIDTH, WOOD, along, ball, box,
                     circle, darker, group, inner_shadow, lerp, lighter, line, linear, mirror, polygon, radial, rect,
                     scatter, shaded, soft_shadow, wire)
from art.lib.motifs import (blossom, bush, cloud, cusped_arch, dome, lattice, line_mandala, peacock, pointed_arch,
                            sparkle, tiled_floor)
from art.screens.scenery import fallen_petals

LANDING = 544  # The front edge of the terrace that the couple and the gate stand on.
STEP, STEPS = 15, 2
_HALF, _WALL_FOOT = WIDTH / 2, 496
_PLASTER, _TRIM = "#9fdcd8", "#fff6e6"


def aisle(y):
    """Half the width of the way up to the door."""
    return lerp(122, 236, (y - LANDING) / (HEIGHT - LANDING))


def _sky():
    return group(rect(-_HALF, 0, WIDTH, _WALL_FOOT).fill(linear("#58b4f2", "#b5e4fa", "#ffe6d6")),
                 (cloud(width, seed=seed).at(x, y) for x, y, width, seed in ((-400, 70, 230, 1), (420, 96, 200, 3))))


def _wall(left, top, width):
    """A plastered wall under a cornice and a row of petals."""
    face = rect(left, top, width, _WALL_FOOT - top)
    merlon = pointed_arch(19, 22).fill(_TRIM, outline=darker(_PLASTER, 0.25), width=1)
    return group(along(merlon, line((left + 6, top), (left + width - 6, top)), gap=22),
                 face.fill(linear(lighter(_PLASTER, 0.25), _PLASTER), outline=darker(_PLASTER, 0.25)),
                 face.fill(lattice(36, WHITE, 0.35)), rect(left, top + 10, width, 14).fill(darker(_PLASTER, 0.5), 0.2),
                 shaded(rect(left - 10, top, width + 20, 13, 4), _TRIM, 1, 0.1))


def _window(width, height):
    arch = cusped_arch(width, height, 3)
    return group(arch.stroke(darker(_PLASTER, 0.25), 13), arch.stroke(_TRIM, 10),
                 arch.fill(linear(darker(_PLASTER, 0.4), darker(_PLASTER, 0.15))),
                 arch.fill(lattice(width / 3.5, _TRIM, 0.8, "star", 1.3)),
                 shaded(box(0, 5, width + 18, 10, 4), _TRIM, 1, 0.1))


def _door():
    arch = cusped_arch(290, 366, 5).at(0, _WALL_FOOT)
    return group(arch.stroke(darker(_PLASTER, 0.25), 30), arch.stroke(_TRIM, 26), arch.dotted(GOLD, 17, 19),
                 arch.fill(radial("#c79af0", PLUM, darker(PLUM, 0.45), centre=(0.5, 0.42), radius=0.65)),
                 line_mandala(130, GOLD_LIGHT, 3, 1.3).faded(0.45).at(0, 280), inner_shadow(arch, 20), wire(arch, 4))


def _hall():
    wing = group(dome(104, _TRIM).at(396, 176), _wall(250, 186, 400), _window(74, 170).at(346, 420),
                 _window(74, 170).at(470, 420), _window(74, 170).at(594, 420))
    return group(mirror(wing), _wall(-266, 96, 532), _door(),
                 mirror(_window(34, 90).at(214, 410) + _window(34, 90).at(214, 260)))


def _terrace():
    """The landing and its steps."""
    def step(index):
        reach, y = 330 + 22 * index, LANDING + STEP * index
        return rect(-reach, y, 2 * reach, STEP, 2).fill(
            linear((0, WHITE), (0.35, _TRIM), (0.36, "#e6c0b0"), (1, "#f2d6c4")), outline="#d0a090", width=1)

    top = polygon((-300, _WALL_FOOT), (300, _WALL_FOOT), (330, LANDING), (-330, LANDING))
    return group(soft_shadow(0, LANDING + 32, 420, 16), top.fill(linear("#ecd0c4", _TRIM), outline="#d0a090", width=1),
                 (step(index) for index in range(STEPS)))


def _garden():
    lawn = rect(-_HALF, _WALL_FOOT, WIDTH, HEIGHT - _WALL_FOOT)
    paving = polygon((-352, 572), (352, 572), (560, HEIGHT + 4), (-560, HEIGHT + 4))
    hedge = bush(150, 62, darker(LEAF, 0.05), blossom(6, PINK), 2)
    return group(lawn.fill(linear("#9adf8e", "#4fb86c")), scatter(blossom(5, WHITE), lawn, 70),
                 mirror(group(hedge.at(x, _WALL_FOOT + 16) for x in (610, 490, 372))),
                 tiled_floor(-_HALF, _HALF, 572, HEIGHT, "#ffeedd", "#fbd8c6", 90).clipped(paving),
                 paving.stroke(_TRIM, 7), fallen_petals(rect(-330, 600, 660, 160), 30))


def _couple():
    def newlywed(person, height):
        """With a larger head than usual, so that the face reads at this distance."""
        return Figure(person.but(build=replace(person.build, head=1.06)).wearing("garland"), height=height)

    bride, groom = newlywed(people.BRIDE, 318), newlywed(people.GROOM, 326)
    return group(soft_shadow(0, LANDING - 14, 150, 14),
                 groom.still(poses.namaste(groom) | poses.SMILE | poses.tilt(-5)).at(62, LANDING - 14),
                 bride.still(poses.namaste(bride) | poses.tilt(6)).at(-48, LANDING - 12))


def _camera():
    """The photographer's camera on its tripod, standing on the origin."""
    legs = (wire(line((0, -66), (x, y)), 6, WOOD) for x, y in ((4, -12), (-38, 0), (40, 0)))
    lens = group(circle(0, 0, 24).fill(ball(GOLD), outline=darker(GOLD)), circle(0, 0, 18).fill(INK),
                 circle(0, 0, 13).fill(ball(SKY, 0.6)), circle(-5, -5, 3.5).fill(WHITE))
    return group(soft_shadow(0, -3, 58), legs, shaded(box(0, -66, 30, 12, 4), GOLD),
                 shaded(box(28, -131, 14, 8, 3), GOLD),
                 shaded(box(-22, -135, 28, 18, 4), CREAM), shaded(box(0, -99, 92, 60, 11), PLUM, gloss=0.4),
                 rect(-45, -112, 90, 30).fill(PINK), lens.at(4, -98), sparkle(22, GOLD_LIGHT).at(-22, -137))


def entrance():
    return group(_sky(), _hall(), _garden(), _terrace(), _couple(), _camera().at(-552, 762, 0.9),
                 soft_shadow(552, 754, 60), peacock(76, True).flipped().at(552, 756))
