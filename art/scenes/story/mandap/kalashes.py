"""The five kinds of kalash. Each stands on the origin, about 230 high, at all four corners of the mandap."""

from art.lib import (CLAY, CREAM, CRIMSON, GOLD, LEAF, PINK, PLUM, SAFFRON, SAPPHIRE, SILVER, TEAL, along, cylinder,
                     darker, edge, ellipse, group, mirror, path, ring, soft_shadow, swag, wire)
from art.lib.motifs import (bell, blossom, bush, dangle, diya, elephant, garland, jewel, kalash, leaf, lotus,
                            peacock_feather, pot, rose)
from art.scenes.story.mandap.layout import BACK_KALASH, FRONT_KALASH, in_hall


def _stack(pots):
    """Pots of (height, colour, band), each in the mouth of the last. Returns them and the y of the top one's mouth."""
    drawings, y = [], 0
    for height, color, band in pots:
        drawings.append(pot(height, color, band).scaled(1.22, 1).at(0, y))
        y -= height * 0.92
    return group(drawings), y


def brass_tower():
    pots, top = _stack((height, GOLD, CRIMSON) for height in (74, 60, 48))
    return pots + kalash(76).at(0, top)


def _painted_tower():
    pots, top = _stack(((72, CLAY, TEAL), (58, TEAL, PINK), (48, PINK, PLUM), (38, SAFFRON, CRIMSON)))
    return group(pots, diya(42, PLUM).at(0, top))


def _on_lotus():
    stand = path("M0 -84 H26 C8 -66 8 -52 16 -44 C6 -34 16 -14 42 -8 V0 H0").symmetric()
    return group(stand.fill(cylinder(GOLD, 0.4), outline=edge(GOLD), width=1.5),
                 wire(swag((-17, -44), (17, -44), 2), 6),
                 mirror(bell(26).at(-40, -84)), kalash(146, CRIMSON, TEAL).at(0, -88),
                 lotus(118).scaled(1, 0.6).at(0, -72))


def _on_elephant():
    return group(pot(56, GOLD, TEAL).scaled(1.15, 1).at(-6, -86), kalash(84, GOLD, TEAL).at(-6, -137),
                 elephant(104, CRIMSON, TEAL, "#f3e6ee").at(0, 0),
                 garland(swag((-30, -90), (18, -90), 3), 6))


def _silver_urn():
    urn = path("M0 -124 H32 C18 -110 20 -102 32 -92 C56 -70 36 -40 10 -30 C8 -18 20 -10 32 -8 V0 H0").symmetric()
    return group(ring(peacock_feather(118), 3, 0, -20, 20).at(0, -122),
                 ring(leaf(50, darker(LEAF, 0.15), 18), 2, 4, -84, 84).at(0, -122),
                 urn.fill(cylinder(SILVER, 0.4), outline=edge(SILVER), width=1.5),
                 along(dangle(20, SAPPHIRE), swag((-34, -78), (34, -78), 5), 5),
                 wire(swag((-40, -80), (40, -80), 6), 5),
                 jewel(11, SAPPHIRE).at(0, -75), wire(ellipse(0, -30, 12, 2), 4),
                 bush(84, 44, LEAF, blossom(9, CREAM)).at(0, -118), mirror(rose(12, PINK).at(-22, -126)),
                 rose(15).at(0, -132))


KALASHES = (brass_tower, _painted_tower, _on_lotus, _on_elephant, _silver_urn)


def _pair(draw, spot, scale):
    return mirror(group(soft_shadow(0, -2, 60, 13, 0.45), draw()).at(-spot[0], spot[1], scale))


def assets():
    for number, draw in enumerate(KALASHES, 1):
        yield in_hall(f"WHD_Used_Back_3_{number}.png", (505, 310), (560, 250), _pair, draw, BACK_KALASH, 0.62)
        yield in_hall(f"WHD_Used_Up_3_{number}.png", (503, 262), (690, 390), _pair, draw, FRONT_KALASH, 0.92)
