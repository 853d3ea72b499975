"""The mandap's layers are drawn with x from its axis and y as on the stage. Each pair stands at -x and x."""

from art.lib import placed

AXIS = 508

LAWN = 520
FRONT_PILLARS, BACK_PILLARS = (346, 668), (274, 540)
FRONT_BEAM, BACK_BEAM = 176, 246
FRONT_KALASH, BACK_KALASH = (256, 680), (214, 566)


def in_hall(name, position, size, draw, *arguments):
    """Declares a layer that is drawn about the axis and shown at the scene's `position`."""
    return placed(name, position, size, lambda: draw(*arguments).at(AXIS, 0))
