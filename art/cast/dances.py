"""Dances: motions that leave the rest pose, step from side to side for `beats` beats, and return to it.

A beat of about half a second suits them: `figure.animate("Dance", 4, bhangra(figure, 6))`.
"""

from art.lib.animation import REST, bone, hold, keys, oscillate, pulse, show, together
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


def _over_knee(sign):
    """A tunic follows the knee that is raised on one side."""
    return bone("skirt", rotate=-7 * sign, scale_x=1.08)


def _twirling_wrists(amount, cycles):
    return together(*(oscillate(f"hand_{side}", "rotate", sign * amount, cycles, fade=0.4) for side, sign in SIDES.items()))


def bhangra(figure, beats=6):
    """Both arms up with pointing fingers, shoulders bouncing, one knee high."""
    def pose(side, other, sign):
        return (figure.arm(side, 118, 38, "point", 8) | figure.arm(other, 84, 76, "point", 8) | poses.JOY |
                poses.lean(-0.9 * sign) | poses.step(side, 26, figure.person.build.legs * 0.17) | _over_knee(sign))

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


def dhamaal(figure, beats=6):
    """Deep knee bends on wide feet, with one hand behind the ear and the other arm flung out."""
    def pose(side, other, sign):
        return (figure.arm(side, 104, 12, "open", 18) | figure.arm(other, 98, 118, "flat", 10) | poses.JOY |
                bone("hips", x=22 * sign) | bone("chest", rotate=-8 * sign) | poses.tilt(-4 * sign) |
                poses.step(side, 62) | poses.step(other, 40))

    return _dance(pose, beats, figure.person.build.legs * 0.15, pulse("skirt", "scale_x", 0.36, beats + 1))


def light_bulbs(figure, beats=6):
    """One hand twists high in the air while the other pats low, as every aunt dances."""
    def pose(side, other, sign):
        return (figure.arm(side, 116, 44, "open", 14) | figure.arm(other, 30, 8, "flat", 52) | poses.SMILE |
                poses.lean(1.3 * sign) | poses.turn(0.7 * sign, -0.5) | poses.step(side, 14, 16))

    return _dance(pose, beats, 14, _twirling_wrists(24, 2 * beats + 2))


def giddha(figure, beats=6):
    """Bends to each side in turn and claps there."""
    def pose(side, other, sign):
        return (figure.reach(side, (44, -62), "namaste", 166) | figure.reach(other, (-20, -66), "namaste", -166) |
                poses.JOY | bone("hips", x=-18 * sign) | bone("chest", rotate=11 * sign) | poses.tilt(5 * sign) |
                poses.step(side, 22, 10))

    opening = (pulse(f"{joint}_{side}", "rotate", -sign * turn, beats + 1)
               for side, sign in SIDES.items() for joint, turn in (("arm", 26), ("forearm", 24)))
    return _dance(pose, beats, 18, *opening)


def star_jumps(figure, beats=6):
    """Leaps with arms and legs spread, and lands with the hands on the hips."""
    legs = figure.person.build.legs
    height = legs * 0.13

    def pose(side, _other, _sign):
        if side == "l":
            return figure.arms(44, -84, "hold", 18) | poses.SMILE | poses.crouch(figure, legs * 0.12)
        return (figure.arms(108, 22, "open", 6) | poses.JOY | poses.crouch(figure, -height) |
                poses.step("l", 76, height + 22) | poses.step("r", 76, height + 22) | bone("skirt", scale_x=1.14))

    return _dance(pose, beats, 0, oscillate("neck", "rotate", 7, 1.5, fade=0.4))


def punch_and_kick(figure, beats=6):
    """A fist in the air and the opposite leg kicked out."""
    def pose(side, other, sign):
        return (figure.arm(side, 122, 14, "hold") | figure.arm(other, 48, -96, "hold") | poses.JOY |
                bone("hips", x=16 * sign) | bone("chest", rotate=7 * sign) | poses.tilt(-9 * sign) |
                poses.step(other, 104, figure.person.build.legs * 0.2) | _over_knee(-sign))

    return _dance(pose, beats, 24)


def butterfly(figure, beats=6):
    """Both arms beat like wings, on tiptoe as they rise, while the skirt billows."""
    def pose(side, _other, sign):
        wings = figure.arms(102, 14, "flat", -34) if side == "r" else figure.arms(38, 12, "flat", 46)
        return (wings | (poses.JOY if side == "r" else poses.SMILE) | bone("skirt", scale_x=1.06 - 0.1 * sign) |
                poses.crouch(figure, 8 - 18 * sign) | poses.step("l", 0, 7 + 7 * sign) |
                poses.step("r", 0, 7 + 7 * sign))

    return _dance(pose, beats, 0, oscillate("root", "x", 30, 1, fade=0.4), oscillate("neck", "rotate", 8, 2, fade=0.4))


def heel_and_toe(figure, beats=6):
    """Hands on the hips, skipping from foot to foot with the skirt swinging."""
    def pose(side, other, sign):
        return (poses.hand_on_hip(figure) | poses.SMILE | bone("hips", x=-22 * sign) | bone("chest", rotate=6 * sign) |
                bone("skirt", rotate=-9 * sign, scale_x=1.06) | poses.tilt(8 * sign) | poses.turn(0.8 * sign) |
                poses.step(side, 70, 34) | poses.step(other, 10))

    return _dance(pose, beats, 22)


def lotus_bloom(figure, beats=5):
    """The palms meet like a bud, and open wide like its flower, while the neck glides."""
    def pose(side, _other, _sign):
        if side == "r":
            return poses.namaste(figure) | poses.SERENE | poses.crouch(figure, 34) | bone("skirt", scale_x=1.1)
        # A whole turn less, so that the forearms open upwards.
        return figure.arms(72, 62 - 360, "mudra", 30) | poses.JOY | poses.turn(0, -0.6)

    return _dance(pose, beats, 6, oscillate("neck", "x", 7, beats + 1, fade=0.4),
                  oscillate("hips", "x", 20, 1.5, fade=0.5))


def dandiya(figure, beats=6):
    """Strikes two sticks together before the chest, then swings them out. The slots are "stick_l" and "stick_r"."""
    def pose(side, _other, sign):
        if side == "r":
            return (figure.reach("l", (76, -30), "hold", -110) | figure.reach("r", (76, -30), "hold", -110) |
                    bone("stick_l", rotate=42) | bone("stick_r", rotate=-42) | poses.SMILE | poses.lean(1.4) |
                    poses.step("r", 26, 20))
        return (figure.arms(52, 76, "hold", 10) | poses.JOY | bone("stick_l", rotate=-24) | bone("stick_r", rotate=24) |
                poses.lean(1.4 * sign) | poses.step("l", 26, 20) | bone("skirt", scale_x=1.1))

    return together(_dance(pose, beats, 20), hold(show(stick_l="stick_l", stick_r="stick_r"), ramp=0.3))
