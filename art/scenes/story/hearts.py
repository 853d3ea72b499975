"""Hearts that float up beside somebody in love."""

from art.lib import CRIMSON, PINK, shaded
from art.lib.animation import bone, tint
from art.lib.motifs import heart_shape

_RISE = 100


def add_hearts(figure, spots):
    """Adds an unseen heart at each spot (x, y, width), counted from the waist.

    Returns the motion in which they rise one after another. It starts and ends with none in sight.
    """
    names = [f"heart_{index}" for index in range(len(spots))]
    for index, (name, (x, y, width)) in enumerate(zip(names, spots)):
        figure.bone(name, "hips", (x, y))
        figure.slot(name, name, shaded(heart_shape(width), PINK if index % 2 else CRIMSON, 1.4, gloss=0.8))
        figure.stand(tint(name, alpha=0))

    def motion(pose, time, length):
        for index, (name, (_, y, _)) in enumerate(zip(names, spots)):
            progress = min(max((time / length - 0.4 * index / (len(spots) - 1)) / 0.6, 0), 1)
            pose |= bone(name, y=y - _RISE * progress, scale=0.6 + 0.6 * progress, rotate=(-1) ** index * 14 * progress)
            pose |= tint(name, alpha=min(1, 7 * progress, 4 * (1 - progress)))

    return motion
