"""Motions of a figure, to combine in `figure.animate(name, length, ...)`. Each starts and ends at rest.

Each fills its animation, unless wrapped in `during(start, end, ...)`. Put `alive` and `blink` last.
"""

import random

from art.lib.animation import REST, bone, during, ease_in, ease_out, hold, keys, oscillate, pulse, show, steps, together
from art.cast import poses
from art.cast.figure import SIDES

_SYLLABLE = 0.11  # Seconds for which a speaking mouth keeps a shape.


def breathe(cycles=1):
    return together(pulse("chest", "y", -2.2, cycles), pulse("chest", "scale_x", 0.008, cycles),
                    pulse("neck", "y", -0.8, cycles),
                    *(pulse(f"arm_{side}", "rotate", -sign * 0.8, cycles) for side, sign in SIDES.items()))


def dangle(amount=1.0, cycles=1):
    """Earrings, veil and hair swing a little behind the body."""
    return together(oscillate("veil", "rotate", 0.5 * amount, cycles, lag=0.2),
                    oscillate("tresses", "rotate", 0.8 * amount, cycles, lag=0.15),
                    *(oscillate(f"earring_{side}", "rotate", 5 * amount, 2 * cycles, lag=0.2) for side in SIDES))


def sway(amount=1.0, cycles=1):
    """A gentle shift from side to side."""
    return together(oscillate("hips", "x", 2.5 * amount, cycles), oscillate("skirt", "rotate", 0.4 * amount, cycles),
                    oscillate("chest", "rotate", -0.9 * amount, cycles), oscillate("neck", "rotate", 2.4 * amount, cycles),
                    dangle(amount, cycles))


def alive(cycles=1):
    """Breathing and swaying: an idle by itself, and the ground of every other animation."""
    return together(breathe(cycles), sway(1, cycles))


def blink(*times):
    """A blink at each of the times."""
    return together(*(steps((time, show(eyes="half")), (time + 0.06, show(eyes="closed")),
                            (time + 0.15, show(eyes="half")), (time + 0.21, REST)) for time in times))


def look(direction):
    """Looks "left", "right", "up" or "down", and back."""
    return hold(poses.looking(direction), ramp=0.45)


def smile(tilt=6):
    return hold(poses.SMILE | poses.tilt(tilt))


def nod(cycles=2):
    return together(pulse("face", "y", 5, cycles), pulse("hairline", "y", 2.5, cycles), pulse("neck", "y", 3, cycles))


def laugh(shakes=6):
    """Head back, shoulders shaking."""
    return together(hold(poses.JOY | poses.turn(0, -0.6) | poses.tilt(-6), ramp=0.25), pulse("chest", "y", -5, shakes),
                    pulse("neck", "y", 2.5, shakes), dangle(1.2, 2))


def speak(seed=1):
    """The mouth moves in syllables, and the head and brows with it."""

    def mouth(pose, time, length):
        syllable = int(time / _SYLLABLE + 1e-6)
        if 0 < time < length - _SYLLABLE:
            shapes = ("mm", "ee", "smile") if syllable % 2 else ("ah", "ah", "oh", "grin")
            pose["mouth", "show"] = random.Random(seed * 1000 + syllable).choice(shapes)

    return together(mouth, pulse("brows", "y", -2.5, 2), pulse("face", "y", 1.8, 3))


def happy(figure):
    """Hands to the cheeks, and a wiggle of delight."""
    return together(hold(poses.hand_to_cheek(figure) | poses.JOY, ramp=0.5), pulse("hips", "y", 7, 4), sway(1.8, 2))


def wave(figure, side="r", waves=3):
    raised, elbow = poses.greeting(figure, side), (f"forearm_{side}", "rotate")
    raised[elbow] += 360 * round((figure.rest[elbow] - raised[elbow]) / 360)  # From the chest, the short way is up.
    return together(hold(raised | poses.SMILE | poses.tilt(5 * SIDES[side]), ramp=0.5),
                    oscillate(f"forearm_{side}", "rotate", 9, waves + 1, fade=0.6),
                    oscillate(f"hand_{side}", "rotate", 14, waves + 1, lag=0.12, fade=0.6))


def bow(figure):
    """A namaste, with lowered head and closed eyes."""
    lowered = poses.SERENE | poses.turn(0, 1) | bone("chest", y=7) | poses.crouch(figure, 10)

    def motion(pose, time, length):
        during(0.25 * length, 0.8 * length, hold(lowered))(pose, time, length)

    return together(hold(poses.namaste(figure), ramp=0.5), motion)


def clap(figure, claps=4):
    """Claps before the chest."""
    return together(hold(poses.namaste(figure) | poses.SMILE, ramp=0.4),
                    *(pulse(f"forearm_{side}", "rotate", -sign * 13, claps) for side, sign in SIDES.items()),
                    *(pulse(f"arm_{side}", "rotate", -sign * 14, claps) for side, sign in SIDES.items()),
                    pulse("hips", "y", 5, claps))


def jump(figure, height=110):
    """Crouches, leaps with both arms up, and lands softly. About a second suits it."""
    legs = figure.person.build.legs
    low = poses.crouch(figure, legs * 0.07) | figure.arms(24, -20) | poses.SMILE
    high = (poses.crouch(figure, -height) | poses.step("l", 14, height + 24) | poses.step("r", 14, height + 24) |
            poses.cheering(figure) | poses.JOY | bone("skirt", scale_x=1.07))
    landed = low | figure.arms(55, 15, "open") | poses.JOY

    def motion(pose, time, length):
        keys((0.2, low), (0.48, high, ease_out), (0.74, landed, ease_in), (1, REST))(pose, time / length, 1)

    return together(motion, dangle(2))
