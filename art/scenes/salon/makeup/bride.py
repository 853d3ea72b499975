"""The bride without makeup or hair, in head coordinates."""

from dataclasses import replace
from functools import cache

from art.cast import eyes, face, jewels, people, skin
from art.cast.figure import Figure
from art.lib import CRIMSON, TEAL, WHITE, box, glow, group, linear, mirror

BRIDE = people.BRIDE.but(build=replace(people.SLENDER, head=0.7), top=TEAL, accent=CRIMSON, lipstick=None).without(
    "veil", "tikka", "head_chain", "nose_ring", "make_up", "long_necklace")
SCALE = 1.7
_NOSE = (500, 292)


def on_stage(drawing):
    """A drawing in head coordinates, where her head is in the scene."""
    return drawing.at(_NOSE, scale=SCALE)


@cache
def bust():
    """Her neck, shoulders and ears."""
    trunk = Figure(BRIDE).portrait(slots=("body", "top", "arm_l", "arm_r", "drape", "necklace"))
    return trunk.at(0, 12) + face.ears(BRIDE)  # She lifts her chin to the light, which lengthens her neck.


def earrings():
    return mirror(jewels.earring(BRIDE).at(face.EAR_LOBE, scale=0.85))


def skin_of_face():
    return group(face.bare(BRIDE), face.blush(opacity=0.14), mirror(glow(52, 44, 14, skin.light(BRIDE.skin), 0.6, 8)),
                 face.nose(BRIDE), face.bindi(), eyes.lids(BRIDE))


def lid_shade():
    """What the upper lids throw on the eyes. It lies over the lenses, which move under it."""
    return mirror(eyes.lid_lines()[0].at(eyes.EYE).stroke("#4a1c34", 9, 0.2)).clipped(eyes.openings(BRIDE))


def with_eye_holes():
    return group(bust(), skin_of_face().without(eyes.openings(BRIDE)), lid_shade(), earrings())


def whites():
    """They are larger than the holes, so that no seam shows."""
    return mirror(box(eyes.EYE[0] + 3, eyes.EYE[1], 62, 46).fill(linear("#e2d2d8", (0.42, "#fffdfb"), (1, WHITE))))


def brows():
    return eyes.brows(BRIDE)


def behind_her(drawing):
    """Only what she would not hide, for a picture that is shown in front of her."""
    # Only her fully opaque pixels cut it away, so that it closes up to her outline.
    cut_out = group(bust(), face.outline(BRIDE).fill(WHITE), earrings()).filtered(
        '<feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 8 -7"/>', margin=0.02)
    return drawing.masked(box(0, 60, 500, 500).fill(WHITE) + cut_out)
