"""Declares each design's three stages and its thumbnail."""

from art.kit.panels import tile
from art.lib import PINK, PLUM, SAPPHIRE, TEAL, box, bundle, group, image, stage
from art.scenes.henna import foot, hand
from art.scenes.henna.anatomy import LIGHT
from art.scenes.henna.mehndi import foot_designs, hand_designs
from art.scenes.henna.mehndi.ink import BARE
from art.scenes.henna.mehndi.layouts import cuff
from art.scenes.henna.mehndi.stains import stains

THUMBNAIL = (128, 132)
_RIMS = (TEAL, PINK, PLUM, SAPPHIRE)


def _stencil(limb, paste):
    """Keeps the paste to the skin, and off the nails."""
    return group(paste.clipped(limb.outline), limb.outline.stroke(BARE, 2.4), limb.covered.fill(BARE),
                 (digit.nail.fill(BARE, outline=BARE) for digit in limb.digits))


def _thumbnail(limb, heart, rim):
    """A close-up of the design's heart: the whole limb would leave it too small to tell from the others."""
    x, y = limb.centre
    henna = box(0, 0, *THUMBNAIL).fill("#6e200c").masked(heart.at(-x, 4 - y).scaled(0.38))
    return tile(*THUMBNAIL, LIGHT, henna + box(0, -1.4, 102, 105, 20).stroke(rim, 6))


def _files(limb, design, rim, position, size):
    layout, arguments, digit_style, upwards, downwards = design()
    heart = layout(limb, *arguments)
    stencil = _stencil(limb, group(heart, cuff(limb, upwards, downwards), map(digit_style, limb.digits)))
    return [*stains(image(stencil, size, stage(*position)), position, size),
            image(_thumbnail(limb, heart, rim), THUMBNAIL)]


def assets():
    for prefix, limb, designs, position, size in (
            ("Hand", hand_designs.HAND, hand_designs.DESIGNS, hand.POSITION, (520, 880)),
            ("Leg", foot_designs.FOOT, foot_designs.DESIGNS, foot.POSITION, (340, 760))):
        for number, design in enumerate(designs, 1):
            names = [f"{prefix}_Mehandi_{step}_{number}.png" for step in (1, 2, 3)]
            yield bundle([*names, f"{prefix}Mehandi_PanelMehandi_{number}.png"], _files, limb, design,
                         _RIMS[(number - 1) % len(_RIMS)], position, size)
