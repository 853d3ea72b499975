"""A program that cannot start says why in one line."""

import shutil
import tempfile
import unittest

from tests.programs import GAME, PLAYTEST, run


class StartupTest(unittest.TestCase):
    def assert_refuses(self, result, advice):
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stdout, "")
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn(advice, result.stderr)

    def test_help_needs_no_display(self):
        for program in (GAME, PLAYTEST):
            result = run(program, "--help")
            self.assertEqual(result.returncode, 0)
            self.assertIn("--data-dir DIR", result.stdout)

    def test_bad_options(self):
        for program, arguments, advice in (
                (GAME, ["--fulscreen"], '"--fulscreen"; try --help'),
                (GAME, ["--data-dir"], "--data-dir needs a value"),
                (GAME, ["--data-dir", "--fullscreen"], "--data-dir needs a value"),
                (PLAYTEST, ["--seed=many"], "whole number"),
                (PLAYTEST, ["--size", "1280"], "1280x768"),
                (PLAYTEST, ["--size", "0x768"], "1280x768"),
                (PLAYTEST, ["--assets", "/nowhere"], "no assets in /nowhere")):
            with self.subTest(arguments):
                self.assert_refuses(run(program, *arguments), advice)

    def test_no_display(self):
        self.assert_refuses(run(GAME), "set DISPLAY")

    def test_no_graphics_context(self):
        self.assert_refuses(run(GAME, SDL_VIDEODRIVER="dummy"), "install a graphics driver")

    def test_no_assets(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assert_refuses(run(shutil.copy(GAME, folder)), "./run")
