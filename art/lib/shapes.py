"""Shapes: outlines without paint. Fill or stroke one to get a drawing, clip with it, or string things along it."""

from functools import cached_property

from art.lib.geometry import Track, lerp, parse_path, polar, spline, spread, straight, turned
from art.lib.svg import element, number


def _text(*points):
    return " ".join(f"{number(x)} {number(y)}" for x, y in points)


def _from_contours(contours, rule="nonzero"):
    return Shape("".join(
        f"M{_text(segments[0][0])}" + "".join(f"C{_text(*segment[1:])}" for segment in segments) + "Z" * closed
        for segments, closed in contours), rule)


def _backwards(segments):
    return [segment[::-1] for segment in reversed(segments)]


class Shape:
    """An outline, held as SVG path data. `a + b` is one shape of both."""

    def __init__(self, data, rule="nonzero"):
        self.data = data
        self.rule = rule

    def __add__(self, other):
        return Shape(f"{self.data} {other.data}", self.rule)

    def fill(self, paint, opacity=None, outline=None, width=2):
        """A drawing of its inside, in a colour, gradient or pattern, with an optional outline."""
        return element("path", d=self.data, fill=paint, fill_opacity=opacity, stroke=outline,
                       stroke_width=width if outline else None, fill_rule=None if self.rule == "nonzero" else self.rule)

    def stroke(self, paint, width=2, opacity=None, dash=None, cap=None):
        """A drawing of its line. `dash` is (drawn, skipped); ends are round unless `cap` is "butt"."""
        return element("path", d=self.data, fill="none", stroke=paint, stroke_width=width, stroke_opacity=opacity,
                       stroke_dasharray=dash and " ".join(map(number, dash)), stroke_linecap=cap)

    def dotted(self, paint, size, gap, opacity=None):
        """Round dots of diameter `size`, about `gap` apart along its line: the cheapest ornament there is."""
        return self.stroke(paint, size, opacity, dash=(0.01, self.length / max(1, round(self.length / gap)) - 0.01))

    def with_hole(self, hole):
        """With a shape that lies inside it cut out."""
        return Shape(f"{self.data} {hole.data}", "evenodd")

    def closed(self):
        """With a straight line back to its start."""
        return Shape(self.data + "Z", self.rule)

    def mapped(self, move):
        """With every control point passed through `move(x, y)`."""
        return _from_contours([([[move(*point) for point in segment] for segment in segments], closed)
                               for segments, closed in self.contours], self.rule)

    def at(self, x, y=None):
        """Moved by (x, y), or by one point."""
        dx, dy = x if y is None else (x, y)
        return self.mapped(lambda px, py: (px + dx, py + dy))

    def scaled(self, x, y=None, about=(0, 0)):
        """Scaled about a point, by one factor or one for each axis."""
        y = x if y is None else y
        return self.mapped(lambda px, py: (lerp(about[0], px, x), lerp(about[1], py, y)))

    def rotated(self, degrees, about=(0, 0)):
        """Turned clockwise about a point."""
        return self.mapped(lambda *point: turned(point, degrees, about))

    def flipped(self, x=0):
        """Left and right swapped about the vertical line at `x`."""
        return self.scaled(-1, 1, about=(x, 0))

    def reversed(self):
        """The same line, run from its end to its start."""
        return _from_contours([(_backwards(segments), closed) for segments, closed in self.contours[::-1]], self.rule)

    def then(self, other):
        """This open line continued by another, with a straight join."""
        first, second = self.contours[-1][0], other.contours[0][0]
        join = [straight(first[-1][-1], second[0][0])] if first[-1][-1] != second[0][0] else []
        return _from_contours([(first + join + second, False)])

    def symmetric(self, x=0):
        """The closed shape of which this open line is one half, mirrored about the vertical line at `x`."""
        return self.then(self.flipped(x).reversed()).closed()

    @cached_property
    def contours(self):
        """Its contours as (cubic segments, closed)."""
        return parse_path(self.data)

    @cached_property
    def _track(self):
        return Track(self.contours[0][0])

    @property
    def length(self):
        """The length of its first contour."""
        return self._track.length

    def point(self, t):
        """The point `t` (0 to 1) of the way along its first contour, by length."""
        return self._track.at(t)[0]

    def heading(self, t):
        """The direction of travel at `t`, in degrees: 0 is rightwards, 90 downwards."""
        return self._track.at(t)[1]

    def points(self, count):
        """`count` evenly spaced points along its first contour."""
        return [self.point(t) for t in self.stations(count)]

    def stations(self, count):
        """`count` even values of t: both ends of an open line, and no double at the seam of a closed one."""
        return [i / count for i in range(count)] if self.contours[0][1] else spread(0, 1, count)

    @cached_property
    def bounds(self):
        """(left, top, right, bottom)."""
        xs, ys = zip(*(point for segments, _ in self.contours for point in Track(segments).points))
        return min(xs), min(ys), max(xs), max(ys)


def path(*pieces):
    """A shape from SVG path data; points and numbers may stand between the letters: path("M", a, "Q", b, c)."""
    return Shape(" ".join(piece if isinstance(piece, str) else
                          number(piece) if isinstance(piece, (int, float)) else _text(piece) for piece in pieces))


def line(*points):
    """Straight lines through points."""
    return Shape(f"M{_text(*points)}")


def polygon(*points):
    """Straight lines through points and back to the first."""
    return line(*points).closed()


def curve(*points, tension=1.0):
    """A smooth open line through points. A point given twice in a row is a corner."""
    return _from_contours([(spline(points, False, tension), False)])


def blob(*points, tension=1.0):
    """A smooth closed shape through points. A point given twice in a row is a corner."""
    return _from_contours([(spline(points, True, tension), True)])


def ellipse(x, y, rx, ry):
    """An ellipse about (x, y); its line starts at the top and runs clockwise."""
    return path("M", (x, y - ry), "A", (rx, ry), "0 0 1", (x, y + ry), "A", (rx, ry), "0 0 1", (x, y - ry), "Z")


def circle(x, y, radius):
    """A circle about (x, y)."""
    return ellipse(x, y, radius, radius)


def rect(left, top, width, height, radius=0):
    """A rectangle from its top left corner, with corners rounded by `radius`."""
    right, bottom, r = left + width, top + height, min(radius, width / 2, height / 2)
    if not r:
        return polygon((left, top), (right, top), (right, bottom), (left, bottom))
    corner = f"A{_text((r, r))} 0 0 1"
    return path("M", (left + r, top), "H", right - r, corner, (right, top + r), "V", bottom - r,
                corner, (right - r, bottom), "H", left + r, corner, (left, bottom - r), "V", top + r,
                corner, (left + r, top), "Z")


def box(x, y, width, height, radius=0):
    """A rectangle about its centre."""
    return rect(x - width / 2, y - height / 2, width, height, radius)


def arc(radius, start, end, centre=(0, 0)):
    """Part of a circle between two clock angles (0 is up, 90 right)."""
    flags = f"0 {int(abs(end - start) > 180)} {int(end > start)}"
    return path("M", polar(radius, start, centre), "A", (radius, radius), flags, polar(radius, end, centre))


def swag(start, end, sag):
    """The line of a string that hangs between two points, `sag` lower in the middle."""
    x, y = lerp(start, end, 0.5)
    return path("M", start, "Q", (x, y + 2 * sag), end)


def star(outer, inner, tips=5):
    """A star about the origin, one tip up."""
    return polygon(*(polar(inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips)))


def scalloped(shape, count, bulge=1.0):
    """The shape's line as `count` round lobes on its left side (outside a clockwise shape); negative bulges in."""
    closed = shape.contours[0][1]
    points = [shape.point(i / count) for i in range(count + 1)]
    radius = shape.length / count / 2 / abs(bulge)
    lobes = (piece for point in points[1:] for piece in ("A", (radius, radius), f"0 0 {int(bulge > 0)}", point))
    return path("M", points[0], *lobes, "Z" * closed)


def tapered(spine, *widths):
    """A brush stroke along a line, its width passing smoothly through `widths`: tapered(lash, 0, 6, 0)."""
    profile = spline([(i, width) for i, width in enumerate(widths)])
    sides = ([], [])
    for t in spread(0, 1, 25):
        place = min(t * len(profile), len(profile) - 1e-9)
        a, b, c, d = (point[1] for point in profile[int(place)])
        u = place % 1
        half = max(0, (1 - u) ** 3 * a + 3 * u * (1 - u) * ((1 - u) * b + u * c) + u ** 3 * d) / 2
        for side, turn in zip(sides, (0, 180)):
            side.append(polar(half, spine.heading(t) + turn, spine.point(t)))
    return curve(*sides[0]).then(curve(*sides[1][::-1])).closed()
