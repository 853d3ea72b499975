"""The five messages, each on a label of its own about the origin."""

from art.kit.panels import ribbon
from art.lib import (CREAM, CRIMSON, EMERALD, GOLD, LEAF, MAROON, PINK, PLUM, SAFFRON, SAPPHIRE, TEAL, WHITE, box,
                     cast_shadow, darker, ellipse, group, linear, mirror, mix, path, picture, scalloped, text, wire)
from art.lib.motifs import blossom, dhol, flourish, gem, heart_shape, laddoo, posy, vine


def _label(shape, color):
    return group(cast_shadow(shape, 1, 3, 4), shape.fill(linear(WHITE, mix(CREAM, color, 0.2))), wire(shape, 4))


def _lines(*lines):
    """Each line is (words, size, colour, baseline)."""
    return group(text(words, size, color).at(0, y) for words, size, color, y in lines)


def please_come():
    plaque = path("M0 -80 H-100 Q-100 -58 -122 -58 V58 Q-100 58 -100 80 H0").symmetric()
    return group(_label(plaque, SAFFRON), plaque.scaled(0.92, 0.88).dotted(CRIMSON, 2.5, 7),
                 _lines(("Please come", 31, MAROON, -30), ("to our", 22, MAROON, -4), ("wedding!", 42, CRIMSON, 34)),
                 flourish(96, darker(GOLD, 0.3)).at(0, 57))


def _save_the_date():
    return group(_label(scalloped(ellipse(0, -4, 104, 74), 22, 0.9), TEAL),
                 _lines(("Save", 44, EMERALD, -26), ("the date", 31, darker(TEAL), 4)),
                 ribbon(250, 50, TEAL, "Our big day").at(0, 44))


def _two_hearts():
    heart = heart_shape(236).scaled(1, 0.84).at(0, -2)
    return group(_label(heart, PINK), heart.scaled(0.91).dotted(PINK, 3, 8),
                 _lines(("Two hearts,", 31, CRIMSON, -16), ("one love", 30, PLUM, 15)),
                 gem(15, CRIMSON, "heart").at(-9, 43, turn=-12), gem(12, PINK, "heart").at(11, 46, turn=12))


def _join_us():
    return group(_label(box(0, -4, 236, 150, 24), SAPPHIRE),
                 _lines(("Join us", 42, SAPPHIRE, -34), ("for music, dance", 24, darker(SAPPHIRE), -4),
                        ("and sweets!", 24, darker(SAPPHIRE), 24)),
                 mirror(laddoo(13).at(-54, 68) + laddoo(10).at(-79, 70)), dhol(68).at(0, 60))


def _with_love():
    oval = ellipse(0, -4, 112, 74)
    return group(_label(oval, PLUM), vine(oval, 18, LEAF, [blossom(9, PINK), blossom(9, SAFFRON)]),
                 _lines(("With love", 32, PLUM, -18), ("from both our", 21, MAROON, 8), ("families", 27, MAROON, 35)),
                 posy(84).at(0, 68))


TEXTS = (please_come, _save_the_date, _two_hearts, _join_us, _with_love)


def assets():
    for number, draw in enumerate(TEXTS, 1):
        yield picture(f"Invitation_Text_{number}.png", (250, 190), draw, zoom=0.94)
