"""The category thumbnails, and the frame, handles and sparkle of a placed ring."""

from art.kit.buttons import round_button
from art.kit.panels import tile
from art.lib import (CREAM, CRIMSON, EMERALD, GOLD, INK, PINK, SAPPHIRE, TEAL, WHITE, along, box, ellipse, group,
                     picture, swag, wire)
from art.lib.motifs import pearl, sparkle
from art.scenes.henna import foot
from art.scenes.henna.anatomy import CONTOUR, SKIN, nails
from art.scenes.henna.ornaments import heads, rings
from art.scenes.henna.ornaments.heads import Stones, bell
from art.scenes.henna.ornaments.nail_paint import bottle
from art.scenes.henna.ornaments.showcase import lifted

CATEGORY = (110, 136)
FRAME, HANDLE = (216, 220), 56


def _ring():
    return rings.standing(rings.FINGER_RINGS[0]).scaled(0.94)


def _toe_ring():
    toes = foot.OUTLINE.fill(SKIN, outline=CONTOUR, width=3) + nails(foot.DIGITS)
    worn = foot.SECOND_TOE.carry(rings.worn(rings.TOE_RINGS[0], 48, 0.72), 0.22)
    return (toes + worn).at(-500, -122).scaled(0.56)


def _bracelet():
    stones = Stones(CRIMSON, EMERALD)
    hoops = ((ellipse(0, y, 39, 19), color) for y, color in ((20, GOLD), (7, TEAL), (-6, CRIMSON), (-19, GOLD)))
    return lifted(group((wire(hoop, 8, color) + hoop.dotted(CREAM, 3.4, 9) for hoop, color in hoops),
                        heads.kundan(stones).at(0, 14, 0.46))).at(0, 0, 0.92, -14)


def _anklet():
    hoop = ellipse(0, -16, 38, 20)
    bells = along(bell(22).rotated(180), swag((-37, -7), (37, -7), 13), 6)
    pendant = heads.chimes(Stones(CRIMSON, EMERALD)).at(0, 26, 0.46)
    return lifted(group(bells, wire(hoop, 8), along(pearl(3), hoop, gap=8), pendant)).scaled(0.88)


def _nail_paint():
    return lifted(bottle(CRIMSON).at(0, 4, 0.88, 12) + sparkle(11, GOLD).at(-24, -26))


def _frame():
    outline = box(0, 0, 197, 196, 14)
    return group(outline.stroke(INK, 7, 0.3), outline.stroke(WHITE, 4.5),
                 outline.stroke(PINK, 4.5, dash=(10, 10), cap="butt"))


def assets():
    for prefix, symbols in (("Hand", (_ring, _bracelet, _nail_paint)), ("Leg", (_toe_ring, _anklet, _nail_paint))):
        for number, symbol in enumerate(symbols, 1):
            yield picture(f"{prefix}Decoration_MainThumb_{number}.png", CATEGORY,
                          lambda draw: tile(*CATEGORY, CREAM, draw()), symbol)
    yield picture("Ph9_Sticker_Frame.png", FRAME, _frame)
    for number, (symbol, color) in enumerate((("rotate", SAPPHIRE), ("bin", CRIMSON), ("resize", EMERALD)), 1):
        yield picture(f"Ph9_Sticker_Frame_Action_{number}.png", (HANDLE, HANDLE), round_button, symbol, HANDLE, color)
    yield picture("Ph9_Sticker_Shine.png", (60, 60), sparkle, 29)
