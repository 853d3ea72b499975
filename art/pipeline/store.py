"""The cache beside the output folder: finished files by the hash of their source, and what each module made."""

import filecmp
import hashlib
import json
import os
import shutil
import subprocess
from pathlib import Path

from art.lib.assets import Image


def _run(command, data):
    result = subprocess.run(command, input=data, capture_output=True, check=False)
    if result.returncode:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def render(svg, suffix=".png"):
    """The bytes of the PNG or JPEG file of an SVG document given as bytes."""
    if suffix == ".png":
        return _run(["rsvg-convert", "--unlimited"], svg)
    pixels = _run(["pngtopnm"], _run(["rsvg-convert", "--unlimited", "--background-color=white"], svg))
    return _run(["pnmtojpeg", "--quality=92"], pixels)


def render_grey(svg):
    """The brightness of an SVG document over black, a byte a pixel from the top left."""
    png = _run(["rsvg-convert", "--unlimited", "--background-color=black"], svg)
    return _run(["ppmtopgm"], _run(["pngtopnm"], png)).split(b"\n", 3)[3]


def _write(file, data):
    """Writes so that an interrupted build leaves no half file."""
    draft = file.with_name(f"{file.name}.{os.getpid()}.part")
    draft.write_bytes(data)
    draft.replace(file)


def _render_shared(key, svg, suffix):
    """Renders, or takes the picture that another build folder rendered, if the user has made the shared folder."""
    folder = Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")) / "wedding-game-art"
    if not folder.is_dir():
        return render(svg, suffix)
    if not (folder / key).exists():
        _write(folder / key, render(svg, suffix))
    return (folder / key).read_bytes()


class Store:
    """It holds no absolute path and no time, so it can be copied to another checkout."""

    def __init__(self, folder):
        self.files = folder / "files"
        self.files.mkdir(parents=True, exist_ok=True)
        self.index = folder / "modules.json"
        try:
            self.modules = json.loads(self.index.read_text())
        except (OSError, ValueError):
            self.modules = {}

    def is_current(self, module, fingerprint):
        """Whether all of the module's files are here, made from these very sources."""
        record = self.modules.get(module)
        return bool(record) and record["fingerprint"] == fingerprint and all(
            (self.files / key).exists() for key in record["files"].values())

    def add(self, name, content):
        """Keeps an Image, text or bytes, rendering only what is not here yet. Returns its key."""
        source = content.svg if isinstance(content, Image) else content
        source = source.encode() if isinstance(source, str) else source
        suffix = Path(name).suffix.lower()
        key = hashlib.sha1(source).hexdigest() + suffix
        if not (self.files / key).exists():
            _write(self.files / key, _render_shared(key, source, suffix) if isinstance(content, Image) else source)
        return key

    def publish(self, key, target):
        """Copies a kept file to the output folder, unless it is already there."""
        if not target.exists() or not filecmp.cmp(self.files / key, target):
            shutil.copy2(self.files / key, target)

    def save(self):
        """Remembers what each module made."""
        _write(self.index, json.dumps(self.modules, indent=1, sort_keys=True).encode())

    def prune(self):
        """Deletes the kept files that no module makes any more."""
        wanted = {key for record in self.modules.values() for key in record["files"].values()}
        for file in self.files.iterdir():
            if file.name not in wanted:
                file.unlink()
