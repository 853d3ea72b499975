"""What guides and judges a stroke on the braiding boards.

The dots and the path zone are never seen, but their sizes are a stroke's tolerance, and a board cannot be finished if
they shrink: the zone is often halved, and must still hold every dot; a stamp that follows the arrow must reach the
middle dot; and the start dot, at twice its size, must not cover the middle one.
"""

from art.lib import (CREAM, EMERALD, GOLD, GOLD_EDGE, GOLD_LIGHT, INK, MARIGOLD, PINK, SAFFRON, WHITE, box, circle,
                     curve, glow, group, line, path, picture, polar, star)
from art.lib.motifs import jewel

ZONE, DOT, STAMP = (440, 40), (60, 60), (30, 30)

# Each arrow's line from its tail to its tip. The boards turn and mirror them, so they are lit from the front.
STRAIGHT = line((86, 0), (-95, 0))
ARCH = path("M-86 14 Q0 -46 96 20")
LOW_ARCH = path("M86 8 Q0 -26 -96 12")
CURL = curve((44, -32), (-8, -41), (-48, -9), (-30, 32), (26, 45))
HEAD_LENGTH = 32


def arrow(spine):
    """A golden ribbon that starts at a green jewel, with little chevrons that show the way."""
    neck = 1 - HEAD_LENGTH / spine.length
    shaft = curve(*(spine.point(neck * step / 12) for step in range(13)))
    head = path("M-1 -16 L27 0 L-1 16 Q4 0 -1 -16Z").rotated(spine.heading((1 + neck) / 2)).at(spine.point(neck))
    chevron = line((-2.5, -3.6), (2, 0), (-2.5, 3.6)).stroke(MARIGOLD, 2.4)
    start = group(circle(0, 0, 20).fill(INK, 0.3), circle(0, 0, 17).fill(WHITE), jewel(13, EMERALD))

    def coat(margin, color):
        return group(shaft.stroke(color, 12 + margin), head.stroke(color, 3 + margin), head.fill(color))

    return group(coat(16, INK).faded(0.3), coat(10, WHITE), coat(4, GOLD_EDGE), coat(1, SAFFRON),
                 shaft.stroke(GOLD_LIGHT, 6),
                 head.scaled(0.55, about=spine.point((1 + 2 * neck) / 3)).fill(GOLD_LIGHT),
                 (chevron.at(shaft.point(t), turn=shaft.heading(t)) for t in (0.2, 0.36, 0.52, 0.68, 0.84)),
                 start.at(spine.point(0)))


def glitter():
    """The trail's stamp. Hundreds overlap, turned at random: the glow adds up to a ribbon, the specks to glitter."""
    return group(glow(0, 0, 13, PINK, 0.25), glow(0, 0, 6, CREAM, 0.9),
                 star(3.6, 1, 4).at(polar(11, 0)).fill(GOLD_LIGHT), circle(*polar(13, 150), 0.9).fill(WHITE))


def dot():
    return glow(0, 0, DOT[0] / 2, GOLD, 1)


def zone():
    return box(0, 0, *ZONE, ZONE[1] / 2).fill(GOLD, 0.5)


def assets():
    for number, (spine, size) in enumerate(((STRAIGHT, (216, 60)), (ARCH, (216, 76)), (LOW_ARCH, (216, 64)),
                                            (CURL, (132, 144))), 1):
        yield picture(f"HD_Arrow{number}.png", size, arrow, spine)
    yield picture("HD_Dot.png", DOT, dot)
    yield picture("HD_ArrowIntersect.png", ZONE, zone)
    yield picture("HD_RenderDot.png", STAMP, glitter)
