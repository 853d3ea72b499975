"""The Python packages that recording and checking need, in a virtual environment of their own in the user's cache.

Building and playing the game, and its tests, need none of them.
"""

import hashlib
import os
import subprocess
import sys
from pathlib import Path

from . import StudioError


def folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "wedding-game-sound" / "python"


def enter(packages):
    """Runs this command again in the environment, once it holds the packages. Returns only inside it."""
    home = folder()
    python = home / "bin" / "python"
    installed = home / f"installed-{hashlib.sha256(repr(sorted(packages)).encode()).hexdigest()[:16]}"
    if not python.exists():
        print(f"Making a Python environment for the sound tools in {home}", flush=True)
        run(sys.executable, "-m", "venv", home)
    if not installed.exists():
        print(f"Installing {' '.join(packages)}", flush=True)
        run(python, "-m", "pip", "install", "--quiet", *packages)
        installed.touch()
    if Path(sys.prefix).resolve() != home.resolve():
        os.execv(python, [str(python), *sys.argv])


def run(*command):
    if subprocess.run([str(word) for word in command], check=False).returncode != 0:
        raise StudioError(f"'{' '.join(map(str, command))}' failed")
