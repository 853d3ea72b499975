"""Dances: motions that leave the rest pose, step from side to side for `beats` beats, and return to it.

A beat of about half a second suits them: `figure.animate("Dance", 4, bhangra(figure, 6))`.
"""

from art.lib.animation import REST, bone, keys, oscillate, pulse, show, together
from art.cast import poses
from art.cast.figure import SIDES
from art.cast.motions import dangle

_OTHER = {"l": "r", "r": "l"}


def _dance(pose_to, beats, bounce, *flourishes):
    """Takes up `pose_to(side, other side, sign)` on each beat, to the right and the left in turn, dipping between."""
    sides = ("rl"[beat % 2] for beat in range(beats))
    frames = keys(*((beat, pose_to(side, _OTHER[side], SIDES[side])) for beat, side in enumerate(sides, 1)),
                  (beats + 1, REST))
    cycles = (beats + 1) / 2

    def stepping(pose, time, length):
        frames(pose, time / length * (beats + 1), beats + 1)

    return together(stepping, pulse("hips", "y", bounce, beats + 1), dangle(2.6, cycles),
                    oscillate("skirt", "rotate", 2, cycles, lag=0.1), *flourishes)


def _twirling_wrists(amount, cycles):
    return together(*(oscillate(f"hand_{side}", "rotate", sign * amount, cycles, fade=0.4) for side, sign in SIDES.items()))


def bhangra(figure, beats=6):
    """Both arms up with pointing fingers, shoulders bouncing, one knee high."""
    def pose(side, other, sign):
        return (figure.arm(side, 118, 38, "point", 8) | figure.arm(other, 84, 76, "point", 8) | poses.JOY |
                poses.lean(-0.9 * sign) | poses.step(side, 26, figure.person.build.legs * 0.17))

    return _dance(pose, beats, 20, pulse("chest", "y", -5, 2 * beats + 2))


def thumka(figure, beats=6):
    """A hand on the hip and one in the air, while the hips swing."""
    def pose(_side, other, sign):
        return (poses.hand_on_hip(figure, "l") | figure.arm("r", 112 + 12 * sign, 48 - 10 * sign, "mudra", 24) |
                poses.lean(1.7 * sign) | poses.turn(0.5 * sign) | poses.SMILE | poses.step(other, 8, 14))

    return _dance(pose, beats, 12, oscillate("hand_r", "rotate", 20, beats + 1, fade=0.4))


def kathak(figure, beats=4):
    """One arm sweeps out while the other rests before the chest; the eyes follow the hand."""
    def pose(side, other, sign):
        return (figure.arm(side, 96, 22, "mudra", 26) | figure.reach(other, (44, -74), "mudra", -104) |
                poses.lean(-1.1 * sign) | poses.looking("right" if sign > 0 else "left") | poses.step(side, 30, 8) |
                show(mouth="grin") | bone("skirt", scale_x=1.08))

    return _dance(pose, beats, 16)


def twirling_hands(figure, beats=6):
    """Both hands up beside the head, turning at the wrist, while the head slides from side to side."""
    def pose(side, other, sign):
        return (figure.arm(side, 84, 76, "open") | figure.arm(other, 52, 108, "open") | poses.lean(sign) |
                bone("neck", x=6 * sign, rotate=-3 * sign) | poses.SMILE | poses.step(other, 12, 26))

    return _dance(pose, beats, 14, _twirling_wrists(26, beats + 1))


def garba(figure, beats=6):
    """Steps wide and swings both arms to that side, with the skirt flaring."""
    def pose(side, other, sign):
        return (figure.arm(side, 58, 70, "flat", 16) | figure.reach(other, (-16, -70), "flat", -130) | poses.JOY |
                bone("hips", x=30 * sign) | bone("chest", rotate=7 * sign) | poses.tilt(5 * sign) |
                bone("skirt", rotate=-2 * sign, scale_x=1.1) | poses.step(side, 40) | poses.step(other, -22, 26))

    return _dance(pose, beats, 20)


def shoulder_shrug(figure, beats=6):
    """Arms wide, shoulders bobbing, a heel put out: a dance for uncles."""
    def pose(side, other, sign):
        return (figure.arm(side, 62, 62, "open", -24) | figure.arm(other, 34, 72, "open", -24) | poses.SMILE |
                poses.lean(-1.2 * sign) | poses.step(side, 34, 22))

    return _dance(pose, beats, 16, pulse("chest", "y", -7, 2 * beats + 2), pulse("neck", "y", 5, 2 * beats + 2))
