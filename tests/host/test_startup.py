"""A program that cannot start says why in one line."""

import os
import shutil
import tempfile
import unittest

from tests.programs import GAME, PLAYTEST, SANITIZED, run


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

    def test_no_threads(self):
        # The superuser is allowed threads beyond the limit, so the programs run as nobody. The limit counts a user's
        # threads together, and one is the program's own. The leak check of the address sanitizer starts a thread of
        # its own at the end, which the limit refuses too.
        wrapper = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"] if os.geteuid() == 0 else []
        with tempfile.TemporaryDirectory() as folder:
            for program in (GAME, PLAYTEST):
                with self.subTest(program.name):
                    result = run(*wrapper, "prlimit", "--nproc=1", program, "--data-dir", folder,
                                 SDL_VIDEODRIVER="offscreen", MESA_SHADER_CACHE_DISABLE="true",
                                 ASAN_OPTIONS="detect_leaks=0")
                    self.assert_refuses(result, "cannot start its worker threads (Resource temporarily unavailable)")

    def test_no_room_for_threads(self):
        # The limit holds the graphics driver, but not the stacks of the threads that it starts with its context, two
        # a core on a machine with 16, nor those of the workers. A thread that the system refused it, the driver would
        # answer by corrupting its heap. Its threads start in an order of their own, so each program runs a few times.
        if SANITIZED:
            self.skipTest("the sanitizers need more address space than the limit leaves")
        with tempfile.TemporaryDirectory() as folder:
            for program in (GAME, PLAYTEST):
                for attempt in range(3):
                    with self.subTest(program=program.name, attempt=attempt):
                        result = run("prlimit", f"--as={400 << 20}", program, "--data-dir", folder,
                                     SDL_VIDEODRIVER="offscreen", LP_NUM_THREADS="16")
                        self.assert_refuses(result, "cannot start its threads (their stacks need")
