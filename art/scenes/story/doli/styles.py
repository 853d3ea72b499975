"""Five royal dolis. Each covers the plain one's roof and chest, and is named after what carries it."""

from art.lib import (BLUSH, CREAM, CRIMSON, EMERALD, GOLD, INK, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, SKY, TEAL,
                     WHITE, across, along, circle, darker, edge, gilded, group, line, linear, mirror, path, ring,
                     scalloped, shaded, spread, star, swag, wire)
from art.lib.motifs import (bell, blossom, border, brooch, dangle, elephant, fabric, gem, heart_shape, jewel, kalash,
                            lattice, lily_pad, lotus, medallion, niche, paisley, peacock, peacock_feather, pearl,
                            pearls, petal, petal_shape, valance)
from art.scenes.story.doli.frame import CHEST, CROWN, DOME, EAVE, GROUND, SEAT, SILL, chest, dome, eave, ribs

_MIDRIFF = (SEAT + SILL) / 2


def _across(y, reach=200):
    return line((-reach, y), (reach, y))


def _skirt(color):
    """Pleats down to the ground, which hide the plain doli's feet."""
    cloth = path("M0", SILL, "H222 L230", GROUND + 2, "H0").symmetric()
    pleats = across(*(darker(color, 0.35), color) * 16, darker(color, 0.35))
    return cloth.fill(pleats, outline=edge(color)) + wire(_across(GROUND + 2, 230), 5)


def jewelled():
    """Crimson velvet set with stones, under a crown."""
    crown = path("M0 -52 L13 -24 L27 -42 L32 -18 L48 -30 L38 6 H0").symmetric()
    tips = mirror(pearl(4.5).at(27, -43) + pearl(4.5).at(48, -31)) + pearl(5).at(0, -52)
    bays = (niche(58, 60, TEAL, gem(13, color, "drop").at(0, -24)).at(x, SILL - 8)
            for x, color in ((90, GOLD), (170, CREAM)))
    return group(dome(CRIMSON, DOME.fill(fabric("buti", GOLD, 30)), ribs()),
                 mirror(paisley(48, TEAL, GOLD).at(94, 144) + jewel(10, TEAL).at(176, 156)), brooch(32).at(0, 136),
                 group(gilded(crown), tips, jewel(10, CRIMSON, "drop").at(0, -14)).at(0, CROWN + 6),
                 eave(darker(CRIMSON, 0.2), [gem(8, TEAL), pearl(5)]), valance(-170, 170, SILL, 4, 40, CRIMSON),
                 chest(CRIMSON, CHEST.fill(fabric("dots", GOLD, 14))), mirror(group(bays)), brooch(42).at(0, _MIDRIFF))


def peacocks():
    """A roof of feathers, and a peacock at each corner."""
    plume = peacock_feather(112)
    return group(ring(peacock_feather(62), 5, 0, -56, 56).at(0, CROWN + 6),
                 dome(CREAM, DOME.fill(lattice(22, GOLD, 0.9, "scale")),
                      (plume.at(x, EAVE + 22, 1.12 - abs(x) / 520, x / 9) for x in spread(-172, 172, 9))),
                 jewel(12, TEAL).at(0, CROWN + 6), eave(TEAL, [gem(8, SAPPHIRE, "drop"), pearl(4)]),
                 _skirt(PINK), along(dangle(36, SAPPHIRE), _across(SILL, 56), 5),
                 chest(SAPPHIRE, CHEST.fill(lattice(22, SKY, 0.6, "scale")),
                       ring(peacock_feather(84), 7, 0, -78, 78).at(0, SILL + 6)), jewel(13, TEAL).at(0, SILL),
                 mirror(peacock(122, True).flipped().at(176, GROUND + 6)))


def lotuses():
    """Petals for tiles, and the whole doli afloat on a lotus."""
    tiers = (along(petal(64, color, 50, "ogee").rotated(180), swag((-reach, y), (reach, y), -10), count, follow=True)
             for color, reach, y, count in ((PINK, 200, 124, 10), ("#ff8fbf", 176, 98, 9), (BLUSH, 90, 62, 5)))
    whorls = ((darker(PINK, 0.1), 122, (168, 120, 72, 24)), ("#ff8fbf", 94, (176, 140, 96, 48, 0)),
              (BLUSH, 56, (160, 118, 72, 24)))
    cup = (mirror(petal(length, color, length * 0.56).at(x, GROUND + 4 - (x / 50) ** 2, turn=x * x / length / 5.2))
           for color, length, places in whorls for x in places)
    return group(dome(PINK, tiers), lotus(92, GOLD).at(0, CROWN + 12), eave(EMERALD, [lotus(24).at(0, 8), pearl(3)]),
                 chest(EMERALD, CHEST.fill(lattice(20, GOLD, 0.5, "ogee"))),
                 mirror(lily_pad(92).at(186, GROUND - 6) + lily_pad(92).at(70, GROUND + 2)), cup)


def elephants():
    """A striped festival tent with a fringe of bells, on two elephants."""
    stripes = (DOME.scaled(k, 1).fill(color, outline=GOLD, width=3)
               for k, color in zip(spread(1, 0.11, 5), (MARIGOLD, CREAM, PLUM, CREAM, MARIGOLD)))
    flap = path("M0", SEAT, "H74 V", SILL, "L0", SILL + 40).symmetric()
    return group(dome(MARIGOLD, stripes, DOME.fill(fabric("bandhani", CRIMSON, 26))), kalash(72).at(0, CROWN + 12),
                 eave(PLUM, [blossom(8, SAFFRON, 6, CRIMSON), star(5, 2, 4).fill(GOLD)]),
                 _skirt(CRIMSON), chest(MARIGOLD, CHEST.fill(fabric("bandhani", CREAM, 24))),
                 mirror(bell(26).at(68, SILL + 4) + bell(26).at(36, SILL + 22)), shaded(flap, PLUM),
                 border(flap, 13, CRIMSON), medallion(32, TEAL).at(0, _MIDRIFF + 8),
                 mirror(elephant(132, PLUM, MARIGOLD).flipped().at(182, GROUND + 8)))


def swan():
    """A white swan that faces right and floats on the origin, 130 high."""
    rim, down = "#9a8fc8", linear(WHITE, WHITE, "#d9d4f5")
    body = path("M-78 -58 C-50 -40 -10 -52 26 -48 C44 -56 14 -78 18 -106 C22 -136 62 -136 66 -110 L62 -100 "
                "C52 -102 44 -106 42 -100 C44 -82 72 -64 66 -34 C62 -6 30 0 -10 0 C-50 0 -72 -24 -78 -58Z")
    feather = petal_shape(74, 24, "round").fill(down, outline=rim, width=1.4)
    return group(shaded(path("M62 -114 Q76 -108 84 -98 Q70 -96 60 -101Z"), MARIGOLD, 1.2),
                 body.fill(down, outline=rim, width=1.6), ring(feather, 5, 0, -92, -30).at(22, -20),
                 ring(feather.scaled(0.6), 4, 0, -96, -36).at(24, -20), circle(51, -114, 3.8).fill(INK),
                 circle(50, -115.4, 1.3).fill(WHITE), wire(swag((29, -72), (52, -78), 3), 4),
                 gem(5, PINK, "drop").at(44, -66), ring(gilded(petal_shape(15, 7), 1), 3, 0, -36, 24).at(40, -128))


def swans():
    """Pearls and hearts on lilac, between two swans."""
    lilac, knots = "#a57be8", spread(-200, 200, 6)

    def heart(width):
        return shaded(heart_shape(width), PINK, gloss=0.7) + wire(heart_shape(width), width / 13)

    waves = scalloped(_across(0, 240), 12, -0.8).then(path("M240 0 Q236 24 200 24 H-200 Q-236 24 -240 0"))
    return group(dome(lilac, DOME.fill(lattice(30, WHITE, 0.6, "diamond")),
                      (pearls(swag((a, 128), (b, 128), 30), 4.5) for a, b in zip(knots, knots[1:]))),
                 (heart(24).at(x, 130) for x in knots[1:-1]), heart(56).at(0, CROWN - 20),
                 eave(CREAM, [heart(15), pearl(4, BLUSH)]),
                 chest(lilac, CHEST.fill(lattice(26, WHITE, 0.6, "diamond"))),
                 along(dangle(30, PINK), _across(SILL, 60), 5), heart(62).at(0, _MIDRIFF),
                 mirror(swan().flipped().at(150, GROUND - 4, 1.08)),
                 waves.fill(linear("#b8ecff", SKY), outline=WHITE, width=3).at(0, GROUND - 14))


STYLES = (jewelled, peacocks, lotuses, elephants, swans)
