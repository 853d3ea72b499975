"""Poses of a figure. They combine with `|`: `namaste(figure) | tilt(5) | SMILE`. Sides are the screen's, "l" and "r"."""

from art.lib.animation import bone, show
from art.cast.figure import SIDES

SMILE = show(eyes="smiling", mouth="grin") | bone("brows", y=-1.5)
JOY = show(eyes="happy", mouth="laugh") | bone("brows", y=-3)
SERENE = show(eyes="closed", mouth="smile")
SURPRISE = show(eyes="open", mouth="oh") | bone("brows", y=-5)
SHY = show(eyes="down", mouth="smile") | bone("face", y=4) | bone("neck", rotate=5)

_DIRECTIONS = {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}


def tilt(degrees):
    """The head tilted clockwise."""
    return bone("neck", rotate=degrees)


def turn(x, y=0):
    """The face turned right and down, each from -1 to 1. Near things move further than far ones."""
    return (bone("face", x=8 * x, y=6 * y, scale_x=1 - 0.04 * abs(x)) | bone("hairline", x=2.5 * x, y=2.5 * y) |
            bone("ears", x=-2 * x, y=-2 * y))


def looking(direction):
    """Head and eyes towards "left", "right", "up" or "down"."""
    x, y = _DIRECTIONS[direction]
    return turn(x, y) | tilt(4 * x) | show(eyes=direction) | bone("brows", y=min(0, 3 * y))


def lean(amount):
    """The weight on one hip: 1 pushes it to the right, -1 to the left."""
    return (bone("hips", x=12 * amount) | bone("skirt", rotate=1.4 * amount) | bone("chest", rotate=-4 * amount) |
            tilt(7 * amount))


def _each(side, pose):
    return {key: value for each in side or SIDES for key, value in pose(each).items()}


def namaste(figure):
    """Palms together before the chest."""
    return _each(None, lambda side: figure.reach(side, (12.5, -42), "namaste", 180))


def folded_hands(figure):
    """One hand resting on the other, below the waist."""
    return figure.reach("l", (40, 70), "relaxed", -40) | figure.reach("r", (38, 64), "relaxed", -46)


def hand_on_hip(figure, side=None):
    """One hand on its hip, or both."""
    return _each(side, lambda each: figure.reach(each, (figure.person.build.waist + 36, -10), "hold", -22))


def hand_on_heart(figure, side="r"):
    return figure.reach(side, (34, -56), "flat", -128)


def hand_to_cheek(figure, side=None):
    """A hand cupping the cheek, or both."""
    return _each(side, lambda each: figure.arm(each, 9, -166, "namaste", -52))


def greeting(figure, side="r"):
    """A hand raised to wave or to bless."""
    return figure.arm(side, 40, 112, "open", 12)


def presenting(figure, side="r", shape="open"):
    """A hand held out to the side, to show or to offer something."""
    return figure.arm(side, 22, 78, shape, 8)


def carrying(figure, apart=50):
    """Both hands before the waist, `apart` from the middle, as under a tray."""
    return _each(None, lambda side: figure.reach(side, (apart + 36, 22), "hold", -56))


def cheering(figure, side=None, shape="open"):
    """One arm high in the air, or both."""
    return _each(side, lambda each: figure.arm(each, 122, 34, shape, 6))


def step(side, out=0, up=0):
    """A foot moved outwards and lifted; the knee follows."""
    return bone(f"step_{side}", x=SIDES[side] * out, y=-up)


def crouch(figure, depth):
    """The hips lowered; the knees bend and a long skirt gathers."""
    return bone("hips", y=depth - figure.person.build.legs)
