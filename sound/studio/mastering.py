"""Loudness, trimming and loop seams: what every recording gets before it is encoded."""

import math
from operator import mul
from statistics import fmean

from . import RATE, StudioError
from .clip import Clip

# Loudness is in LUFS a channel, so that a mono and a stereo file of one figure sound equally loud in the game.
VOICE_LOUDNESS = -18.0
MUSIC_LOUDNESS = VOICE_LOUDNESS - 10
# Leaves room for the encoder's overshoot, and for music playing underneath.
CEILING_DB = -2.0

# A voice's few peaks above a knee are rounded off towards a top 3 dB higher. The encoder rings the sharpest of them up
# again, by as much as 4 dB, so they are rounded off ever further below the ceiling until the encoded file keeps below it.
KNEE_BELOW_TOP_DB = 3.0
ROUNDED_TOPS_DB = (-2.3, -3.3, -4.3, -5.3, -6.3, -7.3, -8.3)
LIMITINGS = 4

# ITU-R BS.1770's weighting. The first step is headroom for the shelf.
EAR_WEIGHTING = "vol 0.5 treble 4 1682 0.707q highpass 38 0.5q"
EAR_OFFSET_DB = 6.02 - 0.691


def gain_of(decibels):
    return 10 ** (decibels / 20)


def loudness(clip):
    """The weighted power of the 0.4 s windows that are not pauses, in LUFS a channel."""
    weighted = clip.through(EAR_WEIGHTING).samples
    hop = RATE // 10 * clip.channels
    tenths = [weighted[start:start + hop] for start in range(0, len(weighted), hop)]
    powers = [sum(map(mul, tenth, tenth)) / hop for tenth in tenths]
    windows = [sum(powers[start:start + 4]) / 4 for start in range(max(1, len(powers) - 3))]
    pause = fmean(windows) / 10
    return 10 * math.log10(fmean(window for window in windows if window >= pause)) + EAR_OFFSET_DB


def levelled(clip, target):
    """The clip at the target loudness; an error if it would come near to clipping."""
    result = clip.scaled(gain_of(target - loudness(clip)))
    if result.peak > gain_of(CEILING_DB):
        raise StudioError(f"peaks at {20 * math.log10(result.peak):.1f} dB when brought to {target} LUFS")
    return result


def rounded_off(clip, top_db):
    """The clip with its samples above the knee bent smoothly towards the top."""
    knee = gain_of(top_db - KNEE_BELOW_TOP_DB)
    room = gain_of(top_db) - knee

    def rounded(sample):
        size = abs(sample)
        return sample if size <= knee else math.copysign(knee + room * math.tanh((size - knee) / room), sample)

    return Clip.of(map(rounded, clip.samples), clip.channels)


def limited(clip, target, top_db):
    """The clip at the target loudness, with no peak above the top."""
    result = clip.scaled(gain_of(target - loudness(clip)))
    for _ in range(LIMITINGS):  # rounding lowers the loudness a little, and levelling raises the peaks again
        if result.peak <= gain_of(top_db + 0.3):
            break
        result = rounded_off(result, top_db)
        result = result.scaled(gain_of(target - loudness(result)))
    return levelled(result, target)


def trimmed(clip, floor_db=-48):
    """A mono clip without the silence at its ends, faded there so that it cannot click."""
    floor = clip.peak * gain_of(floor_db)
    audible = [index for index, sample in enumerate(clip.samples) if abs(sample) > floor]
    if not audible:
        raise StudioError("is silent")
    samples = clip.samples[audible[0]:audible[-1] + 1]
    fade_in, fade_out = RATE // 2000, min(len(samples), RATE // 60)
    for index in range(fade_in):
        samples[index] *= index / fade_in
    for index in range(fade_out):
        samples[-1 - index] *= index / fade_out
    return Clip(samples)


def looped(clip, start, seconds, overlap):
    """A stretch of the clip that repeats seamlessly: what follows its end is faded into its beginning."""
    first, length, blended = (round(time * RATE) * clip.channels for time in (start, seconds, overlap))
    samples = clip.samples[first:first + length]
    for index in range(blended):
        angle = index / blended * math.pi / 2
        samples[index] = samples[index] * math.sin(angle) + clip.samples[first + length + index] * math.cos(angle)
    return Clip(samples, clip.channels)
