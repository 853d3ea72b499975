"""Five gates. They stand in front of the couple, so all are open in the middle."""

from art.kit.panels import crest
from art.lib import (BLUSH, CREAM, CRIMSON, GOLD, LEAF, MARIGOLD, PINK, SAPPHIRE, TEAL, along, arc, cylinder, darker,
                     edge, group, line, lit, mirror, path, rect, ring, shaded, soft_shadow, spread, swag, tapered, wire)
from art.lib.motifs import (banana_leaf, border, brooch, bush, curtain, cusped_arch, dangle, dome, garland, gem,
                            gold_frame, heart_shape, jasmine, kalash, lantern, lattice, leaf, medallion, paisley,
                            peacock, peacock_feather, pillar, pot, rose, strand, toran, valance)
from art.scenes.story.photo_shoot.entrance import LANDING

_FOOT = LANDING - 4


def _shadows(x=214):
    return mirror(soft_shadow(x, _FOOT - 2, 76, 11))


def palace_gate():
    """Rose sandstone, with a cusped arch between two domes."""
    stone, arch = "#f7708f", cusped_arch(340, 420, 5, 160).at(0, _FOOT)
    face = rect(-214, 96, 428, _FOOT - 96).with_hole(arch)
    side = group(paisley(64, TEAL, GOLD).at(146, 146, turn=40), pillar(_FOOT - 100, 56, CREAM, CRIMSON).at(220, _FOOT),
                 dome(70, GOLD).at(220, 86))
    return group(_shadows(), crest(290).at(0, 88), face.fill(lit(stone)),
                 face.fill(lattice(24, CREAM, 0.45, "ogee")),
                 gold_frame(arch, 12).clipped(rect(-200, 0, 400, _FOOT - 7)),
                 mirror(side), border(line((-254, 95), (254, 95)), 22, CRIMSON), brooch(24).at(0, 104))


def marigold_gate():
    """A village welcome: banana plants, mango leaves and ropes of marigolds."""
    fronds = (banana_leaf(length, tone, bend).at(232, 250, turn=turn) for length, tone, bend, turn in (
        (230, darker(LEAF, 0.2), 0.3, 8), (190, LEAF, 0.55, 26), (150, darker(LEAF, 0.1), 0.7, 52)))
    stem = tapered(path("M246", _FOOT - 72, "Q244 330 232 214"), 30, 26, 18, 4)
    side = group(fronds, pot(78).at(246, _FOOT + 2), stem.fill(cylinder("#9ccc58"), outline=edge(LEAF), width=1.2),
                 strand(100, 10, "yellow").at(156, 120), strand(230, 10, "orange").at(176, 120),
                 garland(line((204, _FOOT - 14), (204, 110)), 18))
    return group(_shadows(), mirror(side), toran(-204, 204, 106, 4, 40, 12),
                 garland(swag((-204, 98), (204, 98), -44), 14, "yellow"),
                 garland(line((-216, 102), (216, 102)), 16, "orange"), mirror(kalash(84).at(204, 92)),
                 medallion(38).at(0, 66))


def heart_gate():
    """A great heart of roses."""
    half = path("M0 146 C30 24 270 20 280 190 C284 320 190 400 142", _FOOT - 20)
    leaves = [leaf(48, darker(LEAF, 0.2)).rotated(20), leaf(42).rotated(165), leaf(42).rotated(-25)]
    flowers = [rose(26), jasmine(14).at(0, 15), rose(22, PINK), jasmine(14).at(0, -15), rose(24, BLUSH), jasmine(13)]
    side = group(wire(half, 8), along(leaves, half, gap=13, follow=True), along(flowers, half, gap=17, follow=True),
                 bush(130, 62, LEAF, rose(12), 3).at(176, _FOOT + 2))
    return group(_shadows(180), mirror(side), shaded(heart_shape(66), CRIMSON, gloss=0.8).at(0, 132),
                 gold_frame(heart_shape(66), 6).at(0, 132))


def silk_gate():
    """A tent of saffron and crimson silk."""
    roof = path("M0 34 C60 78 170 84 262 122 H0").symmetric()
    stripes = (roof.scaled(k, 1).fill(lit(color), outline=GOLD, width=3)
               for k, color in zip(spread(1, 0.14, 4), (CRIMSON, CREAM) * 2))
    side = group(curtain(116, _FOOT - 124, MARIGOLD, 0.6).at(-244, 122), pillar(_FOOT - 120, 26, GOLD).at(-248, _FOOT),
                 lantern(64, PINK, 26).at(-280, 122))
    return group(_shadows(), mirror(side), stripes, valance(-250, 250, 124, 5, 46, CRIMSON),
                 border(line((-280, 122), (280, 122)), 18, TEAL), medallion(17).at(0, 34))


def peacock_gate():
    """A round arch of feathers, watched by two peacocks."""
    centre = (0, 300)
    hoop = path("M-186 380 V300 A186 186 0 0 1 186 300 V380")
    side = group(pillar(190, 50, SAPPHIRE, GOLD).at(190, _FOOT), peacock(130).flipped().at(222, _FOOT - 186))
    return group(_shadows(196), ring(peacock_feather(106), 23, 180, -80, 80).at(centre),
                 along(dangle(30, SAPPHIRE), arc(170, -56, 56, centre), 13),
                 border(hoop, 34, SAPPHIRE, [gem(10, TEAL, "drop"), gem(6, GOLD)], 24), mirror(side),
                 brooch(32, SAPPHIRE).at(0, 112))


GATES = (palace_gate, marigold_gate, heart_gate, silk_gate, peacock_gate)
