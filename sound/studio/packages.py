"""Installs the Debian packages that recording and checking need. Building and playing the game needs none of them."""

import os
import shutil
import subprocess

from . import StudioError

RECORDING = ("sox", "lame", "fluidsynth", "fluid-soundfont-gm", "python3-venv")
CHECKING = ("sox", "lame", "python3-venv", "pocketsphinx", "pocketsphinx-en-us")


def output_of(*command):
    return subprocess.run(command, capture_output=True, text=True, check=False).stdout


def as_root(*command):
    prefix = () if os.geteuid() == 0 else ("sudo",)
    if subprocess.run((*prefix, *command), check=False).returncode != 0:
        raise StudioError(f"'{' '.join(command)}' failed")


def install_missing(packages):
    """Installs those of the packages that are missing."""
    if not shutil.which("dpkg-query"):
        print(f"This is not Debian; assuming that these are installed: {' '.join(packages)}")
        return
    missing = [name for name in packages if output_of("dpkg-query", "-Wf", "${db:Status-Status}", name) != "installed"]
    if not missing:
        return
    print(f"Installing {' '.join(missing)}", flush=True)
    as_root("apt-get", "update")
    as_root("apt-get", "install", "-y", "--no-install-recommends", *missing)
