"""The real game in a real window, played with the mouse."""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from tests.host.x11 import Display
from tests.programs import GAME, PATIENCE, Driver, environment

WIDTH, HEIGHT = 1280, 768
# What to tap on the title, on the level screen and on the card.
ROUTE = ("mainscrnPlaybtn.png", "lvlScreen1.png", "Skip.png")
# The mean difference of a channel between two moments of one screen stays well below this, and that between two
# screens well above.
ALIKE = 12


def sample(reader, picture):
    """A coarse grid of a picture's colours, given the netpbm program that reads its format."""
    for command in ([reader], ["pamdepth", "255"], ["pamscale", "-xsize", "40", "-ysize", "24"]):
        picture = subprocess.run(command, input=picture, capture_output=True, check=True).stdout
    return picture[-40 * 24 * 3:]


def difference(one, other):
    return sum(abs(a - b) for a, b in zip(one, other, strict=True)) / len(one)


def rehearse(folder):
    """Goes along the route in the driver. Returns each screen's looks with the pixel to tap, and the last one's looks."""
    with Driver("--size", f"{WIDTH}x{HEIGHT}") as driver:
        def settled_looks():
            driver.do("wait 4", f"shot {folder}/expected.png")
            return sample("pngtopnm", (folder / "expected.png").read_bytes())

        driver.do("launch", "wait 2")
        stops = []
        for button in ROUTE:
            looks = settled_looks()
            x, y = driver.tap(button)
            stops.append((looks, (round(x * WIDTH / 1024), round(HEIGHT - y))))
        return stops, settled_looks()


class WindowTest(unittest.TestCase):
    def test_tapping_through_to_a_level_and_closing_the_window(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        stops, goal = rehearse(folder)
        display = self.enterContext(Display(WIDTH, HEIGHT))
        game = self.enterContext(subprocess.Popen([GAME], cwd="/", env=environment(
            DISPLAY=display.name, XDG_DATA_HOME=str(folder), SDL_AUDIODRIVER="none-at-all")))
        self.addCleanup(game.kill)

        # Going by what the window shows, and never by the clock, makes the machine's speed irrelevant.
        deadline = time.monotonic() + PATIENCE
        while difference(looks := sample("xwdtopnm", dump := display.dump()), goal) > ALIKE:
            self.assertIsNone(game.poll(), "the game has ended")
            self.assertLess(time.monotonic(), deadline, "the level never showed")
            for expected, pixel in stops:
                if difference(looks, expected) <= ALIKE:
                    display.click(*pixel)
            time.sleep(0.3)
        if shots := os.environ.get("WEDDING_SHOTS"):
            Path(shots, "window.xwd").write_bytes(dump)

        display.close_window("Wedding game")
        self.assertEqual(game.wait(PATIENCE), 0)
        self.assertTrue(any((folder / "wedding-game").iterdir()), "the settings go to the user's data folder")
