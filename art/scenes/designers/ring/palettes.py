"""What the child picks from while colouring the ring: category buttons, paint pots, brushes, and the brush popup."""

from art.kit.panels import crest, frame, panel, ribbon, tile
from art.lib import (BLUSH, CREAM, CRIMSON, GOLD, GOLD_DARK, INK, PLUM, SAFFRON, SAPPHIRE, SILVER, SKY, TEAL, WHITE,
                     blob, box, circle, curve, cylinder, darker, edge, ellipse, gilded, glow, group, hsv, lighter,
                     linear, mirror, path, picture, place, radial, ring, scalloped, shaded, tapered, wire)
from art.lib.color import from_rgb
from art.lib.motifs import bead, line_mandala, pearl, posy
from art.scenes.designers.ring import boxed_ring, diamonds, engravings, stickers

# The tints that the scenes use, in their order. The first brush is the rainbow.
_ENAMELS = ((255, 102, 0), (51, 51, 255), (255, 0, 0), (255, 0, 255), (11, 176, 206), (0, 153, 0), (153, 0, 255),
            (255, 255, 0), (255, 0, 102), (0, 102, 51), (209, 209, 209))
_PAINTS = (None, (240, 8, 115), (240, 4, 0), (240, 240, 240), (255, 179, 64), (228, 244, 1), (25, 105, 16), (1, 235, 6),
           (1, 222, 142), (0, 150, 165), (84, 160, 255), (164, 116, 255), (222, 87, 255))
_RAINBOW = tuple(hsv(degrees, 0.85) for degrees in (0, 35, 58, 130, 200, 275))
_BUTTON = (92, 98)
_POPUP = (660, 590)


def _color(channels):
    return from_rgb(*(channel / 255 for channel in channels))


def enamel_pot(color):
    """A gold dish of wet enamel from above, about 84 across."""
    pool = circle(0, 0, 30)
    wet = radial(lighter(color, 0.25), color, color, darker(color, 0.3), centre=(0.6, 0.66), radius=0.66)
    dish = gilded(scalloped(circle(0, 0, 36), 14, 0.7)) + ring(pearl(2.8), 14, 36.5, 180 / 14)
    gleams = group(tapered(curve((-21, 2), (-15, -14), (2, -21)), 2, 8, 3).fill(WHITE, 0.8),
                   circle(11, -18, 2.4).fill(WHITE, 0.8),
                   tapered(curve((21, 6), (16, 16), (5, 21)), 0, 3, 0).fill(WHITE, 0.5))
    return group(glow(0, 3, 43, INK, 1), dish, pool.fill(wet), wire(pool, 3.5), gleams)


def brush(*colors):
    """A brush that leans to the right, its hair full of paint; several colours lie in stripes. About 80 across."""
    hair = path("M0 50 C-2 40 -13 36 -12 22 C-11 14 -8 10 -6 8 L6 8 C10 12 13 18 12 26 C11 38 6 44 0 50Z")
    paint = linear(*colors) if len(colors) > 1 else cylinder(colors[0])
    handle = path("M-6 -4 C-9 -20 -6 -40 -3 -48 Q0 -52 3 -48 C6 -40 9 -20 6 -4Z")
    return group(handle.fill(paint, outline=edge(colors[0]), width=1.4),
                 hair.fill(paint, outline=edge(colors[-1]), width=1.4),
                 tapered(curve((-5, 16), (-7, 25), (-3, 35)), 1, 3.5, 0).fill(WHITE, 0.75),
                 box(0, 2, 15, 16, 3).fill(cylinder(GOLD), outline=edge(GOLD), width=1.2),
                 place(pearl(2), ((-4.5, 2), (0, 2), (4.5, 2)))).rotated(42)


def _brush_thumbnail(channels):
    colors = (_color(channels),) if channels else _RAINBOW
    sweep = tapered(curve((-26, 24), (-6, 27), (12, 19), (29, 24)), 8, 17, 14, 3)
    stroke = sweep.fill(linear(*colors, colors[-1], end=(1, 0)), outline=darker(colors[-1], 0.25), width=1)
    return tile(88, 84, CREAM, stroke + brush(*colors).at(2, -3, 0.7))


def _palette():
    board = blob((-34, 0), (-22, -25), (8, -30), (33, -14), (33, 10), (16, 12), (12, 27), (-14, 28))
    dabs = zip(((-20, 6), (-15, -13), (3, -18), (20, -8), (-5, 17)), (CRIMSON, SAFFRON, TEAL, SAPPHIRE, PLUM))
    return group(shaded(board, "#f0c48a"), (bead(7.6, color).at(spot) for spot, color in dabs),
                 ellipse(6, 1, 5, 4).fill(darker("#f0c48a", 0.55)))


def _ring_with(stones):
    return group(wire(circle(0, 0, 24), 8, SILVER), stones).at(0, 4)


def _middle_icon():
    stone = boxed_ring.MIDDLE[1]()
    return _ring_with(mirror(stone.at(22, -12, 0.36, 60)) + stone.at(0, -21, 0.6))


def _small_icon():
    return _ring_with(ring(boxed_ring.SMALL[3]().scaled(0.5), 10, 25)).at(0, -4)


def _sticker_icon():
    return group(stickers.STICKERS[1]().at(14, -13, 0.62, 14), stickers.STICKERS[2]().at(-9, 9, 0.78, -14))


def _shapes_icon():
    return group(diamonds.diamond(2, CRIMSON).at(13, -13, 0.14, 12), diamonds.diamond(1, SKY).at(-7, 11, 0.18, -10))


def _pattern_icon():
    return engravings.swatch(engravings.PATTERNS[6]).scaled(0.72)


def _brush_button():
    dish = circle(0, 0, 50)
    return group(glow(0, 5, 64, INK, 0.9), dish.fill(radial(WHITE, CREAM, BLUSH)), frame(dish, 12),
                 (tapered(curve((-30, 20 + i * 3), (-6, 25 + i * 3), (12, 15 + i * 3), (30, 17 + i * 3)), 3, 4, 4, 1)
                  .fill(color) for i, color in enumerate(_RAINBOW)), brush(*_RAINBOW).at(2, -5, 0.76))


def _popup():
    """A board of pale silk, on which paint of every colour shows."""
    width, height = _POPUP
    return group(panel(width, height - 10, "#ffe9ef", TEAL).at(0, 5), glow(0, 10, 250, WHITE, 0.9),
                 line_mandala(226, GOLD_DARK, seed=3, width=1.4).faded(0.3).at(0, 10), glow(0, 10, 190, WHITE, 0.9),
                 crest(210, TEAL).at(0, -height / 2 + 56), posy(180).at(0, height / 2 - 58))


def assets():
    yield picture("p2_Ring_button.png", _BUTTON, lambda: tile(*_BUTTON, darker(PLUM, 0.25)))
    yield picture("p2_Ring_button-select.png", _BUTTON, lambda: tile(*_BUTTON, "#ffeaa6", chosen=True))
    ring_icons = (_palette, lambda: diamonds.diamond(1, SKY).scaled(0.235), _middle_icon, _small_icon)
    diamond_icons = (_shapes_icon, _palette, _sticker_icon, _pattern_icon)
    for number, (ring_icon, diamond_icon) in enumerate(zip(ring_icons, diamond_icons), 1):
        yield picture(f"p2_Ring_button-0{number}.png", (80, 80), ring_icon)
        yield picture(f"p2_Dimond__button0{number}.png", (80, 80), diamond_icon)
    yield picture("p2_Dimond__button05.png", (130, 134), _brush_button)

    for number, channels in enumerate(_ENAMELS, 1):
        yield picture(f"p2_Ring_color-01 ({number}).png", (92, 92), enamel_pot, _color(channels), zoom=1.06)
    for number, channels in enumerate(_PAINTS, 1):
        yield picture(f"p2_Paint_BrushPanel_{number}.png", (88, 84), _brush_thumbnail, channels)
    yield picture("p2_Pencile_popup.png", _POPUP, _popup)
    yield picture("Common_Complete.png", (420, 120), ribbon, 420, 120, CRIMSON, "Complete!", 18)
