"""The splash: the bride and groom welcome the player on either side of the title."""

from art.cast.figure import Figure
from art.cast.people import BRIDE, GROOM
from art.cast.poses import namaste
from art.lib import (CRIMSON, GOLD, GOLD_LIGHT, HEIGHT, LEFT, MARIGOLD, MIDDLE, PINK, PLUM, RIGHT, SCREEN, TEAL,
                     UNSQUEEZED, WHITE, background, glow, group, line, mirror, radial, rect, scatter, soft_shadow, wire)
from art.lib.motifs import (bokeh, elephant, kalash, lattice, line_mandala, loose_petal, mandala, sparkle, tiled_floor,
                            toran)
from art.screens.portraits import framed, mood
from art.screens.title import logo

FLOOR = 640


def _hall():
    wall = radial((0, "#8ff0d8"), (0.45, TEAL), (1, "#075a70"), centre=(0.5, 0.42), radius=0.72)
    return group(SCREEN.fill(wall), SCREEN.fill(lattice(64, WHITE, 0.1)), glow(MIDDLE, 310, 420, GOLD_LIGHT, 0.7),
                 line_mandala(400, WHITE, 5, 2.2).faded(0.4).at(MIDDLE, 310), bokeh(rect(LEFT, 60, 1280, 540), 26),
                 tiled_floor(LEFT, RIGHT, FLOOR, HEIGHT, "#ffe2cc", "#f0b0ac"),
                 wire(line((LEFT, FLOOR), (RIGHT, FLOOR)), 8),
                 mandala(300, (CRIMSON, GOLD, PLUM, MARIGOLD), 3).scaled(1, 0.2).at(MIDDLE, 712))


def _host(person, face, tilt):
    figure = Figure(person)
    return glow(*face, 260, GOLD_LIGHT, 0.55) + framed(figure, face, 0.98, namaste(figure) | mood("open", "grin", tilt))


def welcome():
    petals = [loose_petal(20, color) for color in (CRIMSON, PINK, MARIGOLD)]
    return group(_hall(), scatter(petals, rect(LEFT, 70, 1280, 540), 46, 3), toran(LEFT, RIGHT, 0, 6, 40),
                 mirror(soft_shadow(386, 716, 90) + elephant(150).at(392, 716), MIDDLE), kalash(96).at(MIDDLE, 724),
                 _host(BRIDE, (56, 262), 5), _host(GROOM, (966, 244), -4), logo().at(MIDDLE + 4, 306, 1.2),
                 (sparkle(size).at(x, y)
                  for x, y, size in ((250, 130, 20), (776, 136, 16), (800, 500, 18), (262, 506, 14))))


def assets():
    yield background("Splash.png", welcome, narrow=UNSQUEEZED)
