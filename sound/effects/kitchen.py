"""Making the haldi paste: spoon, powders and liquids."""

import random

from studio.effect import FAINT, TOUCH, effect
from studio.synth import (CLAY, STEEL, at, bubble, crackle, decay, flutter, gain, hiss, mix, scatter, shape, strike)


def powder(pitches, seconds):
    """Fine grains sliding over each other."""
    return mix(flutter(hiss(pitches, seconds, sharpness=0.8), rate=50, depth=0.4),
               gain(crackle(4200, seconds, rate=1100), 0.35))


def pouring(pitch, bubbles, ring, seconds):
    """A stream into a bowl, whose note climbs as it fills."""
    stream = flutter(hiss([pitch * 2, pitch * 3.2], seconds, sharpness=2), rate=40, depth=0.7)
    gurgle = scatter(lambda place: bubble(pitch * (1 + 0.6 * place) * random.uniform(0.7, 1.6), ring), bubbles, seconds)
    return shape(mix(gain(stream, 0.5), gurgle), 0.3, 1, 1, 1, 0.9, 0.6, 0.1)


@effect("spoon dip in flour.mp3", FAINT)
def spoon_dips():
    return mix(gain(strike(STEEL, 1900, 0.12), 0.25), shape(powder([1000, 2000], 0.32), 0.2, 1, 0.7, 0.3, 0))


@effect("flour pour.mp3", TOUCH)
def spoonful_falls():
    landing = decay(hiss(260, 0.25), attack=0.02)
    return mix(shape(powder([2800, 1500], 0.55), 0.1, 1, 0.8, 0.4, 0.15, 0), gain(at(0.1, landing), 1.6))


@effect("haldi_powder add.mp3", TOUCH)
def bowlful_falls():
    heap = shape(hiss(320, 0.9), 0, 0.3, 0.7, 0.6, 0.3, 0)
    return mix(gain(strike(CLAY, 760, 0.12), 0.4), shape(powder([3000, 2200, 1400], 0.95), 0.1, 1, 1, 0.8, 0.4, 0), heap)


@effect("haldi_liquid pour_1.mp3", TOUCH)
def oil_pours():
    return pouring(pitch=290, bubbles=13, ring=0.13, seconds=0.75)


@effect("haldi_liquid pour_2.mp3", TOUCH)
def milk_pours():
    return pouring(pitch=560, bubbles=42, ring=0.055, seconds=0.7)


@effect("mixture mix with spoon.mp3", TOUCH)
def stirring():
    """Three turns through thick paste, the spoon touching the bowl on each."""

    def turn():
        paste = flutter(hiss([450, 1100, 550], 0.66, sharpness=2.2), rate=40, depth=0.6)
        squelch = scatter(lambda _: bubble(random.uniform(280, 750), 0.05), count=8, seconds=0.6)
        touch = at(random.uniform(0.25, 0.35), strike(CLAY, random.uniform(1150, 1220), 0.15))
        return mix(shape(mix(paste, gain(squelch, 0.5)), 0.15, 0.8, 1, 0.6, 0), gain(touch, 0.3))

    return mix(*(at(0.64 * index, turn()) for index in range(3)))
