"""The tones of a skin colour."""

from art.lib import across, mix


def light(skin):
    return mix(skin, "#fff0dc", 0.42)


def shade(skin):
    """Warm and rosy, never grey."""
    return mix(skin, "#b4482e", 0.3)


def contour(skin):
    return mix(skin, "#742618", 0.62)


def rounded(skin):
    """The paint of a limb."""
    return across((0, mix(skin, shade(skin), 0.45)), (0.3, mix(skin, light(skin), 0.6)), (0.6, skin), (1, shade(skin)))
