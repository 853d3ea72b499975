"""Rigs, and the skeleton files written from them."""

import json
import math
import unittest
from itertools import combinations

from art.cast import dances, limbs, motions, people, poses
from art.cast.figure import Figure
from art.lib import atlas, rect
from art.lib.animation import bone, hold, keys, oscillate, show, steps
from art.lib.rig import Rig
from art.lib.skeleton import files

BLOCK = rect(10, 20, 40, 60).fill("#f00")


def crane():
    rig = Rig(scale=0.5, at=(30, 40))
    rig.bone("mast", at=(0, -100), rotate=20)
    rig.bone("jib", "mast", (80, 0))
    rig.slot("load", "jib", {"crate": BLOCK, "beam": BLOCK.scaled(2, 1), "spare": BLOCK.scaled(1, 2)})
    rig.animate("Rest", 1.5)
    return rig.animate("Work", 2, keys((2, bone("mast", rotate=380))), hold(bone("jib", y=-50)),
                       oscillate("mast", "x", 30, 2), steps((1, show(load="beam"))))


def written(rig):
    return json.loads(files(rig, "page.png")[0])


def played(timeline, field, time):
    """A timeline's value as the game reads it: eased, and turning the short way."""
    for key, following in zip(timeline, timeline[1:]):
        if time < following["time"]:
            t = (time - key["time"]) / (following["time"] - key["time"])
            _, first, _, second = key.get("curve", (0, 1 / 3, 0, 2 / 3))
            change = following[field] - key[field]
            change = (change + 180) % 360 - 180 if field == "angle" else change
            return key[field] + change * (3 * t * (1 - t) * ((1 - t) * first + t * second) + t**3)
    return timeline[-1][field]


def played_position(data, animation, name, time):
    bones, x, y = {each["name"]: each for each in data["bones"]}, 0, 0
    while name:
        setup, timelines = bones[name], data["animations"][animation]["bones"].get(name, {})
        angle, dx, dy = (played(timelines[kind], field, time) if kind in timelines else 0
                         for kind, field in (("rotate", "angle"), ("translate", "x"), ("translate", "y")))
        cos, sin = (part(math.radians(setup["rotation"] + angle)) for part in (math.cos, math.sin))
        x, y, name = x * cos - y * sin + setup["x"] + dx, x * sin + y * cos + setup["y"] + dy, setup.get("parent")
    return x, y


class SkeletonTest(unittest.TestCase):
    def test_the_keys_replay_the_motion_with_y_up(self):
        rig = crane()
        data = written(rig)
        self.assertEqual(played_position(data, "Rest", "mast", 0), (30, 90))
        for time, pose in rig.frames("Work"):
            x, y = rig.locate("jib", pose=pose)
            self.assertLess(math.dist(played_position(data, "Work", "jib", time), (x / 2, -y / 2)), 0.6, time)

    def test_an_animation_keeps_its_length_and_undoes_what_others_leave(self):
        rest = written(crane())["animations"]["Rest"]
        self.assertEqual(rest["bones"]["root"]["rotate"][-1]["time"], 1.5)
        self.assertEqual(rest["bones"]["mast"]["rotate"], [{"time": 0, "angle": 0}])
        self.assertEqual(rest["slots"]["load"]["attachment"], [{"time": 0, "name": "crate"}])

    def test_only_pictures_that_can_be_shown_are_written_and_twins_share_a_region(self):
        rig = crane()
        rig.slot("twin", "jib", BLOCK, shown=None, flipped=True, keep=True)
        skin = written(rig)["skins"]["default"]
        crate, twin = skin["load"]["crate"], skin["twin"]["twin"]
        self.assertEqual(set(skin["load"]), {"crate", "beam"})
        self.assertLess(math.dist((crate["x"], crate["y"]), (15, -25)), 1)
        self.assertEqual((twin["path"], twin["x"], twin["scaleX"]), (crate["path"], -crate["x"], -1))

    def test_showing_a_picture_that_does_not_exist_is_an_error(self):
        with self.assertRaisesRegex(KeyError, "piano"):
            written(crane().animate("Oops", 1, steps((0, show(load="piano")))))

    def test_packed_regions_stay_apart_and_on_the_page(self):
        regions = [atlas.region(str(i), BLOCK, (0, 0, 5 + i * 37 % 90, 5 + i * 53 % 70), 1) for i in range(30)]
        size = atlas.pack(regions)
        for axis in (0, 1):
            self.assertLessEqual(max(each.corner[axis] + each.size[axis] for each in regions), size[axis])
        for pair in combinations(regions, 2):
            gaps = (a.corner[axis] - b.corner[axis] - b.size[axis] for a, b in (pair, pair[::-1]) for axis in (0, 1))
            self.assertGreaterEqual(max(gaps), atlas.PADDING)


class FigureTest(unittest.TestCase):
    def test_wrists_reach_their_mark_and_feet_stay_planted(self):
        figure = Figure(people.GROOM)
        wrist = figure.locate("hand_l", pose=figure.solved(figure.reach("l", (20, -40))), within="chest")
        self.assertLess(math.dist(wrist, (-20, -40)), 0.01)
        foot = figure.spot("foot_r", pose=poses.crouch(figure, 60) | poses.lean(2))
        self.assertLess(math.dist(foot, (figure.spot("foot_r")[0], -limbs.ANKLE)), 0.01)

    def test_motions_start_and_end_at_rest_so_that_they_chain(self):
        figure = Figure(people.LITTLE_BOY)
        moves = (motions.happy, motions.wave, motions.bow, motions.clap, motions.jump, dances.bhangra, dances.thumka,
                 dances.kathak, dances.twirling_hands, dances.garba, dances.shoulder_shrug)
        cases = {move.__name__: move(figure) for move in moves}
        cases |= {move.__name__: move() for move in (motions.alive, motions.laugh, motions.speak, motions.nod)}
        for name, motion in cases.items():
            figure.animate(name, 3, motion)
            for time in (0, 3):
                pose = figure.pose_at(name, time)
                for key, value in figure.solved().items():
                    self.assertAlmostEqual(pose[key], value, 3, (name, time, key))
