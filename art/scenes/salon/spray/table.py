"""The mixing table with its rack, bowl, ladle and spray bottle. Liquids are white, for the scene to tint."""

from art.kit.buttons import button
from art.kit.panels import crest, frame
from art.lib import (CREAM, GOLD, PINK, TEAL, WHITE, along, box, cast_shadow, circle, cylinder, darker, edge, ellipse,
                     gilded, group, inner_shadow, lighter, line, linear, metal, path, picture, placed, radial, rect,
                     soft_shadow, stage, tapered, wire)
from art.lib.motifs import bead, blossom, border, lattice, line_mandala, loose_petal, posy
from art.lib.particles import Emitter, particles
from art.scenes.henna.haldi.vessel import Vessel
from art.scenes.salon.parlour.tools import atomiser, flask, flask_liquid

WALL, STEEL = "#5b2d9e", "#c4d0e6"
TABLE = 478  # The stage height of its far edge.
# About the bowl's position. Only the front's box is a target, and it must stay below the resting ladle.
BOWL, FRONT = Vessel(112, 36, -31, 84), (236, 70)


def _shelf(y):
    board = box(512, y + 5, 480, 11, 4)
    return group(cast_shadow(board, 0, 5, 6, 0.4),
                 gilded(board), line((284, y + 5), (740, y + 5)).dotted(CREAM, 4, 11))


def _rack():
    """Pale behind the bottles, so that the dark colours show too."""
    back = rect(284, 150, 456, 236, 14)
    return group(cast_shadow(back, 0, 4, 6, 0.4), back.fill(linear("#fff3fa", "#ecd6f7")),
                 back.fill(lattice(30, WALL, 0.1)), inner_shadow(back, 12, WALL), wire(back, 5),
                 (_shelf(stage(0, y)[1]) for y in (499, 388)))


def _recipe():
    """Three places for the bottles that go in, with plus signs between them."""
    place = circle(0, 0, 38).fill(radial(CREAM, "#f3d9f2")) + wire(circle(0, 0, 38), 5)
    plus = group(line(*ends).stroke(GOLD, 7) for ends in (((-10, 0), (10, 0)), ((0, -10), (0, 10))))
    return group((place.at(stage(x, 670)) for x in (387, 512, 637)), (plus.at(stage(x, 670)) for x in (449.5, 574.5)))


def _table():
    top = rect(200, TABLE, 624, 170)
    petals = ((262, 590, 20), (292, 612, 140), (536, 622, 70), (742, 604, 200), (770, 560, 300))
    return group(top.fill(linear("#f0c8c8", (0.3, "#fdeadf"), (1, CREAM))),
                 line((200, TABLE), (824, TABLE)).stroke(GOLD, 4),
                 line_mandala(160, PINK, 2).faded(0.5).scaled(1, 0.26).at(440, 588),
                 (loose_petal(15).at(x, y, turn=turn) for x, y, turn in petals), soft_shadow(444, 592, 92, 16),
                 soft_shadow(662, 605, 42, 9), border(line((200, 648), (824, 648)), 26, TEAL))


def _panel():
    shape = box(*stage(512, 419), 604, 624, 40)
    inside = group(shape.fill(linear(WALL, lighter(WALL, 0.3))), shape.fill(lattice(40, WHITE, 0.12, "ogee")),
                   _rack(), _table(), _recipe(), inner_shadow(shape, 18))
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
    cup, handle = path("M-26 0 A26 22 0 0 0 26 0Z"), path("M20 -2 C30 -30 28 -60 34 -84")
    grip = tapered(path("M31 -66 Q33 -88 40 -104"), 11, 16, 11).fill(cylinder(PINK), outline=edge(PINK), width=1.4)
    return group(wire(handle, 8, STEEL), grip, bead(7).at(31, -65), bead(7).at(40, -104),
                 cup.fill(metal(STEEL), outline=edge(STEEL), width=1.6), ellipse(0, 0, 26, 9).fill(darker(STEEL, 0.3)),
                 wire(ellipse(0, 0, 26, 9), 3, STEEL)).shadowed(0, 0, 1.6, 1, WHITE)


def _spray(part):
    """A part of the salon's own spray, low in its picture so that the lid waits at the height of the table."""
    return part().at(0, 14)


def _open_flask():
    neck = box(0, -32, 28, 13, 2).fill("#dff3ff", outline="#5aa6cc")
    return group(neck, flask(), gilded(box(0, -38, 34, 5, 2)))


def assets():
    bowl = (240, 180)
    yield placed("Spary_Popup.png", (512, 419), (670, 700), _panel)
    yield button("Common_Close.png", "cross", 84)
    yield picture("P4_Bowl_1.png", bowl, lambda: BOWL.inside("#fff1e0") + _bowl_outside())
    yield picture("P4_Bowl_2.png", FRONT, _bowl_front)
    yield picture("P4_liquid-Fill_1.png", (220, 130), _bowl_liquid)
    yield picture("P4ladle.png", (84, 140), _ladle, centre=(12, -45))
    yield picture("P4_Spoonliquide.png", (52, 18), lambda: ellipse(0, 0, 24, 7).fill(radial(WHITE, "#dfe5ef")))
    yield picture("P5_BottlePaer1.png", (92, 200), _spray, _open_flask)
    yield picture("P5_BottlePaer2.png", (120, 144), _spray, atomiser)
    yield picture("P5_BottlePaer3.png", (92, 196), _spray, flask_liquid)
    yield picture("colour_drop.png", (24, 24),
                  lambda: circle(0, 0, 11).fill(radial(WHITE, (0.75, WHITE), (1, WHITE, 0))))
    stream = Emitter("colour_drop.png", count=110, life=0.2, angle=(270, 5), speed=(70, 15), gravity=(0, -500),
                     area=(2, 20), start_size=13, end_size=10, end_alpha=1)
    yield particles("BottalParticle.plist", stream)
