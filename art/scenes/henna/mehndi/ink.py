"""The strokes of the henna cone. A design is a stencil: white is paste and black is bare skin.

Every motif is drawn about its origin, pointing up, and wipes out what lies under it, so that motifs can overlap.
"""

from art.lib import along, circle, group, line, mirror, path, pattern, polygon, ring, scalloped
from art.lib.motifs import paisley_shape, petal_shape, spiral

PASTE, BARE, WASH = "#fff", "#000", "#707070"
FINE, LINE, BOLD = 1.4, 2.1, 3.6


def drawn(shape, width=LINE):
    """A line of paste."""
    return shape.stroke(PASTE, width)


def outlined(shape, width=LINE):
    """An empty shape."""
    return shape.fill(BARE, outline=PASTE, width=width)


def solid(shape):
    """A shape filled with paste."""
    return shape.fill(PASTE)


def dot(radius, x=0, y=0):
    """A dot of paste."""
    return solid(circle(x, y, radius))


def dots(shape, size=4, gap=9):
    """A row of dots along a line."""
    return shape.dotted(PASTE, size, gap)


def drop(length):
    """A tear of paste that rises from its point."""
    return solid(petal_shape(length, length * 0.55, "round"))


def petal(length, width, style="heart", kind="pointed"):
    """A petal with a solid "heart", "veins" or a "wash" in it; or "dark" with a bare vein, or "plain"."""
    shape = petal_shape(length, width, kind)
    if style == "dark":
        vein = line((0, -length * 0.2), (0, -length * 0.68)).stroke(BARE, min(2, width / 7))
        return group(shape.fill(PASTE, outline=BARE, width=FINE), vein)
    inside = {"heart": lambda: solid(shape.scaled(0.5, 0.58, about=(0, -length * 0.34))),
              "wash": lambda: shape.scaled(0.68, 0.7, about=(0, -length * 0.1)).fill(WASH),
              "veins": lambda: group((drawn(line((0, 0), (width * x, -length * y)), FINE)
                                      for x, y in ((-0.2, 0.55), (0, 0.68), (0.2, 0.55))), dot(1.6, 0, -length * 0.8)),
              "plain": group}[style]()
    return group(outlined(shape, LINE if length < 34 else 3), inside)


def leaf(length):
    """A ribbed leaf with one dark half."""
    shape = petal_shape(length, length * 0.5)
    ribs = (drawn(line((0, -length * t), (length * 0.19, -length * (t + 0.11))), FINE) for t in (0.16, 0.3, 0.44, 0.56))
    half = path("M0 0 Q", (-length * 0.36, -length * 0.42), (0, -length * 0.9), "Z")
    return group(outlined(shape), solid(half), ribs)


def flower(radius, petals=8, style="heart", kind="pointed"):
    """One ring of petals round an eye."""
    eye = radius * 0.3
    width = min(radius * 0.8, 4.5 * radius / petals)
    return group(ring(petal(radius - eye * 0.5, width, style, kind), petals, eye * 0.5), outlined(circle(0, 0, eye)),
                 dot(eye * 0.5), radius > 36 and dots(circle(0, 0, eye * 0.74), 2.2, 5))


def rose(radius):
    """A rose of shaded, overlapping petals."""
    whorls = (ring(petal(radius * size, radius * size * 0.95, "wash", "notched"), 5, start=36 * i)
              for i, size in enumerate((1, 0.76, 0.52)))
    return group(whorls, outlined(circle(0, 0, radius * 0.22)), drawn(spiral(radius * 0.2)))


def lotus(width):
    """A lotus from the side, about its middle."""
    rows = ((100, 0.42, "dark"), (74, 0.52, "veins"), (50, 0.6, "heart"), (25, 0.68, "veins"))
    style = (lambda wanted: wanted) if width > 70 else (lambda wanted: "plain")
    side = group(petal(width * size, width * 0.25, style(fill), "ogee").rotated(turn) for turn, size, fill in rows)
    return group(mirror(side), petal(width * 0.76, width * 0.32, "heart", "ogee"),
                 dot(width * 0.05)).at(0, width * 0.3)


def curl(radius):
    """A tendril that leaves the origin and winds up to a dot."""
    return group(drawn(spiral(radius, 1.6)), dot(radius * 0.2)).at(0, -radius)


def pendant(length):
    """Beads and a drop that hang from the origin."""
    return group(dots(line((0, 2), (0, length - 17)), 3.4, 6), drop(15).rotated(180).at(0, length - 16),
                 dot(1.8, 0, length + 3))


def sprig(length):
    """Three tears and a dot."""
    return group(ring(drop(length * 0.7), 2, 2, -48, 48), drop(length).at(0, -2), dot(1.8, 0, -length - 6))


def beads(shape):
    """A chain of large and small beads."""
    return group(drawn(shape, FINE), along([outlined(circle(0, 0, 4), 1.8), dot(2.6)], shape, gap=9))


def vine(shape, size=18, motif=None):
    """A stem with leaves, or another motif, to either side in turn."""
    motif = motif or petal(size, size * 0.52, "dark")
    twig = [motif.rotated(42) + dot(1.7, 3, size * 0.5), motif.rotated(138) + dot(1.7, 3, -size * 0.5)]
    return group(along(twig, shape, gap=size * 0.56, follow=True), drawn(shape))


def _cell(size):
    return polygon((0, -size), (size, 0), (0, size), (-size, 0))


def net(kind):
    """A paint of lacework: "diamond", "flowers", "scales", "checks", "rings" or "mesh"."""
    tiles = {
        "diamond": (26, drawn(_cell(13), 1.8) + dot(2.6)),
        "flowers": (44, group(drawn(_cell(22), 6), _cell(22).stroke(BARE, 2.6), ring(drop(10), 4, 1.5))),
        "scales": (26, drawn(path("M-13 0 A13 13 0 0 1 13 0"), 1.9) + drop(8).at(0, 5)),
        "checks": (24, solid(_cell(12)) + circle(0, 0, 2.6).fill(BARE)),
        "rings": (34, drawn(circle(0, 0, 17), 1.7) + dot(2.8)),
        "mesh": (9, drawn(_cell(4.5), 1.1)),
    }
    size, tile = tiles[kind]
    return pattern(tile, size, staggered=kind not in ("checks", "mesh"))


def netted(shape, kind, width=LINE):
    """A shape filled with lacework."""
    return group(shape.fill(BARE), shape.fill(net(kind), outline=PASTE, width=width))


def frilled(shape, lobe=11):
    """A shape's bold outline in a frill of little lobes."""
    count = round(shape.length / lobe)
    lobes = (outlined(scalloped(shape, count, side), 1.7) for side in (1, -1))  # Whichever way the shape runs.
    return group(lobes, outlined(shape, BOLD))


def paisley(height, filling="mesh"):
    """A frilled paisley with lacework and a flower inside."""
    shape, belly = paisley_shape(height), (height * 0.02, height * 0.19)
    inner = shape.scaled(0.78, about=(height * 0.04, height * 0.1))
    return group(frilled(shape), height > 110 and dots(shape.scaled(0.89, about=(height * 0.04, height * 0.1)), 3, 7),
                 netted(inner, filling, FINE), outlined(circle(*belly, height * 0.19)),
                 flower(height * 0.17, 8, "dark" if height < 130 else "heart").at(belly))
