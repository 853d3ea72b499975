"""Rigs: bones that carry drawings. A rig draws any of its poses as a still, and is written out as a skeleton.

Everything is given as in drawings (y down, clockwise), and converted when the skeleton is written.
"""

import math
from dataclasses import dataclass, field

from art.lib.animation import BONE_CHANNELS, WHITE, together
from art.lib.geometry import turned
from art.lib.svg import Drawing, group

FRAME_RATE = 30


@dataclass
class Slot:
    """A place in the draw order that shows one of its pictures, or none, on a bone."""

    name: str
    bone: str
    pictures: dict = field(default_factory=dict)
    flipped: bool = False

    @property
    def written_name(self):
        """Its name in the game. "B01/l" and "B01/r" are both "B01" there, so that one name shows a pair."""
        return self.name.partition("/")[0]


class Rig:
    """Bones, slots and animations.

    `scale` is skeleton units to a drawing unit, and `at` is where the drawing's origin lies in the skeleton (y up).
    `density` is pixels to a skeleton unit: give the scale at which the scene shows it. What lies below the skeleton's
    y `floor` is off screen, and is left off the page. `slack` lets the written keys stray that many times further from
    the motions, which makes a small, lively figure much quicker to load.
    """

    def __init__(self, scale=1.0, at=(0, 0), density=1.0, floor=None, slack=1.0):
        self.scale, self.density, self.floor, self.slack = scale, density, floor, slack
        self.parents, self.slots, self.animations, self.rest = {}, [], {}, {}
        self.solvers = []  # Functions that complete a pose in place after all motions: planted feet, hanging things.
        self.kept = set()  # The (slot, picture) pairs that the game's code shows by name.
        self.lasting = set()  # Bones that stay as an animation leaves them, because the others do not key them.
        self.bone("root", None, (at[0] / scale, -at[1] / scale))

    def bone(self, name, parent="root", at=(0, 0), rotate=0.0, hangs=False):
        """Adds a bone that turns about the point `at` of its parent. One that `hangs` ignores its parents' turning."""
        self.parents[name] = parent
        channels = BONE_CHANNELS | {"x": at[0], "y": at[1], "rotate": rotate}
        self.rest |= {(name, channel): value for channel, value in channels.items()}
        if hangs:
            self.solvers.append(lambda pose: self._hang(name, pose))

    def slot(self, name, bone, pictures, shown=True, flipped=False, before=None, after=None, keep=False):
        """Adds a slot: on top, or just `before` (behind) or `after` another.

        `pictures` is a drawing about the bone's origin, which takes the slot's name, or a dict of named drawings.
        `shown` is the picture at rest: a name, True for the first or None. Pictures that neither the rest pose nor an
        animation shows are left out, unless `keep`. A `flipped` slot shares its pictures with its twin.
        """
        pictures = {name: pictures} if isinstance(pictures, Drawing) else dict(pictures)
        names = [slot.name for slot in self.slots]
        if name in names:
            raise ValueError(f"two slots are called {name!r}")
        index = names.index(before) if before else names.index(after) + 1 if after else len(names)
        self.slots.insert(index, Slot(name, bone, pictures, flipped))
        self.rest |= {(name, "show"): next(iter(pictures)) if shown is True else shown, (name, "color"): WHITE}
        self.kept |= {(name, picture) for picture in pictures if keep}

    def pictures(self, slot):
        """A slot's dict of pictures, to add to or to change."""
        return {each.name: each for each in self.slots}[slot].pictures

    def remove(self, *slots):
        """Takes slots away."""
        self.slots = [slot for slot in self.slots if slot.name not in slots]

    def conceal(self, *slots):
        """Makes slots transparent at rest, for the game's code to show."""
        self.rest |= {(slot, "color"): (*self.rest[slot, "color"][:3], 0) for slot in slots}

    def stand(self, pose):
        """Makes a pose part of the rest pose, which is the set-up pose and where animations start and end."""
        self.rest |= {key: value for key, value in pose.items() if key in self.rest}
        return self

    def animate(self, name, length, *motions):
        """Adds an animation of `length` seconds from motions, which layer in order."""
        self.animations[name] = (length, together(*motions))
        return self

    def solved(self, pose=None):
        """The whole pose that results from laying `pose` over the rest pose."""
        pose = self.rest | (pose or {})
        for solve in self.solvers:
            solve(pose)
        return pose

    def pose_at(self, animation, time):
        """The solved pose of a moment of an animation."""
        length, motion = self.animations[animation]
        pose = dict(self.rest)
        motion(pose, time, length)
        return self.solved(pose)

    def frames(self, animation):
        """Evenly spaced (time, solved pose) from an animation's start to its end."""
        length = self.animations[animation][0]
        count = max(1, round(length * FRAME_RATE))
        return [(length * i / count, self.pose_at(animation, length * i / count)) for i in range(count + 1)]

    def lineage(self, bone):
        """A bone and its ancestors, up to the root."""
        while bone:
            yield bone
            bone = self.parents[bone]

    def turn(self, bone, pose):
        """How far a bone is turned in the drawing."""
        return sum(pose[name, "rotate"] for name in self.lineage(bone))

    def locate(self, bone, point=(0, 0), pose=None, within=None):
        """Where a point of a bone lies in a solved pose (or at rest): in the drawing, or `within` an ancestor."""
        pose = pose or self.solved()
        for name in self.lineage(bone):
            if name == within:
                break
            x, y = turned((point[0] * pose[name, "scale_x"], point[1] * pose[name, "scale_y"]), pose[name, "rotate"])
            point = x + pose[name, "x"], y + pose[name, "y"]
        return point

    def still(self, pose=None, slots=None):
        """A drawing of the rest pose with `pose` laid over it, in skeleton units; of all slots or those named."""
        return self._drawn(self.solved(pose), slots)

    def frame(self, animation, time):
        """A drawing of a moment of an animation, in skeleton units."""
        return self._drawn(self.pose_at(animation, time))

    def _hang(self, bone, pose):
        pose[bone, "rotate"] -= self.turn(self.parents[bone], pose)

    def _drawn(self, pose, names=None):
        slots = (slot for slot in self.slots
                 if pose[slot.name, "show"] and pose[slot.name, "color"][3] > 0 and (names is None or slot.name in names))
        return group(self._drawn_slot(slot, pose) for slot in slots).scaled(self.scale)

    def _drawn_slot(self, slot, pose):
        drawing, (*tint, alpha) = slot.pictures[pose[slot.name, "show"]], pose[slot.name, "color"]
        if min(tint) < 1:
            matrix = "{:.3f} 0 0 0 0 0 {:.3f} 0 0 0 0 0 {:.3f} 0 0 0 0 0 1 0".format(*tint)
            drawing = drawing.filtered(f'<feColorMatrix values="{matrix}"/>')
        (x, y), right, down = (self.locate(slot.bone, point, pose) for point in ((0, 0), (1, 0), (0, 1)))
        side = -1 if slot.flipped else 1
        matrix = (side * (right[0] - x), side * (right[1] - y), down[0] - x, down[1] - y, x, y)
        drawing = drawing.transformed(f"matrix({' '.join(f'{value:.4f}' for value in matrix)})")
        return drawing if alpha >= 1 else drawing.faded(alpha)


def reach(target, upper, lower, bend=1):
    """The turns of the two bones of a limb that hangs straight down, for its end to lie at `target` from its top.

    With `bend` 1 the joint between them sticks out to the right of a limb that points down, with -1 to the left.
    A target that is out of reach is pointed at.
    """
    distance = min(max(math.hypot(*target), abs(upper - lower) + 1e-6), upper + lower)

    def corner(a, b, opposite):
        return math.degrees(math.acos(max(-1, min(1, (a * a + b * b - opposite * opposite) / (2 * a * b)))))

    aim = math.degrees(math.atan2(-target[0], target[1]))
    return aim - bend * corner(upper, distance, lower), bend * (180 - corner(upper, lower, distance))
