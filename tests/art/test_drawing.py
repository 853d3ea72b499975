"""The geometry that artists rely on, and that the drawings render."""

import math
import plistlib
import subprocess
import unittest

from art.lib import UNSQUEEZED, WHITE, blob, box, circle, curve, linear, path, placed, stage
from art.lib.motifs import catalogue
from art.lib.particles import Emitter
from art.pipeline.store import render


def coverage(image):
    """The rows of alpha values of a rendered image."""
    text = subprocess.run(["pngtopnm", "-alpha", "-plain"], input=render(image.svg.encode()), capture_output=True,
                          check=True).stdout.decode()
    _, width, _, _, *values = text.split()
    return [[int(value) for value in values[i:i + int(width)]] for i in range(0, len(values), int(width))]


class ShapeTest(unittest.TestCase):
    def assert_near(self, actual, expected):
        self.assertLess(math.dist(actual, expected), 0.1, f"{actual} is not {expected}")

    def test_bounds_follow_every_kind_of_path_command(self):
        cases = {
            "M10 10 h20 v5 H0 z": (0, 10, 30, 15),
            "m5 5 10 0 0-20": (5, -15, 15, 5),
            "M0 0 q10 20 20 0 t20 0": (0, -10, 40, 10),
            "M0 0 C0 40 20 40 20 0 s20 -40 20 0": (0, -30, 40, 30),
            "M-10 0 A10 10 0 0 1 10 0": (-10, -10, 10, 0),
            "M0 -10 A10 10 0 1 0 10 0": (-10, -10, 10, 10),
            "M0 0 a1 2 0 0 0 20 0": (0, 0, 20, 20),
        }
        for data, bounds in cases.items():
            with self.subTest(data):
                self.assert_near(path(data).bounds, bounds)

    def test_points_are_spaced_by_length_and_do_not_double_at_a_seam(self):
        self.assert_near(path("M0 0 H10 V90").point(0.5), (10, 40))
        for actual, expected in zip(circle(0, 0, 10).points(4), [(0, -10), (10, 0), (0, 10), (-10, 0)], strict=True):
            self.assert_near(actual, expected)

    def test_smooth_lines_pass_through_their_points_and_keep_corners(self):
        self.assert_near(curve((0, 0), (30, 20), (60, 0)).point(0.5), (30, 20))
        self.assert_near(blob((0, 0), (0, 0), (10, 0), (10, 0), (0, 10), (0, 10)).bounds, (0, 0, 10, 10))


class PictureTest(unittest.TestCase):
    def test_a_placed_picture_lines_up_with_the_layer(self):
        def upper_right_quarter():
            return box(*stage(305, 105), 10, 10).fill(linear(WHITE, WHITE))

        for position, anchor, narrow in (((300, 100), (0.5, 0.5), 1), ((290, 90), (0, 0), UNSQUEEZED)):
            with self.subTest(anchor=anchor):
                rows = coverage(
                    placed("a.png", position, (20, 20), upper_right_quarter, anchor=anchor, narrow=narrow).make()[0])
                half = round(10 * narrow)
                self.assertEqual(rows, [[0] * half + [255] * half] * 10 + [[0] * 2 * half] * 10)

    def test_the_whole_motif_catalogue_renders(self):
        self.assertTrue(render(catalogue.sheet().svg.encode()).startswith(b"\x89PNG"))

    def test_particle_variances_go_under_the_keys_that_the_engine_reads(self):
        keys = plistlib.loads(Emitter("a.png", radial=(5, 2), end_alpha=(0.5, 0.1), life=3).plist().encode())
        self.assertEqual([keys[key] for key in ("radialAcceleration", "radialAccelVariance", "finishColorVarianceAlpha",
                                                "particleLifespanVariance")], [5, 2, 0.1, 0])
