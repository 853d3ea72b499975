"""Where the scene puts the layers of the card."""

from art.lib import placed, stage

CARD, DECORATION = (572, 430), (568, 429)


def on_card(name, position, size, draw, *arguments):
    """Declares a layer that is drawn about the middle of the card and shown at the scene's `position`."""
    return placed(name, position, size, lambda: draw(*arguments).at(stage(*CARD)))
