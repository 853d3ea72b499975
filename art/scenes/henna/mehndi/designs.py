"""Declares each design's three stages and its thumbnail."""

from art.kit.panels import tile
from art.lib import PINK, PLUM, SAPPHIRE, TEAL, bundle, group, image, lighter, stage
from art.scenes.henna import foot, hand
from art.scenes.henna.anatomy import CONTOUR, LIGHT, nails
from art.scenes.henna.mehndi import foot_designs, hand_designs
from art.scenes.henna.mehndi.ink import BARE
from art.scenes.henna.mehndi.layouts import cuff
from art.scenes.henna.mehndi.stains import stains

THUMBNAIL = (128, 132)
_GROUNDS = (TEAL, PINK, PLUM, SAPPHIRE)


def stencil(limb, design):
    """A row of a table of designs, drawn in white on the limb's bare skin."""
    layout, arguments, digit_style, upwards, downwards = design()
    paste = group(layout(limb, *arguments), cuff(limb, upwards, downwards), map(digit_style, limb.digits))
    return group(paste.clipped(limb.outline), limb.outline.stroke(BARE, 2.4), limb.covered.fill(BARE),
                 (digit.nail.fill(BARE, outline=BARE) for digit in limb.digits))


def _thumbnail(limb, paste, ground):
    """A close-up: the whole limb would leave the design too small to tell from the others."""
    x, y = limb.centre
    view = group(limb.outline.fill(LIGHT, outline=CONTOUR, width=4), nails(limb.digits),
                 limb.outline.fill("#6e200c").masked(paste))
    return tile(*THUMBNAIL, lighter(ground, 0.15), view.at(-x, 26 - y).scaled(0.35))


def _files(limb, design, ground, position, size):
    paste = stencil(limb, design)
    return [*stains(image(paste, size, stage(*position)), size), image(_thumbnail(limb, paste, ground), THUMBNAIL)]


def assets():
    for prefix, limb, designs, position, size in (
            ("Hand", hand_designs.HAND, hand_designs.DESIGNS, hand.POSITION, (520, 880)),
            ("Leg", foot_designs.FOOT, foot_designs.DESIGNS, foot.POSITION, (340, 760))):
        for number, design in enumerate(designs, 1):
            names = [f"{prefix}_Mehandi_{step}_{number}.png" for step in (1, 2, 3)]
            yield bundle([*names, f"{prefix}Mehandi_PanelMehandi_{number}.png"], _files, limb, design,
                         _GROUNDS[(number - 1) % len(_GROUNDS)], position, size)
