"""Five ways to deck the doli with flowers: along its eave, down its posts and under its poles."""

from art.lib import (CREAM, CRIMSON, LEAF, MARIGOLD, PINK, SAFFRON, WHITE, WOOD, along, curve, darker, group, line,
                     mirror, ring, spread, swag)
from art.lib.motifs import blossom, bud, bud_string, garland, leaf, marigold, posy, rose, strand, vine
from art.scenes.story.hangings import wisteria
from art.scenes.story.doli.frame import LINTEL, NEAR_POLE, POST, SEAT

_POST_LINE = line((POST, LINTEL), (POST, SEAT - 24))
_UNDER_POLE = swag((250, NEAR_POLE + 10), (440, NEAR_POLE + 10), 62)


def _swags(count, sag):
    """Lines that loop along the eave."""
    knots = spread((-222, LINTEL - 4), (222, LINTEL - 4), count + 1)
    return [swag(a, b, sag) for a, b in zip(knots, knots[1:])]


def _winding():
    """A line that winds down the right post."""
    return curve(*((POST + (11 if i % 2 else -11), y) for i, y in enumerate(spread(LINTEL, SEAT - 24, 8))))


def marigolds():
    side = group(strand(230, 10, "yellow").at(228, LINTEL), garland(_POST_LINE, 14), garland(_UNDER_POLE, 12),
                 ring(leaf(44, LEAF, 16), 5, 4, 20, 200).at(218, LINTEL - 4), marigold(22).at(218, LINTEL - 4))
    return group((garland(each, 11) for each in _swags(4, 22)), mirror(side), marigold(17, SAFFRON).at(0, LINTEL - 4))


def roses():
    side = group(vine(_winding(), 27, LEAF, [rose(17), rose(14, PINK)]), vine(_UNDER_POLE, 20),
                 garland(_UNDER_POLE, 11, "rose"), posy(150).at(196, LINTEL - 4, turn=24),
                 posy(84, PINK, CREAM).at(96, LINTEL - 6))
    return group(mirror(side), posy(124).at(0, LINTEL - 8))


def jasmines():
    strings = (bud_string(length, 16).at(x, LINTEL) for x, length in ((216, 250), (232, 190), (248, 130)))
    side = group(strings, garland(_POST_LINE, 12, "bridal"), garland(_UNDER_POLE, 10, "jasmine"),
                 along(bud(26, CRIMSON).at(0, 4, turn=180), _UNDER_POLE, 7))
    return group(mirror(side), (garland(each, 8, "jasmine") for each in _swags(6, 24)),
                 along(ring(leaf(24), 3, 2, -60, 60) + rose(12), line((-222, LINTEL - 4), (222, LINTEL - 4)), 7))


def sunflowers():
    def head(radius):
        return ring(leaf(radius * 1.45), 5, 0, 20) + blossom(radius, SAFFRON, 14, darker(WOOD, 0.3), "pointed")

    daisy = blossom(13, WHITE, 10, MARIGOLD)
    side = group(vine(_winding(), 22, LEAF, daisy), (head(25).at(POST, y) for y in (320, 420, 508)),
                 vine(_UNDER_POLE, 22, LEAF, daisy), head(24).at(_UNDER_POLE.point(0.5)),
                 vine(line((0, LINTEL - 4), (POST, LINTEL - 4)), 22, LEAF, daisy), head(22).at(100, LINTEL - 4),
                 head(38).at(POST + 8, LINTEL))
    return mirror(side) + head(28).at(0, LINTEL - 8)


def wisterias():
    lilac, orchid = "#b48af5", blossom(14, PINK, 5, CREAM, "notched")
    tresses = (wisteria(length, color).at(x, LINTEL - 4) for x, length, color in (
        (24, 40, lilac), (62, 48, WHITE), (100, 66, lilac), (136, 92, "#ffb0d8"), (240, 130, "#ffb0d8"),
        (172, 130, lilac), (208, 180, lilac)))
    below = (wisteria(length, lilac).at(x, NEAR_POLE + 6) for x, length in ((272, 70), (304, 92), (356, 84), (406, 72)))
    return mirror(group(vine(_winding(), 22, LEAF, orchid), tresses, below,
                        vine(line((256, NEAR_POLE), (430, NEAR_POLE)), 22, LEAF, orchid),
                        vine(line((0, LINTEL - 6), (240, LINTEL - 6)), 26, LEAF, orchid)))


FLOWERS = (marigolds, roses, jasmines, sunflowers, wisterias)
