"""A dancer's bar and shadow.

The level is lost at 30 %, so a badge stands on that part of the bar and the green is gone just then. A mirrored
dancer shows the bar upside down, so it looks the same either way up.
"""

from art.lib import (CREAM, GOLD, GOLD_EDGE, NIGHT, PINK, WHITE, circle, darker, group, lighter, linear, picture,
                     radial, rect, soft_shadow, wire)
from art.lib.motifs import blossom

LENGTH, RUNS_OUT = 156, 0.3
START, END = LENGTH * (RUNS_OUT - 0.5), LENGTH / 2
GREEN = "#35d43c"


def back():
    trough, badge = rect(START - 20, -15, END - START + 24, 30, 15), circle(START - 23, 0, 21)
    return group(trough.stroke(NIGHT, 11, 0.35), trough.fill(linear(NIGHT, lighter(NIGHT, 0.18), NIGHT)),
                 trough.stroke(GOLD_EDGE, 7), trough.stroke(lighter(GOLD, 0.25), 4.4),
                 badge.fill(radial(WHITE, CREAM)), wire(badge, 4), blossom(17, PINK, 8).at(START - 23, 0))


def fill():
    shape = rect(START - 12, -11, END - START + 12, 22, 11)
    paint = linear(darker(GREEN, 0.2), GREEN, lighter(GREEN, 0.55), GREEN, darker(GREEN, 0.2))
    return shape.fill(paint).without(circle(START - 23, 0, 24))


def assets():
    yield picture("Progress_Back.png", (180, 52), back)
    yield picture("Progress_Fill.png", (LENGTH, 24), fill)
    yield picture("DropShadow.png", (96, 24), soft_shadow, 0, 0, 47, 11, 0.4)
