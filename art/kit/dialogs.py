"""The sequel popup and the exit popup. Both carry white text, so their fields are deep."""

from art.kit.buttons import GO_GREEN, ROSE, button
from art.kit.panels import crest, panel, ribbon
from art.kit.popups import veil
from art.lib import (CRIMSON, GOLD, HEIGHT, INK, NIGHT, PLUM, TEAL, UNSQUEEZED, WIDTH, box, darker, group, inner_shadow,
                     mirror, picture, wire)
from art.lib.motifs import flourish, posy

_EXIT_SQUASH = 0.7  # The exit popup shows its panel at this part of its height.


def sequel_box():
    well = box(0, -60, 620, 316, 20)  # Behind the scrolling list.
    return group(panel(760, 600, darker(PLUM, 0.15), TEAL, border=22), well.fill(NIGHT, 0.7),
                 inner_shadow(well, 14, INK, 0.6), wire(well, 4),
                 ribbon(520, 104, CRIMSON, "More to come!", 14).at(0, -280),
                 crest(360).scaled(1, -0.7).at(0, 288), posy(170).at(0, 280))


def exit_box():
    """The question stands just above the origin, and the two buttons 160 below it."""
    return group(panel(900, 400, darker(PLUM, 0.3), TEAL, border=22).at(0, 70), crest(380).at(0, -116),
                 flourish(220, GOLD).at(0, 62), mirror(posy(150).at(-400, 244, turn=24))).scaled(1, 1 / _EXIT_SQUASH)


def assets():
    yield picture("Popup_Box.png", (780, 690), sequel_box)
    yield button("CloseButton.png", "cross", 96)
    yield button("PopupBox_PlayAgain.png", "replay", (300, 100), GO_GREEN, "Play again")
    yield button("PopupBox_Part2.png", "heart", (300, 100), ROSE, "Part 2")

    yield picture("EP_Transparent_Bg.png", (WIDTH, HEIGHT), veil, darker(NIGHT, 0.4), 0.68, narrow=UNSQUEEZED)
    yield picture("EP_TextBack.png", (980, 600 / _EXIT_SQUASH), exit_box, narrow=UNSQUEEZED)
    yield button("EP_YES.png", "tick", (220, 100), label="Yes", narrow=UNSQUEEZED)
    yield button("EP_NO.png", "cross", (220, 100), label="No", narrow=UNSQUEEZED)
