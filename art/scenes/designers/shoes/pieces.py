"""A part of the shoe is a list of pieces, back to front. It is drawn three ways: finished, blank and as an outline.

The game paints only where a blank is more than half opaque. So a blank's lines are *veiled*, just under half opaque,
and they are still there when the child has painted everything.
"""

from dataclasses import dataclass

from art.lib import (GOLD, GOLD_LIGHT, SCREEN, WHITE, Drawing, Shape, arc, circle, edge, gilded, group, inner_shadow,
                     linear, metal, polar, shaded, wire)
from art.lib.motifs import bead, gem, pearl, petal_shape

VEIL = 0.47
IVORY = "#fff4e6"
ENGRAVING = "#5a0a3c"
_LINE = 3.2
_SATIN = linear(WHITE, "#fff6ee", "#f0dcdc", start=(450, 150), end=(560, 620), absolute=True)


@dataclass(frozen=True)
class Piece:
    """`look` is the piece when finished. A blank has its `shape` as a field to paint, and its `seam` as a line."""

    look: Drawing
    shape: Shape = None
    seam: Shape = None
    inlays: tuple = ()  # Pieces that are cut to the shape.


def silk(shape, color, *inlays, weave=None):
    """A padded piece of cloth, with an optional woven paint and pieces laid into it."""
    look = group(shaded(shape, color, 1.6, gloss=0.45), weave and shape.fill(weave),
                 inlays and group(piece.look for piece in inlays).clipped(shape),
                 inner_shadow(shape, 9, edge(color), 0.5, (-2, -3)), wire(shape, 2.2))
    return Piece(look, shape, inlays=inlays)


def enamel(shape, color):
    """A small glossy piece with a gold edge."""
    return Piece(shaded(shape, color, 0, gloss=0.6) + wire(shape, 2.2), shape)


def patch(shape, color):
    """A small plain piece."""
    return Piece(shaded(shape, color, 1.4, gloss=0.4), shape)


def gold(shape):
    """A piece of gold."""
    return Piece(gilded(shape), shape)


def polished(shape, *inlays):
    """A large piece of gold."""
    look = group(shape.fill(metal(GOLD)), inlays and group(piece.look for piece in inlays).clipped(shape),
                 inner_shadow(shape, 7, edge(GOLD), 0.5, (-2, -2)), shape.stroke(edge(GOLD), 1.8))
    return Piece(look, shape, inlays=inlays)


def piping(line, width=4):
    """A gold cord along a line."""
    return Piece(wire(line, width), seam=line)


def trim(*drawings):
    """Ornament too fine to paint, which only the finished shoe wears."""
    return Piece(group(drawings))


def _glint(spot, radius):
    """The curved line that makes a disc read as a ball, if there is room for one."""
    return arc(radius - 5.5, -85, -5, spot) if radius >= 10 else None


def stone(spot, radius, color):
    """A faceted stone in a gold cup."""
    look = gilded(circle(0, 0, radius), 1.2) + gem(radius * 0.76, color)
    return Piece(look.at(spot), circle(*spot, radius), _glint(spot, radius))


def beads(spots, radius, color=IVORY):
    """Pearls, or beads of a colour."""
    look = (pearl(radius) if color == IVORY else bead(radius, color)).shared()
    return [Piece(look.at(spot), circle(*spot, radius), _glint(spot, radius)) for spot in spots]


def petals(spot, angles, length, width, color, kind="pointed", gap=0, make=enamel):
    """Petals that grow from a spot towards clock angles."""
    return [make(petal_shape(length, width, kind).rotated(angle).at(polar(gap, angle, spot)), color)
            for angle in angles]


def finished(pieces):
    """The part in its own colours."""
    return group(piece.look for piece in pieces)


def _fields(pieces):
    """White where there is something to paint, black along the lines."""
    return group(group(piece.shape and piece.shape.fill(WHITE),
                       piece.inlays and _fields(piece.inlays).clipped(piece.shape),
                       (line.stroke("#000", _LINE) for line in (piece.shape, piece.seam) if line))
                 for piece in pieces)


def _silhouette(pieces, color, rim):
    return group(piece.shape.fill(color, outline=color, width=2 * rim) for piece in pieces if piece.shape)


def blank(pieces, sheen=None):
    """The part in white satin, ready to paint. A `sheen` lies veiled over whatever is behind the part."""
    return group(group(sheen, _silhouette(pieces, ENGRAVING, _LINE / 2 + 0.6)).faded(VEIL),
                 SCREEN.fill(_SATIN).masked(_fields(pieces)))


def outline(pieces):
    """The glowing line that marks the part being painted."""
    outside = SCREEN.fill(WHITE) + _silhouette(pieces, "#000", 0.6)
    halo = _silhouette(pieces, GOLD, 9).faded(0.35)
    return group(halo, _silhouette(pieces, GOLD, 5.5), _silhouette(pieces, GOLD_LIGHT, 3.5)).masked(outside)
