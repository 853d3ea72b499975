"""Gold-framed panels, trays, tiles and ribbons. Each is drawn about the origin and fits its size, shadow included."""

from art.kit.buttons import bead, glint
from art.kit.lettering import lettering
from art.lib import (CREAM, CRIMSON, GOLD, GOLD_DARK, GOLD_EDGE, GOLD_LIGHT, INK, MAROON, SAND, TEAL, WHITE, along,
                     ball, box, cast_shadow, circle, darker, edge, ellipse, gilded, glow, group, inner_shadow, lighter,
                     line, linear, mirror, mix, path, pattern, polygon, radial, ring, spread, tapered, wire)
from art.lib.color import rgb

_PETAL = path("M0 0 C7 -6 6 -14 0 -21 C-6 -14 -7 -6 0 0Z")
_POLISH = linear((0, GOLD_LIGHT), (0.16, GOLD), (0.34, "#e2a028"), (0.5, "#ffe58a"), (0.7, GOLD), (1, GOLD_DARK),
                 start=(0.1, 0), end=(0.9, 1))


def _is_pale(color):
    return sum(rgb(color)) > 2.2


def stud(radius, color=CRIMSON):
    """A round stone in a ring of gold petals; `radius` is that of the whole."""
    return group(ring(gilded(circle(0, 0, 5), 1), 8, 14.5), gilded(circle(0, 0, 13), 1),
                 circle(0, 0, 10).fill(ball(color), outline=edge(color), width=1),
                 ellipse(-3, -4, 4, 2.6).fill(WHITE, 0.8)).scaled(radius / 20)


def _scroll():
    """A gold tendril that runs rightwards from the origin for 100 and curls upwards."""
    stem = path("M0 0 C20 2 34 -2 42 -12 C50 -24 36 -33 28 -25 C23 -19 29 -13 34 -17")
    shoot = path("M22 1 C44 6 62 4 74 -4 C84 -12 75 -21 68 -16 C65 -13 68 -9 71 -11")
    leaves = [_PETAL.rotated(turn).at(spot) for spot, turn in (((78, 0), 88), ((50, 0), 35), ((10, -1), 25))]
    return group(gilded(shape, 0.9) for shape in (*leaves, tapered(shoot, 3, 6, 5, 3), tapered(stem, 5, 7, 5, 3.5)))


def crest(width, color=CRIMSON):
    """A jewelled lotus between two scrolls, to crown a frame: it stands on the origin, a quarter as high as wide."""
    petal = gilded(_PETAL.scaled(1.7, 2.2), 1) + _PETAL.scaled(0.9, 1.3).at(0, -13).fill(ball(color))
    fan = group(mirror(petal.at(0, 0, 0.75, 62) + petal.at(0, 0, 0.9, 31)), petal.scaled(1.05))
    return group(mirror(_scroll().at(20, 2)), fan, stud(17, color)).scaled(width / 240)


def corner_piece(size, color=CRIMSON):
    """Filigree for a frame's top left corner, reaching `size` along each side."""
    arm = _scroll().scaled(1, -1).at(10, 4)
    return group(arm, arm.scaled(1, -1).rotated(90), stud(17, color).at(6, 6)).scaled(size / 110)


def field(shape, color, figured=True):
    """The ground inside a frame: silk of any colour, with a faint woven flower unless `figured` is off."""
    pale = _is_pale(color)
    deep = mix(color, SAND, 0.6) if pale else darker(color, 0.32)
    thread = (GOLD_DARK, 0.085) if pale else (WHITE, 0.055)
    flower = ring(_PETAL.scaled(0.62).fill(*thread), 4, 2) + ring(circle(0, 0, 1.8).fill(*thread), 4, 11, start=45)
    return group(shape.fill(radial(lighter(color, 0.1), color, deep, centre=(0.45, 0.35), radius=0.8)),
                 figured and shape.fill(pattern(flower, 58, staggered=True)))


def frame(shape, border=18):
    """A moulded gold band, `border` wide and set with pearls, along the line of any closed shape."""
    return group(shape.stroke(GOLD_EDGE, border + 2.4), shape.stroke(_POLISH, border),
                 shape.stroke(GOLD_LIGHT, border * 0.74, 0.75).at(-border * 0.03, -border * 0.05),
                 shape.stroke(GOLD_DARK, border * 0.58), shape.stroke("#dc9c26", border * 0.42).at(0, border * 0.05),
                 along(bead(border * 0.22), shape, gap=border * 0.85))


def framed(shape, color=CREAM, border=18, figured=True):
    """Any closed shape as a panel: shadow, field and frame. It reaches about `border` beyond the shape."""
    return group(cast_shadow(shape, 0, border * 0.22, border * 0.8, 0.6), field(shape, color, figured),
                 inner_shadow(shape, border * 1.3, GOLD_EDGE if _is_pale(color) else INK, 0.5), frame(shape, border))


def _outline(width, height, border, radius):
    return box(0, -border * 0.12, width - 1.8 * border, height - 1.9 * border, radius)


def panel(width, height, color=CREAM, jewel=CRIMSON, border=None, corners=True):
    """An ornate panel. Its field begins about 1.5 `border` in from each side (by default 10 to 22, by its size)."""
    border = border or max(10, min(22, min(width, height) * 0.06))
    shape = _outline(width, height, border, border * 1.7)
    left, top, _, bottom = shape.bounds
    corner = corner_piece(min(border * 5, min(width, height) * 0.24), jewel).at(left + border * 0.42, border * 0.42)
    return group(framed(shape, color, border),
                 corners and mirror(corner.at(0, top) + corner.scaled(1, -1).at(0, bottom)))


def tray(width, height, color=MAROON, jewel=TEAL):
    """A strip of quilted velvet for a row or column of items, with a slim frame that leaves them room."""
    border = max(8, min(13, min(width, height) * 0.085))
    shape = _outline(width, height, border, border * 2.2)
    left, top, _, bottom = shape.bounds
    seam = GOLD_DARK if _is_pale(color) else lighter(color, 0.5)
    quilt = polygon((0, -22), (22, 0), (0, 22), (-22, 0)).stroke(seam, 1.2, 0.2)
    knots = ring(circle(0, 0, 2).fill(GOLD, 0.4), 4, 22)
    studs = group(stud(border * 1.05, jewel).at(left + border * 0.6, y)
                  for y in (top + border * 0.6, bottom - border * 0.6))
    return group(framed(shape, color, border, figured=False), shape.fill(pattern(quilt + knots, 44)),
                 frame(shape, border), mirror(studs))


def tile(width, height=None, color=CREAM, content=None, chosen=False, radius=None):
    """A thumbnail's frame, with the drawing `content` (about its origin) clipped inside; `radius=width` is round.

    About 0.8 of the size is clear. A `chosen` tile glows and wears pearls.
    """
    height = height or width
    side = min(width, height)
    rim = max(3, min(8, side * 0.055))
    shape = box(0, -rim * 0.2, width - 2.2 * rim, height - 2.4 * rim, radius or side * 0.2)
    left, top, _, _ = shape.bounds
    return group(
        shape.stroke(WHITE, rim * 2.1, 0.9) if chosen else cast_shadow(shape, 0, rim * 0.4, rim, 0.7),
        field(shape, color, figured=False), glow(0, 0, width * 0.42, WHITE, 0.4, height * 0.42),
        content and content.clipped(shape), inner_shadow(shape, rim * 1.6, darker(color, 0.6), 0.35),
        wire(shape, rim), along(bead(rim * 0.55), shape, gap=rim * 1.7) if chosen
        else shape.dotted(WHITE, rim * 0.42, rim * 1.5, 0.9),
        chosen and glint(rim * 1.8).at(left + side * 0.09, top + side * 0.09))


def ribbon(width, height, color=CRIMSON, words=None, arch=0, ink=GOLD):
    """A silk banner with folded tails and optional lettering. With `arch`, its ends hang that much lower."""
    band, half = (height - abs(arch)) * 0.76, width / 2 - 3
    tail, drop = min(band * 0.8, width * 0.14), band * 0.24
    end, top = half - tail, -height / 2 + 3 + max(0, -arch)

    def bent(shape):
        return shape.mapped(lambda x, y: (x, top + y + arch * (x / half) ** 2))

    def hem(y, start, stop):
        return bent(line(*((x, y) for x in spread(start, stop, 9))))

    inner = end - tail * 0.55
    streamer = polygon((inner, drop), (half, drop), (half - tail * 0.42, drop + band / 2), (half, drop + band),
                       (inner, drop + band))
    fold = polygon((inner, band - 1), (end, band - 1), (inner, band + drop))
    face = hem(0, -end, end).then(hem(band, end, -end)).closed()
    silk = linear(darker(color, 0.22), color, lighter(color, 0.18), color, darker(color, 0.22), end=(1, 0))
    return group(
        mirror(bent(streamer).fill(linear(darker(color, 0.4), darker(color, 0.08), end=(1, 0)), outline=edge(color))
               + bent(fold).fill(darker(color, 0.65), outline=edge(color))),
        face.fill(silk, outline=edge(color)),
        (wire(hem(y, -end + 1, end - 1), max(2, band * 0.055)) for y in (band * 0.06, band * 0.94)),
        words and lettering(words, band * 0.66, ink, edge(color), radius=arch and half * half / (2 * arch),
                            fit=2 * end - band * 0.5).at(0, top + band * 0.49))
