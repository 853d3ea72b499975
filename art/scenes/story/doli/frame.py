"""The plain doli. Everything on it is drawn with x counted from its middle and y in stage coordinates."""

from art.lib import (CREAM, CRIMSON, GOLD, GOLD_LIGHT, MAROON, PLUM, TEAL, along, darker, edge, gilded, group,
                     inner_shadow, lighter, line, linear, mirror, path, radial, rect, shaded, soft_shadow, spread, wire)
from art.lib.motifs import (bead, bolster, cusped_arch, fabric, finial, flourish, jewel, lattice, line_mandala, lotus,
                            pillar, spiral, tassel)

AXIS = 594
CROWN, EAVE, LINTEL, SEAT, SILL, GROUND = 62, 178, 208, 566, 644, 700  # Heights, from the top down.
OPENING, POST, EAVE_TIP, POLE_TIP = 176, 194, 262, 455  # Distances from the middle.
FAR_POLE, NEAR_POLE = 512, 560
TEAK = "#b8682f"

DOME = path("M0", CROWN, "C30 84 110 80 166 110 C200 128 216 152 212", EAVE, "H0").symmetric()
CHEST = rect(-222, SEAT, 444, SILL - SEAT, 8)


def _rounded(color):
    """The paint of something level and round: a beam, a pole."""
    return linear(color, (0.25, lighter(color, 0.35)), (0.55, color), darker(color, 0.4))


def dome(color, *covering):
    """The roof, with drawings laid over it under its light and shade."""
    light = radial((0, CREAM, 0.4), (0.45, CREAM, 0), (0.6, darker(color, 0.7), 0), (1, darker(color, 0.7), 0.5),
                   centre=(0.36, 0.3), radius=0.72)
    return group(DOME.fill(color), group(covering).clipped(DOME), DOME.fill(light), wire(DOME, 4))


def ribs():
    """Gold ribs from the crown of the roof to its eave."""
    return group(wire(DOME.scaled(k, 1), 3) for k in (0.24, 0.66))


def eave(color, motif=None):
    """The board under the roof, whose tips curl up to hang things from."""
    board = path("M0 0 H222 Q244 14", (EAVE_TIP, 8), "Q256 30 214 30 H0").symmetric().at(0, EAVE)
    return group(mirror(wire(spiral(13, 1.3).flipped().at(EAVE_TIP, EAVE - 4), 4.5)), board.fill(_rounded(color)),
                 along(motif or bead(4), line((-204, EAVE + 15), (204, EAVE + 15)), 17), wire(board, 4.5))


def chest(color, *covering):
    """The box that the bride sits on."""
    return group(CHEST.fill(linear(lighter(color, 0.15), color, darker(color, 0.25))), group(covering).clipped(CHEST),
                 inner_shadow(CHEST, 12, darker(color, 0.7), 0.5), wire(CHEST, 7))


def base():
    """The chest on its carved feet."""
    foot = path("M-30 0 H26 C44 18 22 34 26 46 C42 44 44 58 34 58 H4 C-8 42 4 22 -30 0Z")
    bay = rect(-62, SEAT + 16, 124, 46, 12)
    panel = bay.fill(darker(TEAK, 0.25)) + wire(bay, 2.5) + flourish(104).at(0, SEAT + 41)
    return group(soft_shadow(8, GROUND - 6, 330, 34, 0.55),
                 mirror(shaded(foot, darker(TEAK, 0.4)).at(140, SILL - 10, 0.8)), mirror(gilded(foot).at(184, SILL)),
                 chest(TEAK, (panel.at(x, 0) for x in (-140, 0, 140))))


def _inside():
    wall, window = rect(-POST, LINTEL, 2 * POST, SEAT - LINTEL), cusped_arch(270, 310, 4).at(0, SEAT - 20)
    mattress = rect(-OPENING - 6, SEAT - 30, 2 * OPENING + 12, 36, 16)
    return group(wall.fill(linear(darker(MAROON, 0.3), MAROON)), wall.fill(lattice(30, GOLD, 0.35, "ogee", 1.2)),
                 window.fill(radial("#fff6d8", "#ffcf8a", "#f09a5a", centre=(0.5, 0.36), radius=0.7)),
                 line_mandala(128, CREAM, 5, 1.6).at(0, 372).clipped(window), wire(window, 5),
                 inner_shadow(wall, 30, opacity=0.55), mattress.fill(_rounded(TEAL), outline=edge(TEAL)),
                 mattress.fill(fabric("dots", GOLD, 16)), mirror(bolster(130, PLUM).at(116, SEAT - 26)))


def cabin():
    """The seat between its posts, under the roof."""
    return group(_inside(), mirror(pillar(SEAT - LINTEL, 30, GOLD, CRIMSON).at(POST, SEAT - 2)),
                 finial(44).at(0, CROWN + 6), dome(TEAK, DOME.fill(lattice(26, GOLD_LIGHT, 0.3, "scale")), ribs()),
                 eave(TEAK))


def _pole(start, end, thickness, color):
    shaft = rect(start, -thickness / 2, end - start, thickness, 4)
    winding = path(*(f"M{x} {thickness / 2} l14 {-thickness}" for x in range(start, end - 20, 26)))
    collar = rect(-6, -thickness / 2 - 4, 12, thickness + 8, 5).fill(_rounded(GOLD), outline=edge(GOLD), width=1.4)
    return group(shaft.fill(_rounded(color), outline=edge(color)), winding.stroke(GOLD, 4, 0.9, cap="butt"),
                 lotus(thickness * 2.7, GOLD).at(end - 4, 0, turn=90), collar.at(start + 4, 0), collar.at(end - 4, 0))


def far_pole():
    """The right end of the carrying pole behind the cabin."""
    return _pole(POST, POLE_TIP - 52, 17, darker(CRIMSON, 0.35)).at(0, FAR_POLE)


def near_pole():
    """The right end of the carrying pole in front of it."""
    tassels = (tassel(50, color).at(x, 8) for x, color in zip(spread(330, POLE_TIP - 24, 3), (TEAL, GOLD, TEAL)))
    return group(tassels, _pole(POST + 22, POLE_TIP, 23, CRIMSON), jewel(17, TEAL).at(POST + 22, 0)).at(0, NEAR_POLE)
