"""Poses, the motions that change them over time, and the fitting of motions to keys with curves.

A pose is a dict from (bone or slot, channel) to a value; poses combine with `|`. Like all our drawings it counts y
downwards and degrees clockwise. A motion is a function (pose, time, length) that changes the pose in place, so the
motions of an animation layer in the order given: first those that take up poses, then those that add sway.
"""

import math

BONE_CHANNELS = {"rotate": 0.0, "x": 0.0, "y": 0.0, "scale_x": 1.0, "scale_y": 1.0}
WHITE = (1.0, 1.0, 1.0, 1.0)
REST = {}
"""As a key of `keys`: whatever the earlier motions left, which at first is the rest pose."""


def bone(name, **channels):
    """A pose of one bone: any of rotate, x, y, scale_x, scale_y, or scale for both."""
    if "scale" in channels:
        channels["scale_x"] = channels["scale_y"] = channels.pop("scale")
    return {(name, channel): value for channel, value in channels.items()}


def show(**pictures):
    """A pose in which each named slot shows the named picture, or nothing for None."""
    return {(slot, "show"): picture for slot, picture in pictures.items()}


def tint(slot, color="#ffffff", alpha=1.0):
    """A pose of one slot's colour."""
    return {(slot, "color"): (*(value / 255 for value in bytes.fromhex(color[1:])), alpha)}


def linear(progress):
    return progress


def smooth(progress):
    """Starts and ends gently."""
    return progress * progress * (3 - 2 * progress)


def ease_in(progress):
    return progress * progress


def ease_out(progress):
    return 1 - (1 - progress) ** 2


def _blend(start, end, amount):
    if isinstance(start, tuple):
        return tuple(_blend(a, b, amount) for a, b in zip(start, end))
    if isinstance(start, (int, float)):
        return start + (end - start) * amount
    return start if amount < 0.5 else end


def keys(*frames, ease=smooth):
    """Pose to pose, from frames (time, pose) or (time, pose, easing into it).

    Starts from REST unless a frame stands at time 0, and holds the last frame. Pictures change half way.
    """
    frames = [(*frame, ease)[:3] for frame in frames]
    if frames[0][0] > 0:
        frames.insert(0, (0, REST, ease))
    frames.append((math.inf, frames[-1][1], linear))

    def motion(pose, time, _length):
        for (start, before, _), (end, after, easing) in zip(frames, frames[1:]):
            if time < end:
                amount = easing((time - start) / (end - start))
                for key in (before.keys() | after.keys()) & pose.keys():
                    pose[key] = _blend(before.get(key, pose[key]), after.get(key, pose[key]), amount)
                return

    return motion


def hold(target, start=0.0, end=None, ramp=0.35, ease=smooth):
    """Takes up a pose at `start` and is back at rest by `end` (the animation's end if None)."""

    def motion(pose, time, length):
        stop = length if end is None else end
        keys((start, REST), (start + ramp, target), (stop - ramp, target), (stop, REST), ease=ease)(pose, time, length)

    return motion


def steps(*frames):
    """Jumps to each frame (time, pose) at its time: for blinks, mouths and other changes of picture."""

    def motion(pose, time, _length):
        reached = [target for start, target in frames if start <= time + 1e-6]
        if reached:
            pose.update({key: value for key, value in reached[-1].items() if key in pose})

    return motion


def _envelope(time, start, end, fade):
    """0 outside start..end, 1 inside, changing smoothly over `fade` seconds."""
    inside = min(time - start, end - time)
    return smooth(min(max(inside / fade, 0.0), 1.0)) if fade else float(inside >= 0)


def oscillate(name, channel, amount, cycles=1, lag=0.0, start=0.0, end=None, fade=None):
    """Adds a sine to a bone's channel. `lag` is in cycles; a lagging sine fades in and out, to chain at rest."""
    if fade is None:
        fade = 0.3 if lag % 0.5 else 0.0

    def motion(pose, time, length):
        stop = length if end is None else end
        if (name, channel) in pose:
            swing = math.sin(math.tau * (cycles * (time - start) / (stop - start) - lag))
            pose[name, channel] += amount * swing * _envelope(time, start, stop, fade)

    return motion


def pulse(name, channel, amount, cycles=1, start=0.0, end=None):
    """Adds a swell from nothing to `amount` and back, `cycles` times: a breath, a nod, a bounce."""

    def motion(pose, time, length):
        stop = length if end is None else end
        if (name, channel) in pose and start <= time <= stop:
            pose[name, channel] += amount * math.sin(math.pi * cycles * (time - start) / (stop - start)) ** 2

    return motion


def together(*motions):
    """Several motions as one."""

    def motion(pose, time, length):
        for each in motions:
            each(pose, time, length)

    return motion


def during(start, end, *motions):
    """Plays motions between two times, as if that were their whole animation."""

    def motion(pose, time, _length):
        if start <= time <= end:
            together(*motions)(pose, time - start, end - start)

    return motion


def _ease_terms(progress):
    """The weights of cy1, cy2 and the end in a curve whose cx1 and cx2 are 1/3 and 2/3."""
    return 3 * progress * (1 - progress) ** 2, 3 * progress**2 * (1 - progress), progress**3


def _best_curve(samples):
    """The cy1 and cy2 that take the first sample to the last most nearly as the samples do (least squares)."""
    first, last = samples[0], samples[-1]
    span = sum((b - a) ** 2 for a, b in zip(first, last))
    if len(samples) < 4 or span < 1e-12:
        return 1 / 3, 2 / 3
    uu = uv = vv = ur = vr = 0.0
    for index, sample in enumerate(samples):
        u, v, w = _ease_terms(index / (len(samples) - 1))
        rest = sum((s - a) * (b - a) for s, a, b in zip(sample, first, last)) / span - w
        uu, uv, vv, ur, vr = uu + u * u, uv + u * v, vv + v * v, ur + u * rest, vr + v * rest
    determinant = uu * vv - uv * uv
    solution = (ur * vv - vr * uv) / determinant, (vr * uu - ur * uv) / determinant
    return tuple(min(max(value, 0.0), 1.0) for value in solution)


def _follows(samples, curve, tolerance):
    for index, sample in enumerate(samples):
        u, v, w = _ease_terms(index / (len(samples) - 1))
        amount = u * curve[0] + v * curve[1] + w
        if any(abs(a + (b - a) * amount - s) > tolerance for s, a, b in zip(sample, samples[0], samples[-1])):
            return False
    return True


def fit_keys(samples, tolerance, longest_step=math.inf):
    """Few keys (sample index, curve or None) that follow evenly timed samples (tuples) within the tolerance."""
    if _follows([*samples, samples[0]], (0, 0), tolerance / 10):
        return [(0, None)]
    fitted, start = [], 0
    while start < len(samples) - 1:
        end, curve = start + 1, (1 / 3, 2 / 3)
        while end + 1 < len(samples) and abs(samples[end + 1][0] - samples[start][0]) <= longest_step:
            stretch = samples[start : end + 2]
            wider = _best_curve(stretch)
            if not _follows(stretch, wider, tolerance) and len(stretch) > 3:
                break
            end += 1
            curve = wider
        if not _follows(samples[start : end + 1], curve, tolerance):
            end = start + 1
        straight = _follows(samples[start : end + 1], (1 / 3, 2 / 3), tolerance / 2)
        fitted.append((start, None if straight else [0.333, round(curve[0], 3), 0.667, round(curve[1], 3)]))
        start = end
    return [*fitted, (start, None)]
