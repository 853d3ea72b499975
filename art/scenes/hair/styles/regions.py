"""The boxes in which the decoration takes the spray, and the part of the hair that each layer is made of.

A tap colours the layers of the first box that holds it (`src/scenes/hair/decoration/style_records.cpp`). So each layer
of the finished hair is the hair that lies where a tap colours it: the style is drawn whole, and each layer keeps the
part of it that is its own. No one size of the common box lets every style's boxes cover its whole head and still
leave each layer a place of its own: where the boxes leave a head bare, its style wears jewels or flowers there, and
what little hair no box holds keeps its layer, or takes the one beside it, and answers no tap. No colour may end in a
straight line: where two boxes meet across the hair, the edge of a coil, a plait or a bow lies there, or pearls,
jasmine or a band cover it.
"""

import math
from dataclasses import dataclass

from art.lib import group, path, rect
from art.lib.motifs import pearls
from art.scenes.hair.styles.body import BODY_CENTRE

BODY_AT = (506, 276)  # Where the decoration puts the bride's back, "HD_CharacterBody.png".

# The size of the common "HS_hairDummy.png", which the regions' scales stretch; no wider, or the first regions would
# reach the panels. The fifth style has pictures of its own.
DUMMY = (580, 163)
OWN = {1: (270, 130), 2: (300, 120), 3: (320, 480), 4: (140, 480)}  # "HS_DUmmyHairColor5_0_%d.png", by region.
_FAR = 5000  # Further than any picture reaches.


@dataclass(frozen=True)
class Region:
    at: tuple  # In the scene's layer, y up.
    scale: tuple
    layers: tuple  # That a spray on it colours, from 1.


def _regions(*rows):
    return tuple(Region(at, scale, layers) for at, scale, layers in rows)


# By style, as the decoration's style records place them.
REGIONS = (
    _regions(((508.02, 646.66), (1, 1.5), (1,)), ((528.99, 398.13), (0.6, 1.2), (2,)),
             ((503.03, 491.93), (1, 1), (3, 4)), ((522, 502.92), (1, 1), (3, 4))),
    _regions(((519.02, 623.62), (1, 2), (1,)), ((532.98, 407.02), (0.5, 1), (2,)),
             ((537.97, 484.85), (1, 1), (3, 4)), ((527.99, 488.84), (1, 1), (3, 4))),
    _regions(((521, 649.64), (0.9, 2), (1,)), ((400.23, 535.86), (0.1, 1), (2,)),
             ((638.76, 542.85), (0.1, 1), (3,)), ((510.02, 436.03), (0.5, 1), (4,))),
    _regions(((669.73, 565.71), (0.5, 0.5), (1,)), ((528.99, 454.88), (1, 1.5), (2,)),
             ((519, 657.55), (0.5, 1), (3,))),
    _regions(((518, 380.38), (1, 0.6), (1,)), ((516.01, 429.97), (1, 1), (3, 4, 2)),
             ((513.01, 481.89), (1, 1), (3, 4, 2)), ((511.02, 252.26), (1, 1), (3, 4, 2))),
    _regions(((519.04, 609.68), (1.1, 1.5), (1, 2, 3, 4)), ((524.01, 421.05), (0.5, 1), (5,))),
    _regions(((534.01, 637.58), (1, 1.8), (1,)), ((544.99, 477.96), (1, 1.8), (2, 3, 4, 5, 6))),
    _regions(((525.01, 641.62), (1, 1), (1,)), ((523.02, 299.33), (0.3, 3), (2,)), ((527.01, 524.81), (1, 1), (3,))),
    _regions(((507.02, 658.55), (0.5, 1), (1,)), ((420.28, 449.77), (0.5, 1), (1,)),
             ((528.99, 514.83), (0.5, 0.5), (2, 3))),
    _regions(((508.02, 646.66), (1, 2.5), (1,)), ((528.99, 383.13), (0.5, 1), (2,)),
             ((503.03, 481.93), (1, 1), (3, 4)), ((522, 492.92), (1, 1), (3, 4))),
)


def _size(style, index):
    return OWN[index + 1] if style == 5 else DUMMY


def boxes(style):
    """The regions of a style from 1 as (left, bottom, right, top, layers), in the scene's layer."""
    out = []
    for index, region in enumerate(REGIONS[style - 1]):
        (x, y), (sx, sy), (width, height) = region.at, region.scale, _size(style, index)
        out.append((x - width * sx / 2, y - height * sy / 2, x + width * sx / 2, y + height * sy / 2, region.layers))
    return out


def _pixel_edges(low, high):
    """The edges of the run of whole pixels whose centres a box from `low` to `high` holds, edges included."""
    return math.ceil(low - 0.5), math.floor(high - 0.5) + 1


def _cells(style):
    """The plane cut into rectangles of whole pixels, each with the layers that a tap there colours, or ()."""
    found = [(*_pixel_edges(left, right), *_pixel_edges(bottom, top), layers)
             for left, bottom, right, top, layers in boxes(style)]
    xs = sorted({-_FAR, _FAR, *(edge for box in found for edge in box[:2])})
    ys = sorted({-_FAR, _FAR, *(edge for box in found for edge in box[2:4])})
    for x0, x1 in zip(xs, xs[1:]):
        for y0, y1 in zip(ys, ys[1:]):
            hit = next((box for box in found if box[0] <= x0 and x1 <= box[1] and box[2] <= y0 and y1 <= box[3]), None)
            yield (x0, y0, x1, y1), hit[4] if hit else ()


def _where(style, holds):
    """The cells whose layers pass a test, as rectangles in the hair's drawing, which is y-down about the body."""
    dx, dy = BODY_AT[0] - BODY_CENTRE[0], BODY_AT[1] + BODY_CENTRE[1]
    return [rect(x0 - dx, dy - y1, x1 - x0, y1 - y0) for (x0, y0, x1, y1), layers in _cells(style) if holds(layers)]


# What hangs below the lowest box is drawn shorter, or higher, in the decoration: by style, the layer (from 1), the
# point of the drawing that it is gathered to, its scale and how far it moves (y down).
_FITS = {
    2: {2: ((0, 300), (1, 0.73), (0, 0))},
    3: {4: ((4, 350), (0.6, 0.6), (0, -20))},
    6: {5: ((0, 378), (0.7, 0.7), (0, -48))},
    7: {2: ((4, 261), (1, 0.75), (0, 0)), 3: ((4, 261), (1, 0.75), (0, 0))},
    8: {2: ((0, 300), (1, 0.87), (0, 0))},
    10: {2: ((0, 300), (0.8, 0.47), (0, 0))},
}


# Where two boxes that colour different layers meet across the hair, a string of pearls hides the straight edge
# between two colours: by style, its height (y down) and its ends.
_SEAMS = {
    1: ((240, -151, 152), (268, -142, 142)),
    2: ((303, -122, 124),),
    3: ((277, -135, 137),),
    4: ((187, -158, 19),),
    5: ((345, -106, 120), (423, -52, 44)),
    6: ((277, -127, 137),),
    7: ((273, -184, 184),),
    8: ((204, -152, 152), (220, -70, 104)),
    9: ((233, -158, 59),),
    10: ((321, -106, 106),),
}


# Hair that no box holds keeps its own layer, save where it lies beside another's: by style, the layer it goes to.
_STRAYS = {4: {1: 3}, 8: {1: 3}}


def _fitted(style, layers):
    """The layers of a finished style as the decoration shows them."""
    fits = _FITS.get(style, {})
    made = []
    for number, layer in enumerate(layers, 1):
        if number in fits:
            about, scale, move = fits[number]
            layer = group(layer).scaled(*scale, about=about).at(*move)
        made.append(layer)
    strings = (pearls(path("M", (left, y), "H", right), 4) for y, left, right in _SEAMS.get(style, ()))
    return [*made[:-1], group(made[-1], strings)]


def owned(style, layers):
    """The layers of a finished style, each cut to its territory.

    Every part of the hair keeps its place in the stack: a part whose own layer is coloured elsewhere goes to the
    nearest layer below it among those coloured there, or to the lowest of them. Outside the boxes each keeps its own,
    or the one that its strays go to.
    """
    layers, made, strays = _fitted(style, layers), [], _STRAYS.get(style, {})
    for number in range(1, len(layers) + 1):
        rule = next(region.layers for region in REGIONS[style - 1] if number in region.layers)
        hosted = [part for index, part in enumerate(layers, 1)
                  if number == max((each for each in rule if each <= index), default=min(rule))]
        own = group(hosted).clipped(*_where(style, lambda where: number in where))
        astray = [part for index, part in enumerate(layers, 1) if strays.get(index, index) == number]
        made.append(own + group(astray).clipped(*_where(style, lambda where: not where)))
    return made
