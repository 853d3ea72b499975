"""The two tall panels of the ornament and dress-up scenes: categories on the left, items on the right."""

from art.kit.panels import crest, framed
from art.lib import MAROON, TEAL, picture, rect


def _drawer(left, height):
    """A velvet drawer, pulled out from the edge of the screen."""
    return framed(rect(left, -height / 2, 300, height, 64), MAROON, 10)


def categories():
    """Its crests are small enough to hide behind the page arrows, where a scene has those."""
    crown = crest(80, TEAL).at(-11, -273)
    return _drawer(-247, 650) + crown + crown.scaled(1, -1)


def assets():
    yield picture("Makeup_Panel_L.png", (168, 684), categories)
    yield picture("Makeup_Panel_R.png", (176, 696), _drawer, -60, 660)
