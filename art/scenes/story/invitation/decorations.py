"""The five trimmings that go on last. They keep to the card's edges, clear of its title, text and sticker."""

from art.lib import (CRIMSON, GOLD_LIGHT, LEAF, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, SKY, TEAL, WHITE, along,
                     darker, group, line, mirror, path, place, ring, spread, swag)
from art.lib.motifs import (blossom, brooch, bud, chain, dangle, diya, fairy_lights, garland, jasmine, jhumka, lantern,
                            leaf, lotus, marigold, peacock_feather, pearls, posy, rose, sparkle, strand, vine)
from art.scenes.story.invitation.layout import DECORATION, on_card

TOP, SIDE, BOTTOM = -290, 312, 284


def _swags(count, sag):
    knots = spread((-SIDE, TOP), (SIDE, TOP), count + 1)
    return knots, [swag(start, end, sag) for start, end in zip(knots, knots[1:])]


def marigolds():
    knots, swags = _swags(4, 40)
    leaves = ring(leaf(54, LEAF, 19), 3, 6, 150, 210)
    heap = group(ring(leaf(58, darker(LEAF, 0.15), 22), 4, 14, -10, 100), marigold(20, SAFFRON).at(32, 4),
                 marigold(20, SAFFRON).at(-2, -32), marigold(27))
    return group(mirror(group(strand(300, 14).at(-SIDE, TOP), strand(170, 11, "yellow").at(36 - SIDE, TOP + 26),
                              heap.at(12 - SIDE, BOTTOM - 4))),
                 (garland(each, 15) for each in swags), place(leaves + rose(21), knots))


def roses():
    arms = (path("M0 0 C80 -26 150 14 250 -4"), path("M0 0 C-26 80 14 150 -4 270"))
    corner = group((vine(arm, 34, LEAF, [blossom(15, WHITE), rose(17, PINK)]) for arm in arms),
                   bud(34, CRIMSON).at(250, -4, turn=85), bud(34, CRIMSON).at(-4, 270, turn=180),
                   posy(186).at(26, 28, turn=-45)).at(16 - SIDE, TOP + 14).shared()
    small = posy(130, PINK, SAFFRON).at(SIDE - 34, TOP + 36, turn=45).shared()
    return group(corner, corner.scaled(-0.82).at(58, 52), small, small.rotated(180))


def jewellery():
    knots, swags = _swags(3, 44)
    drops = [dangle(32, CRIMSON), dangle(26, TEAL)]
    earring = group(chain(line((0, 0), (0, 150)), 6), jhumka(120, CRIMSON).at(0, 146)).at(-SIDE, TOP)
    anklet = swag((-SIDE, BOTTOM - 70), (80 - SIDE, BOTTOM), 0)
    return group((along(drops, each, 9) + pearls(each, 7) for each in swags),
                 (chain(each, 5) for each in _swags(3, 20)[1]),
                 mirror(group(earring, pearls(anklet, 6), brooch(38, TEAL, PINK).at(26 - SIDE, BOTTOM - 22))),
                 place(brooch(29, CRIMSON, SAPPHIRE), knots),
                 place(sparkle(15), ((-190, -252), (128, -280), (300, -90))))


def feathers():
    fan = group(ring(peacock_feather(170), 2, 0, -12, 6), ring(peacock_feather(116), 2, 0, 80, 100),
                brooch(28, SAPPHIRE, TEAL))
    crown = ring(peacock_feather(140), 5, 0, 84, 186) + brooch(30, SAPPHIRE, TEAL)
    return group(mirror(group(pearls(swag((-SIDE, TOP), (0, TOP), 34), 5), fan.at(16 - SIDE, BOTTOM),
                              crown.at(8 - SIDE, TOP + 4))),
                 ring(peacock_feather(84), 2, 0, -86, 86).at(0, TOP), brooch(24, TEAL, SAPPHIRE).at(0, TOP))


def lamps():
    knots, swags = _swags(4, 30)
    hanging = group(lantern(112, PINK, 190).at(-SIDE, TOP), lantern(88, MARIGOLD, 56).at(66 - SIDE, TOP + 24))
    row = [diya(60, PLUM), lotus(54), diya(60, TEAL), lotus(54)]
    return group(mirror(hanging), (fairy_lights(each, 24, (GOLD_LIGHT, PINK, SKY), 6) for each in swags),
                 place(jasmine(17), knots), along(row, line((-SIDE + 10, BOTTOM + 26), (SIDE - 10, BOTTOM + 26)), 9))


DECORATIONS = (marigolds, roses, jewellery, feathers, lamps)


def assets():
    for number, draw in enumerate(DECORATIONS, 1):
        yield on_card(f"Invitation_CardDecoration_{number}.png", DECORATION, (760, 672), draw)
