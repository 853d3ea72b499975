"""The ring's big centre diamond: ten cuts and the lotus that holds them, at the size of the close-up.

Each cut is two pictures. The pale body takes the child's colour and is also the cutter of the masks; the top adds the
light and the gold rim, and must stay within the body's outline, or the mask would crop it.
"""

from dataclasses import dataclass

from art.lib import (CRIMSON, GOLD_EDGE, INK, TEAL, WHITE, Shape, along, box, circle, ellipse, gilded, glow, group,
                     lerp, linear, mix, path, picture, polygon, radial, ring, scalloped, spread, star, wire)
from art.lib.motifs import pearl, petal_shape, sparkle

SIZE = (330, 260)
COLLAR = (260, 130)
_PRISM = (WHITE, "#9ff3ff", "#ffc8f0", "#fff3b8")
# In the ring box the close-up's snapshot lands this far from where the scene puts the cutter and the top.
_SNAPSHOT_SHIFT = (1.5, 4)
# Likewise for the collar, which the scene halves itself.
_COLLAR_SHIFT = (1, 13)


@dataclass(frozen=True)
class Cut:
    """An outline, and the corners from which its facets run in towards the `heart`."""

    outline: Shape
    corners: tuple
    heart: tuple = (0, 0)


def _straight(*corners, heart=(0, 0)):
    return Cut(polygon(*corners), corners, heart)


def _curved(outline, count, heart=(0, 0)):
    return Cut(outline, tuple(outline.points(count)), heart)


def _cuts():
    heart = path("M0 -84 C30 -146 156 -138 156 -42 C156 30 60 84 0 122").symmetric()
    dome = path("M0 -123 C26 -88 150 -78 150 22 C150 96 70 122 0 122").symmetric()
    marquise = path("M0 -116 C70 -116 126 -60 157 2 C126 66 70 122 0 122").symmetric()
    octagon = ((-100, -108), (100, -108), (146, -62), (146, 76), (100, 122), (-100, 122), (-146, 76), (-146, -62))
    hexagon = ((-80, -120), (80, -120), (156, 0), (80, 122), (-80, 122), (-156, 0))
    sun = star(123, 96, 8).scaled(1.2, 1)
    return (
        _straight((-96, -116), (96, -116), (157, -40), (0, 122), (-157, -40)),
        _curved(heart, 12, (0, -12)),
        _curved(ellipse(0, 2, 156, 120), 12),
        _straight(*octagon, heart=(0, 7)),
        _curved(dome, 10, (0, 16)),
        _curved(scalloped(circle(0, 0, 98), 8, 0.95).scaled(1.08, 0.96), 8),
        _straight(*hexagon),
        _curved(sun, 8),
        _curved(marquise, 10),
        _curved(box(0, 2, 250, 240, 70), 8),
    )


def _brilliant_facets():
    """The first cut is seen from the side: a crown of triangles on a girdle, and a pavilion that runs to the tip."""
    table = [(x, -116) for x in spread(-96, 96, 4)]
    girdle = [(x, -40) for x in (-157, -78, 0, 78, 157)]
    crown = [(girdle[i], table[i], girdle[i + 1]) for i in range(4)]
    crown += [(table[i], table[i + 1], girdle[i + 1]) for i in range(3)]
    crown = [part for a, b, c in crown for part in ((a, b, lerp(a, c, 0.5)), (lerp(a, c, 0.5), b, c))]
    tip = (0, 122)
    pavilion = []
    for left, right in zip(girdle, girdle[1:]):
        low = lerp(lerp(left, right, 0.5), tip, 0.42)
        pavilion += [(left, right, low), (left, low, tip), (low, right, tip)]
    return crown + pavilion


def _facets(cut):
    """Triangles that cover the stone as seen from above: a star in the table and two rows round it."""
    count = len(cut.corners)
    rim = cut.corners
    table = [lerp(cut.heart, corner, 0.52) for corner in cut.corners]
    facets = []
    for index in range(count):
        after = (index + 1) % count
        between = lerp(rim[index], rim[after], 0.5)
        kite, beyond = lerp(cut.heart, between, 0.8), lerp(cut.heart, between, 1.6)
        facets += [(cut.heart, table[index], table[after]), (table[index], kite, table[after]),
                   (table[index], rim[index], kite), (table[after], kite, rim[after]),
                   (rim[index], beyond, kite), (kite, beyond, rim[after])]
    return facets


def _lit_facets(number):
    """Each facet with its brightness, from -1 to 1: more to the upper left, and never that of its neighbour."""
    facets = _brilliant_facets() if number == 1 else _facets(_cuts()[number - 1])
    for index, corners in enumerate(facets):
        x, y = (sum(axis) / 3 for axis in zip(*corners))
        flicker = (0.5, -0.35, 0.15, -0.6, 0.75, -0.1, 0.3)[index % 7]
        yield polygon(*corners), max(-1, min(1, 0.1 + flicker * 0.95 - (x * 0.55 + y * 0.8) / 330))


def _upper_left(outline):
    return min(outline.points(48), key=lambda point: abs(point[0] - 1.3 * point[1]) + (point[0] > 0) * 999)


def _rim(outline):
    return outline.stroke(GOLD_EDGE, 15) + wire(outline, 10) + outline.dotted(WHITE, 3.6, 11, 0.95)


def body(number, color=WHITE):
    """The stone without its light; a little larger than the outline, to lie under the whole rim."""
    outline = _cuts()[number - 1].outline
    shades = group(facet.fill(INK, -light * 0.36) for facet, light in _lit_facets(number) if light < 0)
    return group(outline.stroke(color, 14), outline.fill(color), shades.clipped(outline))


def top(number):
    """The light in the facets, and the rim."""
    outline = _cuts()[number - 1].outline
    lights = (facet.fill(linear((WHITE, light * 0.85), (_PRISM[index % 4], light * 0.35), end=(0.7, 1)))
              for index, (facet, light) in enumerate(_lit_facets(number)) if light > 0)
    edges = (facet.stroke(WHITE, 1.3, 0.3) for facet, _ in _lit_facets(number))
    glint = sparkle(26).at(lerp((0, 0), _upper_left(outline), 0.76))
    fire = glow(24, 30, 100, WHITE, 0.36)
    return group(group(lights, edges, fire).clipped(outline), _rim(outline), glint)


def diamond(number, color):
    """A whole stone."""
    return body(number, color) + top(number)


def collar():
    """The gold lotus in which the diamond sits, about the diamond's lowest point."""
    def petal(length, width, stone):
        shape = petal_shape(length, width, "ogee")
        inlay = shape.scaled(0.58).at(0, -length * 0.26)
        return group(gilded(shape, 2), inlay.fill(radial(mix(stone, WHITE, 0.45), stone), outline=GOLD_EDGE, width=1.2),
                     pearl(5).at(0, -length))

    foot = box(0, 24, 104, 20, 10)
    return group(ring(petal(104, 38, TEAL), 2, start=-66, end=66).at(0, 20),
                 ring(petal(72, 38, CRIMSON), 2, start=-38, end=38).at(0, 20), petal(54, 38, TEAL).at(0, 20),
                 gilded(foot, 2), along(pearl(6), path("M-40 24 L40 24"), 7))


def _in_ring_box(draw, number):
    return draw(number).scaled(0.5).at(_SNAPSHOT_SHIFT)


def assets():
    half = (SIZE[0] // 2 + 7, SIZE[1] // 2 + 12)
    for number in range(1, 11):
        for part, draw in (("back", body), ("up", top)):
            yield picture(f"p2_Dimond__{number}middle-diamond-{part}-part.png", SIZE, draw, number)
            yield picture(f"p2_Ring_{number}middle-diamond-{part}-part.png", half, _in_ring_box, draw, number)
        yield picture(f"p2_Dimond_panel_{number}.png", (98, 84), diamond, number, "#38a8ff", zoom=0.28)
    yield picture("p2_Dimond___middle-diamond-up-part.png", COLLAR, collar)
    yield picture("p2_Ring__middle-diamond-up-part.png", COLLAR, lambda: collar().at(_COLLAR_SHIFT))
