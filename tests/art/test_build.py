"""The asset build, run as a command on a small copy of the art folder."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "art"
MODULE = '''
from art.lib import circle, picture
{imports}
print("imported", __name__)

def assets():
    yield picture({name!r}, (8, 8), lambda: circle(0, 0, {radius}).fill("#f00"))
'''


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory())) / "checkout"
        for folder in ("lib", "pipeline"):
            shutil.copytree(ART / folder, self.root / "art" / folder)
        shutil.copy(ART / "build.py", self.root / "art")
        (self.root / "art/__init__.py").touch()
        (self.root / "art/sizes.py").write_text("RADIUS = 3\n")
        self.declare("one", "Tom & Jo's!.png", radius="sizes.RADIUS", imports="from . import sizes")
        self.declare("two", "two.jpg")

    def declare(self, module, name, radius=2, imports=""):
        (self.root / f"art/{module}.py").write_text(MODULE.format(name=name, radius=radius, imports=imports))

    def build(self, *options, succeeds=True):
        result = subprocess.run([sys.executable, "-B", "-m", "art.build", "--out", "out", *options], cwd=self.root,
                                capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stdout + result.stderr

    def outputs(self):
        return {file.name: file.read_bytes() for file in (self.root / "out").iterdir()}

    def test_only_the_modules_that_import_a_change_run_again(self):
        self.build()
        before = self.outputs()
        self.assertTrue(before["two.jpg"].startswith(b"\xff\xd8"))
        (self.root / "art/sizes.py").write_text("RADIUS = 4\n")
        self.assertNotIn("imported art.two", self.build())
        self.assertNotEqual(self.outputs()["Tom & Jo's!.png"], before["Tom & Jo's!.png"])

    def test_the_cache_alone_restores_the_assets_in_another_checkout(self):
        self.build()
        before = self.outputs()
        shutil.rmtree(self.root / "out")
        self.root = self.root.rename(self.root.with_name("elsewhere"))
        self.assertNotIn("imported", self.build())
        self.assertEqual(self.outputs(), before)

    def test_stale_files_go_in_a_full_build_but_not_in_a_partial_one(self):
        self.build("--only", "*.jpg")
        self.assertEqual(set(self.outputs()), {"two.jpg"})
        self.declare("two", "renamed.png")
        self.build("--only", "art/two.py")
        self.assertEqual(set(self.outputs()), {"two.jpg", "renamed.png"})
        self.build()
        self.assertEqual(set(self.outputs()), {"Tom & Jo's!.png", "renamed.png"})

    def test_a_name_declared_twice_fails_even_when_one_module_is_cached(self):
        self.build()
        self.declare("three", "two.jpg")
        self.assertIn("'two.jpg' is declared by both art.two and art.three", self.build(succeeds=False))

    def test_a_failed_drawing_fails_every_build_until_it_is_mended(self):
        self.declare("two", "two.jpg", radius="1 / 0")
        for _ in range(2):
            self.assertIn("ZeroDivisionError", self.build(succeeds=False))
