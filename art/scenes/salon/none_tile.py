"""The entry of an item panel that takes a powder or an ornament off."""

from art.kit.panels import tile
from art.lib import CREAM, CRIMSON, circle, edge, line


def none_tile(size):
    sign = circle(0, 0, 29) + line((-20, 20), (20, -20))
    return tile(*size, CREAM, sign.stroke(edge(CRIMSON), 11) + sign.stroke(CRIMSON, 8))
