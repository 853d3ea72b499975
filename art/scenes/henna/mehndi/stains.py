"""Turns a stencil into henna. It is rendered once, and each stage is the same pixels under another palette."""

import struct
import zlib

from art.lib import mix
from art.pipeline.store import render_grey

# Each stage's colour where the paste lies thin, and where it lies thick.
FRESH, DARKENED, DRIED = ("#c9752a", "#9c4a14"), ("#6b3416", "#34160c"), ("#c2451e", "#8a1616")

# The dryer works above the finger, so it cannot reach the foot of the screen. There the darkened henna shades into the
# dried colour by zones, which begin at these heights, and the finished design shows no edge.
_ZONE_TOPS = (128, 111, 94)
_ZONES = len(_ZONE_TOPS) + 1
_LEVELS = 256 // _ZONES  # A pixel's index in the palette is its zone and its level of paste.


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def _palette(above, below):
    colors = (mix(mix(*above, level / (_LEVELS - 1)), mix(*below, level / (_LEVELS - 1)), zone / (_ZONES - 1))
              for zone in range(_ZONES) for level in range(_LEVELS))
    return bytes.fromhex("".join(color[1:] for color in colors))


def _rows(grey, width, top):
    indices = [bytes(zone * _LEVELS + value // _ZONES for value in range(256)) for zone in range(_ZONES)]
    for row in range(len(grey) // width):
        zone = sum(top - row < height for height in _ZONE_TOPS)
        yield b"\0" + grey[row * width:(row + 1) * width].translate(indices[zone])


def stains(stencil, position, size):
    """The three stages' PNG files, from a stencil's image at that position in the scene. Its grey is their alpha."""
    rows = b"".join(_rows(render_grey(stencil.svg.encode()), size[0], position[1] + size[1] / 2))
    alphas = bytes(255 * level // (_LEVELS - 1) for level in range(_LEVELS)) * _ZONES
    header = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", *size, 8, 3, 0, 0, 0))
    body = _chunk(b"tRNS", alphas) + _chunk(b"IDAT", zlib.compress(rows)) + _chunk(b"IEND", b"")
    return [header + _chunk(b"PLTE", _palette(*colors)) + body
            for colors in ((FRESH, FRESH), (DARKENED, DRIED), (DRIED, DRIED))]
