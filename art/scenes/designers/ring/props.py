"""What a jeweller keeps about the bench. Each stands on the origin."""

from art.lib import (CREAM, CRIMSON, EMERALD, GOLD, GOLD_EDGE, MAROON, PINK, PLUM, SAFFRON, SAPPHIRE, SILVER, SKY, TEAL,
                     WHITE, WOOD, along, box, circle, cylinder, darker, edge, ellipse, gilded, group, lighter, line,
                     linear, metal, mirror, path, radial, rect, shaded, soft_shadow, swag, wire)
from art.lib.motifs import bead, brooch, dangle, gem, jhumka, pearl, pearls, sparkle

_HEAP = ((-30, 0), (-10, 2), (10, 2), (30, 0), (-20, -12), (0, -11), (20, -12), (-9, -23), (10, -22))


def bust(color=MAROON, jewel=CRIMSON):
    """A velvet neck that wears a necklace; 130 high."""
    body = path("M0 -128 H17 C16 -104 24 -98 52 -90 C60 -60 36 -26 20 -12 H0").symmetric()
    string = swag((-22, -104), (22, -104), 17)
    long_string = path("M-30 -98 C-36 -40 36 -40 30 -98")
    return group(gilded(path("M0 -14 H18 Q22 -6 34 -4 V0 H0").symmetric()),
                 body.fill(cylinder(color, 0.2), outline=edge(color)), gilded(ellipse(0, -128, 17, 5), 1),
                 pearls(string, 3.4), along(dangle(17, jewel), long_string, 9), wire(long_string, 4),
                 brooch(15, jewel).at(0, -50))


def earring_stand(color=CRIMSON):
    """A pair of earrings on a gold tree; 110 high."""
    arms = path("M-38 -92 Q-20 -110 0 -96 Q20 -110 38 -92")
    return group(wire(line((0, -4), (0, -104)), 5), wire(arms, 4), gilded(path("M-24 0 Q0 -22 24 0Z")),
                 bead(6).at(0, -108), mirror(jhumka(62, color).at(30, -96)))


def jar(color, height=56):
    """A glass jar of beads."""
    glass = box(0, -height / 2, 42, height, 11)
    beads = (bead(5.6, color).at(x + row % 2 * 4 - 2, -8 - row * 9.5)
             for row in range(int(height / 14)) for x in (-11, 0, 11))
    return group(glass.fill(WHITE, 0.2), beads, glass.stroke(lighter(SKY, 0.5), 2, 0.8),
                 line((-14, -height + 12), (-14, -14)).stroke(WHITE, 3, 0.5), gilded(box(0, -height - 2, 34, 10, 3), 1))


def gem_bowl(*colors, cut="round"):
    """A brass bowl heaped with stones; 110 wide."""
    bowl = path("M-54 -32 C-50 -6 -26 0 0 0 C26 0 50 -6 54 -32 Q0 -10 -54 -32Z")
    heap = (gem(13, colors[i % len(colors)], cut).at(x, y - 29, turn=i * 47)
            for i, (x, y) in reversed(list(enumerate(_HEAP))))
    return group(soft_shadow(4, -2, 66, 15), ellipse(0, -32, 54, 14).fill(GOLD_EDGE, outline=GOLD, width=3), heap,
                 bowl.fill(cylinder(GOLD), outline=GOLD_EDGE, width=1.5), wire(swag((-54, -32), (54, -32), 11), 4),
                 swag((-42, -18), (42, -18), 8).dotted(CRIMSON, 4.5, 10), sparkle(12).at(14, -60))


def scales():
    """A brass balance that weighs a stone against pearls; 220 high."""
    def pan(load):
        cords = path("M-34 84 L0 0 L34 84").stroke(GOLD_EDGE, 3) + path("M-34 84 L0 0 L34 84").stroke(GOLD, 1.4)
        return group(cords, load, path("M-38 84 Q0 118 38 84Z").fill(cylinder(GOLD), outline=GOLD_EDGE, width=1.5))

    foot = path("M0 -46 H6 Q10 -20 42 -12 Q50 -2 40 2 Q20 7 0 7").symmetric()
    return group(soft_shadow(4, 2, 80, 16), wire(line((0, -40), (0, -196)), 10),
                 foot.fill(cylinder(GOLD), outline=GOLD_EDGE, width=1.5), bead(11).at(0, -52), bead(9).at(0, -130),
                 pan(gem(17, PINK).at(0, 74)).at(-64, -168),
                 pan(group(pearl(8).at(x, y) for x, y in ((-14, 80), (14, 80), (0, 77)))).at(64, -186),
                 wire(path("M-64 -168 Q-30 -190 0 -182 Q30 -198 64 -186"), 6), gem(11, TEAL).at(0, -184),
                 gilded(path("M-7 -196 Q0 -226 7 -196Z")))


def bangle_stand():
    """A wooden cone stacked with glass bangles; 150 high."""
    colors = (GOLD, CRIMSON, CRIMSON, GOLD, EMERALD, EMERALD, GOLD, PINK, SAFFRON, PINK, GOLD)
    hoops = [(swag((-36 + i, -18 - i * 9), (36 - i, -18 - i * 9), 9), color) for i, color in enumerate(colors)]
    return group(soft_shadow(4, 0, 66, 15), shaded(ellipse(0, -4, 48, 14), darker(WOOD, 0.2)),
                 path("M-30 -10 L-18 -130 Q0 -150 18 -130 L30 -10Z").fill(cylinder(WOOD), outline=edge(WOOD)),
                 bead(9).at(0, -146),
                 (wire(hoop, 8, color) + hoop.dotted(CREAM, 2.6, 9) for hoop, color in hoops))


def magnifier():
    """A magnifying glass that lies on the bench with a stone under it, about its lens."""
    lens = ellipse(0, 0, 46, 36)
    return group(soft_shadow(8, 14, 62, 40, 0.3), wire(line((44, 18), (108, 50)), 15, darker(PLUM, 0.1)),
                 wire(line((40, 16), (54, 23)), 16), lens.fill(radial((WHITE, 0.85), (SKY, 0.7))),
                 gem(22, SAPPHIRE, "heart").scaled(1, 0.85), path("M-32 -8 Q-24 -24 -4 -26").stroke(WHITE, 4, 0.8),
                 wire(lens, 8))


def pliers():
    """A pair of pliers that lies on the bench, about its hinge."""
    jaw = path("M-9 4 Q-12 -22 -2 -52 L0 -52 L2 2Z").fill(metal(SILVER), outline=edge(SILVER), width=1.5)
    half = wire(path("M0 0 Q20 22 20 44"), 8, SILVER) + wire(path("M15 24 Q26 50 17 88"), 12, CRIMSON) + jaw
    return group(mirror(half).shadowed(4, 1, 2), circle(0, 0, 10).fill(metal(SILVER), outline=edge(SILVER)),
                 bead(3.5))


def shelf(width):
    """A wall shelf on two brackets, whose top is at the origin."""
    bracket = gilded(path("M-6 10 H6 V16 Q8 32 0 40 Q-8 32 -6 16Z"), 1)
    shadow, board = rect(-width / 2 + 4, 10, width, 12, 6), rect(-width / 2, 0, width, 13, 4)
    return group(shadow.fill(darker(SAPPHIRE, 0.8), 0.35), mirror(bracket.at(width * 0.36, 0)),
                 board.fill(linear(lighter(WOOD, 0.3), WOOD), outline=edge(WOOD), width=1.5))
