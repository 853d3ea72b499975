"""Display lettering: plump, glossy letters with a rim and depth."""

import math
import struct
from functools import cache
from pathlib import Path

from art.copies import QUICKSAND
from art.lib import GOLD, MAROON, WHITE, darker, group, lighter, linear, text

_PLUMPNESS = 0.04  # What the letters' strokes gain, as a part of the size.


@cache
def _advances():
    """The width in ems of each ASCII character of the display face."""
    font = Path(QUICKSAND).read_bytes()

    def read(layout, offset):
        return struct.unpack_from(">" + layout, font, offset)

    def word(offset):
        return read("H", offset)[0]

    tables = dict(read("4s4xI", 12 + 16 * i) for i in range(word(4)))
    maps = dict(read("II", tables[b"cmap"] + 4 + 8 * i) for i in range(word(tables[b"cmap"] + 2)))
    unicode_map = tables[b"cmap"] + maps[0x0003_0001]
    column = word(unicode_map + 6)  # Bytes in each of its four arrays: ends, starts, deltas, offsets.

    def glyph(code):
        row = next(at for at in range(unicode_map + 14, unicode_map + 14 + column, 2) if word(at) >= code)
        start, delta, offset = (word(row + 2 + column * i) for i in (1, 2, 3))
        return ((word(row + 2 + 3 * column + offset + 2 * (code - start)) if offset else code) + delta) & 0xFFFF

    em, last = word(tables[b"head"] + 18), word(tables[b"hhea"] + 34) - 1
    return {chr(code): word(tables[b"hmtx"] + 4 * min(last, glyph(code))) / em for code in range(32, 127)}


def _letter_widths(words, size):
    return [(_advances()[letter] + _PLUMPNESS) * size for letter in words]


def text_width(words, size):
    """How wide `lettering` sets the words, without its rim."""
    return sum(_letter_widths(words, size))


def _layout(words, size, radius):
    """Each letter with its place and tilt."""
    x = -text_width(words, size) / 2
    for letter, width in zip(words, _letter_widths(words, size)):
        middle, x = x + width / 2, x + width
        angle = middle / radius if radius else 0
        spot = (radius * math.sin(angle), radius * (1 - math.cos(angle))) if radius else (middle, 0)
        yield letter, spot, math.degrees(angle)


def lettering(words, size, color=GOLD, outline=MAROON, rim=None, radius=0, fit=None):
    """Words centred on the origin (ASCII only).

    `rim` is the colour of a second outline outside the first. `radius` arches the line (negative: a smile).
    `fit` is the widest it may be: the size shrinks to suit.
    """
    size = min(size, fit / text_width(words, 1)) if fit else size

    def layer(paint, spread, drop=0):
        return group(text(letter, size, paint, paint, size * (_PLUMPNESS + 2 * spread)).at(0, size * 0.33)
                     .at(spot, turn=turn) for letter, spot, turn in _layout(words, size, radius)).at(0, size * drop)

    face = linear((0, lighter(color, 0.8)), (0.46, lighter(color, 0.3)), (0.54, color), (1, darker(color, 0.03)),
                  start=(0, -size * 0.72), end=(0, 0), absolute=True)
    return group(rim and [layer(darker(rim, 0.45), 0.125, 0.07), layer(rim, 0.11, 0.045), layer(rim, 0.11)],
                 layer(darker(outline, 0.25), 0.06, 0.05), layer(outline, 0.06),
                 layer(darker(color, 0.25), 0.004, 0.016), layer(WHITE, 0, -0.012), layer(face, -0.003))
