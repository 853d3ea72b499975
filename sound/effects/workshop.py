"""The jeweller's tools."""

from studio.effect import SOFT, TOUCH, effect
from studio.synth import STEEL, WOOD, crackle, decay, flutter, gain, hiss, mix, shape, strike


@effect("Hammer.mp3", TOUCH)
def hammer():
    """A small hammer on gold: a bright ring over the knock of the bench."""
    return mix(strike(STEEL, 1480, 0.42), gain(strike(WOOD, 240, 0.1), 1.2), gain(decay(hiss(3500, 0.02)), 1.5))


@effect("Welding.mp3", SOFT)
def torch():
    """The flame catches, roars and spits for the two seconds of a weld."""
    seconds = 2.0
    flame = mix(flutter(hiss(420, seconds, sharpness=0.7), rate=30, depth=0.4), gain(hiss(3200, seconds), 0.4))
    sparks = flutter(crackle(3800, seconds, rate=170), rate=14, depth=0.8)
    return mix(gain(decay(hiss([250, 700], 0.2)), 1.5), shape(mix(flame, gain(sparks, 0.45)), 0.3, *[1] * 9, 0.5, 0))


@effect("spray.mp3", TOUCH)
def spray():
    """One puff; they follow each other every 0.3 s."""
    mist = mix(hiss([4200, 6000, 5600], 0.27, sharpness=1.3), gain(hiss(1800, 0.27), 0.25))
    return shape(mist, 0, 1, 0.95, 0.85, 0.75, 0.6, 0.4, 0.15, 0)


@effect("towel rub.mp3", TOUCH)
def towel():
    """There and back, within the half second before the next rub."""
    cloth = flutter(hiss([900, 1800, 1000, 1500, 800], 0.46, sharpness=0.9), rate=160, depth=0.5)
    return shape(cloth, 0, 0.9, 1, 0.4, 0.1, 0.8, 0.85, 0.3, 0)
