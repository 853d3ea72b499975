"""The designs: an ankle strap each, and the ornaments that go with it."""

from art.lib import (BLUSH, CRIMSON, EMERALD, GOLD, GOLD_LIGHT, LEAF, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, TEAL,
                     WHITE, circle, darker, path, polar, scalloped, swag, tapered)
from art.lib.motifs import brooch, fabric, heart_shape, petal_shape, rose
from art.scenes.designers.shoes.pieces import (IVORY, Piece, beads, enamel, gold, patch, petals, piping, silk, stone)

_CLASP = (467, 175)  # The painting step numbers the design here, so each has a plain round piece at this spot.
_VAMP = (706, 418)
_STRAP_TOP = path("M328 122 C346 152 470 176 508 140")
_STRAP_BOTTOM = _STRAP_TOP.at(0, 32)
_INSTEP = path("M498 168 C540 240 620 330 700 402")


def _ankle_strap(color, weave=None):
    far = path("M328 122 C340 88 500 100 508 140")
    return [patch(far.then(far.at(0, 27).reversed()).closed(), darker(color, 0.3)),
            enamel(path("M326 140 L350 152 C346 172 346 190 350 204 L324 194 C328 176 328 160 326 140Z"), color),
            silk(_STRAP_TOP.then(_STRAP_BOTTOM.reversed()).closed(), color, weave=weave),
            piping(_STRAP_TOP, 3.5), piping(_STRAP_BOTTOM, 3.5)]


def _rosette(spot, radius, color, second, count=10):
    angles = [360 * i / count for i in range(count)]
    return [*petals(spot, angles, radius * 0.62, radius * 0.42, second, "ogee", gap=radius * 0.42),
            *beads([polar(radius * 0.92, angle + 180 / count, spot) for angle in angles], radius * 0.13),
            stone(spot, radius * 0.52, color)]


def _rose(spot, radius, color):
    def whorl(share, lobes):
        return scalloped(circle(*spot, radius * share), lobes, 0.8)

    heart = () if spot == _CLASP else (patch(whorl(0.52, 5), color), patch(circle(*spot, radius * 0.24), color))
    return Piece(rose(radius, color).at(spot), whorl(0.82, 7), inlays=heart)


def _bow(spot, size, turn, color, knot):
    def both(data):
        return [shape.scaled(size / 100).rotated(turn).at(spot) for shape in (path(data), path(data).flipped())]

    tails = both("M0 0 C20 20 46 44 62 78 L38 72 L28 94 C20 60 8 34 -8 10Z")
    loops = both("M0 -6 C24 -44 84 -66 94 -34 C102 -8 96 22 80 30 C54 38 20 16 0 8Z")
    folds = both("M10 0 C30 -20 56 -28 66 -18 C60 -2 34 4 10 0Z")
    return [*(enamel(shape, color) for shape in tails + loops), *(patch(shape, darker(color, 0.2)) for shape in folds),
            stone(spot, size * 0.28, knot)]


def anklet():
    """Bells at the ankle, swags of pearls along the side and a rosette on the toe."""
    bells = [(x, y + 11) for x, y in _STRAP_BOTTOM.points(11)[1:-1]]
    knots = ((404, 232), (492, 304), (562, 382))
    swags = (swag(start, end, 30).points(9) for start, end in zip(knots, knots[1:]))
    return [*beads(bells, 8.5, GOLD), *_ankle_strap(TEAL, fabric("dots", GOLD_LIGHT, 13)),
            *_rosette(_CLASP, 42, CRIMSON, IVORY), *(pearl for spots in swags for pearl in beads(spots, 7)),
            *(stone(knot, 13, TEAL) for knot in knots), *_rosette(_VAMP, 50, CRIMSON, TEAL)]


def bows():
    """Satin ribbon, tied at the ankle and on the toe."""
    hearts = (enamel(heart_shape(size).rotated(turn).at(spot), BLUSH)
              for spot, size, turn in (((432, 298), 34, 10), ((484, 352), 40, 16), ((530, 412), 34, 20)))
    return [*_ankle_strap(BLUSH, fabric("dots", WHITE, 14)), *hearts, *_bow(_CLASP, 78, -6, BLUSH, PINK),
            *_bow((712, 412), 68, 20, BLUSH, PINK)]


def roses():
    """A garland that climbs from the toe to the ankle."""
    leaves = [leaf for t in (0.2, 0.36, 0.52, 0.68, 0.84)
              for leaf in petals(_INSTEP.point(t), (-5, 275), 36, 20, LEAF, make=patch)]
    jasmine = [piece for spot in (_INSTEP.point(0.3), _INSTEP.point(0.62), (356, 152), (394, 164))
               for piece in (*petals(spot, range(0, 360, 72), 21, 16, IVORY, make=patch), *beads([spot], 6, SAFFRON))]
    return [patch(tapered(_INSTEP, 11, 11), EMERALD), *leaves, *_ankle_strap(EMERALD), *jasmine,
            *petals(_CLASP, (50, 110, 215), 56, 28, LEAF, make=patch), _rose(_CLASP, 35, PINK),
            *petals(_VAMP, (20, 75, 170, 215), 66, 30, LEAF, make=patch), _rose((746, 438), 25, SAFFRON),
            _rose((672, 386), 25, BLUSH), _rose(_VAMP, 37, PINK)]


def _feathers(root, angles, length):
    def on_shaft(shape, reach, angle):
        return shape.at(0, -length * reach).rotated(angle).at(root)

    return [piece for angle in angles for piece in (
        *petals(root, [angle], length, length * 0.4, TEAL, "round"),
        patch(on_shaft(petal_shape(length * 0.4, length * 0.27, "drop").rotated(180), 0.92, angle), SAFFRON),
        patch(on_shaft(circle(0, 0, length * 0.085), 0.78, angle), SAPPHIRE))]


def feathers():
    """Peacock feathers, fanned over the side and the ankle."""
    return [*_feathers((574, 430), (-62, -22, -42), 118), *_ankle_strap(SAPPHIRE, fabric("stars", GOLD_LIGHT, 16)),
            *_feathers(_CLASP, (20, 120, 53, 87), 84), stone(_CLASP, 25, TEAL), stone((574, 430), 17, SAPPHIRE),
            *_feathers((716, 440), (-62, 26, -33, -4), 84), stone((716, 440), 18, SAPPHIRE)]


def jewels():
    """A strap of set stones down the instep, and a lotus on the toe."""
    drops = [enamel(petal_shape(30, 19, "drop").at(x, y + 32), TEAL) for x, y in _STRAP_BOTTOM.points(8)[1:4]]
    colors = (TEAL, PLUM)
    return [gold(tapered(_INSTEP, 15, 15)),
            *(stone(spot, 15, colors[i % 2]) for i, spot in enumerate(_INSTEP.points(10)[1:-1])), *drops,
            *_ankle_strap(PLUM, fabric("dots", GOLD, 13)), *beads(circle(*_CLASP, 31).points(14), 7),
            Piece(brooch(27, TEAL, MARIGOLD).at(_CLASP), circle(*_CLASP, 26)),
            *petals((700, 440), (-56, 100, -30, 74, -4, 48, 22), 66, 32, BLUSH, "ogee"), stone((700, 440), 18, PLUM)]


DESIGNS = (anklet, bows, roses, feathers, jewels)
