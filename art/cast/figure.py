"""Puts a person together as a rig. The origin is on the ground between the feet; "l" and "r" are the screen's."""

import math

from art.lib import group
from art.lib.animation import bone, show
from art.lib.rig import Rig, reach
from art.cast import eyes, face, hair, hands, jewels, limbs, mouth, skirts, trunk

SIDES = {"l": -1, "r": 1}
_NECK_TO_HEAD = 92  # From the point that the head turns about to the origin of head coordinates.
_CROWN = 150


class Figure(Rig):
    """A person's rig, `height` skeleton units from the ground to the top of the hair. See `Rig` for the options."""

    def __init__(self, person, height=None, **options):
        self.person = person
        build = person.build
        self.natural_height = build.legs - trunk.NECK_Y + (_NECK_TO_HEAD + _CROWN) * build.head
        super().__init__(scale=height / self.natural_height if height else 1, **options)
        self._add_body_bones()
        self._add_head_bones()
        self._dress()
        self.solvers[:0] = [self._plant_feet, self._gather_skirt]
        self.stand(self.arms(13, -9, "relaxed", 8))

    def arm(self, side, shoulder, elbow, shape=None, wrist=0):
        """A pose of one arm by its joints' turns, outwards and up from hanging straight, and its hand's shape."""
        sign = -SIDES[side]
        return (bone(f"arm_{side}", rotate=sign * shoulder) | bone(f"forearm_{side}", rotate=sign * elbow) |
                bone(f"hand_{side}", rotate=sign * wrist) | (show(**{f"hand_{side}": shape}) if shape else {}))

    def arms(self, *turns):
        """The same pose of both arms, mirrored."""
        return self.arm("l", *turns) | self.arm("r", *turns)

    def reach(self, side, wrist, shape=None, pointing=None, elbow="out"):
        """A pose that puts a wrist at a point in trunk coordinates, with x counted outwards on that side.

        `pointing` is the direction of the fingers: 0 down, 90 outwards, 180 up, -90 inwards. `elbow` is "out" for a
        forearm that folds in across the body, and "down" for one that opens away from it.
        """
        target = wrist[0] - self.person.build.shoulder, wrist[1] - trunk.SHOULDER_Y
        upper, lower = (-turn for turn in reach(target, *limbs.arm_lengths(self.person), 1 if elbow == "out" else -1))
        bend = 0 if pointing is None else (pointing - upper - lower + 180) % 360 - 180
        return self.arm(side, (upper + 150) % 360 - 150, lower, shape, bend)

    def on_head(self, drawing):
        """A drawing in head coordinates, fitted to the bones "head", "face", "hairline" and "veil"."""
        return drawing.scaled(self.person.build.head)

    def hold(self, name, side, drawing, pinched=False, **options):
        """Adds a slot and a bone, both `name`, for a thing that stays upright in a "hold" or a "pinch" hand."""
        x, y = (value * hands.size(self.person) for value in (hands.PINCH if pinched else hands.GRIP))
        self.bone(name, f"hand_{side}", (SIDES[side] * x, y), hangs=True)
        self.slot(name, name, drawing, before=f"hand_{side}", **options)

    def portrait(self, pose=None, slots=None):
        """A still in head coordinates, for close-ups that other drawings of the face must line up with."""
        x, y = self.spot("head")
        return self.still(pose, slots).at(-x, -y).scaled(1 / (self.scale * self.person.build.head))

    def spot(self, name, point=(0, 0), pose=None):
        """Where a point of a bone lies in a still of a pose."""
        return tuple(value * self.scale for value in self.locate(name, point, self.solved(pose)))

    def _add_body_bones(self):
        build, (upper, lower), leg = self.person.build, limbs.arm_lengths(self.person), limbs.leg_length(self.person)
        self.bone("hips", at=(0, -build.legs))
        self.bone("skirt", "hips")
        self.bone("chest", "hips")
        for side, sign in SIDES.items():
            self.bone(f"arm_{side}", "chest", (sign * build.shoulder, trunk.SHOULDER_Y))
            self.bone(f"forearm_{side}", f"arm_{side}", (0, upper))
            self.bone(f"hand_{side}", f"forearm_{side}", (0, lower))
            self.bone(f"thigh_{side}", "hips", (sign * build.hip * 0.5, limbs.HIP_DROP))
            self.bone(f"shin_{side}", f"thigh_{side}", (0, leg))
            self.bone(f"foot_{side}", f"shin_{side}", (0, leg), hangs=True)
            self.bone(f"thigh_length_{side}", f"thigh_{side}")
            self.bone(f"shin_length_{side}", f"shin_{side}")
            self.rest |= bone(f"step_{side}", x=0.0, y=0.0)

    def _add_head_bones(self):
        size = self.person.build.head
        self.bone("neck", "chest", (0, trunk.NECK_Y))
        self.bone("head", "neck", (0, -_NECK_TO_HEAD * size))
        for name in ("face", "hairline", "ears"):
            self.bone(name, "head")
        self.bone("brows", "face")
        self.bone("veil", "head", hangs=True)
        self.bone("tresses", "head", hangs=True)
        for side, sign in SIDES.items():
            self.bone(f"earring_{side}", "ears", (sign * face.EAR_LOBE[0] * size, face.EAR_LOBE[1] * size), hangs=True)

    def _plant_feet(self, pose):
        """Bends the legs so that each foot stays on the ground, moved only by its "step" channels."""
        leg = limbs.leg_length(self.person)
        for side, sign in SIDES.items():
            x, y = self.locate(f"thigh_{side}", pose=pose, within="root")
            ankle = sign * self.person.build.hip * 0.46 + pose[f"step_{side}", "x"], pose[f"step_{side}", "y"] - limbs.ANKLE
            target = ankle[0] - x, ankle[1] - y
            upper, lower = reach(target, leg, leg, sign)
            # Knees bend mostly towards the viewer, so the leg folds only partly and the rest is foreshortening.
            aim, distance = upper + lower / 2, min(2 * leg, math.hypot(*target))
            fold = lower * self._knee_spread()
            shortened = distance / 2 / math.cos(math.radians(fold / 2))
            pose |= bone(f"thigh_{side}", rotate=aim - fold / 2 - pose["hips", "rotate"])
            pose |= bone(f"shin_{side}", rotate=fold, y=shortened) | bone(f"foot_{side}", y=shortened)
            for part in ("thigh", "shin"):
                pose[f"{part}_length_{side}", "scale_y"] = shortened / leg

    def _gather_skirt(self, pose):
        """A long skirt shortens as the hips sink, so that its hem stays above the ground."""
        if self.person.outfit in ("lehenga", "sari"):
            pose["skirt", "scale_y"] *= min(1, -pose["hips", "y"] / self.person.build.legs)

    def _knee_spread(self):
        return 0.55 if self.person.outfit in ("kurta", "sherwani", "salwar") else 0.15

    def _pair(self, name, on, pictures, **options):
        for side, sign in SIDES.items():
            self.slot(f"{name}_{side}", f"{on}_{side}", pictures, flipped=sign < 0, **options)

    def _head_slot(self, name, on, drawing):
        if drawing and drawing.svg:
            self.slot(name, on, self.on_head(drawing))

    def _dress(self):
        person, has = self.person, self.person.has
        self._head_slot("veil", "veil", has("veil") and skirts.veil(person))
        self._head_slot("turban_tail", "veil", has("turban") and hair.turban_tail(person))
        self._head_slot("hair_back", "tresses" if person.hair_style == "loose" else "head", hair.back(person))
        self._pair("foot", "foot", limbs.foot(person))
        if person.outfit not in ("lehenga", "sari"):
            self._pair("thigh", "thigh_length", limbs.thigh(person))
        self._pair("shin", "shin_length", limbs.shin(person))
        self.slot("body", "chest", trunk.body(person))
        self.slot("skirt", "skirt", skirts.skirt(person))
        self.slot("top", "chest", trunk.top(person))
        self._pair("arm", "arm", limbs.upper_arm(person))
        self.slot("drape", "chest", trunk.drape(person))
        self.slot("necklace", "chest", group(has("long_necklace") and jewels.long_necklace(person),
                                             has("necklace") and jewels.necklace(person),
                                             has("garland") and jewels.garland()))
        self._add_head()
        self._pair("forearm", "forearm", limbs.forearm(person))
        self._pair("hand", "hand", {shape: hands.hand(person, shape) for shape in hands.SHAPES})
        if has("bangles"):
            self._pair("bangles", "forearm", limbs.wrist(person))

    def _add_head(self):
        person, has = self.person, self.person.has
        self._head_slot("tresses", "tresses", hair.hanging(person))
        self._head_slot("ears", "ears", face.ears(person))
        self._head_slot("head", "head", group(face.bare(person), has("beard") and face.beard(person)))
        self._head_slot("features", "face", face.features(person))
        self.slot("eyes", "face", {look: self.on_head(eyes.eyes(person, look)) for look in eyes.LOOKS})
        self._head_slot("brows", "brows", eyes.brows(person))
        self.slot("mouth", "face", {shape: self.on_head(mouth.mouth(person, shape)) for shape in mouth.SHAPES})
        self._head_slot("moustache", "face", has("moustache") and face.moustache(person))
        self._head_slot("nose_ring", "face", has("nose_ring") and jewels.nose_ring())
        self._head_slot("hair", "hairline", hair.front(person))
        self._head_slot("glasses", "face", has("glasses") and face.glasses())
        self._head_slot("headwear", "hairline", group(has("turban") and hair.turban(person),
                                                      has("head_chain") and jewels.head_chain(person),
                                                      has("tikka") and jewels.tikka(person)))
        if has("earrings"):
            self._pair("earring", "earring", self.on_head(jewels.earring(person)))
