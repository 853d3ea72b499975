"""Draws every motif on one labelled sheet: python3 -m art.lib.motifs.catalogue OUT.png"""

import sys
from pathlib import Path

from art.lib import CREAM, GOLD, PLUM, TEAL, box, group, image, rect, swag, text
from art.lib import motifs as m
from art.pipeline.store import render

CELL, COLUMNS = 180, 10
_STRING, _SWATCH = swag((-72, -30), (72, -30), 50), box(0, 0, 150, 140, 10)
_STANDS, _HANGS, _CENTRED = 66, -70, 0

# Each sample is a motif, its arguments, and how far below the middle of its cell its origin goes.
_SAMPLES = (
    (m.petal, (120,), _STANDS), (m.leaf, (130,), _STANDS), (m.marigold, (62,), _CENTRED), (m.rose, (62,), _CENTRED),
    (m.blossom, (62,), _CENTRED), (m.jasmine, (60,), _CENTRED), (m.bud, (110,), _STANDS), (m.lotus, (160,), 50),
    (m.lily_pad, (75,), _CENTRED), (m.banana_leaf, (150,), _STANDS), (m.posy, (165,), _CENTRED),
    (m.vine, (_STRING,), _CENTRED), (m.bush, (165, 110, "#3fa535", m.blossom(9)), _STANDS),
    (m.loose_petal, (80,), _CENTRED), (m.pearl, (40,), _CENTRED), (m.bead, (40,), _CENTRED), (m.gem, (55,), _CENTRED),
    (m.jewel, (55, TEAL, "drop"), _CENTRED), (m.brooch, (70,), _CENTRED), (m.sparkle, (60,), _CENTRED),
    (m.pearls, (_STRING, 7), _CENTRED), (m.chain, (_STRING, 9), _CENTRED), (m.dangle, (130,), _HANGS),
    (m.jhumka, (135,), _HANGS), (m.bangle, (68,), _CENTRED), (m.finger_ring, (42,), 20), (m.paisley, (140,), _CENTRED),
    (m.line_paisley, (140,), _CENTRED), (m.buti, (100,), _CENTRED), (m.flourish, (165,), _CENTRED),
    (m.mandala, (76,), _CENTRED), (m.line_mandala, (76,), _CENTRED), (m.border, (_STRING, 30), _CENTRED),
    (m.gold_frame, (box(0, 0, 135, 120, 24), 12, (PLUM, TEAL)), _CENTRED), (m.peacock_feather, (145,), _STANDS),
    (m.medallion, (64,), _CENTRED), (m.garland, (_STRING,), _CENTRED), (m.strand, (95,), _HANGS),
    (m.toran, (-70, 70, 0, 1, 60, 10), -50), (m.bud_string, (110,), _HANGS), (m.bell, (125,), _HANGS),
    (m.tassel, (130,), _HANGS), (m.flame, (70,), 30), (m.diya, (145,), _STANDS), (m.lantern, (135,), _HANGS),
    (m.fairy_lights, (_STRING,), _CENTRED), (m.bunting, (_STRING,), _CENTRED), (m.firework, (72,), _CENTRED),
    (m.bokeh, (_SWATCH,), _CENTRED), (m.pot, (125,), _STANDS), (m.kalash, (145,), _STANDS),
    (m.platter, (160,), _CENTRED),
    (m.laddoo, (45,), _CENTRED), (m.sweets, (160,), 35), (m.bolster, (155,), 30), (m.dhol, (150,), -10),
    (m.pillar, (145, 30), _STANDS), (m.finial, (120,), _STANDS), (m.dome, (125,), _STANDS), (m.palace, (170,), 45),
    (m.niche, (115, 140), _STANDS), (m.valance, (-75, 75, 0, 1), -40),
    (m.tiled_floor, (-80, 80, -40, 60, m.MARBLE, None, 40), 0),
    (m.balustrade, (-80, 80, 35), _CENTRED), (m.rug, (165, 80), _CENTRED), (m.cloud, (160,), 20),
    (m.butterfly, (), _CENTRED), (m.bow, (), _CENTRED), (m.crown, (), _CENTRED), (m.mirror_bulb, (), _CENTRED),
    (m.elephant, (125,), _STANDS), (m.peacock, (85,), _CENTRED), (m.peacock, (95, True), _STANDS),
)


def _cells():
    for motif, arguments, drop in _SAMPLES:
        yield motif.__name__, motif(*arguments).at(0, drop)
    yield "curtain", m.curtain(220, 380).at(-45, -75, 0.38)
    for shape in (m.cusped_arch(120, 140), m.pointed_arch(90, 140)):
        yield "cusped_arch, pointed_arch", shape.stroke(GOLD, 3).at(0, _STANDS)
    for kind in ("quatrefoil", "star", "ogee", "diamond", "scale"):
        yield f"lattice {kind}", _SWATCH.fill(m.lattice(48, CREAM, 0.7, kind))
    for kind in ("buti", "bandhani", "flowers", "paisley", "stars", "stripes"):
        yield f"fabric {kind}", _SWATCH.fill(m.fabric(kind))


def sheet():
    """The catalogue as an image."""
    cells = [(drawing + text(name, 13, CREAM).at(0, 86)).at((i % COLUMNS + 0.5) * CELL, (i // COLUMNS + 0.48) * CELL)
             for i, (name, drawing) in enumerate(_cells())]
    width, height = COLUMNS * CELL, -(-len(cells) // COLUMNS) * CELL
    return image(group(rect(0, 0, width, height).fill("#4b4468"), cells), (width, height), (width / 2, height / 2))


if __name__ == "__main__":
    Path(sys.argv[1]).write_bytes(render(sheet().svg.encode()))
