"""Buttons: jewels in gold settings. Each is drawn about the origin and fits its size, shadow included.

`symbol` is the name of an icon (see `art.kit.icons`), a drawing that fills 100 x 100 about its origin, or None.
"""

from art.kit.icons import icon
from art.kit.lettering import lettering, text_width
from art.lib import (CREAM, CRIMSON, GOLD, GOLD_DARK, GOLD_EDGE, GOLD_LEAF, GOLD_LIGHT, INK, MARIGOLD, PLUM,
                     SAPPHIRE, TEAL, WHITE, along, box, circle, darker, edge, ellipse, glow, group, inner_shadow,
                     lighter, linear, path, picture, radial, ring, scalloped, star)

GO_GREEN = "#35b83f"
ROSE = "#f03c8c"
OFF_GREY = "#9a8fb0"

# A button means the same in every scene, so it has the same colour. Icons not listed are rose.
_COLORS = {
    GO_GREEN: ("play", "tick", "skip", "plus"),
    CRIMSON: ("cross", "bin", "minus"),
    MARIGOLD: ("replay", "undo", "left", "right", "up", "down"),
    TEAL: ("rotate", "flip", "zoom_in", "zoom_out", "save", "unlock"),
    PLUM: ("lock", "gear"),
    SAPPHIRE: ("camera",),
}
_BEZEL = linear(GOLD_DARK, GOLD, GOLD_LIGHT, start=(0.2, 0), end=(0.8, 1))  # Lit from below: it slopes inwards.


def color_of(symbol):
    """The usual colour of the button that shows an icon."""
    if isinstance(symbol, str) and symbol.endswith("_off"):
        return OFF_GREY
    return next((color for color, names in _COLORS.items() if symbol in names), ROSE)


def bead(radius):
    """A small pearl set in gold."""
    return circle(0, 0, radius).fill(radial(WHITE, CREAM, "#e6c9b4", centre=(0.38, 0.32), radius=0.7),
                                     outline=GOLD_EDGE, width=radius * 0.22)


def glint(size):
    """The four-pointed flash on a jewel."""
    return glow(0, 0, size * 0.8, WHITE, 0.8) + star(size, size * 0.2, 4).fill(WHITE)


def _jewel(shape, color, depth):
    """A polished stone: dark at the rim, with the light that passes through it gathered at the bottom."""
    body = radial((0, lighter(color, 0.42)), (0.5, color), (1, darker(color, 0.28)), centre=(0.56, 0.86), radius=0.9)
    return shape.fill(body) + inner_shadow(shape, depth, darker(color, 0.6), 0.6)


def _gloss(shape):
    return shape.fill(linear((WHITE, 0.72), (WHITE, 0.06)))


def _symbol(symbol, color):
    return icon(symbol, color) if isinstance(symbol, str) else group(symbol)


def round_button(symbol, size=100, color=None):
    """A round jewel in a flower of gold and pearls, `size` across."""
    color, petals = color or color_of(symbol), 16 if size < 130 else 20
    setting, stone = scalloped(circle(0, 0, 42.4), petals, 0.9), circle(0, 0, 35)
    engraving = ring(path("M0 0 Q5 -7 0 -13 Q-5 -7 0 0Z").fill(WHITE, 0.13), 12, 19)
    return group(
        circle(0.4, 2.6, 48.6).fill(radial((0.85, INK, 0.5), (1, INK, 0))),
        setting.at(0, 1.6).fill(GOLD_EDGE), setting.fill(GOLD_LEAF, outline=GOLD_EDGE, width=1.1),
        ring(bead(2.7), petals, 42.2, start=180 / petals),
        circle(0, 0, 37.8).fill(_BEZEL, outline=GOLD_EDGE, width=0.7),
        _jewel(stone, color, 6), engraving, stone.stroke(edge(color), 1.1),
        _gloss(ellipse(0, -17, 23, 15)).rotated(-18),
        _symbol(symbol, color).scaled(0.49), glint(6.5).at(-23, -23),
    ).at(0, -size * 0.012, scale=size / 100)


def _face(symbol, label, color, width, height):
    """The icon, the label, or both side by side, within a stone of this size."""
    side = min(width, height)
    mark = _symbol(symbol, color).scaled(side * (0.0074 if label else 0.0082))
    if not label:
        return mark
    mark_width = side * 0.9 if symbol else 0
    size = min(height * 0.6, (width - mark_width - side * 0.5) / text_width(label, 1))
    words = lettering(label, size, CREAM, edge(color))
    return mark.at(-text_width(label, size) / 2 - side * 0.06, 0) + words.at(mark_width / 2, -size * 0.03)


def rounded_button(symbol, width, height, color=None, label=None, radius=None):
    """A cushion-cut jewel in a beaded gold setting, with an icon, a label or both. `radius=height` makes a pill."""
    color, side = color or color_of(symbol), min(width, height)
    radius, rim, drop = radius or side * 0.32, min(13, side * 0.115), side * 0.03

    def inset(margin):
        margin += drop * 1.4
        return box(0, 0, width - 2 * margin, height - 2 * margin, max(2, radius - margin * 0.8))

    stone, inner = inset(rim), (width - 2 * (rim + drop), height - 2 * (rim + drop))
    shine = box(0, -inner[1] * 0.22, inner[0] - rim * 1.5, inner[1] * 0.4, max(2, radius - rim * 1.6))
    return group(
        inset(0).at(0, drop * 1.4).fill(INK, 0.25), inset(0).at(0, drop * 0.7).fill(GOLD_EDGE),
        inset(0).fill(GOLD_LEAF, outline=GOLD_EDGE, width=1.2),
        along(bead(rim * 0.27), inset(rim * 0.46), gap=rim * 1.25),
        stone.stroke(_BEZEL, rim * 0.3), _jewel(stone, color, side * 0.07), stone.stroke(edge(color), 1.1),
        _gloss(shine).faded(0.85), _face(symbol, label, color, *inner),
        glint(side * 0.075).at(-inner[0] / 2 + min(radius, side / 2) * 0.42, -inner[1] * 0.33),
    ).at(0, -drop * 0.5)


def button(name, symbol, size=100, color=None, label=None, narrow=1.0):
    """Declares a button's file: round if `size` is a number, rounded if it is (width, height)."""
    if isinstance(size, tuple):
        return picture(name, size, rounded_button, symbol, *size, color, label, narrow=narrow)
    return picture(name, (size, size), round_button, symbol, size, color, narrow=narrow)
