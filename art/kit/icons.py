"""The pictures on buttons. Each fills a square of about 100 about the origin."""

from dataclasses import dataclass

from art.lib import (CRIMSON, INK, WHITE, Shape, arc, box, circle, edge, group, lighter, line, linear, path, polar,
                     polygon, rect, star)


@dataclass(frozen=True)
class Glyph:
    """Solid parts, whose corners are rounded when drawn, and lines of one thickness."""

    solid: Shape | None = None
    lines: Shape | None = None
    thickness: float = 14

    def painted(self, paint, spread=0):
        """In one paint, grown by `spread` on every side."""
        return group(self.solid and self.solid.fill(paint, outline=paint, width=7 + 2 * spread),
                     self.lines and self.lines.stroke(paint, self.thickness + 2 * spread))

    def changed(self, change):
        """With `change` applied to both of its shapes."""
        return Glyph(self.solid and change(self.solid), self.lines and change(self.lines), self.thickness)

    def turned(self, degrees):
        return self.changed(lambda shape: shape.rotated(degrees))


def _joined(shapes):
    first, *rest = shapes
    return sum(rest, first)


def _arrow_head(radius, degrees, size):
    """The tip of an arrow that runs clockwise round the origin."""
    return polygon((0, -radius - size), (size * 1.25, -radius + 2), (0, -radius + size)).rotated(degrees)


def _magnifier(sign):
    return Glyph(lines=circle(-8, -8, 32) + line((16, 16), (40, 40)) + sign.at(-8, -8), thickness=11)


_ARROW = Glyph(polygon((-38, -13), (0, -13), (0, -36), (42, 0), (0, 36), (0, 13), (-38, 13)))
_REPLAY = Glyph(_arrow_head(32, 12, 16), arc(32, 85, 372), 15).changed(lambda shape: shape.at(0, 3))
_HORN = polygon((-44, -14), (-25, -14), (0, -36), (0, 36), (-25, 14), (-44, 14))
_DASH = line((-14, 0), (14, 0))

GLYPHS = {
    "play": Glyph(path("M-24 -36 Q-24 -44 -16 -39 L40 -5 Q47 0 40 5 L-16 39 Q-24 44 -24 36Z")),
    "pause": Glyph(box(-19, 0, 18, 68, 4) + box(19, 0, 18, 68, 4)),
    "skip": Glyph(polygon((-38, -29), (-1, 0), (-38, 29)) + polygon((6, -29), (44, 0), (6, 29))),
    "home": Glyph(path("M0 -42 L44 -2 H31 V36 H13 V18 A13 13 0 0 0 -13 18 V36 H-31 V-2 H-44Z")),
    "levels": Glyph(_joined(box(x, y, 25, 25, 4) for x in (-21, 21) for y in (-21, 21))),
    "replay": _REPLAY,
    "undo": Glyph(polygon((-42, -14), (-14, -38), (-14, 10)), path("M-14 -14 H10 A24 24 0 0 1 10 34 H-12"), 15),
    "rotate": Glyph(_arrow_head(34, 45, 13) + _arrow_head(34, 225, 13), arc(34, -65, 45) + arc(34, 115, 225), 12),
    "tick": Glyph(lines=line((-33, 3), (-10, 27), (34, -26)), thickness=21),
    "cross": Glyph(lines=line((-27, -27), (27, 27)) + line((27, -27), (-27, 27)), thickness=21),
    "plus": Glyph(lines=line((-32, 0), (32, 0)) + line((0, -32), (0, 32)), thickness=22),
    "minus": Glyph(lines=line((-32, 0), (32, 0)), thickness=22),
    "right": _ARROW,
    "down": _ARROW.turned(90),
    "left": _ARROW.turned(180),
    "up": _ARROW.turned(270),
    "music": Glyph(circle(-26, 27, 12) + circle(20, 19, 12) + polygon((-15, -31), (31, -40), (31, -28), (-15, -19)),
                   line((-15, 27), (-15, -30)) + line((31, 19), (31, -38)), 9),
    "speaker": Glyph(_HORN, arc(22, 52, 128) + arc(42, 46, 134), 9),
    "camera": Glyph(path("M-36 -22 H-22 L-14 -35 H14 L22 -22 H36 Q43 -22 43 -15 V26 Q43 33 36 33 H-36 Q-43 33 -43 26 "
                         "V-15 Q-43 -22 -36 -22Z").with_hole(circle(0, 4, 23)) + circle(0, 4, 8)),
    "lock": Glyph(rect(-29, -6, 58, 44, 6).with_hole(circle(0, 16, 11)), path("M-18 -6 V-20 A18 18 0 0 1 18 -20 V-6"),
                  11),
    "unlock": Glyph(rect(-38, -4, 56, 42, 6).with_hole(circle(-10, 17, 11)),
                    path("M4 -4 V-22 A17 17 0 0 1 38 -22 V-15"), 11),
    "bin": Glyph(polygon((-27, -10), (27, -10), (22, 40), (-22, 40)).with_hole(box(-10, 15, 12, 36, 6)
                                                                                + box(10, 15, 12, 36, 6)),
                 line((-33, -26), (33, -26)) + path("M-12 -27 Q-12 -41 0 -41 Q12 -41 12 -27"), 10),
    "zoom_in": _magnifier(_DASH + _DASH.rotated(90)),
    "zoom_out": _magnifier(_DASH),
    "flip": Glyph(polygon((-44, 0), (-18, -24), (-18, 24)) + polygon((44, 0), (18, -24), (18, 24)),
                  line((0, -36), (0, 36)), 9),
    "resize": Glyph(polygon((-32, -32), (0, -32), (-32, 0)) + polygon((32, 32), (0, 32), (32, 0)),
                    line((-18, -18), (18, 18)), 13),
    "save": Glyph(polygon((-9, -40), (9, -40), (9, -12), (24, -12), (0, 14), (-24, -12), (-9, -12)),
                  line((-36, 14), (-36, 35), (36, 35), (36, 14)), 12),
    "heart": Glyph(path("M0 -18 C10 -46 44 -36 42 -10 C40 12 14 26 0 40").symmetric()),
    "star": Glyph(star(44, 22).at(0, 3)),
    "gear": Glyph(circle(0, 0, 29).with_hole(circle(0, 0, 16)),
                  _joined(line(polar(30, angle), polar(37, angle)) for angle in range(0, 360, 45)), 17),
}


def _slash():
    bar = line((-38, -38), (38, 38))
    return bar.stroke(edge(CRIMSON), 23) + bar.stroke(WHITE, 19) + bar.stroke(CRIMSON, 11)


def icon(name, color=INK, paint=WHITE):
    """An embossed icon for a ground of `color`. Any name in GLYPHS; with "_off" after it, it is crossed out."""
    glyph = GLYPHS[name.removesuffix("_off")]
    face = linear((0.35, paint), (1, lighter(color, 0.78) if paint == WHITE else paint),
                  start=(0, -45), end=(0, 45), absolute=True)
    return group(glyph.painted(edge(color), 3).at(1, 5).faded(0.45), glyph.painted(edge(color), 2.5).faded(0.8),
                 glyph.painted(face), name.endswith("_off") and _slash())
