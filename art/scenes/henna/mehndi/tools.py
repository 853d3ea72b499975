"""The panel, the cotton ball and the dryer."""

import random

from art.kit.panels import framed, tray
from art.lib import (CREAM, CRIMSON, GOLD, INK, PINK, SAFFRON, TEAL, WHITE, along, arc, box, circle, curve,
                     darker, edge, ellipse, gilded, glow, group, lighter, line, linear, path, picture, polar,
                     radial, ring, shaded, tapered, wire)
from art.lib.motifs import jewel, pearl, petal, petal_shape, tassel
from art.lib.particles import Emitter, particles
from art.scenes.henna.mehndi.props import lemon_slice

DRYER = (340, 652)
_NOZZLE = (5 - DRYER[0] / 2, DRYER[1] / 2 - 554)  # Where the scene lets the air out, from the picture's centre.
_DRYER_TILT = 26


def cotton(radius):
    """A fluffy ball of cotton, damp with lemon juice."""
    chance = random.Random(4)
    puffs = [(*polar(radius * chance.uniform(0.52, 0.62), angle), radius * chance.uniform(0.24, 0.36))
             for angle in range(0, 360, 33)]
    fluff = sum((circle(*puff) for puff in puffs), circle(0, 0, radius * 0.6))
    light = radial((0, WHITE), (0.6, WHITE), (1, "#c6c8ea"), centre=(-radius * 0.2, -radius * 0.25),
                   radius=radius * 1.25, absolute=True)
    fibres = (tapered(arc(radius * size, turn, turn + 110, (radius * x, radius * y)), 0, 2.4, 0).fill("#b4b4dc", 0.8)
              for x, y, size, turn in ((-0.36, -0.12, 0.2, 150), (0.3, -0.34, 0.2, 50), (0.28, 0.2, 0.27, 80),
                                       (-0.2, 0.4, 0.2, 130)))
    return group(fluff.at(2, 5).fill(INK, 0.25), fluff.stroke("#9a98cc", 3), fluff.fill(light),
                 glow(-radius * 0.1, radius * 0.42, radius * 0.5, "#ffe45c", 0.55, radius * 0.36), fibres)


def _cotton_with_lemon():
    tear = petal_shape(17, 12, "drop")
    return group(lemon_slice(25).at(22, -19), cotton(40).at(-8, 6), shaded(tear, SAFFRON, 1.2, gloss=0.8).at(35, 32))


def dryer():
    """A hair dryer that blows to the left, with the middle of its nozzle on the origin."""
    barrel = path("M40 -34 C90 -40 140 -62 200 -62 C284 -62 284 62 200 62 C140 62 90 40 40 34Z")
    nozzle = path("M4 -40 Q26 -30 46 -33 V33 Q26 30 4 40 Q-3 0 4 -40Z")
    handle = path("M166 40 C178 90 186 140 186 186 C188 212 234 210 236 184 C236 130 228 90 230 40Z")
    shell = linear((0, lighter(PINK, 0.25)), (0.22, lighter(PINK, 0.55)), (0.5, PINK), (1, darker(PINK, 0.35)))
    return group(
        shaded(handle, darker(PINK, 0.08), 2.4, gloss=0.4),
        shaded(box(200, 108, 15, 38, 7).rotated(-6, (200, 108)), TEAL, gloss=0.7),
        wire(curve((187, 172), (211, 176), (235, 170)), 6), gilded(nozzle, 2),
        ellipse(5, 0, 4, 34).fill(darker(GOLD, 0.7)),
        barrel.fill(shell, outline=edge(PINK), width=2.4), along(pearl(4.4), curve((50, -31), (54, 0), (50, 31)), 8),
        tapered(curve((70, -26), (130, -41), (190, -50)), 0, 8, 0).fill(WHITE, 0.75),
        (line((78, y), (128, y * 1.3)).stroke(darker(PINK, 0.3), 3.5) for y in (-2, 10, 22)),
        group(gilded(circle(0, 0, 45)), circle(0, 0, 39).fill(darker(TEAL, 0.25)), ring(petal(27, CREAM, 15), 10, 10),
              jewel(12, CRIMSON)).at(204, 0))


def _dryer_in_hand():
    """Tilted towards the spot that it dries."""
    return group(tassel(96, TEAL).at(102, 272), dryer().rotated(_DRYER_TILT)).at(_NOZZLE[0] + 16, _NOZZLE[1] + 6)


def _breeze():
    wisp = curve((-28, 2), (0, -2), (28, 2)).rotated(32)
    return group(glow(0, 0, 30, "#fff2d8", 0.35), tapered(wisp, 0, 4.5, 0).fill(WHITE, 0.75))


def assets():
    # The entries stand 10 to the left of the panel's centre, and the arrows 14.
    yield picture("HandMehandi_Panel.png", (184, 668), lambda: tray(156, 660).at(-9, 0))
    yield picture("HandMehandi_buttonBack.png", (136, 136), framed, circle(0, -1, 58), darker(TEAL, 0.3), 10)
    yield picture("HandMehandi_cottonPanel.png", (104, 104), _cotton_with_lemon)
    yield picture("HandMehandi_DryerPanel.png", (104, 104), lambda: dryer().at(-142, -58).rotated(16).scaled(0.3))
    yield picture("HandMehandi_cottonuse.png", (124, 124), cotton, 57)
    yield picture("HandMehandi_Dryerused.png", DRYER, _dryer_in_hand)
    yield picture("DryerBreeze.png", (64, 64), _breeze)
    yield particles("Dryer.plist", Emitter("DryerBreeze.png", count=20, life=(0.55, 0.1), angle=(147, 15),
                                           speed=(350, 50),
                                           area=(14, 22), start_size=(40, 8), end_size=(96, 16), start_alpha=0.9))
