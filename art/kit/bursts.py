"""The two bursts that reward the child.

A system has one texture, so each texture is a loose handful of different things: spun and sized at random, the
handfuls mingle into a shower in the game's own colours.
"""

from art.kit.buttons import ROSE, glint
from art.lib import (BLUSH, CRIMSON, GOLD, MARIGOLD, SAFFRON, SKY, TEAL, WHITE, circle, darker, glow, group, lighter,
                     linear, path, picture, ring, star)
from art.lib.particles import Emitter, particles

_PETAL = path("M0 14 C-13 7 -14 -9 -6 -13 Q-2 -14 0 -10 Q3 -15 8 -12 C15 -6 11 8 0 14Z")

# Emitters send out count / life a second, so only count * duration / life particles are ever born.
TOOL_BURST = Emitter("burst_sparkles.png", count=100, duration=0.14, life=(0.85, 0.2), speed=(230, 120), radial=-170,
                     gravity=(0, -70), area=(10, 10), start_size=(112, 26), end_size=8, start_spin=(0, 180),
                     end_spin=(0, 260), end_alpha=0.8)

# A fountain: from the bottom edge it fills the screen, and from the middle it rises out of sight and rains back.
COMPLETION_BURST = Emitter("burst_petals.png", count=400, duration=0.9, life=(4.4, 0.4), angle=(90, 42),
                           speed=(580, 290), gravity=(0, -400), area=(50, 8), start_size=(140, 36), end_size=(70, 20),
                           start_spin=(0, 180), end_spin=(0, 620), end_alpha=0.9)


def _sweet(shape, color):
    return shape.fill(linear(lighter(color, 0.55), color), outline=darker(color, 0.25), width=1.2)


def petal(color):
    """A loose rose petal, about 28 long."""
    return _sweet(_PETAL, color) + path("M-1 8 Q-6 0 -5 -7").stroke(WHITE, 1.6, 0.55)


def twinkle(radius, color=SAFFRON):
    """A plump star in its own light."""
    return glow(0, 0, radius * 1.7, lighter(color, 0.5), 0.8) + _sweet(star(radius, radius * 0.52), color)


def _blossom(color):
    return ring(_sweet(circle(0, 0, 6), color), 5, 8) + _sweet(circle(0, 0, 4.2), GOLD)


def _sparkles():
    return group(twinkle(19).at(-14, -14), glow(30, 14, 24, SAFFRON, 0.7), glint(22).at(30, 14),
                 twinkle(10, ROSE).at(-22, 34), twinkle(7, SKY).at(26, -34), glint(9).at(-46, 8))


def _petals():
    return group(petal(CRIMSON).at(-34, -38, 1.1, -30), petal(MARIGOLD).at(44, 26, 1, 70),
                 petal(ROSE).at(-22, 48, 0.9, 160), _blossom(WHITE).at(30, -42), twinkle(11).at(-52, 10),
                 _sweet(star(9, 5.5, 2), TEAL).at(16, 60, turn=30), _sweet(circle(62, -14, 4), BLUSH), glint(13))


def assets():
    yield picture(TOOL_BURST.texture, (128, 128), _sparkles)
    yield picture(COMPLETION_BURST.texture, (152, 152), _petals)
    yield particles("ToolCompleteParticle.plist", TOOL_BURST)
    yield particles("PhaseCompleteParticle.plist", COMPLETION_BURST)
