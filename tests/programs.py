"""Runs the built programs for the tests that judge them from outside."""

import json
import os
import re
import subprocess
from pathlib import Path

BUILD = Path(os.environ.get("WEDDING_BUILD_DIR") or Path(__file__).resolve().parents[1] / "build")
GAME = BUILD / "wedding-game"
PLAYTEST = BUILD / "playtest"
PATIENCE = 240  # Seconds. It only ends a hang, so it allows for a very busy machine.
SANITIZED = re.search(r"^WEDDING_SANITIZE:\w+=ON$", (BUILD / "CMakeCache.txt").read_text(), re.MULTILINE) is not None


def environment(**changes):
    """Ours, without a display or a sound card."""
    hidden = ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")
    return {name: value for name, value in os.environ.items() if name not in hidden} | {
        "SDL_AUDIODRIVER": "dummy"} | changes


def run(program, *arguments, commands="", **variables):
    return subprocess.run([program, *arguments], input=commands, capture_output=True, text=True, errors="replace",
                          env=environment(**variables), cwd="/", timeout=PATIENCE, check=False)


class Driver:
    """A running playtest driver, for use in a `with` block. It must end with status 0."""

    def __init__(self, *arguments, **variables):
        self.process = subprocess.Popen([PLAYTEST, *arguments], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        env=environment(**variables), cwd="/")

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        self.process.communicate(timeout=PATIENCE)
        assert self.process.returncode == 0, f"the driver ended with status {self.process.returncode}"

    def ask(self, command):
        """The answer to one command, good or bad."""
        self.process.stdin.write(command.encode(errors="surrogateescape") + b"\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def do(self, *commands):
        """The last answer to commands that must all succeed."""
        for command in commands:
            answer = self.ask(command)
            assert answer["ok"], f"{command}: {answer['error']}"
        return answer

    def node(self, file):
        return next(node for node in self.do("tree")["nodes"] if node.get("file") == file)

    def tap(self, file):
        """Taps the middle of a picture, and returns that point."""
        left, bottom, right, top = self.node(file)["box"]
        x, y = (left + right) / 2, (bottom + top) / 2
        self.do(f"down {x} {y}", f"up {x} {y}")
        return x, y
