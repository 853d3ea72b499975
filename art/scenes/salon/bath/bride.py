"""The bride in her bathing wrap, in layers, and the lather that gathers on her."""

from dataclasses import replace
from functools import cache

from art.cast import cloth, face, hands, people
from art.cast.figure import Figure
from art.lib import (CREAM, CRIMSON, GOLD, TEAL, WHITE, blob, cast_shadow, circle, curve, darker, ellipse, glow, group,
                     lighter, mirror, path, picture, placed, shaded, soft_shadow, swag, wire)
from art.lib.animation import show
from art.lib.motifs import blossom, jasmine, leaf
from art.scenes.salon.bath.suds import WATER, bubble, droplet, foam, puffs_along
from art.scenes.salon.bath.toiletries import SHAMPOOS

WRAP, TRIM = "#f9679f", CREAM
# The cast's long tunic gives the wrap its sleeves.
BRIDE = people.BRIDE_BARE.but(build=replace(people.SLENDER, head=0.8, legs=462), hair_style="loose", outfit="salwar",
                              top=WRAP, trim=TRIM, accent=CRIMSON, motif="flower", lipstick="#e8567a")
NOSE, HEAD_SCALE = (474, 152), 0.64  # Where head coordinates have their origin on the stage, and their size there.
BODY_SCALE = HEAD_SCALE / BRIDE.build.head
WAIST = (NOSE[0], NOSE[1] + 92 * HEAD_SCALE + 198 * BODY_SCALE)
HEM = 420


@cache
def _figure():
    return Figure(BRIDE)


def _on_head(drawing):
    return drawing.at(NOSE, scale=HEAD_SCALE)


def _on_trunk(drawing):
    return drawing.at(WAIST, scale=BODY_SCALE)


def _layers(*slots, look="open"):
    """Some of the cast's layers; she waves with one hand and has the other on her hip."""
    figure = _figure()
    pose = (figure.reach("l", (132, -134), "open", 165, "down") | figure.reach("r", (70, 20), "relaxed", -28) |
            show(eyes=look))
    return _on_head(figure.portrait(pose, slots))


def _cloth(shape):
    return cloth.outlined(shape, WRAP) + shape.fill(cloth.sprigs(BRIDE, 30))


def _skirt():
    shape = path("M0 0 H50 C74 40 84 110 88 200 C91 280 98 360 104", HEM, "Q50", HEM + 16, (0, HEM + 16)).symmetric()
    overlap = path("M26 10 C44 120 50 300 44", HEM + 8)
    folds = (cloth.crease(f"M{x * 0.4} 30 Q{x * 0.9} 170 {x} {HEM}", WRAP, 7, 0.3) for x in (-80, -44, -6, 78))
    return group(_cloth(shape), folds, overlap.at(5, 0).stroke(darker(WRAP, 0.4), 14, 0.3),
                 cloth.braid(overlap, 12, TRIM, GOLD),
                 cloth.braid(swag((-98, HEM - 4), (98, HEM - 4), 14), 18, TRIM, GOLD))


def _bodice():
    """It crosses over high at the neck."""
    shape = path("M0 -156 L22 -176 C40 -164 54 -158 66 -153 C76 -140 63 -116 61 -96 "
                 "C60 -60 52 -30 50 12 H0").symmetric()
    under, over = path("M23 -172 Q16 -152 -4 -140"), path("M-23 -172 C-16 -140 26 -120 34 -10")
    return group(_cloth(shape), cloth.braid(under, 14, TRIM, GOLD), over.at(3, 2).stroke(darker(WRAP, 0.4), 16, 0.3),
                 cloth.braid(over, 14, TRIM, GOLD))


def _sash():
    band = path("M-53 -16 Q0 -6 53 -16 Q57 0 55 12 Q0 24 -55 12 Q-57 0 -53 -16Z")
    tail, loop = path("M0 0 Q20 40 28 92 L8 86 Q6 40 -4 2Z"), path("M0 0 C18 -28 44 -20 38 -2 C34 16 12 8 0 0Z")
    bow = mirror(cloth.outlined(tail, GOLD) + cloth.outlined(loop, GOLD)) + cloth.outlined(circle(0, 0, 8), GOLD)
    return group(cast_shadow(band, 0, 3, 3, 0.25), cloth.outlined(band, GOLD),
                 cloth.crease("M-52 -2 Q0 10 52 -2", GOLD, 3), bow.at(-12, 4))


def _body():
    # It is shown over the head, so it leaves room for the chin.
    neck = _layers("body").without(face.outline(BRIDE).scaled(HEAD_SCALE).at(NOSE))
    return group(_on_trunk(soft_shadow(0, BRIDE.build.legs - 8, 120, 20, color=darker(WATER, 0.6))),
                 _layers("foot_l", "foot_r", "shin_l", "shin_r"), neck, _layers("arm_l", "arm_r"),
                 _on_trunk(group(_skirt(), _bodice(), _sash())), _layers("forearm_l", "forearm_r", "hand_l", "hand_r"))


def _back_hair():
    """Its ends taper in behind her arms."""
    return _layers("hair_back").clipped(ellipse(0, 60, 160, 226).scaled(HEAD_SCALE).at(NOSE))


def _closed_eyes():
    """With the skin that hides the open ones."""
    patch = (ellipse(side * 46, 8, 43, 33).scaled(HEAD_SCALE).at(NOSE) for side in (-1, 1))
    return _layers("head", "features").clipped(*patch) + _layers("eyes", look="closed")


def _tresses_and_flower():
    tresses = _layers("tresses").without(face.outline(BRIDE).scaled(HEAD_SCALE).at(NOSE))
    flower = group(leaf(40).rotated(150), leaf(36).rotated(-20), jasmine(14).at(8, 26),
                   blossom(25, "#ffd54a", heart=CRIMSON))
    return tresses + _on_head(flower.at(92, -58))


def _hair_foam(tint):
    crown = (puffs_along(path("M-56 -136 Q0 -176 56 -136"), 4, 34, 2) +
             puffs_along(path("M-108 -36 C-104 -146 104 -146 108 -36"), 10, 30, 3))
    tress = curve((120, 4), (112, 90), (90, 170), (70, 256))
    lengths = puffs_along(tress.flipped(), 9, 21, 4) + puffs_along(tress, 9, 21, 6)
    adrift = ((-140, -110, 15), (138, -120, 18), (150, -60, 10), (-112, -168, 9), (96, -178, 11), (152, 60, 12))
    return _on_head(foam(crown + lengths, tint) + group(bubble(radius, tint).at(x, y) for x, y, radius in adrift))


def _body_foam():
    drifts = (("M-66 -138 Q-84 -118 -90 -84", 4, 18), ("M58 -142 Q90 -128 108 -84", 5, 19),
              ("M56 -60 Q70 -20 40 -24", 3, 18), ("M-128 -96 Q-124 -50 -104 -44", 3, 16),
              ("M-58 30 Q-20 60 -30 110 Q-64 130 -76 90", 8, 27),
              ("M68 100 Q20 110 24 170 Q70 200 78 150", 8, 28), ("M-82 200 Q-30 190 -16 250", 5, 27),
              ("M-88 296 Q-40 270 0 296 T90 270", 8, 29), ("M60 244 L80 236", 2, 22))
    puffs = [puff for seed, (data, count, radius) in enumerate(drifts)
             for puff in puffs_along(path(data), count, radius, seed)]
    adrift = ((-136, 40, 17), (-160, 110, 11), (-128, 190, 20), (-170, 250, 13), (-176, -10, 9), (112, 130, 12))
    return _on_trunk(group(foam(puffs, WATER), (bubble(radius).at(x, y) for x, y, radius in adrift)))


def _dollop(color):
    """Shampoo that has landed on her hair."""
    shape = blob((-26, 0), (-14, -11), (0, -17), (14, -11), (27, -3), (20, 8), (10, 8), (5, 19), (-3, 9), (-14, 14))
    return shaded(shape, lighter(color, 0.3), 1.5, gloss=0.8) + glow(-6, -8, 7, WHITE, 0.9, 4)


def _rubbing_hand():
    """A friend's soapy hand, with bangles that tell it from the bride's own skin."""
    hand = hands.hand(people.SISTER.but(skin=people.HONEY).without(), "open")
    bangles = (wire(swag((-13, y), (13, y), 3), 4.5, color) for y, color in ((0, TEAL), (-5, GOLD), (-10, TEAL)))
    suds = foam([(-17, 50, 8), (-5, 60, 9), (10, 58, 8), (21, 42, 7)], WATER)
    return group(suds, hand, bangles).at(0, -36).rotated(140).scaled(1.15).shadowed(0, 0, 3, 1, WHITE)


def assets():
    yield placed("Bath_Character_2.png", (439, 328), (350, 640), _body)
    yield placed("Bath_Character_3.png", (474, 618), (190, 400), _back_hair)
    yield placed("Bath_Character_4.png", (474, 618), (150, 170), _layers, "ears", "head", "features", "eyes")
    yield placed("Bath_Character_3000.png", (475, 617), (130, 70), _closed_eyes)
    yield placed("Bath_Character_8.png", (474, 586), (60, 76), _layers, "mouth")
    yield placed("Bath_Character_5.png", (474, 632), (120, 50), _layers, "brows")
    yield placed("Bath_Character_1.png", (475, 620), (20, 40), lambda: _on_head(circle(*face.BINDI, 5).fill(CRIMSON)))
    yield placed("Bath_Character_6.png", (475, 620), (160, 190), _layers, "hair")
    yield placed("Bath_Character_7.png", (480, 608), (190, 380), _tresses_and_flower)
    # A foam's box is also where the child rubs and rinses.
    hair_box = (480, 525), (230, 450)
    yield placed("Bath_HairBubble_1.png", *hair_box, _hair_foam, WATER)
    yield placed("BodyBubble.png", (436, 335), (290, 440), _body_foam)
    for number, color in enumerate(SHAMPOOS, 1):
        yield placed(f"HairBuble_{number}.png", *hair_box, _hair_foam, color)
        yield picture(f"Shampoo_Bottle_Drop_{number}.png", (26, 36), droplet, 32, lighter(color, 0.2))
        yield picture(f"HairDrop_{number}.png", (60, 44), _dollop, color)
    yield picture("Waterdrop.png", (18, 24), droplet, 21)
    # Drawn high in its picture, so that it waits on her hair and not on her face.
    yield picture("RubHand.png", (124, 200), _rubbing_hand, centre=(-4, 38))
