"""The benchmark's list of taps still reaches what it names, as the scenes change."""

import re
import tempfile
import unittest
from pathlib import Path

from tests.programs import PLAYTEST, run

CASES = Path(__file__).resolve().parents[2] / "tools" / "benchmark" / "taps.txt"


def read_cases():
    """{name: (lead-up, tap, seconds)}: two lists of driver commands, and how long the tap's answer may take."""
    cases = {}
    for line in CASES.read_text().splitlines():
        if heading := re.fullmatch(r"\[(.*)\]", line):
            lead_up, tap = [], []
            cases[heading[1]] = (lead_up, tap, 0.5)
        elif line.startswith("> "):
            tap.append(line[2:])
        elif line.startswith("after "):
            name = next(reversed(cases))
            cases[name] = (lead_up, tap, float(line.split()[1]))
        elif line and not line.startswith("#"):
            lead_up.append(line)
    return cases


class TapListTest(unittest.TestCase):
    def test_each_tap_is_answered(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, (lead_up, tap, seconds) in read_cases().items():
            with self.subTest(name):
                self.assertTrue(tap)
                # A film moves the game as a wait does, which is quicker.
                lead_up = [re.sub(r"^film ", "wait ", command) for command in lead_up]
                pictures = []
                for commands in ([f"wait {1 / 60}"] * len(tap), tap):
                    picture = folder / f"{len(pictures)}.png"
                    script = "\n".join(lead_up + commands + [f"wait {seconds}", f"shot {picture}"])
                    result = run(PLAYTEST, commands=script)
                    self.assertNotIn('"ok":false', result.stdout)
                    pictures.append(picture.read_bytes())
                self.assertTrue(pictures[0] != pictures[1], "the tap changes nothing")
