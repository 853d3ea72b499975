"""The main screen: a palace terrace above a lake, on the evening of the wedding."""

from art.kit.buttons import button
from art.lib import (CREAM, CRIMSON, GOLD, GOLD_LIGHT, HEIGHT, LEAF, LEFT, MARIGOLD, MIDDLE, PINK, PLUM, RIGHT, SAFFRON,
                     TEAL, WHITE, WIDTH, along, arc, background, box, cylinder, darker, edge, ellipse, glow, group,
                     line, linear, path, place, placed, radial, rect, ring, soft_shadow, spread, stage, swag, tapered,
                     wire)
from art.lib.motifs import (balustrade, border, cloud, curtain, diya, fabric, fairy_lights, firework, garland, jasmine,
                            kalash, lantern, leaf, line_mandala, mandala, marigold, palace, peacock, petal, rose,
                            strand, sweets, tiled_floor)
from art.screens.scenery import fallen_petals, floating_lamp, hills, palm, planter, ripples, stars

BRIDE_X, TABLE = 368, (772, 122)
SHORE, PARAPET, FLOOR = 432, 500, 592
STONE = "#ffe9d2"


def _sky():
    dusk = linear((0, "#1d2a86"), (0.3, "#2f62c4"), (0.56, "#8a86e0"), (0.78, "#ffa3b4"), (1, "#ffe2a0"))
    clouds = ((90, 300, 260, 2), (640, 372, 240, 3), (1040, 318, 280, 4))
    return group(rect(LEFT, 0, WIDTH, SHORE + 1).fill(dusk), stars(rect(LEFT, 20, WIDTH, 230), 90),
                 (cloud(width, "#ffd0d8", "#ffb3b0", seed).scaled(1, 0.7).at(x, y).faded(0.55)
                  for x, y, width, seed in clouds),
                 firework(62, GOLD).at(70, 150), firework(38, "#ff9ad0").at(40, 246),
                 firework(34, "#8ff5e6").at(560, 72))


def _far_shore():
    trees = ((628, 84, -0.14), (668, 64, 0.12), (132, 110, -0.1))
    return group(hills(SHORE, 76, "#b98ad6", 4), hills(SHORE, 36, "#9468c4", 9),
                 (palm(height, "#6b479f", lean).at(x, SHORE) for x, height, lean in trees),
                 glow(880, SHORE - 30, 220, GOLD_LIGHT, 0.6, 100), palace(176, "#e58fbb").at(880, SHORE),
                 palace(170, "#dc94c8").at(36, SHORE))


def _lake(shore):
    water = rect(LEFT, SHORE, WIDTH, FLOOR - SHORE)
    return group(water.fill(linear("#ffd2a8", "#b08fe0", "#3f78d0")),
                 shore.scaled(1, -0.6, about=(0, SHORE)).faded(0.42), ripples(water, 110),
                 (floating_lamp(width).at(x, y) for x, y, width in ((646, 474, 30), (905, 480, 30), (40, 474, 28))))


def _parapet():
    """A pierced railing, solid on the left, where the black privacy link must be easy to read."""
    slab, tablet = rect(LEFT, PARAPET, 390, FLOOR - PARAPET), box(70, 541, 246, 58, 16)
    return group(balustrade(240, RIGHT, FLOOR, FLOOR - PARAPET, STONE),
                 slab.fill(linear(STONE, darker(STONE, 0.14)), outline=darker(STONE, 0.4), width=1.2),
                 tablet.fill(linear(CREAM, "#fff0d8")), wire(tablet, 3),
                 wire(line((LEFT, PARAPET), (RIGHT, PARAPET)), 5),
                 (garland(swag((x, PARAPET + 8), (x + 150, PARAPET + 8), 30), 9) for x in range(262, RIGHT, 150)),
                 (diya(34).at(x, PARAPET - 1) for x in (-10, 100, 610, 900)))


def _archway(radius):
    """A round arch about the origin, on legs that reach the parapet."""
    return line((-radius, 244), (-radius, 0)).then(arc(radius, -90, 90)).then(line((radius, 0), (radius, 244)))


def _bower():
    """The arch of flowers and light that the bride stands in."""
    hoop = _archway(176)
    flowers = [rose(21, PINK), jasmine(13), marigold(17), jasmine(13), rose(20), jasmine(13), marigold(17, SAFFRON),
               jasmine(13)]
    leaves = [leaf(42, darker(LEAF, 0.2)).rotated(25), leaf(36).rotated(160), leaf(36).rotated(-25)]
    return group(glow(0, 40, 290, "#fff2c0", 0.95, 330), line_mandala(164, WHITE, 5, 1.8).faded(0.6), wire(hoop, 6),
                 along(leaves, hoop, gap=13, follow=True), along(flowers, hoop, 49),
                 fairy_lights(_archway(150), 30, radius=2.8)).at(BRIDE_X, 246)


def _floor():
    lamps = ((70, 690, 52), (985, 744, 56), (-10, 640, 44))
    return group(tiled_floor(LEFT, RIGHT, FLOOR, HEIGHT, "#ffe2cc", "#f0b0ac"),
                 glow(BRIDE_X, 680, 460, GOLD_LIGHT, 0.5, 110),
                 mandala(260, (TEAL, GOLD, PLUM, MARIGOLD), 2).scaled(1, 0.3).at(BRIDE_X, 722),
                 fallen_petals(rect(LEFT, FLOOR + 14, WIDTH, 160), 70), (diya(width).at(x, y) for x, y, width in lamps))


def _pavilion():
    """What frames the view: silk curtains, marigolds and lanterns."""
    side = group(curtain(170, 640, PLUM, 0.6).at(LEFT - 6, 0), strand(150, 10).at(22, 0),
                 lantern(78, MARIGOLD, 290).at(-22, 0))
    knots = spread((LEFT, -2), (RIGHT, -2), 9)
    return group(side.flipped(MIDDLE), curtain(150, 490, PLUM, 0.7).at(LEFT - 6, 0),
                 lantern(70, MARIGOLD, 44).at(160, 0),
                 (garland(swag(a, b, 26), 12) for a, b in zip(knots, knots[1:])), place(rose(17), knots))


def terrace():
    shore = _far_shore().shared()
    return group(_sky(), shore, _lake(shore), _bower(), _parapet(), _floor(), _pavilion(),
                 peacock(170).flipped().at(985, PARAPET - 2), planter(250).at(1092, 764),
                 planter(170, GOLD, MARIGOLD).at(-84, 752))


def table():
    """A draped table of offerings; the play button stands in a lotus on it."""
    top, hem = ellipse(0, -46, 158, 30), swag((-162, 62), (162, 62), 30)
    skirt = path("M-158 -46 L-162 62").then(hem).then(path("M162 62 L158 -46")).closed()
    pleats = (tapered(line((x * 0.96, -30), (x, 96)), 2, 12).fill(darker(TEAL, 0.5), 0.3)
              for x in spread(-140, 140, 10))
    knots = [(-156, -38), (-84, -18), (0, -13), (84, -18), (156, -38)]
    return group(soft_shadow(4, 84, 196, 34, 0.5), skirt.fill(cylinder(TEAL), outline=edge(TEAL)),
                 skirt.fill(fabric("buti", GOLD, 34)), group(pleats).clipped(skirt), border(hem, 24, CRIMSON),
                 top.fill(radial(CREAM, "#ffdcb0")), wire(top, 6),
                 (garland(swag(a, b, 26), 9) for a, b in zip(knots, knots[1:])),
                 (strand(26, 6, "jasmine").at(knot) + rose(11).at(knot) for knot in knots),
                 kalash(112).at(-118, -42), sweets(86).at(116, -48), soft_shadow(0, -38, 84),
                 ring(petal(88, PINK, 40), 10, 14, -88, 88).scaled(1, 0.72).at(0, -44)).at(stage(*TABLE)).at(0, 4)


def assets():
    yield background("mainscrnbg.png", terrace)
    yield placed("mainscrntable.png", TABLE, (404, 310), table)
    yield button("mainscrnPlaybtn.png", "play", 164)
    for name, symbol in (("setting0", "music"), ("setting01", "music_off"), ("setting1", "speaker"),
                         ("setting11", "speaker_off")):
        yield button(f"{name}.png", symbol, 100)
