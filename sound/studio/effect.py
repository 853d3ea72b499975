"""An effect recipe: a function that returns samples, declared with `@effect`."""

import random
from array import array
from collections.abc import Callable
from dataclasses import dataclass
from pathlib import Path

from . import RATE, RECORDINGS, mastering, mp3
from .clip import Clip

# How far below the voices an effect lies, in dB. A sound that answers a finger (rubbing, pouring, spraying, drying,
# painting, hammering) is a TOUCH: 4 dB above the music, which lies 10 below the voices, so that it is heard over it.
FANFARE, TOUCH, CLEAR, SOFT, FAINT = -3, -6, -7, -11, -14

LOOP_OVERLAP = 0.1
ROOM = "pad 0 0.6 reverb 35 60 55 100 8 -6"


@dataclass(frozen=True)
class Effect:
    path: Path
    recipe: Callable
    loudness: float
    echo: bool
    loop: bool

    def samples(self):
        """The recipe's result. Its chance is seeded with the file name, so that it is the same on every run."""
        random.seed(self.path.name)
        return self.recipe()

    def fingerprint(self):
        coarse = array("i", (round(sample * 4096) for sample in self.samples()))
        return mp3.fingerprint_of(coarse.tobytes(), self.loudness, self.echo and ROOM, self.loop)

    def perform(self):
        clip = Clip.of(self.samples())
        clip = clip.scaled(0.25 / clip.peak).through(f"highpass 60 lowpass 11000 {ROOM if self.echo else ''}")
        if self.loop:
            # The first stretch is dropped, because the filters are still settling there.
            seconds = len(clip.samples) / RATE - 2 * LOOP_OVERLAP
            clip = mastering.looped(clip, LOOP_OVERLAP, seconds, LOOP_OVERLAP)
        else:
            clip = mastering.trimmed(clip, floor_db=-42)
        return mastering.levelled(clip, self.loudness)


def effect(file, level, echo=False, loop=False):
    """Declares that a function makes the file. `echo` adds a small room; `loop` joins the end to the beginning."""

    def declare(recipe):
        recipe.source = Effect(RECORDINGS / "effects" / file, recipe, mastering.VOICE_LOUDNESS + level, echo, loop)
        return recipe

    return declare
