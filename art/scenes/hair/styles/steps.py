"""How a recipe tells where its board has got to. Picture n shows the work of the stages before stage n."""

from art.lib import curve


def progress(picture, first, last):
    """0 before the picture `first`, then an equal step with each picture, up to 1 at `last`."""
    return min(1, max(0, (picture - first + 1) / (last - first + 1)))


def sided(side, *points):
    """A line through points given for the right side (1), or its mirror image (-1)."""
    return curve(*((side * x, y) for x, y in points))
