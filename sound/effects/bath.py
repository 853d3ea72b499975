"""Running water, lather, and the mixing of the salon's spray."""

import random

from effects.kitchen import pouring
from studio.effect import SOFT, TOUCH, effect
from studio.synth import BELL, CLAY, WOOD, at, bubble, crackle, flutter, gain, hiss, mix, scatter, shape, strike, whoosh


def lathering(pitches, strokes, seconds):
    """Wet strokes to and fro, with foam that fizzes and pops."""
    slip = flutter(hiss(pitches * strokes, seconds, sharpness=1.5), rate=70, depth=0.45)
    pops = scatter(lambda _: bubble(random.uniform(900, 2200), 0.035), count=16, seconds=seconds - 0.05)
    return shape(mix(slip, gain(crackle(5200, seconds, rate=500), 0.3), gain(pops, 0.5)), *[0.15, 1, 0.7] * strokes, 0)


@effect("water pour in bath tub.mp3", TOUCH, echo=True)
def tub_fills():
    rush = shape(flutter(hiss([330, 480], 3, sharpness=0.9), rate=30, depth=0.5), 0.3, *[1] * 9, 0.2)
    return mix(pouring(pitch=400, bubbles=170, ring=0.07, seconds=3), gain(rush, 0.6))


@effect("Shower.mp3", TOUCH, loop=True)
def shower():
    patter = scatter(lambda _: bubble(random.uniform(1100, 3000), 0.025), count=150, seconds=3.15)
    return mix(hiss(3400, 3.2, sharpness=0.6), gain(crackle(2200, 3.2, rate=900), 0.6), gain(patter, 0.45))


@effect("shampoo bottle.mp3", SOFT)
def shampoo_squirts():
    squeeze = shape(flutter(hiss([500, 1300], 0.3, sharpness=4), rate=90, depth=0.8), 0.2, 1, 0.8, 0)
    return mix(squeeze, at(0.2, bubble(330, 0.14)), at(0.46, bubble(240, 0.2)))


@effect("shampoo conditioner rub.mp3", TOUCH)
def hair_is_lathered():
    return lathering([1300, 2300], strokes=5, seconds=1.5)


@effect("soap rub.mp3", TOUCH)
def soap_is_rubbed():
    return lathering([700, 1400], strokes=4, seconds=1.38)


@effect("Liquid Put In Bowl.mp3", TOUCH)
def colour_pours():
    return pouring(pitch=430, bubbles=26, ring=0.09, seconds=0.8)


@effect("Liquid Mixture Put In Scent bottle.mp3", TOUCH)
def spray_bottle_fills():
    return pouring(pitch=720, bubbles=30, ring=0.06, seconds=0.75)


@effect("Jar Lid Close 1.mp3", SOFT)
def lid_closes():
    return mix(strike(WOOD, 880, 0.06), at(0.07, strike(CLAY, 1320, 0.14)),
               gain(at(0.07, strike(BELL, 2349, 0.3)), 0.2))


@effect("pop up Window close.mp3", SOFT)
def mixing_table_leaves():
    return mix(whoosh([2400, 500], 0.36), gain(at(0.24, bubble(440, 0.1)), 0.7))
