"""The level introduction card: a terrace at dusk, whose calm sky carries the story's white text."""

from art.kit.buttons import rounded_button
from art.kit.elephant import elephant
from art.kit.panels import corner_piece, crest, frame
from art.lib import (CRIMSON, GOLD, GOLD_LIGHT, HEIGHT, INK, LEFT, MARIGOLD, MIDDLE, NIGHT, PINK, RIGHT, SCREEN, TEAL,
                     UNSQUEEZED, WHITE, background, cast_shadow, darker, glow, group, inner_shadow, linear, mirror,
                     path, picture, place, rect, scatter, soft_shadow, swag)
from art.lib.motifs import (curtain, diya, garland, kalash, lantern, lattice, line_mandala, loose_petal, lotus, mandala,
                            palace, posy, sparkle, strand, sweets, tiled_floor)

# The window stretches the label's box to x 7 to 1007, y 150 to 600. Nothing bright may lie there.
_SKY_LEFT, _SKY_TOP, _SKY_BOTTOM = -34, 118, 648
_FLOOR = 664
_WINDOW = path("M", (MIDDLE, 62), "C 486 92 440 74 416 100 C 390 88 356 96 344", _SKY_TOP, "H", _SKY_LEFT + 34,
               "q -34 0 -34 34 V", _SKY_BOTTOM - 34, "q 0 34 34 34 H", MIDDLE).symmetric(MIDDLE)


def _sky():
    skyline = palace(520, "#5a2585", "#8a3f92").at(MIDDLE, _SKY_BOTTOM) + mirror(
        palace(300, "#5a2585", "#8a3f92").at(110, _SKY_BOTTOM), MIDDLE)
    return group(
        _WINDOW.fill(linear(NIGHT, "#3d1c78", "#63238a", "#b03488")),
        line_mandala(330, WHITE, seed=3).at(MIDDLE, 100).faded(0.055),
        skyline.silhouette(NIGHT).faded(0.5), skyline.faded(0.16), sparkle(12, GOLD_LIGHT).at(MIDDLE, 112),
        mirror(sparkle(7, GOLD_LIGHT).at(462, 122), MIDDLE)).clipped(_WINDOW)


def _card():
    corner = corner_piece(96, TEAL)
    return group(cast_shadow(_WINDOW, 0, 8, 26, 0.6), _sky(), inner_shadow(_WINDOW, 28, INK, 0.5), frame(_WINDOW, 22),
                 mirror(corner.at(_SKY_LEFT + 4, _SKY_TOP + 2), MIDDLE), crest(150, TEAL).at(MIDDLE, 58))


def _room():
    return group(SCREEN.fill(linear(darker(TEAL, 0.35), TEAL)), SCREEN.fill(lattice(52, WHITE, 0.2)),
                 tiled_floor(LEFT, RIGHT, _FLOOR, HEIGHT), mandala(300, seed=2).scaled(1, 0.17).at(MIDDLE, 730),
                 mirror(curtain(190, 700, CRIMSON).at(LEFT - 10, -10), MIDDLE))


def _hangings():
    swags = group(garland(swag((x, 6), (x + 180, 6), 52), 14) for x in (LEFT, LEFT + 180, LEFT + 360))
    knots = place(posy(84), [(LEFT + 180, 14), (LEFT + 360, 14), (LEFT + 534, 12)])
    return mirror(group(strand(330, 13).at(LEFT + 18, 0), lantern(92, MARIGOLD, drop=190).at(-80, 0), swags, knots),
                  MIDDLE)


def _offerings():
    petals = scatter([loose_petal(13), loose_petal(12, PINK), loose_petal(11, MARIGOLD)], rect(150, 690, 900, 70), 26)
    return group(petals, soft_shadow(1078, 744, 74), kalash(190).at(1078, 744), sweets(120).at(960, 738),
                 glow(MIDDLE, 700, 130, GOLD, 0.35, 50), lotus(130).at(MIDDLE, 738),
                 mirror(diya(62).at(376, 738) + diya(50).at(280, 726), MIDDLE), elephant().at(-10, 760, 0.66))


def card():
    """The whole picture, in stage coordinates."""
    return group(_room(), _card(), _hangings(), _offerings())


def assets():
    yield background("IntroPopup.png", card, narrow=UNSQUEEZED)
    # The button hangs low in its file, to stay clear of the last line of the longest stories.
    yield picture("Skip.png", (210, 120), rounded_button, "skip", 210, 80, None, "Skip", centre=(0, -20),
                  narrow=UNSQUEEZED)
