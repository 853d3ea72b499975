"""Points and curves. A point is an (x, y) pair with y down; angles are degrees, clockwise."""

import math
import re
from bisect import bisect_left
from itertools import accumulate

_TOKEN = re.compile(r"[A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?")
_ARGUMENT_COUNTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def lerp(start, end, t):
    """The number or point `t` of the way from `start` to `end`."""
    if isinstance(start, (int, float)):
        return start + (end - start) * t
    return tuple(a + (b - a) * t for a, b in zip(start, end))


def spread(start, end, count):
    """`count` evenly spaced numbers or points, both ends included; a single one lies half way."""
    return [lerp(start, end, i / (count - 1) if count > 1 else 0.5) for i in range(count)]


def polar(radius, degrees, centre=(0, 0)):
    """The point at `radius` from `centre`, like a clock's hand: 0 degrees is up, 90 is right."""
    angle = math.radians(degrees)
    return centre[0] + radius * math.sin(angle), centre[1] - radius * math.cos(angle)


def turned(point, degrees, about=(0, 0)):
    """`point` turned clockwise about another."""
    sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    x, y = point[0] - about[0], point[1] - about[1]
    return about[0] + x * cos - y * sin, about[1] + x * sin + y * cos


def bezier(controls, t):
    """The point at `t` on the Bézier curve of any number of control points."""
    while len(controls) > 1:
        controls = [lerp(a, b, t) for a, b in zip(controls, controls[1:])]
    return controls[0]


def straight(start, end):
    """A straight line as a cubic segment."""
    return start, lerp(start, end, 1 / 3), lerp(start, end, 2 / 3), end


def _arc(start, end, rx, ry, tilt, large, sweep):
    """The cubic segments of an SVG elliptical arc."""
    if start == end or not rx or not ry:
        return [straight(start, end)]
    x, y = turned(((start[0] - end[0]) / 2, (start[1] - end[1]) / 2), -tilt)
    stretch = max(1, math.hypot(x / rx, y / ry))
    rx, ry = abs(rx) * stretch, abs(ry) * stretch
    x, y = x / rx, y / ry
    reach = math.sqrt(max(0, 1 / (x * x + y * y) - 1)) * (-1 if bool(large) == bool(sweep) else 1)
    cx, cy = reach * y, -reach * x
    first = math.atan2(y - cy, x - cx)
    span = (math.atan2(-y - cy, -x - cx) - first) % math.tau - (0 if sweep else math.tau)
    count = max(1, math.ceil(abs(span) / (math.pi / 2) - 1e-9))
    handle, middle = 4 / 3 * math.tan(span / count / 4), lerp(start, end, 0.5)

    def place(angle, lead):
        sin, cos = math.sin(angle), math.cos(angle)
        offset = turned(((cx + cos - lead * sin) * rx, (cy + sin + lead * cos) * ry), tilt)
        return middle[0] + offset[0], middle[1] + offset[1]

    angles = spread(first, first + span, count + 1)
    return [(place(a, 0), place(a, handle), place(b, -handle), place(b, 0)) for a, b in zip(angles, angles[1:])]


def _commands(data):
    """Splits SVG path data into (letter, numbers), spelling out repeated commands."""
    tokens, index, letter = _TOKEN.findall(data), 0, None
    while index < len(tokens):
        if tokens[index].isalpha():
            letter, index = tokens[index], index + 1
        elif letter in (None, "Z", "z"):
            raise ValueError(f"a number without a command in path {data!r}")
        count = _ARGUMENT_COUNTS[letter.upper()]
        yield letter, [float(token) for token in tokens[index:index + count]]
        index += count
        letter = {"M": "L", "m": "l"}.get(letter, letter)


def parse_path(data):
    """SVG path data as a list of contours, each a pair: its cubic segments, and whether it is closed."""
    contours, here, origin, control = [], (0, 0), (0, 0), None
    for letter, numbers in _commands(data):
        kind, (dx, dy) = letter.upper(), here if letter.islower() else (0, 0)
        if kind == "H":
            points = [(numbers[0] + dx, here[1])]
        elif kind == "V":
            points = [(here[0], numbers[0] + dy)]
        else:
            pairs = numbers[5:] if kind == "A" else numbers
            points = [(x + dx, y + dy) for x, y in zip(pairs[::2], pairs[1::2])] or [origin]
        if kind in "ST":
            points.insert(0, lerp(control, here, 2) if control else here)
        control, end = points[-2] if kind in "CSQT" else None, points[-1]
        if kind == "M":
            contours.append([[], False])
            origin = end
        elif kind in "CS":
            contours[-1][0].append((here, *points))
        elif kind in "QT":
            contours[-1][0].append((here, lerp(here, control, 2 / 3), lerp(end, control, 2 / 3), end))
        elif kind == "A":
            contours[-1][0].extend(_arc(here, end, *numbers[:5]))
        elif here != end:
            contours[-1][0].append(straight(here, end))
        contours[-1][1] |= kind == "Z"
        here = end
    return [(segments, closed) for segments, closed in contours if segments]


def spline(points, closed=False, tension=1.0):
    """The cubic segments of a smooth curve through points. A point given twice in a row is a corner."""
    count = len(points)

    def point(index):
        return tuple(points[index % count] if closed else points[min(count - 1, max(0, index))])

    def handle(before, here, after):
        behind, ahead = math.dist(before, here), math.dist(here, after)
        reach = tension / 3 * ahead / (behind + ahead)
        return here[0] + (after[0] - before[0]) * reach, here[1] + (after[1] - before[1]) * reach

    runs = ([point(i + step) for step in (-1, 0, 1, 2)] for i in range(count if closed else count - 1))
    return [(b, handle(a, b, c), handle(d, c, b), c) for a, b, c, d in runs if b != c]


class Track:
    """Cubic segments measured by length, so that things can be spaced evenly along them."""

    STEPS = 20

    def __init__(self, segments):
        self.points = [segments[0][0]]
        for a, b, c, d in segments:
            for step in range(1, self.STEPS + 1):
                t = step / self.STEPS
                wa, wb, wc, wd = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
                self.points.append(tuple(wa * a[i] + wb * b[i] + wc * c[i] + wd * d[i] for i in (0, 1)))
        self.distances = [0, *accumulate(map(math.dist, self.points, self.points[1:]))]
        self.length = self.distances[-1]

    def at(self, t):
        """The point `t` (0 to 1) of the way along, and the heading there: 0 is rightwards, 90 downwards."""
        distance = t * self.length
        index = min(len(self.points) - 1, max(1, bisect_left(self.distances, distance)))
        (start, end), (low, high) = self.points[index - 1:index + 1], self.distances[index - 1:index + 1]
        heading = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
        return lerp(start, end, (distance - low) / (high - low) if high > low else 0), heading
