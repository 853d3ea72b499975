"""The five tools, on their panel and in the hand. Lipstick and brushes are drawn with their tip at the origin."""

from art.lib import (CRIMSON, GOLD, PINK, PLUM, SKY, TEAL, WHITE, box, circle, cylinder, darker, edge, ellipse, gilded,
                     group, lighter, line, linear, path, picture, place, radial, rect, shaded, spread, tapered, wire)
from art.lib.motifs import blossom, gem, pearl, tassel

_FLASK = path("M 0 -26 H 16 C 34 -26 43 -14 42 4 C 41 36 30 66 20 82 H 0").symmetric()
_SPRAY_SIZE, _PANEL_SPRAY_SIZE, _PANEL_SPRAY_ZOOM = (116, 170), (80, 104), 0.6


def _turned(shape, color):
    return shape.fill(cylinder(color), outline=edge(color), width=1.5)


def lipstick(color=CRIMSON):
    """140 long."""
    stick = path("M -13 52 V 24 Q -13 16 -6 10 L 5 1 Q 13 -3 13 8 V 52 Z")
    return group(_turned(stick, color), path("M -11 20 Q -2 4 9 2 Q 10 14 -11 20 Z").fill(lighter(color, 0.4)),
                 line((-7, 26), (-7, 46)).stroke(WHITE, 3, 0.6), _turned(rect(-16, 50, 32, 32, 3), GOLD),
                 _turned(rect(-20, 80, 40, 60, 6), PINK), _turned(rect(-21, 78, 42, 9, 3), GOLD),
                 _turned(rect(-21, 133, 42, 8, 3), GOLD), blossom(13, WHITE).at(0, 110))


def _handle(top, bottom, width, color):
    return _turned(path("M 0", top, "H", width, "C", (width * 1.5, top + 24), (width, bottom - 20),
                        (width * 0.5, bottom - 3),
                        "Q", (width * 0.3, bottom), (0, bottom)).symmetric(), color)


def blush_brush():
    """170 long."""
    tuft = path("M 0 0 C 20 0 33 10 31 24 C 29 40 16 54 12 66 H 0").symmetric()
    hairs = (tapered(path("M", (x * 0.35, 64), "Q", (x * 0.8, 36), (x, 8 + abs(x) * 0.3)), 0, 1.6, 0).fill("#8a3a4a",
                                                                                                           0.35)
             for x in spread(-24, 24, 9))
    return group(tuft.fill(linear("#ff7aa8", "#ffc9c9", "#b9765a"), outline="#a04a5c", width=1.5), hairs,
                 _handle(88, 170, 10, TEAL), _turned(rect(-13, 63, 26, 28, 3), GOLD),
                 place(pearl(3), ((-7, 77), (0, 77), (7, 77))))


def shadow_wand():
    """A sponge on a stick, 130 long."""
    sponge = path("M 0 0 C 8 0 13 14 12 24 C 11 32 6 36 0 36").symmetric()
    return group(_handle(48, 130, 5.5, PLUM), _turned(rect(-6, 33, 12, 18, 2), GOLD),
                 sponge.fill(linear("#b565f0", "#f3dcff"), outline=edge(PLUM), width=1.5),
                 place(circle(0, 0, 1.2).fill(WHITE), ((-4, 12), (3, 8), (5, 17))))


def shadow_palette():
    """A box of four eye shadows with its wand, about 90 across."""
    pans = (circle(x, y, 13).fill(radial(lighter(color, 0.45), color, centre=(0.35, 0.3)), outline=edge(GOLD),
                                  width=1.2)
            for (x, y), color in zip(((-16, -16), (16, -16), (-16, 16), (16, 16)), (TEAL, PINK, SKY, "#b565f0")))
    case = box(0, 0, 72, 72, 13)
    return group(group(shaded(case, darker(PLUM, 0.2)), wire(case, 4), pans).at(-6, -3, turn=-8),
                 shadow_wand().at(39, -34, 0.66, 24))


def atomiser(pressed=False):
    """The top of the spray, where it sits on the flask."""
    bulb = ellipse(39, -66, 17, 8 if pressed else 14)
    return group(_turned(rect(-48, -78, 42, 8, 3), GOLD), _turned(rect(6, -73, 20, 7, 2), GOLD),
                 tassel(34, PINK).at(49, -62), shaded(bulb, PINK, gloss=0.8), _turned(rect(-9, -64, 18, 26), GOLD),
                 _turned(rect(-13, -83, 26, 22, 7), GOLD), gem(6, TEAL).at(0, -72),
                 _turned(rect(-19, -42, 38, 16, 5), GOLD))


def flask():
    """The spray's clear glass."""
    return group(_FLASK.fill(linear(("#eafaff", 0.3), ("#7ccbf0", 0.3)), outline="#3a86b4", width=3),
                 tapered(path("M -27 -12 C -36 6 -30 34 -20 58"), 2, 8, 0).fill(WHITE, 0.8),
                 tapered(path("M 33 0 Q 32 26 24 50"), 0, 3, 0).fill(WHITE, 0.6), blossom(13, WHITE).at(0, 18),
                 gilded(rect(-25, 76, 50, 8, 4)))


def _spray(pressed=False):
    return group(line((0, -26), (0, 72)).stroke(WHITE, 2, 0.6), flask(), atomiser(pressed))


def flask_liquid():
    """What fills the flask, white for tinting."""
    return _FLASK.fill(linear(WHITE, "#d8d8d8")).clipped(rect(-50, -12, 100, 100)) + ellipse(0, -12, 37, 4).fill(WHITE)


def dryer():
    """It blows to the right, from (85, -50)."""
    body = path("M -52 -78 C -20 -78 20 -70 58 -67 V -33 C 20 -30 -10 -20 -52 -20 C -90 -20 -90 -78 -52 -78 Z")
    grip = path("M -56 -30 H -22 C -26 0 -30 30 -32 52 Q -48 62 -62 50 Z")
    return group(wire(path("M -47 56 C -50 80 -14 80 -18 64 C -20 54 -2 56 2 74"), 3, PLUM), _turned(grip, PINK),
                 gilded(box(-41, 4, 10, 20, 4)), shaded(body, PINK, gloss=0.8),
                 shaded(path("M 58 -66 L 83 -72 V -28 L 58 -34 Z"), PLUM), gilded(box(57, -50, 9, 38, 3)),
                 tapered(path("M -24 -69 Q 10 -66 46 -61"), 1, 5, 0).fill(WHITE, 0.7),
                 gilded(circle(-51, -49, 21)), circle(-51, -49, 17).fill(PLUM), blossom(15, WHITE, 8).at(-51, -49))


def _upright(name, draw, length):
    """Declares a stick-shaped tool as it leans on the panel."""
    return picture(name, (92, 106), lambda: draw().at(0, -length / 2).rotated(28), zoom=100 / length)


def _in_hand(name, size, tip, draw):
    """Declares it as it is carried, with its tip at a point counted from the lower left corner."""
    return picture(name, size, lambda: draw().rotated(38), centre=(size[0] / 2 - tip[0], tip[1] - size[1] / 2))


def assets():
    yield _upright("P5_MainPanelTool_2.png", lipstick, 146)
    yield _upright("P5_MainPanelTool_3.png", blush_brush, 162)
    yield picture("P5_MainPanelTool_4.png", (100, 100), shadow_palette)
    yield picture("P8_hairDryer.png", (102, 96), dryer, zoom=0.58)
    yield _in_hand("P5_MainPanelTool_2_Use.png", (120, 134), (107, 128), lipstick)
    yield _in_hand("blushbrush.png", (132, 154), (112, 138), blush_brush)
    yield _in_hand("P5_MainMoveTool_4.png", (96, 114), (85, 107), shadow_wand)
    yield picture("P8_hairDryer_Use.png", (170, 160), dryer)

    yield picture("P5_MoveTool3.png", _SPRAY_SIZE, _spray)
    yield picture("P5_MoveTool3_1.png", _SPRAY_SIZE, _spray, True)
    yield picture("P5_PanelLiquideMove.png", (88, 104), flask_liquid, centre=(0, _SPRAY_SIZE[1] / 2 - 52))
    yield picture("P5_PTool3.png", _PANEL_SPRAY_SIZE, _spray, zoom=_PANEL_SPRAY_ZOOM)
    for name, draw in (("P5_PanelLiquide.png", flask_liquid), ("P5_PanelLiquideBottle.png", flask)):
        yield picture(name, (56, 100), draw, centre=(0, 3 / _PANEL_SPRAY_ZOOM), zoom=_PANEL_SPRAY_ZOOM)
