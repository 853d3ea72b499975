"""Five kinds of lights for the doli's roof."""

from art.lib import (CRIMSON, GOLD, GOLD_LIGHT, MARIGOLD, PINK, SAFFRON, SKY, TEAL, WHITE, along, circle, darker, glow,
                     group, lighter, line, mirror, path, polar, polygon, radial, ring, spread, star, swag, wire)
from art.lib.motifs import bead, dangle, diya, fairy_lights, lantern, pearls, sparkle
from art.scenes.story.doli.frame import CROWN, DOME, EAVE, EAVE_TIP

from art.scenes.story.hangings import paper_lantern

_COLORS = (GOLD, PINK, "#5ff0d8", MARIGOLD, SKY)
_HOOK = (EAVE_TIP, EAVE + 12)
_BRACKET = path("M", _HOOK, "C300 200 310 150 350 150 C384 150 392 176 378 186")


def _cord(x, top, bottom):
    return line((x, top), (x, bottom)).dotted(GOLD, 3.5, 5)


def _bracket():
    """A gold arm that reaches out from the right of the eave."""
    return wire(_BRACKET, 5) + bead(6).at(_BRACKET.point(1))


def twinkling():
    """Coloured bulbs round the roof, and raining down on either side."""
    strings = [line((x, top), (x, end)) for x, top, end in ((284, 188, 450), (331, 154, 396), (378, 186, 330))]
    side = group(_bracket(), (fairy_lights(each, 32, _COLORS[i:] + _COLORS[:i], 5.5) for i, each in enumerate(strings)),
                 (sparkle(19, GOLD_LIGHT).at(each.point(1)).at(0, 26) for each in strings), sparkle(15).at(190, 92))
    return fairy_lights(DOME, 30, _COLORS, 5.5) + mirror(side)


def lanterns():
    """Pierced brass lanterns."""
    return mirror(group(_bracket(), lantern(128, MARIGOLD, 44).at(378, 186), lantern(92, PINK, 150).at(296, 182),
                        lantern(62, MARIGOLD).at(226, EAVE - 66)))


def _star_lamp(radius, color):
    """A folded paper star, lit from within."""
    facet = polygon((0, 0), polar(radius, 0), polar(radius * 0.5, 36))
    return group(glow(0, 0, radius * 2.1, lighter(color, 0.3), 0.75),
                 star(radius, radius * 0.5).fill(radial(WHITE, lighter(color, 0.4), color)),
                 ring(facet.fill(darker(color, 0.2), 0.35), 5), wire(star(radius, radius * 0.5), 2),
                 ring(circle(0, 0, radius / 16).fill(WHITE), 5, radius * 0.5))


def starry():
    """Paper stars."""
    hung = ((378, 186, 262, 50, SAFFRON), (298, 182, 340, 36, PINK), (340, 152, 426, 30, SKY))
    perched = ((206, 122, 21, SKY), (146, 82, 17, PINK), (80, 64, 14, SAFFRON))
    return mirror(group(_bracket(), (_cord(x, top, y) for x, top, y, _, _ in hung),
                        (_star_lamp(radius, color).at(x, y) for x, _, y, radius, color in hung),
                        (_star_lamp(radius, color).at(x, y, turn=x / 6) for x, y, radius, color in perched)))


def _chandelier():
    """Two tiers of flames over crystal drops, hanging from the origin."""
    def tier(y, reach, count):
        rim = swag((-reach, y), (reach, y), 8)
        return group(mirror(pearls(swag((0, y - 70), (reach, y), 14), 2.4)), along(dangle(30, SKY), rim, count + 2),
                     wire(rim, 6), along(diya(34, GOLD), rim, count))

    return group(glow(0, 130, 150, GOLD_LIGHT, 0.55), wire(line((0, 0), (0, 196)), 3),
                 tier(92, 38, 3), tier(176, 68, 5), dangle(48, PINK).at(0, 192))


def flames():
    """Chandeliers, and a row of diyas on the eave."""
    return group(mirror(_bracket() + _chandelier().at(356, 152)),
                 along([diya(50, CRIMSON), diya(50, TEAL)], line((-204, EAVE), (204, EAVE)), 7))


def paper():
    """Round paper lanterns."""
    hung = ((336, 153, 236, 29, SAFFRON), (378, 186, 44, 38, CRIMSON), (296, 182, 130, 32, TEAL))
    festoon = swag((0, CROWN + 10), (EAVE_TIP, EAVE - 12), 10)
    return mirror(group(_bracket(), (paper_lantern(radius, color, drop).at(x, y) for x, y, drop, radius, color in hung),
                        wire(festoon, 2), (paper_lantern(14, color).at(festoon.point(t))
                                           for t, color in zip(spread(0.16, 0.74, 4), _COLORS))))


LIGHTS = (twinkling, lanterns, starry, flames, paper)
