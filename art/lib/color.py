"""The palette and colour arithmetic. A colour is a "#rrggbb" string."""

import colorsys

CRIMSON = "#e8264f"
TEAL = "#14b0a0"
MARIGOLD = "#ff9420"
GOLD = "#f6c445"
PLUM = "#7b3fc4"
CREAM = "#fffaf0"

WHITE = "#ffffff"
PINK = "#f7609f"
BLUSH = "#ffc4d6"
MAROON = "#8e1238"
SAFFRON = "#ffcb1f"
LEAF = "#3fa535"
EMERALD = "#0f9463"
SKY = "#6cc8f5"
SAPPHIRE = "#2b62d9"
NIGHT = "#2a1a5e"
SILVER = "#cfd6e4"
SAND = "#f3d3a8"
CLAY = "#c9552b"
WOOD = "#a8622f"
HENNA = "#8a3312"
GOLD_LIGHT = "#fff3b8"
GOLD_DARK = "#c5841a"
GOLD_EDGE = "#8a5210"
INK = "#3a1430"  # The darkest tone: shadows and lashes, in place of black.


def rgb(color):
    """The red, green and blue of "#rgb" or "#rrggbb", each from 0 to 1."""
    digits = color.lstrip("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return tuple(int(digits[i:i + 2], 16) / 255 for i in (0, 2, 4))


def from_rgb(red, green, blue):
    """The colour of three channels from 0 to 1."""
    return "#" + "".join(f"{round(255 * min(1, max(0, channel))):02x}" for channel in (red, green, blue))


def hsv(degrees, saturation=1.0, value=1.0):
    """The colour at a place on the colour wheel."""
    return from_rgb(*colorsys.hsv_to_rgb(degrees / 360 % 1, saturation, value))


def mix(first, second, amount=0.5):
    """`first` moved `amount` of the way to `second`."""
    return from_rgb(*(a + (b - a) * amount for a, b in zip(rgb(first), rgb(second))))


def lighter(color, amount=0.3):
    """The colour in warm light."""
    return mix(color, "#fffdf2", amount)


def darker(color, amount=0.3):
    """The colour in shade: deeper, richer and a little towards violet, so that shadows never turn muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*rgb(color))
    towards_violet = (0.75 - hue + 0.5) % 1 - 0.5
    most = 0.11 if 0.09 < hue < 0.18 else 0.06  # Yellows must turn to amber, or they look olive.
    hue = (hue + max(-most, min(most, towards_violet)) * amount) % 1
    saturation = min(1, saturation + amount * 0.5 * min(1, saturation * 4))
    return from_rgb(*colorsys.hsv_to_rgb(hue, saturation, value * (1 - amount * 0.85)))


def edge(color):
    """The outline that goes with a fill."""
    return darker(color, 0.55)
