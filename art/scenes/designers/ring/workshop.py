"""The files of the ring workshop."""

import math

from art.kit.panels import framed, tile
from art.lib import (CREAM, GOLD, MAROON, TEAL, box, circle, darker, edge, glow, group, lighter, picture, placed,
                     radial, scalloped, stage)
from art.scenes.designers.ring import bands, damage, stones, tools
from art.scenes.designers.ring.case import casket

_CENTRE, _SEAT = (540, 390), (529.97, 275)
_DIRT = ((415.16, 389.99), (449.1, 485.83), (548.94, 513.79), (644.78, 463.87))
_DENTS = ((428.14, 444.9), (505.01, 512.79), (656.76, 430.92))
_CRACKS = ((413.16, 419.94), (667.75, 385), (482.05, 505.8), (601.85, 498.81))
_TILT = 5  # The seat lies a little to one side, so the whole ring is turned.
_TILE = 86
_SHOW_VELVET = darker(TEAL, 0.45)


def _clock_angle(position):
    return math.degrees(math.atan2(position[0] - _CENTRE[0], position[1] - _CENTRE[1]))


def lying_ring(number):
    """The ring on its pillow, with its head towards the child."""
    top = bands.band(number).rotated(_TILT).shared()
    side = group(top.at(0, 9).silhouette(edge(GOLD)), (top.at(0, 3) + top.at(0, 7)).silhouette(darker(GOLD, 0.26)))
    head = bands.head(number).at(stage(*_SEAT), turn=_TILT).shadowed(0, 2, 5, 0.7)
    return group((side + top).at(stage(*_CENTRE)), head).shadowed(4, 8, 5, 0.55)


def plain_ring():
    """The ring that the child brings to the casket; about 140 high."""
    return bands.upright_ring(1, stone=False).scaled(0.37).shadowed(1, 2, 2)


def _ring_panel():
    return framed(scalloped(circle(0, -2, 90), 12, 0.7), _SHOW_VELVET, 11) + glow(0, 4, 84, lighter(TEAL, 0.4), 0.6)


def _shape_thumbnail(number):
    """It has no gold frame, which would drown the ring."""
    pad = box(0, 0, _TILE - 2, 96, 18)
    return group(pad.fill(radial(TEAL, _SHOW_VELVET, darker(_SHOW_VELVET, 0.3), radius=0.7), outline=CREAM, width=2.5),
                 bands.upright_ring(number).scaled(0.22).shadowed(0.5, 1.5, 1, 0.7))


def _set_stone(number):
    return stones.set_stone(number).at(0, 0, 0.92, _TILT)


def _stone_thumbnail(number):
    return tile(_TILE + 2, 96, CREAM, glow(3, 6, 36, MAROON, 0.4) + stones.stone(number).scaled(0.58))


def _icon(number):
    return {
        1: lambda: tools.towel().at(0, 72).at(0, 0, 0.42, 4),
        2: lambda: tools.hammer().at(-10, 76).at(0, 0, 0.42, 24),
        3: lambda: (tools.torch() + tools.torch_flame().at(58, -150)).at(-13, 31, 0.37),
        4: lambda: stones.brilliant().scaled(0.56),
        5: lambda: (tools.spray() + tools.spray_mist().at(16, -179)).at(-3, 31, 0.31, -10),
    }[number]().shadowed(1, 2, 1.2)


def _held(name, size, draw, *arguments):
    """Declares a picture that is held by the middle of its lower edge."""
    return picture(name, size, draw, *arguments, centre=(0, -size[1] / 2))


def _damage_files():
    # A picture is its hit box: no two dents or cracks may be in a tool's reach at once.
    for number, position in enumerate(_DIRT, 1):
        yield picture(f"p2_injury_{number}.png", (124, 124), damage.dirt, _clock_angle(position), number)
    for number, position in enumerate(_DENTS, 5):
        yield picture(f"p2_injury_{number}.png", (48, 48), damage.dent, _clock_angle(position))
    for number, position in enumerate(_CRACKS, 8):
        yield picture(f"p2_injury_{number}.png", (58, 58), damage.crack, _clock_angle(position))


def _tool_files():
    yield picture("p2_tool_box.png", (_TILE, _TILE), tile, _TILE)
    for number in range(1, 6):
        yield picture(f"p2_Panel_{number}.png", (80, 80), _icon, number)
    yield _held("p2_Use_1_0.png", (132, 150), tools.towel)
    yield _held("p2_Use_2_0.png", (122, 150), tools.hammer)
    yield _held("p2_Use_3_0.png", (120, 164), tools.torch)
    yield picture("p2_Use_4_0.png", (92, 76), stones.brilliant, zoom=0.82)
    yield _held("p2_Use_5_0.png", (84, 196), tools.spray)
    yield _held("p2_Use_5_1.png", (84, 196), tools.spray, True)


def assets():
    yield placed("p2_ring-box01.png", (538, 473), (580, 800), casket)
    yield picture("p2_ring_Panel.png", (224, 224), _ring_panel)
    yield picture("p2_ring_Tool_Panel_1.png", (150, 150), plain_ring, zoom=0.96)
    yield picture("p2_ringUse.png", (150, 150), plain_ring)
    for number in bands.SHAPES:
        yield placed(f"p2_ring_use{number}.png", (540, 444), (390, 570), lying_ring, number)
        yield picture(f"p2_ring_Panel_{number}.png", (_TILE + 2, 100), _shape_thumbnail, number)
    for number in range(1, stones.COUNT + 1):
        yield picture(f"p2_Tool_4_Use_{number}.png", (140, 140), _set_stone, number)
        yield picture(f"p2_Tool_4_Panel_{number}.png", (_TILE + 2, 96), _stone_thumbnail, number)
    yield from _damage_files()
    yield from _tool_files()
