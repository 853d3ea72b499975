"""Packs drawings tightly on one page and writes the atlas file that says where each lies."""

import math
import subprocess
from dataclasses import dataclass

from art.lib.assets import image
from art.lib.svg import Drawing, group, number

PADDING = 2
_CELL = 128  # Pixels that each drawing gets on a measuring sheet.
_REACH = 2048  # No drawing lies further than this from its origin.


@dataclass
class Region:
    """The part `box` (left, top, width, height) of a drawing, at `size` pixels, lying at `corner` on the page."""

    name: str
    drawing: Drawing
    box: tuple
    size: tuple
    corner: tuple = (0, 0)


def _framed(drawing, box, corner, size):
    view = " ".join(map(number, box))
    return Drawing(f'<svg x="{corner[0]}" y="{corner[1]}" width="{size[0]}" height="{size[1]}" viewBox="{view}" '
                   f'preserveAspectRatio="none">{drawing.svg}</svg>', drawing.defs)


def _alpha_rows(drawing, size):
    document = drawing.document(size, (0, 0, *size)).encode()
    png = subprocess.run(["rsvg-convert", "--unlimited"], input=document, capture_output=True, check=True).stdout
    pixels = subprocess.run(["pngtopnm", "-alpha"], input=png, capture_output=True, check=True).stdout
    if pixels.startswith(b"P4"):  # Only clear and solid pixels: netpbm writes bits, where set means clear.
        stride = (size[0] + 7) // 8
        pixels = bytes(~byte >> bit & 1 for byte in pixels[-stride * size[1]:] for bit in range(7, -1, -1))
    pixels = pixels[-size[0] * size[1]:]
    return [pixels[top:top + size[0]] for top in range(0, len(pixels), size[0])]


def _inked(rows, box):
    """The part of `box` that has ink in its picture `rows`, with a pixel to spare; None if there is none."""
    used = [y for y, row in enumerate(rows) if any(row)]
    if not used:
        return None
    left = min(_CELL - len(rows[y].lstrip(b"\0")) for y in used) - 1
    right = max(len(rows[y].rstrip(b"\0")) for y in used) + 1
    across, down = box[2] / _CELL, box[3] / _CELL
    return box[0] + left * across, box[1] + (used[0] - 1) * down, (right - left) * across, (used[-1] - used[0] + 3) * down


def _narrowed(drawings, boxes):
    columns = math.isqrt(len(drawings)) + 1
    corners = [(i % columns * _CELL, i // columns * _CELL) for i in range(len(drawings))]
    sheet = group(_framed(*each, (_CELL, _CELL)) for each in zip(drawings, boxes, corners))
    rows = _alpha_rows(sheet, (columns * _CELL, columns * _CELL))
    return [_inked([row[x:x + _CELL] for row in rows[y:y + _CELL]], box) for (x, y), box in zip(corners, boxes)]


def measure(drawings):
    """The box (left, top, width, height) of each drawing's ink, or None, found by rendering it coarsely, then finely."""
    everything = (-_REACH, -_REACH, 2 * _REACH, 2 * _REACH)
    rough = _narrowed(drawings, [everything] * len(drawings))
    return _narrowed(drawings, [box or (-_CELL, -_CELL, 2 * _CELL, 2 * _CELL) for box in rough])


def region(name, drawing, box, zoom):
    """A region of whole pixels that holds `box`, at `zoom` pixels to a unit."""
    size = math.ceil(box[2] * zoom) + 2, math.ceil(box[3] * zoom) + 2
    return Region(name, drawing, (box[0] - 1 / zoom, box[1] - 1 / zoom, size[0] / zoom, size[1] / zoom), size)


def _stacked(sizes, width):
    """Drops each size where the pile is lowest. Returns the page's size and the corners."""
    heights, corners = [PADDING] * width, []
    for w, h in sizes:
        ledges = [x for x in range(PADDING, width - w - PADDING + 1) if x == PADDING or heights[x] != heights[x - 1]]
        y, x = min((max(heights[x:x + w + PADDING]), x) for x in ledges)
        heights[x:x + w + PADDING] = [y + h + PADDING] * (w + PADDING)
        corners.append((x, y))
    return (width, max(heights)), corners


def pack(regions):
    """Gives each region its corner. Returns the size of the smallest page found."""
    regions = sorted(regions, key=lambda each: -each.size[1])
    sizes = [each.size for each in regions]
    side = math.sqrt(sum(w * h for w, h in sizes))
    widths = {max(round(side * share / 20), max(w for w, _ in sizes) + 2 * PADDING) for share in range(15, 32)}
    size, corners = min((_stacked(sizes, width) for width in sorted(widths)), key=lambda tried: math.prod(tried[0]))
    for each, corner in zip(regions, corners):
        each.corner = corner
    return size


def page(regions, size):
    """The image of packed regions."""
    sheet = group(_framed(each.drawing, each.box, each.corner, each.size) for each in regions)
    return image(sheet, size, centre=(size[0] / 2, size[1] / 2))


def atlas_text(page_name, regions, size):
    """The atlas file of packed regions."""
    lines = ["", page_name, f"size: {size[0]},{size[1]}", "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
    for each in regions:
        (x, y), (width, height) = each.corner, each.size
        lines += [each.name, "  rotate: false", f"  xy: {x}, {y}", f"  size: {width}, {height}",
                  f"  orig: {width}, {height}", "  offset: 0, 0", "  index: -1"]
    return "\n".join(lines) + "\n"
