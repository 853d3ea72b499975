"""What the phone conversation is written on, and the ornament between its two rooms."""

from art.lib import (CREAM, CRIMSON, GOLD, GOLD_LIGHT, LEAF, LEFT, PINK, PLUM, RIGHT, SAPPHIRE, WHITE, WIDTH, across,
                     arc, box, cast_shadow, circle, edge, glow, group, inner_shadow, line, linear, mirror, path,
                     picture, placed, shaded, wire)
from art.lib.motifs import gold_frame, heart_shape, lattice, line_mandala, posy
from art.scenes.story.call.rooms import SEAM

_HEM = 262  # Just below the last row of answers.
_TAILS = (350, 676)


def _bubble():
    """One speech bubble across the window, with a tail towards each caller."""
    hers, his = _TAILS
    return path("M", (LEFT - 20, -60), "V", _HEM, "H", hers, "q -2 18 -22 30 q 48 -2 68 -30 H", his - 46,
                "q 20 28 68 30 q -20 -12 -22 -30 H", RIGHT + 20, "V -60 Z")


def panel():
    """Pale enough for black text: rose above her room and blue above his."""
    bubble = _bubble()
    paper = across((0, "#ffe3ec"), (0.3, "#fff4f2"), (0.5, CREAM), (0.7, "#f0f9ff"), (1, "#d9efff"))
    marks = group(line_mandala(130, color, 3, 1.6).at(x, _HEM - 8) for x, color in ((LEFT, PINK), (RIGHT, SAPPHIRE)))
    hems = ((LEFT, _TAILS[0] - 6), (_TAILS[0] + 54, _TAILS[1] - 54), (_TAILS[1] + 6, RIGHT))
    return group(cast_shadow(bubble, 0, 3, 6, 0.35), bubble.fill(paper),
                 bubble.fill(lattice(60, WHITE, 0.75, "ogee", 2)),
                 marks.faded(0.16).clipped(bubble), inner_shadow(bubble, 12, GOLD, 0.25), wire(bubble, 8),
                 (line((left, _HEM), (right, _HEM)).dotted(WHITE, 4, 11) for left, right in hems))


def centre_line():
    """A heart on the line between the two, ringing both ways."""
    disc = circle(0, 0, 42)
    receiver = path("M-19 2 Q-19 -11 0 -11 Q19 -11 19 2 Q19 7 15 7 H10 Q7 7 7 -1 H-7 Q-7 7 -10 7 H-15 Q-19 7 -19 2Z")
    waves = group(arc(radius, 66, 114).stroke(edge(PINK), 7.5, 0.25) + arc(radius, 66, 114).stroke(WHITE, 5)
                  for radius in (58, 71))
    badge = group(glow(0, 0, 84, GOLD_LIGHT, 0.7), mirror(waves), shaded(disc, CREAM, depth=0.08), gold_frame(disc, 10),
                  shaded(heart_shape(60), CRIMSON, 1.6, gloss=0.7).at(0, 3), receiver.fill(WHITE).at(0, 1, 0.9, -135),
                  posy(84).at(0, 48))
    return badge.at(SEAM.point(0.46))


def check_box():
    well = box(0, 0, 28, 28, 8)
    return group(well.fill(linear("#f3e8ff", WHITE)), inner_shadow(well, 5, PLUM, 0.3), wire(well, 4.5, PLUM))


def tick():
    stroke = line((-12, 1), (-3, 11), (15, -14))
    return group(stroke.stroke(WHITE, 12), wire(stroke, 8, LEAF))


def assets():
    yield placed("Story_popup.png", (512, 634), (WIDTH, 332), panel)
    yield placed("Story_centerline.png", (488, 384), (176, 236), centre_line)
    yield picture("Story_checkbox.png", (40, 44), check_box)
    yield picture("Story_correct.png", (44, 44), tick)
