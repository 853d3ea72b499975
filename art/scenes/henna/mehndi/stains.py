"""Turns a stencil into henna. It is rendered once, and each stage is the same pixels under another palette."""

import struct
import zlib

from art.lib import mix
from art.pipeline.store import render_grey

# Each stage's colour where the paste lies thin, and where it lies thick: fresh, darkened and dried.
STAGES = (("#c9752a", "#9c4a14"), ("#6b3416", "#34160c"), ("#c2451e", "#8a1616"))


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def _palette(thin, thick):
    return b"".join(bytes.fromhex(mix(thin, thick, level / 255)[1:]) for level in range(256))


def stains(stencil, size):
    """The PNG files of the stages, from the image of a stencil. Its grey is their alpha, so all have one shape."""
    width, height = size
    grey = render_grey(stencil.svg.encode())
    rows = zlib.compress(b"".join(b"\0" + grey[y * width:(y + 1) * width] for y in range(height)))
    header = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
    body = _chunk(b"tRNS", bytes(range(256))) + _chunk(b"IDAT", rows) + _chunk(b"IEND", b"")
    return [header + _chunk(b"PLTE", _palette(*stage)) + body for stage in STAGES]
