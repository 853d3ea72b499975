"""Whatever happens to the data folder, the game says so, plays on, and loses nothing that it saved before."""

import json
import os
import tempfile
import unittest
from pathlib import Path

from tests.programs import PLAYTEST, run

# The next button of the shoe's painting step saves the shoe as a picture, and the sticker step shows it.
SAVE_A_SHOE = "scene ShoesDesigner2\nwait 3\ndown 889 705\nup 889 705\nwait 4\ntree\n"
# A write past this many bytes fails, or kills the program with SIGXFSZ: in the settings, and in the picture.
FILE_SIZE_LIMITS = {"settings.json": 20, "Shoes.png": 4000}


class FaultsTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def save_a_shoe(self, *wrapper):
        return run(*wrapper, PLAYTEST, "--data-dir", self.data, commands=SAVE_A_SHOE, MESA_SHADER_CACHE_DISABLE="true")

    def save_earlier_files(self):
        """Returns them by name. A launch has to rewrite these settings."""
        files = {"settings.json": b'{"ShoesPart[0]": 2}', "Shoes.png": b"an earlier shoe"}
        for name, content in files.items():
            (self.data / name).write_bytes(content)
        return files

    def assert_played_on(self, result, complaint=""):
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stderr, complaint or "^$")
        tree = json.loads(result.stdout.splitlines()[-1])
        self.assertEqual(tree["scene"], "ShoesDesigner3")
        self.assertIn("Shoes.png", [node.get("file") for node in tree["nodes"]])

    def assert_kept_the_setting(self):
        self.assertEqual(json.loads((self.data / "settings.json").read_text())["ShoesPart[0]"], 2)

    def assert_said_once(self, result, complaint):
        self.assert_played_on(result, complaint)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)

    def test_a_folder_that_cannot_be_made(self):
        (self.data / "file").touch()
        self.data /= "file/folder"
        self.assert_said_once(self.save_a_shoe(), r"nothing will be saved: .*file/folder cannot be made \(Not a dir")

    def test_a_folder_without_the_right_to_write(self):
        self.data.chmod(0o755)
        self.data /= "locked"
        self.data.mkdir(mode=0o555)
        # Permissions do not stop the superuser, so the game runs as nobody.
        wrapper = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"] if os.geteuid() == 0 else []
        self.assert_said_once(self.save_a_shoe(*wrapper),
                              r"nothing will be saved: .*locked cannot be written to \(Permission denied\)")

    def test_a_full_disk(self):
        for name, limit in FILE_SIZE_LIMITS.items():
            with self.subTest(name):
                earlier = self.save_earlier_files()
                result = self.save_a_shoe("env", "--ignore-signal=XFSZ", "prlimit", f"--fsize={limit}")
                self.assert_played_on(result, f"cannot save .*{name}")
                self.assertEqual((self.data / name).read_bytes(), earlier[name])
                self.assertCountEqual([file.name for file in self.data.iterdir()], earlier)

    def test_a_kill_during_a_save(self):
        for name, limit in FILE_SIZE_LIMITS.items():
            with self.subTest(name):
                earlier = self.save_earlier_files()
                self.assertLess(self.save_a_shoe("prlimit", f"--fsize={limit}", "--core=0").returncode, 0)
                self.assertTrue(list(self.data.glob(f"{name}.*.tmp")), "it was not killed in that save")
                self.assertEqual((self.data / name).read_bytes(), earlier[name])
        self.assert_played_on(self.save_a_shoe())
        self.assert_kept_the_setting()
        self.assertEqual(list(self.data.glob("*.tmp")), [], "the next start leaves the drafts behind")

    def test_damaged_saved_files(self):
        self.save_earlier_files()
        (self.data / "settings.json").write_text('{"ShoesPart[0]": 2, "Sp')
        self.assert_played_on(self.save_a_shoe(), "settings.json is damaged and was moved")
        self.assertEqual((self.data / "settings.json.damaged").read_text(), '{"ShoesPart[0]": 2, "Sp')
