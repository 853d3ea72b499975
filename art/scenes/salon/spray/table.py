"""The mixing table with its rack, bowl, ladle and spray bottle. Liquids are white, for the scene to tint."""

from art.kit.buttons import button
from art.kit.panels import crest, frame
from art.lib import (CREAM, CRIMSON, GOLD, PINK, TEAL, WHITE, across, along, box, cast_shadow, circle, cylinder, darker,
                     edge, ellipse, gilded, glow, group, inner_shadow, lighter, line, linear, mirror, path, picture, placed,
                     radial, rect, shaded, soft_shadow, stage, tapered, wire)
from art.lib.motifs import bead, blossom, border, gem, lattice, line_mandala, loose_petal, pearl, posy, sparkle
from art.lib.particles import Emitter, particles
from art.scenes.henna.haldi.vessel import Vessel

WALL, GLASS = "#5b2d9e", "#dff3ff"
TABLE = 478  # The stage height of its far edge.
# About the bowl's position. Only the front's box is a target, and it must stay below the resting ladle.
BOWL, FRONT = Vessel(112, 36, -31, 84), (236, 70)
FLASK = path("M0 -66 H15 V-50 C30 -44 50 -20 50 16 C50 46 36 62 24 66 L30 74 H0").symmetric()


def _shelf(y):
    board = box(512, y + 5, 480, 11, 4)
    bracket = gilded(path("M292", y + 10, "h22 q-2 18 -22 24Z"))
    return group(glow(512, y - 44, 270, "#f3dcff", 0.55, 66), cast_shadow(board, 0, 5, 6, 0.4), mirror(bracket, 512),
                 gilded(board), line((284, y + 5), (740, y + 5)).dotted(CREAM, 4, 11))


def _recipe():
    """Three places for the bottles that go in, with plus signs between them."""
    place = circle(0, 0, 38).fill(radial(CREAM, "#f3d9f2")) + wire(circle(0, 0, 38), 5)
    plus = group(line(*ends).stroke(GOLD, 7) for ends in (((-10, 0), (10, 0)), ((0, -10), (0, 10))))
    return group((place.at(stage(x, 670)) for x in (387, 512, 637)), (plus.at(stage(x, 670)) for x in (449.5, 574.5)))


def _table():
    top = rect(200, TABLE, 624, 170)
    petals = ((262, 590, 20), (292, 612, 140), (566, 606, 70), (742, 604, 200), (770, 560, 300))
    return group(top.fill(linear("#f0c8c8", (0.3, "#fdeadf"), (1, CREAM))), line((200, TABLE), (824, TABLE)).stroke(GOLD, 4),
                 line_mandala(160, PINK, 2).faded(0.5).scaled(1, 0.26).at(440, 588),
                 (loose_petal(15).at(x, y, turn=turn) for x, y, turn in petals), soft_shadow(444, 592, 92, 16),
                 soft_shadow(662, 582, 50, 10), border(line((200, 648), (824, 648)), 26, TEAL))


def _panel():
    shape = box(*stage(512, 419), 604, 624, 40)
    inside = group(shape.fill(linear(WALL, lighter(WALL, 0.3))), shape.fill(lattice(40, WHITE, 0.12, "ogee")),
                   _shelf(stage(0, 499)[1]), _shelf(stage(0, 388)[1]), _table(), _recipe(), inner_shadow(shape, 18))
    return group(cast_shadow(shape, 0, 8, 12, 0.45), inside.clipped(shape), frame(shape, 18), crest(150).at(512, 40),
                 posy(110).at(244, 62, turn=-40))


def _bowl_outside():
    flowers = along([blossom(11, CREAM, 6), bead(4)], BOWL.girdle(30, 0.9), 13)
    return BOWL.outside(TEAL, flowers + BOWL.girdle(52, 0.8).dotted(GOLD, 4, 9))


def _bowl_front():
    return _bowl_outside().clipped(rect(-130, BOWL.rim, 260, 130))


def _bowl_liquid():
    y = BOWL.rim + 7
    paint = radial((0, WHITE), (0.7, "#eef2f8"), (1, "#c3cddd"), centre=(0.45, 0.55), radius=0.6)
    swirls = (ellipse(0, y + 2, radius, radius * 0.26).stroke("#cbd5e6", 2, 0.8, (radius * 1.6, radius * 0.5))
              for radius in (30, 62))
    return group(ellipse(0, y, 104, 31).fill(paint), swirls).clipped(BOWL.opening)


def _ladle():
    """About the middle of its cup."""
    cup, handle = path("M-27 0 A27 23 0 0 0 27 0Z"), path("M20 -2 C30 -30 28 -60 34 -84")
    return group(wire(handle, 7), tapered(path("M31 -66 Q33 -88 40 -106"), 9, 14, 10).fill(cylinder(CRIMSON),
                                                                                           outline=edge(CRIMSON), width=1.4),
                 bead(6).at(31, -65), pearl(6).at(40, -106), gilded(cup), ellipse(0, 0, 27, 9).fill(darker(GOLD, 0.35)),
                 wire(ellipse(0, 0, 27, 9), 3))


def _flask():
    """Clear glass, through which the scene's fill shows."""
    sheen = across((0, WHITE, 0.6), (0.25, GLASS, 0.15), (0.75, GLASS, 0.12), (1, "#9cc4e4", 0.55))
    return group(FLASK.fill(sheen, outline="#6f8fb8", width=2),
                 tapered(path("M-22 -32 Q-44 0 -34 38"), 0, 8, 0).fill(WHITE, 0.85), gilded(box(0, 72, 64, 8, 4)),
                 gilded(box(0, -64, 38, 9, 3)), wire(circle(0, 14, 15), 2.6), gem(12, PINK, "heart").at(0, 14),
                 sparkle(9).at(28, -16))


def _lid():
    """The atomiser, where it sits on the flask."""
    return group(wire(line((0, -88), (22, -88)), 6), shaded(ellipse(36, -86, 18, 14), PINK, 1.5, gloss=0.7),
                 ellipse(36, -86, 18, 14).fill(lattice(9, GOLD, 0.9, "diamond", 1)), gilded(box(-17, -89, 14, 8, 2)),
                 gilded(box(0, -86, 22, 22, 6)), gilded(box(0, -70, 42, 16, 5)), gem(4.5, TEAL).at(0, -70))


def assets():
    bowl = (240, 180)
    yield placed("Spary_Popup.png", (512, 419), (670, 700), _panel)
    yield button("Common_Close.png", "cross", 84)
    yield picture("P4_Bowl_1.png", bowl, lambda: BOWL.inside("#fff1e0") + _bowl_outside())
    yield picture("P4_Bowl_2.png", FRONT, _bowl_front)
    yield picture("P4_liquid-Fill_1.png", (220, 130), _bowl_liquid)
    yield picture("P4ladle.png", (84, 140), _ladle, centre=(12, -45))
    yield picture("P4_Spoonliquide.png", (52, 18), lambda: ellipse(0, 0, 24, 7).fill(radial(WHITE, "#dfe5ef")))
    yield picture("P5_BottlePaer1.png", (106, 156), _flask)
    yield picture("P5_BottlePaer2.png", (116, 208), _lid)
    yield picture("P5_BottlePaer3.png", (106, 140),
                  lambda: FLASK.scaled(0.95).fill(across("#e6eaf2", WHITE, "#c6cddb")).clipped(rect(-60, -44, 120, 110)))
    yield picture("colour_drop.png", (24, 24), lambda: circle(0, 0, 11).fill(radial(WHITE, (0.75, WHITE), (1, WHITE, 0))))
    yield particles("BottalParticle.plist", Emitter("colour_drop.png", count=60, life=0.22, angle=(270, 5), speed=(110, 15),
                                                    gravity=(0, -500), area=(2, 2), start_size=13, end_size=10, end_alpha=1))
