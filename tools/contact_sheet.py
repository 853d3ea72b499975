#!/usr/bin/env python3
"""Lays pictures or screenshots out on one labelled sheet: contact_sheet.py OUT.png FILES_OR_GLOBS..."""

import argparse
import base64
import glob
import math
import re
import struct
import subprocess
import sys
from html import escape
from pathlib import Path

MARGIN, LABEL_HEIGHT = 8, 18


def natural_order(name):
    """Sorts "a2" before "a10"."""
    return [int(piece) if piece.isdigit() else piece for piece in re.split(r"(\d+)", name)]


def find_pictures(patterns):
    """The PNG and JPEG files that the names or globs stand for."""
    names = [name for pattern in patterns
             for name in ([pattern] if Path(pattern).exists() else sorted(glob.glob(pattern), key=natural_order))]
    return [Path(name) for name in names if name.lower().endswith((".png", ".jpg"))]


def measure(data):
    """The media type, width and height of a PNG or JPEG file."""
    if data.startswith(b"\x89PNG"):
        return "image/png", *struct.unpack(">II", data[16:24])
    offset = 2
    while data[offset + 1] not in (0xC0, 0xC1, 0xC2):  # The frame headers.
        offset += 2 + int.from_bytes(data[offset + 2:offset + 4], "big")
    return "image/jpeg", *struct.unpack(">HH", data[offset + 5:offset + 9])[::-1]


def sheet(files, width, cell, ground):
    """The SVG of the sheet: rows of pictures, each shrunk to fit `cell` and framed at its true edges."""
    parts, x, y, row_height = [], MARGIN, MARGIN, 0
    for file in files:
        data = file.read_bytes()
        media, true_width, true_height = measure(data)
        scale = min(1, cell / max(true_width, true_height))
        w, h, label = true_width * scale, true_height * scale, f"{file.stem} {true_width}x{true_height}"
        slot = max(w, 6.2 * len(label))
        if x > MARGIN and x + slot > width:
            x, y, row_height = MARGIN, y + row_height + LABEL_HEIGHT + MARGIN, 0
        place = f'x="{x:.0f}" y="{y + LABEL_HEIGHT:.0f}" width="{w}" height="{h}"'
        parts.append(f'<text x="{x}" y="{y + 13}">{escape(label)}</text><rect {place} fill="#fff" opacity="0.1"/>'
                     f'<image {place} href="data:{media};base64,{base64.b64encode(data).decode()}"/>')
        x, row_height = x + slot + MARGIN, max(row_height, h)
    height = math.ceil(y + row_height + LABEL_HEIGHT + MARGIN)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="Quicksand" '
            f'font-weight="bold" font-size="11" fill="#fff"><rect width="100%" height="100%" fill="{ground}"/>'
            f'{"".join(parts)}</svg>')


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    parser.add_argument("pictures", nargs="+")
    parser.add_argument("--width", type=int, default=1600, help="of the sheet")
    parser.add_argument("--cell", type=int, help="the longest side of a picture (default: by their number)")
    parser.add_argument("--ground", default="#6b7280", help="the colour behind the pictures")
    options = parser.parse_args()
    files = find_pictures(options.pictures)
    if not files:
        sys.exit("contact_sheet: no picture matches")
    columns = min(8, math.ceil(math.sqrt(len(files) * 0.7)))
    cell = options.cell or (options.width - MARGIN) // columns - MARGIN
    options.out.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "--unlimited", "--output", options.out], check=True,
                   input=sheet(files, options.width, cell, options.ground).encode())


if __name__ == "__main__":
    main()
