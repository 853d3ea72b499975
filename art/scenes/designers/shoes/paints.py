"""The colours and patterns that a shoe is painted with."""

from art.kit.brushes import PAPER
from art.lib import (CREAM, CRIMSON, EMERALD, GOLD_DARK, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, TEAL, WHITE,
                     ball, box, circle, edge, ellipse, gilded, group, line, path, pattern, polygon,
                     ring, shaded, soft_shadow, star, tapered, wire)
from art.lib.motifs import heart_shape, paisley_shape, petal_shape

# The same as the painting step's table.
COLORS = ("#ff234a", "#ff0267", "#1c03ff", "#eaff2c", "#5ba0ff", "#ffe32a", "#c9ff2c", "#0cff9d", "#ff6c11", "#09ff3a")


def _flower():
    return ring(petal_shape(10, 8, "round").fill(PINK), 5, 3) + circle(0, 0, 2.4).fill(SAFFRON)


def _paisley():
    return paisley_shape(30).with_hole(circle(0, 5, 5.5)).fill(TEAL) + circle(0, 5, 2.6).fill(CRIMSON)


def _leaves():
    return ring(petal_shape(14, 7).fill(EMERALD), 3, 1, -52, 52).at(0, 7)


# Over a colour only a pattern's silhouette shows, so each is bold and leaves the ground open.
_PATTERNS = (
    lambda: pattern(_flower(), 44, staggered=True),
    lambda: pattern(heart_shape(19).fill(CRIMSON), 40, staggered=True),
    lambda: pattern(_paisley(), 48, turn=20, staggered=True),
    lambda: pattern(star(11, 5).fill(MARIGOLD), 40, staggered=True),
    lambda: pattern(circle(0, 0, 6).fill(PLUM), 30, staggered=True),
    lambda: pattern(polygon((0, -15), (15, 0), (0, 15), (-15, 0)).stroke(GOLD_DARK, 2.5)
                    + circle(0, 0, 3.5).fill(CRIMSON), 30),
    lambda: pattern(line((-24, 5), (-12, -5), (0, 5), (12, -5), (24, 5)).stroke(SAPPHIRE, 5), 24, 20),
    lambda: pattern(_leaves(), 42, staggered=True),
    lambda: pattern(path("M-15 -7 A15 15 0 0 0 15 -7").stroke(TEAL, 2.6), 30, staggered=True),
    lambda: pattern(ring(circle(0, 0, 2.6).fill(CRIMSON), 6, 8) + circle(0, 0, 3).fill(MARIGOLD), 42, staggered=True),
)
PATTERN_COUNT = len(_PATTERNS)


def sheet(index):
    """A pattern over the painter's whole canvas."""
    return box(0, 0, *PAPER).fill(_PATTERNS[index]())


def swatch(index):
    """A round sample of a pattern."""
    disc = circle(0, 0, 44)
    return group(disc.fill(WHITE), disc.fill(_PATTERNS[index]()), wire(disc, 4)).scaled(0.8)


def dab(color):
    """A wet splash of paint."""
    splash = path("M-8 -26 C-4 -38 12 -36 11 -25 C11 -18 18 -18 23 -22 C34 -28 40 -12 30 -7 C24 -4 24 3 29 7 "
                  "C39 16 28 29 18 23 C12 19 7 22 5 28 C0 39 -17 34 -14 23 C-13 17 -18 13 -25 14 C-38 14 -38 -3 -27 -5 "
                  "C-21 -6 -20 -11 -24 -16 C-30 -26 -19 -31 -15 -25 C-13 -22 -9 -22 -8 -26Z")
    splash += circle(-27, 26, 3.5) + circle(22, -32, 2.6)
    return group(splash.at(1, 3).fill(edge(color), 0.3), splash.fill(ball(color, 0.16), outline=edge(color), width=1.6),
                 ellipse(-7, -10, 8, 4).rotated(-35, (-7, -10)).fill(WHITE, 0.75))


def palette():
    """A painter's palette and brush."""
    board = path("M-2 -32 C26 -34 40 -12 36 6 C33 18 20 10 14 18 C10 26 14 33 0 33 C-24 33 -38 16 -37 -2 "
                 "C-36 -20 -22 -31 -2 -32Z")
    spots = ((-21, 9), (-22, -10), (-6, -20), (13, -18), (-5, 20))
    brush = group(shaded(tapered(line((0, 0), (0, 46)), 7, 8, 4), CRIMSON, 1), gilded(box(0, -2, 8, 10), 1),
                  shaded(petal_shape(20, 12, "drop").at(0, -6), PLUM, 1))
    return group(soft_shadow(0, 33, 32), shaded(board, "#f0c48a", 1.6),
                 (circle(*spot, 7.5).fill(ball(color), outline=edge(color), width=1)
                  for spot, color in zip(spots, (CRIMSON, SAFFRON, TEAL, SAPPHIRE, PINK))), brush.at(10, 2, 0.85, -35))


def swatches():
    """A fan of patterned cloths."""
    cloth = box(0, 0, 62, 84, 8)
    return group(group(cloth.fill(CREAM), cloth.fill(_PATTERNS[index]()), wire(cloth, 4)).at(x, y, 0.62, turn)
                 for index, x, y, turn in ((6, -15, 0, -20), (4, 15, 0, 20), (0, 0, 3, 0)))
