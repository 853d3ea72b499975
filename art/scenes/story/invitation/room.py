"""The writing room: an easel on a desk by the window, and the five categories beside it."""

from art.kit.buttons import button
from art.kit.panels import corner_piece, tile
from art.lib import (CREAM, CRIMSON, GOLD, GOLD_LIGHT, HEIGHT, INK, LEAF, LEFT, MARIGOLD, MAROON, NIGHT, PINK, PLUM,
                     RIGHT, SAFFRON, SAPPHIRE, SCREEN, SKY, TEAL, WHITE, WIDTH, WOOD, background, ball, box,
                     cast_shadow, circle, cylinder, darker, edge, ellipse, gilded, glow, group, highlight, inner_shadow,
                     lighter, line, linear, mirror, path, picture, polygon, radial, rect, shaded, soft_shadow, stage,
                     swag, tapered, wire)
from art.lib.motifs import (border, bush, cloud, fabric, flourish, garland, heart_shape, jewel, lantern, lattice, niche,
                            paisley, palace, peacock_feather, posy, pot, rose, strand, tassel, toran)
from art.scenes.story.invitation import cards, characters, texts
from art.scenes.story.invitation.layout import CARD
from art.screens.scenery import fallen_petals

WALL, DESK = "#ffc59a", 618
EASEL_X = stage(*CARD)[0]


def _wall():
    dado = line((LEFT, 566), (RIGHT, 566))
    return group(SCREEN.fill(linear("#f79a80", WALL, "#ffddb0")), SCREEN.fill(lattice(64, WHITE, 0.3, "ogee")),
                 rect(LEFT, 566, WIDTH, 60).fill(linear("#e8806c", "#c95f5a")), border(dado, 22, darker(TEAL, 0.1)))


def _window():
    view = group(rect(-90, -290, 180, 290).fill(linear(SKY, "#e6f8ff")), cloud(90).at(-30, -200),
                 cloud(70).at(48, -160),
                 palace(230, "#f2a9c4").at(10, -30), bush(130, 56, LEAF, rose(6, PINK)).at(-46, 4),
                 bush(120, 44, LEAF, seed=3).at(52, 4))
    return group(niche(150, 276, TEAL, view), shaded(box(0, 8, 178, 16, 5), CREAM, 1.2)).at(1054, 486)


def _rolled_letter(length, color):
    roll = rect(-9, -length, 18, length, 4)
    return group(roll.fill(cylinder("#fff0d2", 0.2), outline=darker("#fff0d2", 0.4), width=1.2),
                 ellipse(0, 2 - length, 8, 3.5).fill(darker("#fff0d2", 0.3)),
                 rect(-10, -length * 0.72, 20, 8, 2).fill(cylinder(color)))


def _alcove():
    letters = (_rolled_letter(length, color).at(x, -30, turn=x * 1.2)
               for x, length, color in ((-13, 92, CRIMSON), (13, 86, PLUM), (0, 106, TEAL)))
    return group(niche(124, 216, TEAL), letters, pot(66).at(0, -2), shaded(box(0, 6, 148, 14, 5), CREAM, 1.2),
                 garland(swag((-64, 14), (64, 14), 26), 9)).at(110, 440)


def _desk():
    top = rect(LEFT, DESK, WIDTH, HEIGHT - DESK)
    grain = (tapered(swag((x, y), (x + 420, y + 3), 4), 0, 2.4, 0).fill(darker(WOOD), 0.3)
             for x, y in ((-120, 650), (-60, 700), (-140, 742), (820, 644), (780, 690), (860, 738)))
    cloth = polygon((170, DESK), (974, DESK), (1040, HEIGHT), (104, HEIGHT))
    return group(top.fill(linear("#a85f30", "#dc9655", "#c98044")), grain,
                 cloth.fill(linear(darker(TEAL, 0.4), TEAL)), cloth.fill(fabric("buti", GOLD, 38), 0.5),
                 mirror(border(line((172, DESK + 3), (100, HEIGHT + 10)), 18, CRIMSON), EASEL_X),
                 top.fill(linear((0, INK, 0.35), (0.2, INK, 0))), wire(line((LEFT, DESK), (RIGHT, DESK)), 4, WOOD))


def _easel():
    board, ledge = rect(-372, -326, 744, 654, 22), rect(-392, 320, 784, 22, 9)
    foot = shaded(path("M270 336 H322 C318 356 340 360 344 376 H262 C274 364 276 350 270 336Z"), darker(WOOD, 0.15))
    corners = mirror(corner_piece(64, TEAL).at(-362, -316))
    return group(soft_shadow(6, 372, 440, 26, 0.5), cast_shadow(board, 10, 6, 14), mirror(foot),
                 board.fill(radial("#4b3596", NIGHT, radius=0.75)),
                 board.fill(lattice(44, GOLD_LIGHT, 0.12, "diamond")),
                 inner_shadow(board, 26, opacity=0.5), wire(board, 15, WOOD), board.stroke(GOLD, 2.5), corners,
                 ledge.fill(linear(lighter(WOOD, 0.35), WOOD, darker(WOOD)), outline=edge(WOOD)),
                 line((-374, 331), (374, 331)).dotted(GOLD, 6, 16)).at(stage(*CARD))


def _envelope(color):
    paper = box(0, 0, 150, 96, 5)
    return group(cast_shadow(paper, 2, 6, 4), shaded(paper, color, 1.5, 0.12),
                 path("M-73 46 L0 -6 L73 46").stroke(darker(color), 1.5),
                 path("M-74 -47 L0 14 L74 -47Z").fill(lighter(color, 0.25), outline=GOLD, width=3),
                 shaded(circle(0, 10, 15), MAROON, 1.2), gilded(heart_shape(16).at(0, 10), 0))


def _inkwell():
    glass = path("M0 -58 H14 V-46 C44 -42 46 -6 30 0 H0").symmetric()
    return group(soft_shadow(4, 0, 50), peacock_feather(164).at(0, -44, turn=14),
                 glass.fill(ball(SAPPHIRE), outline=edge(SAPPHIRE)), highlight(glass, 0.8),
                 gilded(box(0, -56, 38, 12, 4)), flourish(52).at(0, -22))


def _paint_bowl(color):
    bowl = path("M0 -22 H30 C28 -6 16 0 0 0").symmetric()
    return group(soft_shadow(3, 0, 34), gilded(bowl), ellipse(0, -22, 29, 9).fill(ball(color)),
                 wire(ellipse(0, -22, 30, 9), 3), ellipse(-9, -24, 8, 2).fill(WHITE, 0.6))


def _brush(color):
    tip = path("M0 -7 C-14 -11 -24 -4 -38 0 C-24 4 -14 11 0 7Z")
    return group(soft_shadow(50, 9, 90, 6), shaded(tapered(line((14, 0), (140, 0)), 11, 12, 5), MAROON, 1.2),
                 shaded(tip, color, 1.2), gilded(rect(-2, -7, 22, 14, 2), 1))


def _stationery():
    pile = (_envelope(color).rotated(turn).scaled(1, 0.62).at(x, y) for color, turn, x, y in
            ((PLUM, -14, 84, 724), (SAFFRON, 10, 104, 714), (PINK, -6, 112, 700)))
    paints = (_paint_bowl(color).at(x, y)
              for color, x, y in ((CRIMSON, 700, 742), (SAFFRON, 770, 752), (PLUM, 840, 742)))
    return group(fallen_petals(rect(160, 700, 960, 64), 22, 4), pile, paints, _brush(PINK).at(480, 744, turn=-7),
                 posy(130).scaled(1, 0.8).at(330, 738), _inkwell().at(1030, 716),
                 _rolled_letter(120, CRIMSON).at(1010, 752, turn=82))


def _rack():
    """A runner of velvet for the categories to lie on."""
    runner = path("M0 0 H66 V668 L0 704").symmetric()
    return group(cast_shadow(runner, 5, 4), tassel(50, GOLD).at(0, 698), runner.fill(cylinder(MAROON, 0.15)),
                 runner.fill(fabric("flowers", GOLD, 22), 0.4), wire(runner, 4), jewel(11, TEAL).at(0, 684)).at(-58, -4)


def room():
    return group(_wall(), glow(1050, 380, 260, GOLD_LIGHT, 0.6), _window(), _alcove(),
                 lantern(84, MARIGOLD, 84).at(108, 0), toran(LEFT, RIGHT, -6, 7, 26, 11), _desk(), _easel(),
                 _stationery(), _rack())


def _pattern_swatch():
    return group(rect(-60, -60, 120, 120).fill(lattice(30, GOLD_LIGHT, 0.6, "quatrefoil")),
                 paisley(74, CRIMSON, SAFFRON).at(-17, 2, turn=-8), paisley(58, PLUM, PINK).at(22, 0, turn=172))


def _garland_swatch():
    return group(mirror(strand(34, 7).at(-33, -30)), garland(swag((-33, -30), (33, -30), 20), 8),
                 mirror(rose(11).at(-33, -30)), posy(76).at(0, 26))


THUMBNAILS = ((SAPPHIRE, lambda: cards.card(cards.CARDS[0], cards.PATTERNS[0]).scaled(0.125)), (TEAL, _pattern_swatch),
              (CRIMSON, lambda: characters.sweethearts().scaled(0.41).at(0, 1)), (PLUM, _garland_swatch),
              (PINK, lambda: texts.please_come().scaled(0.38)))


def thumbnail(color, draw):
    return tile(118, color=color, content=draw())


def assets():
    yield background("Inviation_Bg_Ipad.png", room)
    yield button("LS_back.png", "left", 84)
    for number, (color, draw) in enumerate(THUMBNAILS, 1):
        yield picture(f"Invitation_MainThumb_{number}.png", (118, 118), thumbnail, color, draw)
