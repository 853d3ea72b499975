"""Brushes, cotton, paste and the dryer. Each stroke ends before the painters may start the next one."""

import random

from studio.effect import TOUCH, effect
from studio.synth import bubble, crackle, flutter, gain, hiss, mix, scatter, shape, tone


@effect("nail paint apply.mp3", TOUCH)
def wet_brush():
    bristles = flutter(hiss([2200, 3400, 2600], 0.5, sharpness=1.4), rate=70, depth=0.4)
    return shape(mix(bristles, gain(hiss([800, 1100], 0.5), 0.45)), 0, 1, 0.9, 0.7, 0.35, 0)


@effect("nial paint remover.mp3", TOUCH)
def wiping_off():
    squeak = shape(tone([950, 1300, 1100, 900, 1250, 1000], 0.5), 0, 0.1, 0, 0, 0.1, 0, 0)
    return mix(shape(hiss([1300, 2100, 1200, 2000, 1300], 0.5), 0, 1, 0.5, 0.1, 0.9, 0.5, 0), squeak)


@effect("cotton ball.mp3", TOUCH)
def dabbing_cotton():
    fluff = mix(hiss([700, 1200, 700, 1100, 700], 0.62, sharpness=0.8), gain(crackle(3000, 0.62, rate=500), 0.15))
    return shape(fluff, 0, 1, 0.6, 0.15, 0.02, 0.85, 0.55, 0.15, 0)


@effect("haldi apply.mp3", TOUCH)
def smearing_paste():
    smear = flutter(hiss([500, 1300, 800], 0.65, sharpness=2), rate=45, depth=0.7)
    squelch = scatter(lambda _: bubble(random.uniform(450, 1300), 0.025), count=18, seconds=0.6)
    return shape(mix(smear, gain(squelch, 0.45)), 0, 1, 0.9, 0.8, 0.4, 0)


@effect("hair dryer.mp3", TOUCH, loop=True)
def dryer():
    """Rushing air over a motor. Each hum is a quarter of a cycle off after the 3 s loop, so the join does not swell."""
    seconds, quarter_turn = 3.2, 0.25 / 3
    air = mix(hiss(700, seconds, sharpness=0.5), gain(hiss(2600, seconds, sharpness=0.7), 0.45))
    motor = ((147, 0.08), (294, 0.1), (588, 0.05), (1764, 0.025))
    return mix(air, *(gain(tone(pitch + quarter_turn, seconds), strength) for pitch, strength in motor))
