"""Stills of the cast for the splash and the thumbnails."""

from art.cast import hands, limbs, poses
from art.cast.figure import Figure
from art.lib import group
from art.lib.animation import show


def mood(eyes="open", mouth="grin", tilt=0):
    """A pose of the face, with the head leaning `tilt` degrees to the right."""
    return show(eyes=eyes, mouth=mouth) | poses.tilt(tilt)


def forearm(person, shape):
    """A forearm and its hand, which points down from the wrist at the origin."""
    elbow = (0, -limbs.arm_lengths(person)[1])
    return group(limbs.forearm(person).at(elbow), hands.hand(person, shape),
                 person.has("bangles") and limbs.wrist(person).at(elbow))


def framed(figure, face, scale, pose=None):
    """A still of a figure with the middle of its face at the point `face`."""
    x, y = figure.spot("head", pose=pose)
    return figure.still(pose).at(-x, -y).at(*face, scale)


def portrait(person, face, scale):
    """A smiling person at rest, placed as by `framed`."""
    return framed(Figure(person), face, scale, mood())
