"""The bride in the salon's chair, in the layers that the scene stacks. She is drawn in head coordinates."""

from art.cast import eyes, face, people, skin
from art.cast.figure import Figure
from art.lib import (PINK, TEAL, WHITE, circle, darker, glow, group, lighter, line, linear, mirror, mix, path, picture,
                     place, rect, stage, tapered)
from art.scenes.salon.parlour import hairdo
from art.scenes.salon.parlour.colors import BLUSHES, EYELASHES

BRIDE = people.BRIDE_PARTY.but(top=TEAL, bottom=PINK, drape=PINK).without("make_up")
NOSE_BRIDGE, SCALE = stage(554, 537), 1.42
RIGHT_HALF = rect(0, -200, 200, 400)

LIPS = path("M 0 73 Q 3 69.5 7 69.5 C 14 69.5 22 74 31 73.5 C 25 88 13 97.5 0 97.5").symmetric()
TEETH = path("M 0 80.5 C 10 80.5 21 77.5 29 74.6 C 21 81.5 11 85.5 0 85.5").symmetric()
ROSY, PALE = "#ff737d", "#e39a8c"

_HAIR = (574, 439), (520, 660)


def on_stage(drawing):
    return drawing.at(NOSE_BRIDGE, scale=SCALE)


def _body():
    slots = ("body", "skirt", "top", "arm_l", "arm_r", "drape", "necklace", "forearm_l", "forearm_r")
    return Figure(BRIDE, height=600).portrait(slots=slots)


def gloss():
    """The light and shade of lips of any colour."""
    return group(LIPS.stroke("#7a1430", 0.7, 0.35), glow(0, 96, 20, "#7a1430", 0.3, 3).clipped(LIPS),
                 glow(-3, 90, 14, WHITE, 0.6, 3.6), tapered(path("M -12 88 Q -5 90.6 3 90"), 0, 1.7, 0).fill(WHITE, 0.85),
                 circle(7, 89.5, 0.8).fill(WHITE, 0.8), mirror(glow(8, 72.6, 6, WHITE, 0.45, 1.6)))


def mouth(color):
    """A smile that shows a little of her teeth."""
    dimple = tapered(path("M 29 70.5 q 4 1 5 5"), 0, 1.5, 0).fill(skin.contour(BRIDE.skin), 0.6)
    enamel = linear("#e6d3d8", (0.55, WHITE), (1, WHITE))
    return group(LIPS.fill(linear(darker(color, 0.08), color, lighter(color, 0.08))), mirror(dimple),
                 TEETH.fill(enamel, outline="#96283e", width=0.9))


def head():
    """Her face and figure, with holes for the eyes. It is opaque wherever paint may stray."""
    holes = eyes.openings(BRIDE)
    modelled = group(hairdo.nape(), _body(), face.bare(BRIDE), face.blush(opacity=0.12), face.nose(BRIDE), face.bindi(),
                     glow(0, 100, 18, skin.shade(BRIDE.skin), 0.8, 6), mouth(ROSY))
    return group(modelled.without(holes), eyes.lids(BRIDE), holes.stroke(skin.contour(BRIDE.skin), 0.9))


def whites():
    return eyes.openings(BRIDE).stroke("#e2d2d8", 1) + eyes.whites(BRIDE)


def brows():
    return eyes.brows(BRIDE).at(0, -3)


def lashes():
    """Those of the eye on the right of the screen, white for tinting."""
    return eyes.lashes(BRIDE, WHITE, 1.5).clipped(RIGHT_HALF)


def _closed_eyes(color):
    tone = mix(BRIDE.skin, skin.shade(BRIDE.skin), 0.35)
    lids = eyes.openings(BRIDE).fill(linear(tone, skin.light(BRIDE.skin), tone), outline=tone, width=3)
    return lids + eyes.lashes(BRIDE, color, 1.5, "closed")


def _blush(color):
    shimmer = place(circle(0, 0, 0.8).fill(WHITE, 0.8), ((48, 47), (58, 44), (66, 49), (54, 54), (63, 57)))
    return mirror(glow(56, 54, 35, color, 0.72, 25) + shimmer)


def _tired_eyes():
    rings = tapered(path("M 23 34 Q 46 50 72 29"), 0, 2, 0).fill("#7c5068", 0.45)
    return mirror(glow(47, 39, 31, "#7c5068", 0.5, 10) + rings)


def _dry_lips():
    cracks = group(line((x, y), (x * 1.1, y + 4.5)).stroke("#fbe3d4", 0.9) for x, y in
                   ((-15, 85), (-8, 88), (-1, 89), (6, 88), (13, 86), (-10, 73), (9, 73)))
    crumbs = place(circle(0, 0, 1.3).fill("#d98a2b", outline="#a85c1c", width=0.4),
                   ((28, 86), (33, 82), (24, 93), (-29, 85), (-24, 92)))
    return glow(26, 86, 11, "#b9703a", 0.4, 8) + cracks + crumbs


def layer(name, position, size, draw, *arguments, zoom=1):
    """Declares a drawing in head coordinates, cropped about its position in the salon."""
    return picture(name, size, lambda: on_stage(draw(*arguments)), centre=stage(*position), zoom=zoom)


def assets():
    for side, position in enumerate(((498, 522), (611, 522))):
        yield layer(f"P5_Character_{1 + side}.png", position, (104, 70), whites)
        yield layer(f"P5_Character_{3 + side}.png", position, (104, 70), eyes.irises, BRIDE)
    yield layer("P5_Character_5.png", (552, 335), (420, 760), head)
    yield layer("P5_Character_6.png", (552, 566), (230, 70), brows)
    for number in (7, 8):  # The scene flips the left one.
        yield layer(f"P5_Character_{number}.png", (620, 528), (120, 70), lashes)
    for suffix, color in (("", eyes.LASH), *list(enumerate(EYELASHES))[2:]):
        yield layer(f"P5_Character_9{suffix}.png", (554, 519), (260, 90), _closed_eyes, color)
    yield layer("P5_Character_10.png", (553, 413), (104, 64), mouth, PALE)
    yield layer("P5_Character_10_1.png", (553, 413), (104, 64), mouth, ROSY)
    yield layer("P5_Character_11.png", *_HAIR, hairdo.dry, BRIDE)

    for number, color in enumerate(BLUSHES, 1):
        yield layer(f"P5_Blush_Use_{number}.png", (555, 435), (270, 130), _blush, color)
    yield layer("P8_dirtEye.png", (554, 494), (230, 60), _tired_eyes)
    yield layer("P8_dirtLip.png", (554, 410), (120, 56), _dry_lips)
    for number, wetness in enumerate((1, 0.6, 0.25), 1):
        yield layer(f"P8_dirtHair_{number}.png", *_HAIR, hairdo.wet, BRIDE, wetness)
    yield layer("P8_dirtHairWater.png", *_HAIR, hairdo.water)
