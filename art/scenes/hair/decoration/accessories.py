"""The files of the accessories: each as a sticker, and as an icon for the list."""

from art.kit.panels import tile
from art.lib import PLUM, SAPPHIRE, TEAL, darker, picture
from art.scenes.hair.decoration import pins
from art.scenes.hair.decoration.flowers import FLOWERS
from art.scenes.hair.decoration.ornaments import ORNAMENTS

ICON = (110, 110)
# Deep, so that white buds and pearls show on them as they will on the hair.
FLOWER_GROUND, PIN_GROUND, ORNAMENT_GROUND = darker(TEAL, 0.45), darker(SAPPHIRE, 0.45), darker(PLUM, 0.45)


def _measure(box):
    left, top, right, bottom = box
    return (right - left, bottom - top), ((left + right) / 2, (top + bottom) / 2)


def _lying_on_hair(draw):
    return draw().shadowed(1, 3, 2, 0.55)


def _icon(draw, box, ground):
    """A long accessory lies along the diagonal, where it can be larger."""
    (width, height), (x, y) = _measure(box)
    length, centred = max(width, height), draw().at(-x, -y)
    if length < 2.5 * min(width, height):
        return tile(108, color=ground, content=centred.scaled(90 / length))
    return tile(108, color=ground, content=centred.at(0, 0, 104 / length, 42 if height > width else -42))


def _pin_icon(pin):
    return tile(108, color=PIN_GROUND, content=pin.loose().at(6, -8, 0.66, 32))


def _sticker(name, draw, box):
    """Its box is what a finger can grab, and its close button sits on the corner, so the crop is tight."""
    size, centre = _measure(box)
    return picture(name, size, _lying_on_hair, draw, centre=centre)


def assets():
    for prefix, family, ground in (("HS_GJ", FLOWERS, FLOWER_GROUND), ("HS_JL", ORNAMENTS, ORNAMENT_GROUND)):
        for number, (draw, box) in enumerate(family, 1):
            yield picture(f"{prefix}{number}.png", ICON, _icon, draw, box, ground)
            yield _sticker(f"{prefix}Use{number}.png", draw, box)
    for number, pin in enumerate(pins.PINS, 1):
        yield picture(f"HS_CP{number}.png", ICON, _pin_icon, pin)
        yield _sticker(f"HS_CPUse{number}.png", pin.loose, pins.BOX)
        yield _sticker(f"HS_CPUse_{number}.png", pin.stuck, pins.BOX)
