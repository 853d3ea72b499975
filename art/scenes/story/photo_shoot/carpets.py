"""Five carpets, from the couple's feet down the steps to the viewer."""

from art.lib import (BLUSH, CREAM, CRIMSON, EMERALD, GOLD, HEIGHT, INK, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, SKY,
                     TEAL, WHITE, along, circle, darker, group, lerp, lighter, line, linear, mirror, polygon, rect,
                     ring, scatter, shaded, spread, wire)
from art.lib.motifs import (blossom, border, fabric, heart_shape, jasmine, lattice, line_mandala, loose_petal, mandala,
                            marigold, paisley, peacock_feather, pearl)
from art.scenes.story.photo_shoot.entrance import LANDING, STEP, STEPS, aisle

_NEAR = HEIGHT + 14
_ROWS = (602, 656, 730)  # Where a row of three emblems lies.


def _strip(left, right, top=LANDING, bottom=_NEAR):
    """A part of the carpet, whose sides are -1 and 1."""
    return polygon((left * aisle(top), top), (right * aisle(top), top), (right * aisle(bottom), bottom),
                   (left * aisle(bottom), bottom))


def _side(at=0.92):
    return line((at * aisle(LANDING), LANDING), (at * aisle(_NEAR), _NEAR))


def _lying(motif, y, side=0):
    """A motif flat on the carpet, smaller with distance; it is given at the size it has nearest to the viewer."""
    return motif.scaled(1, 0.4).at(side * aisle(y), y, aisle(y) / aisle(HEIGHT))


def _edging(motifs, gap):
    return mirror(along(motifs, _side(0.95), gap=gap, scale=lambda t: lerp(0.65, 1.25, t)))


def _carpet(color, *design):
    """The cloth with its design, folded over the steps and held by gold rods."""
    risers = [LANDING + STEP * index for index in range(STEPS)]
    return group(_strip(-1.02, 1.03).fill(INK, 0.2),
                 _strip(-1, 1).fill(linear(darker(color, 0.15), lighter(color, 0.08))),
                 group(design).clipped(_strip(-1, 1)),
                 (_strip(-1, 1, y + 5, y + STEP).fill(darker(color, 0.4), 0.55) for y in risers),
                 (wire(line((-aisle(y) - 5, y), (aisle(y) + 5, y)), 3) for y in (LANDING, LANDING + STEP * STEPS)))


def royal():
    return _carpet(CRIMSON, _strip(-1, 1).fill(fabric("dots", GOLD, 14), 0.7), mirror(border(_side(), 26, TEAL)),
                   (_lying(mandala(104, (GOLD, TEAL, CREAM, PLUM), 2), y) for y in _ROWS))


def feathered():
    eye = circle(0, 0, 112).fill(CREAM, outline=GOLD, width=8) + ring(peacock_feather(104), 12)
    return _carpet(SAPPHIRE, _strip(-1, 1).fill(lattice(22, SKY, 0.4, "scale")),
                   mirror(border(_side(), 24, EMERALD, pearl(5), 14)), (_lying(eye, y) for y in _ROWS))


def petalled():
    petals = [loose_petal(22, color) for color in (CRIMSON, PINK, WHITE)]
    heart = shaded(heart_shape(170), CRIMSON) + along(jasmine(15), heart_shape(170), 26)
    strewn = scatter(petals, rect(-236, 0, 472, 400), 110).scaled(1, 0.55).at(0, LANDING + 10)
    return _carpet(BLUSH, strewn, (_lying(heart, y) for y in _ROWS)) + _edging([blossom(13, PINK), jasmine(11)], 15)


def striped():
    colors = (PLUM, PINK, MARIGOLD, SAFFRON, TEAL)

    def chevron(t, color):
        y = lerp(LANDING - 30, _NEAR, t ** 1.3)
        peaks = [(side * aisle(y), y + (i % 2) * aisle(y) / 11) for i, side in enumerate(spread(-1.1, 1.1, 9))]
        return polygon(*peaks, (300, _NEAR), (-300, _NEAR)).fill(color, outline=CREAM, width=2.5)

    return _carpet(PLUM, (chevron(t, color) for t, color in zip(spread(0, 1, 15), colors * 3)),
                   mirror(border(_side(0.95), 16, PLUM, pearl(3.5), 11)))


def paisleys():
    rosette = line_mandala(112, GOLD, 4, 2.6) + ring(paisley(62, MARIGOLD, CRIMSON), 8, 66) + blossom(28, CREAM, 8)
    return (_carpet(EMERALD, _strip(-1, 1).fill(fabric("buti", GOLD, 26), 0.5), mirror(wire(_side(0.8), 4)),
                    (_lying(rosette, y) for y in _ROWS)) + _edging([marigold(13), marigold(13, SAFFRON)], 14))


CARPETS = (royal, feathered, petalled, striped, paisleys)
