"""The courtyard of the bride's home, by moonlight."""

from art.lib import (CREAM, GOLD, HEIGHT, LEFT, NIGHT, PINK, PLUM, RIGHT, SCREEN, TEAL, WIDTH, circle, darker, glow,
                     group, lighter, linear, radial, rect)
from art.lib.motifs import (bush, cloud, cusped_arch, diya, dome, jasmine, kalash, lattice, mandala, palace,
                            pointed_arch, sweets, tiled_floor)
from art.scenes.story.doli.frame import AXIS, GROUND
from art.screens.scenery import fallen_petals, hills, palm, planter, stars

_WALL, _FLOOR = 420, 596
_STONE = "#5a4fb4"


def _sky():
    craters = (circle(x, y, r).fill("#ecd9a8", 0.6) for x, y, r in ((-14, -12, 9), (16, 6, 12), (-8, 22, 6)))
    moon = group(glow(0, 0, 170, "#cfe0ff", 0.6), circle(0, 0, 44).fill(radial(CREAM, "#fff0c0")), craters)
    return group(SCREEN.fill(linear((0, "#101a5c"), (0.3, "#1f3f9e"), (0.56, "#4f86d6"))),
                 stars(rect(LEFT, 0, WIDTH, 330), 150), moon.at(170, 84),
                 (cloud(width, "#6f8fe0", "#3a58b8", seed).scaled(1, 0.6).at(x, y)
                  for x, y, width, seed in ((110, 140, 220, 2), (900, 96, 200, 3))),
                 hills(_WALL, 70, "#3358b4", 4), palace(190, "#3f56b8", "#c9a8b8").at(150, _WALL + 2),
                 palm(220, "#1c2f80", 0.1).at(40, _WALL), palm(150, "#2a459c", -0.14).at(1014, _WALL))


def _lit_arch(width, height):
    """A pierced window with lamplight behind it."""
    arch = cusped_arch(width, height, 3)
    return group(arch.stroke(lighter(_STONE, 0.25), 9), arch.fill(linear("#7a4aa8", "#e89a7a")),
                 arch.fill(lattice(width / 4, darker(_STONE, 0.3), 0.7, "quatrefoil", 1.6)),
                 arch.stroke(darker(_STONE, 0.4)))


def _ledge(left, y, width):
    return group(rect(left + 8, y + 8, width - 16, 12).fill(NIGHT, 0.3),
                 rect(left, y, width, 11, 3).fill(linear(lighter(_STONE, 0.4), _STONE), outline=darker(_STONE)))


def _arcade():
    merlon = pointed_arch(22, 24).fill(lighter(_STONE, 0.12), outline=darker(_STONE), width=1)
    return group((merlon.at(x, _WALL) for x in range(LEFT, RIGHT, 26)),
                 rect(LEFT, _WALL, WIDTH, _FLOOR - _WALL).fill(linear(_STONE, darker(_STONE, 0.25))),
                 _ledge(LEFT - 10, _WALL, WIDTH + 20),
                 (_lit_arch(70, 116).at(AXIS + 118 * bay, _FLOOR - 26) for bay in range(-6, 5)),
                 _ledge(LEFT - 10, _FLOOR - 12, WIDTH + 20))


def _tower():
    """A corner of the house, standing on the courtyard's floor."""
    shaft = rect(-70, 190, 140, _FLOOR - 186)
    return group(dome(140, lighter(_STONE, 0.3)).at(0, 188),
                 shaft.fill(linear(lighter(_STONE, 0.15), darker(_STONE, 0.25), end=(1, 0)), outline=darker(_STONE)),
                 (_ledge(-84, y, 168) + _lit_arch(62, 92).at(0, y + 122) for y in (186, 322, 458)))


def _floor():
    lamps = ((232, 716, 44), (330, 752, 50), (956, 716, 44), (858, 752, 50))
    return group(tiled_floor(LEFT, RIGHT, _FLOOR, HEIGHT, "#9a86d8", "#7c68c4"),
                 glow(AXIS, GROUND - 10, 560, "#ffd9a0", 0.75, 130),
                 mandala(350, (PLUM, GOLD, TEAL, PINK), 3).scaled(1, 0.2).at(AXIS, GROUND - 4),
                 fallen_petals(rect(LEFT, _FLOOR + 24, WIDTH, 150), 60),
                 (diya(width).at(x, y) for x, y, width in lamps))


def courtyard():
    shrub = bush(150, 62, darker(TEAL, 0.35), jasmine(6), 3)
    return group(_sky(), _arcade(), _tower().at(1100, 0), _floor(),
                 shrub.at(70, _FLOOR + 16), shrub.at(1090, _FLOOR + 16), planter(170, GOLD, PINK).at(1106, 764),
                 kalash(92).at(96, 742), sweets(92).at(10, 742))
