"""The ten styles, and the pictures that the boards, the style choice and the decoration show of them."""

from dataclasses import dataclass
from typing import Callable

from art.kit.panels import tile
from art.lib import (CRIMSON, EMERALD, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, SKY, TEAL, WHITE, box, bundle, curve,
                     group, image, lighter, mirror, picture, radial)
from art.lib.motifs import gold_frame, line_mandala, posy, sparkle
from art.scenes.hair.styles import dressed, long_plaits, regions, twin_plaits, updos
from art.scenes.hair.styles.body import BODY_CENTRE, body
from art.scenes.hair.styles.buns import band
from art.scenes.hair.styles.dyes import DYES, dyed
from art.scenes.hair.styles.head import loose
from art.scenes.hair.styles.strands import tail


@dataclass(frozen=True)
class Style:
    """A recipe, and where the scenes put its pictures."""

    recipe: Callable
    last: int  # The number of its last picture.
    body_at: tuple  # On its board.
    hair_at: tuple
    reach: int  # How far to either side the hair swings on its board.
    layers: int
    layers_at: tuple  # In the decoration.
    bottom: int  # Where the finished hair ends.
    color: str  # Of its thumbnail.
    skipped: int = None  # A picture that its board never shows.

    @property
    def numbers(self):
        return [number for number in range(1, self.last + 1) if number != self.skipped]

    def drawn(self, number):
        """One of the board's pictures. Every board begins with the hair tousled, then combed."""
        if number > 2:
            return group(self.recipe(number))
        return loose(gloss=0.4, tousled=True) if number == 1 else loose(gloss=1)


STYLES = (
    Style(twin_plaits.heart_plaits, 19, (509, 278), (507, 405), 290, 4, (505, 518), 460, PINK),
    Style(twin_plaits.wreathed_chignon, 24, (380, 390), (379, 478), 290, 4, (505, 518), 500, SKY),
    Style(updos.lotus_bun, 10, (507, 278), (512, 400), 220, 4, (505, 418), 490, SAFFRON),
    Style(updos.top_knot, 21, (499, 285), (459, 416), 300, 3, (505, 518), 440, PLUM),
    Style(long_plaits.bridal_plait, 21, (509, 281), (507, 485), 220, 4, (505, 418), 750, MARIGOLD),
    Style(updos.coiled_bun, 21, (509, 285), (538, 350), 270, 5, (505, 518), 524, EMERALD),
    Style(dressed.bow, 32, (509, 285), (504, 390), 300, 6, (505, 518), 490, CRIMSON),
    Style(long_plaits.triple_plait, 34, (509, 285), (507, 405), 220, 3, (480, 390), 770, SAPPHIRE),
    Style(updos.french_roll, 15, (509, 281), (515, 386), 220, 3, (505, 518), 440, TEAL, skipped=12),
    Style(dressed.ringlets, 18, (509, 285), (514, 398), 280, 4, (505, 518), 640, PINK, skipped=14),
)
THUMBNAIL = (350, 280)


def _crop(body_at, picture_at, reach, bottom):
    """The size and centre of a picture at one position that holds the hair of a body at another."""
    x, y = picture_at[0] - body_at[0], BODY_CENTRE[1] + body_at[1] - picture_at[1]
    return (2 * (reach + abs(x)), 2 * max(y, bottom - y)), (x, y)


def _board_pictures(style, numbers):
    crop = _crop(style.body_at, style.hair_at, style.reach, max(740, style.bottom))
    return [image(style.drawn(number), *crop) for number in numbers]


def _dyed_layer(number, style, layer, dyes):
    drawing = regions.owned(number, style.recipe(style.last))[layer]
    crop = _crop(regions.BODY_AT, style.layers_at, 236, style.bottom)  # Wide enough for the fishtails of the last.
    return [image(each, *crop) for each in (drawing, *(dyed(drawing, dye) for dye in dyes))]


def thumbnail(style):
    """The finished style in a gold frame."""
    window = box(0, 0, THUMBNAIL[0] - 26, THUMBNAIL[1] - 26, 30)
    ground = window.fill(radial(lighter(style.color, 0.85), lighter(style.color, 0.45), style.color, radius=0.75))
    bride = group(body(), style.drawn(style.last)).at(0, -122, max(0.322, 240 / max(style.bottom, 500)))
    sparkles = [sparkle(size).at(x, y) for x, y, size in ((-118, -76, 13), (122, -44, 10), (-130, 10, 8))]
    view = group(ground, line_mandala(150, WHITE, 3).faded(0.5).at(0, -10), bride, sparkles)
    return group(view.clipped(window), gold_frame(window, 13), mirror(posy(84).at(-128, 104, turn=35)))


def swatch(dye):
    """A lock in one colour, for the decoration's list."""
    hair = tail(curve((-18, -32), (6, -14), (-4, 14), (22, 40)), 50, 0.4, 4)
    return group(tile(108), dyed(hair, dye), band((-15, -29), 28, -48).scaled(0.7, about=(-15, -29)))


def assets():
    for number, style in enumerate(STYLES, 1):
        for first in range(0, len(style.numbers), 8):  # Neighbours share most of their hair, which is drawn once.
            some = style.numbers[first:first + 8]
            yield bundle([f"Hair_Design{number}_{each}.png" for each in some], _board_pictures, style, some)
        dyes = DYES if number == 1 else DYES[::-1]  # Only the first style numbers its colours as the icons do.
        for layer in range(style.layers):
            names = [f"HS_HairColor{number}_{color}_{layer + 1}.png" for color in range(len(dyes) + 1)]
            yield bundle(names, _dyed_layer, number, style, layer, dyes)
        yield picture(f"hairselection_{number}.png", THUMBNAIL, thumbnail, style)
    for number, dye in enumerate(DYES, 1):
        yield picture(f"HS_CB{number}.png", (110, 110), swatch, dye)
    yield picture("HS_hairDummy.png", regions.DUMMY, group)
    for number, size in regions.OWN.items():
        yield picture(f"HS_DUmmyHairColor5_0_{number}.png", size, group)
