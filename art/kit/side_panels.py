"""The two tall panels of the ornament and dress-up scenes: categories on the left, items on the right."""

from art.kit.panels import crest, framed
from art.lib import MAROON, PLUM, TEAL, darker, picture, rect


def _drawer(left, height, color):
    """A velvet drawer, pulled out from the edge of the screen."""
    return framed(rect(left, -height / 2, 300, height, 64), color, 10)


def categories(color):
    """Its crests are small and faint, since a dimmed page arrow may lie over them."""
    crown = crest(80, TEAL).at(-11, -273).faded(0.3)
    return _drawer(-247, 650, color) + crown + crown.scaled(1, -1)


def assets():
    for prefix, color in (("Makeup", MAROON), ("WD", darker(PLUM, 0.45))):
        yield picture(f"{prefix}_Panel_L.png", (168, 684), categories, color)
        yield picture(f"{prefix}_Panel_R.png", (176, 696), _drawer, -60, 660, color)
