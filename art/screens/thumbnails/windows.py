"""Sets each level's picture in a palace window, with its number and name."""

from art.kit.lettering import lettering
from art.kit.panels import frame, ribbon
from art.lib import (CREAM, CRIMSON, EMERALD, INK, PINK, PLUM, SAPPHIRE, TEAL, WHITE, ball, cast_shadow, circle, darker,
                     edge, group, inner_shadow, picture, wire)
from art.lib.motifs import cusped_arch, heart_shape
from art.screens.thumbnails import crafts, henna, moments, venues

SIZE = (264, 296)  # Neighbours stand 268 apart.

LEVELS = (
    ("Phone Call", moments.phone_call, PLUM),
    ("Ring Making", crafts.ring_making, CRIMSON),
    ("Engagement", moments.ring_ceremony, TEAL),
    ("Shoes", crafts.shoe_design, PLUM),
    ("Invitation", crafts.invitation, CRIMSON),
    ("Hand Mehndi", henna.hand_henna, CRIMSON),
    ("Feet Mehndi", henna.feet_henna, EMERALD),
    ("Sangeet", moments.sangeet, PINK),
    ("Make Haldi", crafts.haldi_making, CRIMSON),
    ("Haldi", moments.haldi, PLUM),
    ("Mandap", venues.mandap, CRIMSON),
    ("Doli", venues.doli, SAPPHIRE),
    ("Part 2", moments.sequel, PLUM),
)


def _badge(number, color):
    """The level's number; the sequel, which is no level, wears a heart."""
    disc = circle(0, 0, 21)
    sign = (heart_shape(25).fill(CREAM) if number == len(LEVELS)
            else lettering(str(number), 29, CREAM, edge(color), fit=29))
    return group(cast_shadow(disc, 1, 3, 4), disc.fill(ball(color)), wire(disc, 4.5), sign)


def thumbnail(number):
    name, draw, color = LEVELS[number - 1]
    arch = cusped_arch(232, 242, 3, 84).at(0, 108)
    return group(cast_shadow(arch, 0, 4, 14, 0.55), arch.stroke(WHITE, 20, 0.95), draw().clipped(arch),
                 inner_shadow(arch, 13, INK, 0.35), frame(arch, 11),
                 ribbon(262, 60, darker(color, 0.05), name, ink=CREAM).at(0, 116), _badge(number, color).at(-102, -104))


def assets():
    for number in range(1, len(LEVELS) + 1):
        yield picture(f"lvlScreen{number}.png", SIZE, thumbnail, number)
