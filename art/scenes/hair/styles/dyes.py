"""The tones that hair is drawn in, and the dyes that replace them."""

from art.lib import Drawing, darker, lighter, mix

NATURAL = DEEP, SHADE, BASE, LIGHT, GLEAM = "#1b0b13", "#2e161e", "#512b2b", "#8d5747", "#dcab8e"

# By the number of the icon that shows it, from 1.
DYES = ("#d9243f", "#f07c22", "#e9b949", "#2fa457", "#14a9b0", "#3566d6", "#8746cf", "#f265a8", "#a3532a", "#b9bdd3")


def dyed(drawing, color):
    """Natural hair in another colour. Bands and flowers keep theirs."""
    tones = (darker(color, 0.72), darker(color, 0.4), color, lighter(color, 0.32), mix(color, "#fffdf2", 0.78))

    def swapped(text):
        for old, new in zip(NATURAL, tones):
            text = text.replace(old, new)
        return text

    return Drawing(swapped(drawing.svg), {key: swapped(text) for key, text in drawing.defs.items()})
