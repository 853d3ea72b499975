"""The ten styles, and the pictures that the boards, the style choice and the decoration show of them."""

from dataclasses import dataclass
from typing import Callable

from art.kit.panels import framed, tile
from art.lib import (CREAM, CRIMSON, EMERALD, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, SKY, TEAL, WHITE, box, bundle,
                     curve, glow, group, image, lighter, picture, radial)
from art.lib.motifs import gold_frame, line_mandala, posy, sparkle
from art.scenes.hair.styles import dressed, long_plaits, twin_plaits, updos
from art.scenes.hair.styles.body import BODY_CENTRE, body
from art.scenes.hair.styles.buns import band
from art.scenes.hair.styles.dyes import DYES, dyed
from art.scenes.hair.styles.head import let_down
from art.scenes.hair.styles.strands import tail


@dataclass(frozen=True)
class Style:
    """`body` and `hair` are the positions on the board, `layers` that in the decoration; `bottom` is where it ends."""

    recipe: Callable
    pictures: int
    body: tuple
    hair: tuple
    layers: tuple
    bottom: int
    color: str
    unshown: int = None


STYLES = (
    Style(twin_plaits.heart_plaits, 19, (509, 278), (507, 405), (505, 518), 470, PINK),
    Style(twin_plaits.wreathed_chignon, 24, (380, 390), (379, 478), (505, 518), 500, SKY),
    Style(updos.lotus_bun, 10, (507, 278), (512, 400), (505, 418), 500, SAFFRON),
    Style(updos.top_knot, 21, (499, 285), (459, 416), (505, 518), 410, PLUM),
    Style(long_plaits.bridal_plait, 21, (509, 281), (507, 485), (505, 418), 750, MARIGOLD),
    Style(updos.coiled_bun, 21, (509, 285), (538, 350), (505, 518), 510, EMERALD),
    Style(dressed.bow, 32, (509, 285), (504, 390), (505, 518), 500, CRIMSON),
    Style(long_plaits.triple_plait, 34, (509, 285), (507, 405), (480, 390), 780, SAPPHIRE),
    Style(updos.french_roll, 15, (509, 281), (515, 386), (505, 518), 410, TEAL, unshown=12),
    Style(dressed.ringlets, 18, (509, 285), (514, 398), (505, 518), 630, PINK, unshown=14),
)
LAYER_COUNTS = (4, 4, 4, 3, 4, 5, 6, 3, 3, 4)
DECORATION_BODY = (506, 276)
THUMBNAIL = (350, 280)
# The hidden sprites whose boxes take the spray. Style 5 has its own: the loops at the nape, then head and plait.
REGIONS = {"HS_hairDummy.png": (300, 120), "HS_DUmmyHairColor5_0_1.png": (270, 130), "HS_DUmmyHairColor5_0_2.png": (300, 120),
           "HS_DUmmyHairColor5_0_3.png": (320, 480), "HS_DUmmyHairColor5_0_4.png": (140, 480)}


def _crop(body_position, position, half_width, bottom):
    """The size and centre of a picture at `position` that holds the hair of a body at `body_position`."""
    x, y = position[0] - body_position[0], BODY_CENTRE[1] + body_position[1] - position[1]
    return (2 * (half_width + abs(x)), 2 * max(y + 6, bottom - y)), (x, y)


def finished(style):
    """The layers of the whole style."""
    return style.recipe(style.pictures)


def _board_pictures(style, numbers):
    crop = _crop(style.body, style.hair, 290, 780)
    return [image(group(let_down(number) if number < 3 else style.recipe(number)), *crop) for number in numbers]


def _dyed_layers(number, style, layer):
    """A layer natural, then in each colour. Only the first style numbers its colours as the icons do."""
    drawing, crop = group(finished(style)[layer]), _crop(DECORATION_BODY, style.layers, 204, style.bottom)
    return [image(each, *crop) for each in (drawing, *(dyed(drawing, dye) for dye in (DYES if number == 1 else DYES[::-1])))]


def thumbnail(style):
    """The finished style in a gold frame."""
    window = box(0, 0, THUMBNAIL[0] - 26, THUMBNAIL[1] - 26, 30)
    zoom = 236 / max(style.bottom, 500)
    ground = window.fill(radial(lighter(style.color, 0.85), lighter(style.color, 0.45), style.color, radius=0.75))
    bride = group(body(), finished(style)).at(0, -120, zoom)
    sparkles = [sparkle(size).at(x, y) for x, y, size in ((-118, -76, 13), (122, -44, 10), (-130, 10, 8))]
    return group(group(ground, line_mandala(150, WHITE, 3).faded(0.5).at(0, -10), bride, sparkles).clipped(window),
                 gold_frame(window, 13), posy(84).at(-128, 104, turn=35), posy(84).at(128, 104, turn=-35))


def swatch(dye):
    """A lock in one colour, for the decoration's list."""
    hair = tail(curve((-14, -40), (10, -16), (-4, 16), (20, 46)), 52, 0.45, 4)
    return group(tile(104, 104), dyed(hair, dye), band((-10, -34), 24, -35))


def assets():
    for number, (style, layers) in enumerate(zip(STYLES, LAYER_COUNTS), 1):
        shown = [each for each in range(1, style.pictures + 1) if each != style.unshown]
        for first in range(0, len(shown), 8):
            some = shown[first:first + 8]
            yield bundle([f"Hair_Design{number}_{each}.png" for each in some], _board_pictures, style, some)
        for layer in range(layers):
            names = [f"HS_HairColor{number}_{color}_{layer + 1}.png" for color in range(len(DYES) + 1)]
            yield bundle(names, _dyed_layers, number, style, layer)
        yield picture(f"hairselection_{number}.png", THUMBNAIL, thumbnail, style)
    for number, dye in enumerate(DYES, 1):
        yield picture(f"HS_CB{number}.png", (110, 110), swatch, dye)
    for name, size in REGIONS.items():
        yield picture(name, size, group)
