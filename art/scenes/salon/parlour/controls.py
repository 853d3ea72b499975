"""The salon's panel, shades, buttons and arrows, and what flies through its air."""

from art.kit.buttons import button
from art.kit.hints import arrow
from art.kit.page_arrows import page_arrow
from art.kit.panels import panel
from art.lib import (EMERALD, GOLD_LIGHT, INK, PLUM, WHITE, circle, darker, gilded, glow, group, lighter, path, picture,
                     radial, ring, scalloped, star, tapered, wire)
from art.lib.motifs import heart_shape, paisley_shape, pearl, petal_shape, sparkle
from art.lib.particles import Emitter, particles
from art.scenes.salon.parlour.colors import BLUSHES
from art.scenes.salon.parlour.hairdo import drop

_DROP, _SHINE, _MIST, _GUST = (f"salon_{name}.png" for name in ("drop", "shine", "mist", "gust"))

_EMITTERS = {
    "DropParticle.plist": Emitter(_DROP, count=1, life=(1.2, 0.5), angle=-90, speed=(14, 10), gravity=(0, -130),
                                  area=(10, 10), start_size=(15, 4), end_size=22, end_alpha=0.15),
    # Tall, to run down one side of the hair; the completion sign turns it on its side.
    "hairShineParticle.plist": Emitter(_SHINE, count=18, duration=1.4, life=(0.8, 0.2), speed=(14, 10), area=(34, 150),
                                       start_size=(42, 14), end_size=6, end_spin=(0, 90), end_alpha=0.7),
    "SprayBottle.plist": Emitter(_MIST, count=900, duration=0.2, life=(0.55, 0.15), angle=(172, 30), speed=(190, 130),
                                 radial=-120, start_size=(5, 2), end_size=(10, 4)),
    "blowerParticle.plist": Emitter(_GUST, count=9, life=(0.45, 0.1), angle=(0, 13), speed=(260, 40), area=(2, 16),
                                    start_size=44, end_size=84, end_alpha=0.2),
}


def _embossing(number):
    """What is pressed into a cake of powder: five designs, as many as a page shows."""
    flower, rays = (petal_shape(22, width) for width in (14, 7))
    shapes = ([flower.rotated(72 * i) for i in range(5)], [heart_shape(34)], [star(21, 10)], [paisley_shape(38)],
              [rays.rotated(36 * i) for i in range(10)])
    return shapes[number % 5]


def compact(number, color):
    """A gold dish of blusher, 84 across."""
    cake = circle(0, 0, 30)
    relief = (shape.at(0.8, 1.2).fill(darker(color, 0.25)) + shape.fill(lighter(color, 0.4))
              for shape in _embossing(number))
    return group(glow(0, 3, 42, INK, 0.8), gilded(scalloped(circle(0, 0, 35), 16, 0.7)),
                 ring(pearl(2.5), 16, 35.5, 11.25),
                 cake.fill(radial(lighter(color, 0.2), color, darker(color, 0.12), centre=(0.4, 0.35), radius=0.7)),
                 relief, wire(cake, 3))


def _gust():
    return tapered(path("M -28 6 C -10 -2 6 12 20 4 C 30 -4 20 -14 13 -7"), 0, 5, 4, 1.5).fill(WHITE)


def assets():
    # The scene stands its tools and shades a little to the left of the panel's middle.
    yield picture("Common_Panel.png", (156, 650), lambda: panel(128, 646, "#fff0f4", PLUM, 10, False).at(-12, -4))
    for number, color in enumerate(BLUSHES):
        yield picture(f"P5_Blush_panel_{number + 1}.png", (84, 84), compact, number, color)
    yield picture("Common_Up.png", (82, 44), page_arrow, -1, zoom=0.88)
    yield picture("Common_Down.png", (82, 44), page_arrow, 1, zoom=0.88)
    yield button("CheckList_right.png", "tick", 88, EMERALD)
    yield button("Setting_2_11.png", "levels", 88)
    yield picture("Common_Arrow.png", (62, 72), arrow, zoom=0.56)

    yield picture(_DROP, (24, 24), drop, 21)
    yield picture(_SHINE, (48, 48), lambda: glow(0, 0, 20, GOLD_LIGHT, 0.7) + sparkle(22))
    yield picture(_MIST, (16, 16), glow, 0, 0, 8, WHITE, 1)
    yield picture(_GUST, (64, 64), _gust)
    for name, emitter in _EMITTERS.items():
        yield particles(name, emitter)
