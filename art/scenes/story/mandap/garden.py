"""What never changes: the lawn, the ornament behind the chairs, and the panel of categories."""

from art.kit.buttons import button
from art.kit.panels import tile, tray
from art.lib import (CREAM, CRIMSON, GOLD, GOLD_LIGHT, HEIGHT, LEAF, MARIGOLD, MAROON, NIGHT, PINK, PLUM, SAFFRON,
                     SAPPHIRE, TEAL, WIDTH, along, circle, darker, glow, group, lighter, linear, mirror, path, picture,
                     place, rect, scatter, soft_shadow, wire)
from art.lib.motifs import (blossom, bush, curtain, dhol, diya, gold_frame, jasmine, kalash, lantern, line_mandala,
                            mandala, marigold, peacock, rose, strand, tiled_floor, valance)
from art.scenes.story.mandap import canopies, chairs
from art.scenes.story.mandap.backdrops import REACH
from art.scenes.story.mandap.layout import BACK_BEAM, LAWN, in_hall
from art.screens.scenery import fallen_petals, planter


def _lamp_post():
    post = path("M0 0 V-190 C0 -226 -44 -226 -44 -196")
    return group(soft_shadow(0, 0, 30), glow(-44, -4, 90, GOLD_LIGHT, 0.45, 26), wire(post, 6),
                 lantern(64, MARIGOLD).at(-44, -198), bush(84, 40, LEAF, blossom(7, CREAM)).at(0, 4))


def lawn():
    turf = rect(-REACH, LAWN, 2 * REACH, HEIGHT - LAWN)
    tufts = [path("M0 0 Q-2 -7 -7 -11 M0 0 V-14 M0 0 Q2 -7 7 -11").stroke(tone, 1.8, 0.7)
             for tone in (darker(LEAF, 0.35), lighter(LEAF, 0.4))]
    hedge = (bush(170, 74, darker(LEAF, 0.2), flower, seed).at(-x, LAWN + 18) for seed, (x, flower) in
             enumerate(((600, rose(8, PINK)), (470, jasmine(8)), (350, marigold(8)))))
    return group(turf.fill(linear("#1b6a45", "#3f9e48", "#6cbe4c")), scatter(tufts, turf.at(0, 14), 260, turn=8),
                 scatter([blossom(5, CREAM), blossom(5, SAFFRON)], turf.at(0, 40), 50, 3), mirror(group(hedge)),
                 fallen_petals(rect(-520, 720, 1040, 46), 40), mirror(_lamp_post().at(-516, 580)),
                 soft_shadow(550, 738, 70), peacock(98, fanned=True).flipped().at(548, 738),
                 dhol(84).at(-500, 722, turn=-5),
                 mirror(place(diya(36), ((-230, 760), (-320, 758), (-410, 752)))), planter(130, TEAL).at(-596, 764))


def wall_ornament():
    """A wreath of flowers around a golden mandala, between hanging strings."""
    hoop = circle(0, 0, 62)
    wreath = group(glow(0, 0, 130, GOLD_LIGHT, 0.8), hoop.fill(linear(CRIMSON, MAROON)), line_mandala(52, GOLD, 5, 1.4),
                   gold_frame(hoop.scaled(0.88), 5),
                   along([rose(11, PINK), jasmine(9), marigold(10), jasmine(9)], hoop, 28))
    strings = (strand(length, 6, "jasmine").at(-x, BACK_BEAM)
               for x, length in ((84, 26), (128, 40), (172, 58), (216, 80)))
    return group(mirror(group(strings)), wreath.at(0, BACK_BEAM + 66))


def _whole_canopy():
    canopy = canopies.CANOPIES[0]
    return (canopies.back(canopy) + canopies.front(canopy)).at(0, -340).scaled(0.1, 0.112)


def _floor_swatch():
    return tiled_floor(-50, 50, -50, 50, CREAM, PINK, 22) + mandala(38, seed=4).scaled(1, 0.6).at(0, 6)


def _curtain_swatch():
    pair = mirror(curtain(130, 290, PINK).at(-140, -140)) + valance(-140, 140, -140, 2, 80, PLUM)
    return pair.scaled(0.3)


ITEMS = ((SAPPHIRE, _whole_canopy), (TEAL, lambda: chairs.royal().at(0, 37, 0.33)),
         (PLUM, lambda: kalash(76).at(0, 37)),
         (CREAM, _floor_swatch), (SAFFRON, _curtain_swatch))


def item(color, draw):
    return tile(102, color=color, content=draw())


def drawer():
    """It lies about the items, which are 13 left of the position that it is given, and runs off the window's edge."""
    return tray(190, 574, darker(NIGHT, 0.1)).at(-18, 0)


def assets():
    yield in_hall("WHD_Grass.png", (512, 384), (WIDTH, HEIGHT), lawn)
    yield in_hall("WHD_Used_Pattern.png", (507, 578), (480, 510), wall_ornament)
    yield picture("WHD_Panel.png", (156, 574), drawer)
    yield button("WHD_Panel_Button_1.png", "left", (54, 88))
    yield button("WHD_Panel_Button_2.png", "right", (54, 88))
    for number, (color, draw) in enumerate(ITEMS, 1):
        yield picture(f"WHD_PanelItem_{number}.png", (102, 102), item, color, draw)
