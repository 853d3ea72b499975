"""The side tray, the page arrows and the twinkle that all the ring's scenes use."""

from art.kit.buttons import button
from art.kit.panels import tray
from art.lib import GOLD_LIGHT, MAROON, WHITE, glow, group, picture, star
from art.lib.motifs import sparkle

_COLUMN = -18  # The items stand this far from the tray's position, and its outer edge lies beyond the screen's.


def side_tray():
    return tray(132, 480, MAROON).at(_COLUMN, 0)


def twinkle():
    return group(glow(0, 0, 32, GOLD_LIGHT, 0.8), star(52, 4.5, 4).fill(WHITE), sparkle(30, WHITE))


def assets():
    yield picture("p2_Panel_Pencile_popup.png", (172, 484), side_tray)
    yield button("ringUp.png", "up", (86, 48))
    yield button("ringdown.png", "down", (86, 48))
    yield picture("p2_Ring_star effect.png", (108, 108), twinkle)
