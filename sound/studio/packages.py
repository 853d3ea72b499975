"""Installs the Debian packages that recording needs. Building and playing the game needs none of them."""

import os
import shutil
import subprocess

from . import StudioError

PACKAGES = ("sox", "lame", "fluidsynth", "fluid-soundfont-gm", "praat", "rhvoice", "rhvoice-english")
NON_FREE_LIST = "/etc/apt/sources.list.d/non-free.sources"
NON_FREE_SOURCE = """\
Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: non-free
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
"""


def output_of(*command):
    return subprocess.run(command, capture_output=True, text=True, check=False).stdout


def as_root(*command, text=None):
    prefix = () if os.geteuid() == 0 else ("sudo",)
    if subprocess.run((*prefix, *command), input=text, text=True, check=False).returncode != 0:
        raise StudioError(f"'{' '.join(command)}' failed")


def install_missing():
    """Installs what is missing, switching on Debian's non-free component if the voices are not on offer."""
    if not shutil.which("dpkg-query"):
        print(f"This is not Debian; assuming that these are installed: {' '.join(PACKAGES)}")
        return
    missing = [name for name in PACKAGES if output_of("dpkg-query", "-Wf", "${db:Status-Status}", name) != "installed"]
    if not missing:
        return
    print(f"Installing {' '.join(missing)}", flush=True)
    as_root("apt-get", "update")
    if not output_of("apt-cache", "madison", "rhvoice-english"):
        print(f"RHVoice is in Debian's non-free component; adding {NON_FREE_LIST}", flush=True)
        as_root("tee", NON_FREE_LIST, text=NON_FREE_SOURCE)
        as_root("apt-get", "update")
    as_root("apt-get", "install", "-y", "--no-install-recommends", *missing)
