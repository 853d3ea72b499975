"""The bride in the salon's chair, in the layers that the scene stacks. She is drawn in head coordinates."""

from art.cast import eyes, face, people, skin
from art.cast.figure import Figure
from art.lib import (CRIMSON, PINK, TEAL, WHITE, circle, darker, glow, group, lighter, linear, mirror, mix, path,
                     picture, place, placed, rect, spread, stage, tapered)
from art.lib.motifs import jewel
from art.scenes.salon.parlour import hairdo
from art.scenes.salon.parlour.colors import BLUSHES, EYELASHES
from art.scenes.salon.parlour.room import ABOVE_COUNTER

BRIDE = people.BRIDE_PARTY.but(top=TEAL, bottom=PINK, drape=PINK).without("make_up")
NOSE_BRIDGE, SCALE = stage(554, 537), 1.42
RIGHT_HALF = rect(0, -200, 200, 400)

LIPS = path("M 0 73 Q 3 69.5 7 69.5 C 14 69.5 22 74 31 73.5 C 25 88 13 97.5 0 97.5").symmetric()
TEETH = path("M 0 80.5 C 10 80.5 21 77.5 29 74.6 C 21 81.5 11 85.5 0 85.5").symmetric()
ROSY, PALE = "#ff737d", "#e58d86"

_HAIR = (574, 439), (520, 660)


def on_stage(drawing):
    return drawing.at(NOSE_BRIDGE, scale=SCALE)


def _body():
    slots = ("body", "top", "arm_l", "arm_r", "drape", "necklace", "forearm_l", "forearm_r")
    return Figure(BRIDE, height=600).portrait(slots=slots)


def gloss():
    """The light and shade of lips of any colour."""
    shade = group(glow(0, 99, 26, "#6a0c28", 0.45, 7), mirror(glow(30, 76, 13, "#6a0c28", 0.45)),
                  glow(0, 70, 3, "#6a0c28", 0.25, 7))
    return group(shade.clipped(LIPS), LIPS.stroke("#8a1430", 0.8, 0.45), glow(-2, 90, 16, WHITE, 0.5, 4),
                 tapered(path("M -12 88 Q -5 90.6 3 90"), 0, 1.7, 0).fill(WHITE, 0.85),
                 circle(7, 89.5, 0.8).fill(WHITE, 0.8), mirror(glow(9, 73, 7, WHITE, 0.5, 1.9)))


def mouth(color):
    """A smile that shows a little of her teeth."""
    dimple = tapered(path("M 29 70.5 q 4 1 5 5"), 0, 1.5, 0).fill(skin.contour(BRIDE.skin), 0.6)
    enamel = linear("#e6d3d8", (0.55, WHITE), (1, WHITE))
    return group(LIPS.fill(linear(darker(color, 0.08), color, lighter(color, 0.08))), mirror(dimple),
                 TEETH.fill(enamel, outline="#96283e", width=0.9))


def head(*behind, bindi=True):
    """Her face, with holes for the eyes. With the hair behind it, it is opaque wherever paint may stray."""
    holes = eyes.openings(BRIDE)
    modelled = group(face.bare(BRIDE), face.blush(opacity=0.14), face.nose(BRIDE),
                     glow(0, 100, 18, skin.shade(BRIDE.skin), 0.8, 6), mouth(ROSY))
    return group(hairdo.nape(), behind, modelled.clipped(face.outline(BRIDE).scaled(1.1).with_hole(holes)),
                 bindi and jewel(4.4, CRIMSON).at(face.BINDI), eyes.lids(BRIDE), holes.stroke(skin.contour(BRIDE.skin), 0.9))


def _seated():
    return on_stage(head(_body())).clipped(ABOVE_COUNTER)


def whites():
    return eyes.openings(BRIDE).stroke("#e2d2d8", 1) + eyes.whites(BRIDE)


def brows():
    spine = path("M 20 -27 C 34 -36 56 -37 74 -20")
    hairs = (tapered(path("M", spine.point(t), "q 2 -2.6", (6, 7 * t - 4.6)), 0, 0.6, 0)
             for t in spread(0.02, 0.76, 16))
    return (eyes.brows(BRIDE) + mirror(group(each.fill("#8a5440", 0.8) for each in hairs))).at(0, -3)


def lashes():
    """Those of the eye on the right of the screen, white for tinting."""
    lid = path("M 20 25 C 21 6 32 -6 46 -6 C 59 -6 69 2 74 15")
    fine = (tapered(path("M", lid.point(t), "q", (9 * t - 3, -3), (19 * t - 6, -8 - 4 * t)), 2.2, 1.2, 0).fill(WHITE)
            for t in (0.34, 0.41, 0.48, 0.55))
    return group(eyes.lashes(BRIDE, WHITE, 1.5).clipped(RIGHT_HALF), fine)


def _closed_eyes(color):
    tone = mix(BRIDE.skin, skin.shade(BRIDE.skin), 0.35)
    lids = eyes.openings(BRIDE).fill(linear(tone, BRIDE.skin, tone), outline=tone, width=3)
    return lids + eyes.lashes(BRIDE, color, 1.5, "closed")


def _blush(color):
    shimmer = place(circle(0, 0, 0.8).fill(WHITE, 0.8), ((48, 47), (58, 44), (66, 49), (54, 54), (63, 57)))
    return mirror(glow(56, 54, 35, color, 0.72, 25) + shimmer)


def _tired_eyes():
    return mirror(glow(47, 40, 31, "#8a5a70", 0.45, 10))


def _crumbs():
    """What is left of a laddoo."""
    crumbs = place(circle(0, 0, 1.5).fill("#f0a030", outline="#b8681c", width=0.4),
                   ((28, 86), (33, 82), (23, 94), (33, 90), (-29, 85), (-23, 93)))
    return group(glow(27, 87, 12, "#c07a3a", 0.45, 9), glow(-26, 88, 8, "#c07a3a", 0.35), crumbs)


def layer(name, position, size, draw, *arguments, zoom=1):
    """Declares a drawing in head coordinates, cropped about its position in the salon."""
    return picture(name, size, lambda: on_stage(draw(*arguments)), centre=stage(*position), zoom=zoom)


def assets():
    for side, position in enumerate(((498, 522), (611, 522))):
        yield layer(f"P5_Character_{1 + side}.png", position, (104, 70), whites)
        yield layer(f"P5_Character_{3 + side}.png", position, (104, 70), eyes.irises, BRIDE)
    yield placed("P5_Character_5.png", (552, 335), (420, 760), _seated)
    yield layer("P5_Character_6.png", (552, 566), (230, 70), brows)
    for number in (7, 8):  # The scene flips the left one.
        yield layer(f"P5_Character_{number}.png", (620, 528), (120, 70), lashes)
    for suffix, color in (("", eyes.LASH), *list(enumerate(EYELASHES))[2:]):
        yield layer(f"P5_Character_9{suffix}.png", (554, 519), (260, 90), _closed_eyes, color)
    yield layer("P5_Character_10.png", (553, 413), (104, 64), lambda: mouth(PALE) + gloss().faded(0.5))
    yield layer("P5_Character_10_1.png", (553, 413), (104, 64), mouth, ROSY)
    yield layer("P5_Character_11.png", *_HAIR, hairdo.dry, BRIDE)

    for number, color in enumerate(BLUSHES, 1):
        yield layer(f"P5_Blush_Use_{number}.png", (555, 435), (270, 130), _blush, color)
    yield layer("P8_dirtEye.png", (554, 494), (230, 60), _tired_eyes)
    yield layer("P8_dirtLip.png", (554, 410), (120, 56), _crumbs)
    for number, wetness in enumerate((1, 0.6, 0.25), 1):
        yield layer(f"P8_dirtHair_{number}.png", *_HAIR, hairdo.wet, BRIDE, wetness)
    yield layer("P8_dirtHairWater.png", *_HAIR, hairdo.water)
