"""The twenty pins: a head on a shaft, loose or pushed into the hair."""

from dataclasses import dataclass
from typing import Callable

from art.lib import (GOLD, INK, SILVER, WHITE, glow, group, line, linear, mirror, path, rect, shaded, spread, tapered,
                     wire)
from art.lib.motifs import bead, bow, butterfly, crown, sparkle
from art.scenes.hair.decoration import pin_heads as heads

# Left, top, right and bottom. Both pictures of a pin share it, so that its head stays where it was let go.
BOX = (-56, -54, 58, 108)


def _fork(metal):
    return mirror(wire(path("M0 22 C10 26 10 44 9 54 Q5 62 9 70 Q13 78 9 86 L8 98"), 3.6, metal))


def _stick(metal):
    return shaded(tapered(line((0, 20), (0, 102)), 8, 7, 5, 1), metal, 1.2) + bead(5.4, metal).at(0, 46)


def _grip(metal):
    return wire(path("M-4 22 V98 M4 22 V50 q6 5 0 10 q6 5 0 10 q6 5 0 10 L9 94"), 3.2, metal)


def _comb(metal):
    teeth = (shaded(tapered(line((x, 36), (x * 0.9, 94)), 6, 5, 1.5), metal, 1) for x in spread(-20, 20, 5))
    return group(teeth, wire(path("M-23 38 Q0 26 23 38"), 7, metal))


@dataclass(frozen=True)
class Pin:
    head: Callable
    shaft: Callable
    metal: str = GOLD

    def loose(self):
        return self.shaft(self.metal) + self.head()

    def stuck(self):
        """The shaft sinks into a dimple in the hair just below the head."""
        sinking = rect(-40, 0, 80, 62).fill(linear((0.68, WHITE), (1, WHITE, 0)))
        return group(glow(1, 52, 26, INK, 0.55, 13), self.shaft(self.metal).masked(sinking), self.head(),
                     sparkle(11).at(30, -32))


PINS = (
    Pin(butterfly, _fork), Pin(heads.pearl_spray, _fork), Pin(bow, _grip), Pin(heads.stars, _stick),
    Pin(heads.heart, _fork), Pin(heads.dragonfly, _grip, SILVER), Pin(heads.feathers, _stick),
    Pin(heads.moon, _fork, SILVER), Pin(heads.ladybird, _grip), Pin(heads.fan, _comb), Pin(crown, _comb),
    Pin(heads.parrot, _stick), Pin(heads.lotus_bloom, _comb), Pin(heads.mango, _fork), Pin(heads.parasol, _stick),
    Pin(heads.crystal, _grip, SILVER), Pin(heads.seashell, _comb), Pin(heads.kite, _stick), Pin(heads.swan, _fork),
    Pin(heads.chimes, _stick),
)
