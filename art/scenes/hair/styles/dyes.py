"""The tones that hair is drawn in, and the dyes that replace them."""

from art.lib import Drawing, darker, lighter

NATURAL = DEEP, SHADE, BASE, RAISED, LIGHT, GLEAM = "#1b0b13", "#2a131c", "#43222a", "#60332f", "#985c4c", "#ebbba2"

# By the number of the icon that shows it, from 1.
DYES = ("#d9243f", "#f07c22", "#e9b949", "#2fa457", "#14a9b0", "#3566d6", "#8746cf", "#f265a8", "#a3532a", "#b9bdd3")


def dyed(drawing, color):
    """Natural hair in another colour. Bands and flowers keep theirs."""
    tones = (darker(color, 0.72), darker(color, 0.42), darker(color, 0.16), color, lighter(color, 0.34),
             lighter(color, 0.78))

    def swapped(text):
        for old, new in zip(NATURAL, tones):
            text = text.replace(old, new)
        return text

    return Drawing(swapped(drawing.svg), {key: swapped(text) for key, text in drawing.defs.items()})
