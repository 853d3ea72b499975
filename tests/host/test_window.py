"""The real game in a real window, played with the mouse."""

import os
import signal
import subprocess
import tempfile
import time
import unittest
from contextlib import contextmanager
from pathlib import Path

from tests.host.x11 import Display
from tests.programs import GAME, PATIENCE, Driver, environment

WIDTH, HEIGHT = 1280, 768
# What to tap on the title, on the level screen and on the card.
ROUTE = ("mainscrnPlaybtn.png", "lvlScreen1.png", "Skip.png")
# The mean difference of a channel between two moments of one screen stays well below this, and that between two
# screens well above.
ALIKE = 12


def convert(picture, *commands):
    for command in commands:
        picture = subprocess.run(command, input=picture, capture_output=True, check=True).stdout
    return picture


def sample(reader, picture, *cropping):
    """A coarse grid of a picture's colours, given the netpbm program that reads its format."""
    return convert(picture, [reader], *cropping, ["pamscale", "-xsize", "40", "-ysize", "24"],
                   ["pamdepth", "255"])[-40 * 24 * 3:]


def looks_of(dump, box):
    """The sample of a part of the screen, given by its left, top, width and height."""
    return sample("xwdtopnm", dump, ["pamcut", *map(str, box)])


def alike(one, other):
    return sum(abs(a - b) for a, b in zip(one, other, strict=True)) / len(one) <= ALIKE


def rehearse(folder):
    """Goes along the route in the driver. Returns each screen's looks with the pixel to tap, and the level's looks."""
    with Driver("--size", f"{WIDTH}x{HEIGHT}") as driver:
        def looks_after(seconds):
            driver.do(f"wait {seconds}", f"shot {folder}/expected.png")
            return sample("pngtopnm", (folder / "expected.png").read_bytes())

        driver.do("launch", "wait 2")
        stops = []
        for button in ROUTE:
            looks = looks_after(4)
            x, y = driver.tap(button)
            stops.append((looks, (round(x * WIDTH / 1024), round(HEIGHT - y))))
        return stops, [looks_after(seconds) for seconds in (3, 3, 30)]


@contextmanager
def frozen(process):
    """Holds a program still: the game, so that a click lands on the screen that was seen, however slow the machine is;
    or the window manager, so that the game sees it as slow as it might be."""
    process.send_signal(signal.SIGSTOP)
    try:
        yield
    finally:
        process.send_signal(signal.SIGCONT)


def title_looks(width, height):
    with Driver("--size", f"{width}x{height}") as driver:
        with tempfile.TemporaryDirectory() as folder:
            driver.do("launch", "wait 6", f"shot {folder}/title.png")
            return sample("pngtopnm", Path(folder, "title.png").read_bytes())


class WindowTest(unittest.TestCase):
    def test_tapping_through_to_a_level_and_closing_the_window(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        stops, level = rehearse(folder)
        display = self.enterContext(Display(WIDTH, HEIGHT))
        game = self.enterContext(subprocess.Popen([GAME], cwd="/", env=environment(
            DISPLAY=display.name, XDG_DATA_HOME=str(folder), SDL_AUDIODRIVER="none-at-all")))
        self.addCleanup(game.kill)

        deadline = time.monotonic() + PATIENCE
        arrived = False
        while not arrived:
            time.sleep(0.4)
            self.assertIsNone(game.poll(), "the game has ended")
            self.assertLess(time.monotonic(), deadline, "the level never showed")
            with frozen(game):
                looks = sample("xwdtopnm", dump := display.dump())
                arrived = any(alike(looks, moment) for moment in level)
                for expected, pixel in stops:
                    if alike(looks, expected):
                        display.click(*pixel)
        if shots := os.environ.get("WEDDING_SHOTS"):
            Path(shots).mkdir(parents=True, exist_ok=True)
            Path(shots, "window.png").write_bytes(convert(dump, ["xwdtopnm"], ["pnmtopng"]))

        display.close_window("Corvanta Wedding")
        self.assertEqual(game.wait(PATIENCE), 0)
        self.assertTrue(any((folder / "wedding-game").iterdir()), "the settings go to the user's data folder")

    def test_escape_on_the_title_closes_the_game_and_the_terminal_stays_quiet(self):
        for arguments, told in (([], None), (["--verbose"], "Keyback Working")):
            with self.subTest(arguments):
                folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
                display = self.enterContext(Display(WIDTH, HEIGHT))
                with open(folder / "log", "w+", encoding="utf-8") as log:
                    game = self.enterContext(subprocess.Popen(
                        [GAME, "--data-dir", folder / "data", *arguments], cwd="/", stderr=log,
                        env=environment(DISPLAY=display.name)))
                    self.addCleanup(game.kill)
                    deadline = time.monotonic() + PATIENCE
                    while game.poll() is None:
                        self.assertLess(time.monotonic(), deadline, "the game is still open")
                        time.sleep(0.4)  # the title screen hears the back key after a second
                        display.press("Escape", WIDTH // 2, HEIGHT // 2)
                    self.assertEqual(game.returncode, 0)
                    log.seek(0)
                    lines = log.read()
                if told:
                    self.assertIn(told, lines)
                else:
                    self.assertEqual(lines, "")
                self.assertTrue((folder / "data/settings.json").is_file())

    def test_the_full_screen_and_back_each_show_the_whole_picture_at_the_size_that_the_window_has(self):
        """The window manager makes the change some time after F11, much later on a busy machine, here held still."""
        screen = (1366, 768)
        display = self.enterContext(Display(*screen, managed=True))
        folder = self.enterContext(tempfile.TemporaryDirectory())
        game = self.enterContext(subprocess.Popen([GAME, "--data-dir", folder], cwd="/",
                                                  env=environment(DISPLAY=display.name)))
        self.addCleanup(game.kill)

        def settles_on(looks, box):
            """Waits until the screen has shown that twice in a row, when the window manager too has done its part."""
            deadline = time.monotonic() + PATIENCE
            seen = 0
            while seen < 2:
                self.assertIsNone(game.poll(), "the game has ended")
                self.assertLess(time.monotonic(), deadline, "the picture never showed whole")
                time.sleep(0.4)
                seen = seen + 1 if alike(looks_of(display.dump(), box), looks) else 0

        # The window shows at the size that it asked for, and fits itself to the screen once the manager has framed it.
        deadline = time.monotonic() + PATIENCE
        window, last = None, None
        while not window or window != last:
            self.assertLess(time.monotonic(), deadline, "no window showed and kept its place")
            time.sleep(0.4)
            window, last = display.window_box("Corvanta Wedding"), window
        full = (0, 0, *screen)
        looks = {window: title_looks(*window[2:]), full: title_looks(*screen)}
        settles_on(looks[window], window)
        for now, then in ((window, full), (full, window)):
            with self.subTest(to=then[2:]):
                with frozen(display.manager):
                    display.press("F11", screen[0] // 2, screen[1] // 2)
                    time.sleep(1)  # several frames, and longer than SDL waits for the manager
                    self.assertTrue(alike(looks_of(display.dump(), now), looks[now]),
                                    "while the window has its old size, the picture fills it")
                settles_on(looks[then], then)
