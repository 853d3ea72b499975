"""The materials of the effects. A sound is a list of samples; times are in seconds and pitches in Hz.

Where a pitch is wanted, a list of pitches may be given: the sound then moves through them evenly.
"""

import math
import random

from . import RATE
from .sargam import pitch_of

SA = 587.33  # D, the key of all the music

# The partials of struck things: (ratio to the pitch, strength, share of the ringing time).
BELL = ((1, 1, 1), (2, 0.28, 0.6), (3.01, 0.1, 0.35), (4.2, 0.06, 0.15))
WOOD = ((1, 1, 1), (3.9, 0.25, 0.3), (9.2, 0.05, 0.1))
STEEL = ((1, 1, 1), (1.48, 0.6, 0.7), (2.09, 0.5, 0.55), (2.76, 0.35, 0.4), (3.93, 0.2, 0.2))
CLAY = ((1, 1, 1), (2.32, 0.5, 0.6), (4.25, 0.25, 0.35))
SKIN = ((1, 0.7, 1), (2, 1, 0.8), (3, 0.7, 0.6), (4, 0.35, 0.4), (5, 0.2, 0.25))
STRING = tuple((harmonic, harmonic ** -1.3, harmonic ** -0.6) for harmonic in range(1, 9))


def hertz(swara):
    return SA * 2 ** (pitch_of(swara) / 12)


def curve(points, count):
    """`count` values that run in straight lines through evenly spaced points, or stay on one number."""
    if not isinstance(points, list):
        return [points] * count
    positions = (divmod(index / count * (len(points) - 1), 1) for index in range(count))
    return [points[int(at)] + (points[int(at) + 1] - points[int(at)]) * fraction for at, fraction in positions]


def tone(pitch, seconds):
    samples, phase = [], 0.0
    for frequency in curve(pitch, round(seconds * RATE)):
        samples.append(math.sin(phase))
        phase += math.tau * frequency / RATE
    return samples


def resonate(sound, pitch, sharpness):
    """The part of a sound near a pitch (a state-variable band-pass), at a steady strength."""
    result, band, low = [], 0.0, 0.0
    for sample, frequency in zip(sound, curve(pitch, len(sound))):
        step = math.tan(math.pi * frequency / RATE)
        passed = (band + step * (sample - low)) / (1 + step * (step + 1 / sharpness))
        band, low = 2 * passed - band, low + 2 * step * passed
        result.append(passed)
    return gain(result, 0.3 / math.sqrt(sum(sample * sample for sample in result) / len(result)))


def hiss(pitch, seconds, sharpness=1.0):
    """Air, cloth or water: noise around a pitch."""
    noise = [random.uniform(-1, 1) for _ in range(round(seconds * RATE))]
    return resonate(resonate(noise, pitch, sharpness), pitch, sharpness)


def crackle(pitch, seconds, rate):
    """Grains or sparks: about `rate` tiny clicks a second."""
    clicks = [random.choice((-1, 1)) * random.uniform(0.4, 1) if random.random() < rate / RATE else 0.0
              for _ in range(round(seconds * RATE))]
    return resonate(clicks, pitch, 2)


def gain(sound, factor):
    return [sample * factor for sample in sound]


def shape(sound, *levels):
    """The sound with its strength following the levels, which are spread evenly over its length."""
    return [sample * level for sample, level in zip(sound, curve(list(levels), len(sound)))]


def flutter(sound, rate, depth):
    """The sound with its strength wavering at random, about `rate` times a second."""
    return shape(sound, *(1 - depth * random.random() for _ in range(2 + round(rate * len(sound) / RATE))))


def decay(sound, attack=0.002):
    """The sound dying away over its length, as after a blow."""
    return [sample * min(1, index / (attack * RATE)) * (math.exp(-6 * index / len(sound)) - math.exp(-6))
            for index, sample in enumerate(sound)]


def at(seconds, sound):
    return [0.0] * round(seconds * RATE) + sound


def mix(*sounds):
    result = [0.0] * max(map(len, sounds))
    for sound in sounds:
        result[:len(sound)] = [total + sample for total, sample in zip(result, sound)]
    return result


def strike(material, pitch, seconds):
    partials = [partial for partial in material if partial[0] * pitch < RATE / 3]
    return mix(*(gain(decay(tone(pitch * ratio, seconds * share)), strength) for ratio, strength, share in partials))


def run(material, swaras, gap, ring):
    """Notes struck one after another, such as "S G P"."""
    notes = enumerate(swaras.split())
    return mix(*(at(index * gap, strike(material, hertz(swara), ring)) for index, swara in notes))


def bubble(pitch, seconds):
    """A bubble's note rises as it nears the surface."""
    return decay(tone([pitch, pitch * 1.9], seconds), attack=0.003)


def scatter(make, count, seconds):
    """`count` sounds at random times and strengths; `make` is told how far along it is, from 0 to 1."""
    places = [(index + random.random()) / count for index in range(count)]
    return mix(*(at(place * seconds, gain(make(place), random.uniform(0.4, 1))) for place in places))


def glitter(seconds, count):
    """Tiny high bells that thin out."""
    pitches = [hertz(swara) for swara in "P' D' S'' R'' G'' P'' D''".split()]
    return scatter(lambda place: gain(strike(BELL, random.choice(pitches), 0.3), 1 - 0.8 * place), count, seconds)


def whoosh(pitches, seconds):
    return shape(hiss(pitches, seconds, sharpness=1.6), 0, 0.6, 1, 0.45, 0.12, 0)
