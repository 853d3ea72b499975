"""Five sets of curtains. They hang in front of the bride, so all leave her face and hands clear."""

from art.lib import (CREAM, CRIMSON, EMERALD, GOLD, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, SKY, TEAL, WHITE, across,
                     along, cast_shadow, circle, darker, edge, group, lighter, line, linear, mirror, path, rect,
                     scalloped, shaded, spread, swag, tapered, wire)
from art.lib.motifs import (bead, border, curtain, cusped_arch, dangle, fabric, jewel, paisley, pearl, pearls, tassel,
                            valance)
from art.scenes.story.doli.frame import LINTEL, OPENING, SEAT

_TOP, _DROP = LINTEL + 2, SEAT - LINTEL - 8
_DOORWAY = rect(-OPENING - 4, _TOP, 2 * OPENING + 8, _DROP)


def _pleats(shape, color, count, opacity=1):
    """Cloth in upright folds."""
    tones = (darker(color, 0.25), lighter(color, 0.3), color) * count
    return shape.fill(across(*tones), opacity, outline=edge(color), width=1.2)


def velvet():
    """Heavy and tied back, under a swagged valance."""
    return group(mirror(curtain(104, _DROP, PLUM, 0.62).at(-OPENING - 3, _TOP)),
                 valance(-OPENING, OPENING, _TOP, 3, 38, PLUM))


def beaded():
    """Turquoise gauze behind strings of pearls that shorten into an arch."""
    gauze = path("M", (-OPENING, _TOP), "H-30 C-70 250 -128 270 -134", _TOP + _DROP, "H", -OPENING, "Z")
    strings = (pearls(line((x, _TOP), (x, _TOP + drop)), 3.6) + dangle(30, color).at(x, _TOP + drop)
               for x, drop, color in zip(spread(-166, -58, 7), (296, 232, 168, 112, 62, 26, 8), (PINK, PLUM) * 4))
    return group(mirror(group(_pleats(gauze, TEAL, 7, 0.9), gauze.stroke(GOLD, 2.5), strings)),
                 border(line((-OPENING + 4, _TOP + 7), (OPENING - 4, _TOP + 7)), 15, PINK, pearl(3.5)))


def mirrored():
    """An emerald cloth cut as a palace arch, sewn with little mirrors."""
    arch = cusped_arch(272, _DROP - 6, 4, 124).at(0, _TOP + _DROP)
    cloth = _DOORWAY.with_hole(arch)
    glass = group(circle(0, 0, 6).dotted(SAFFRON, 3, 4), circle(0, 0, 4.4).fill(linear(WHITE, SKY)))
    rim = group(border(arch, 19, CRIMSON, glass, 19)).clipped(rect(-OPENING, _TOP, 2 * OPENING, _DROP - 12))
    return group(_pleats(cloth, EMERALD, 9), cloth.fill(fabric("flowers", GOLD, 26)), rim,
                 mirror(group(paisley(48, MARIGOLD, CRIMSON).at(148, _TOP + 36, turn=30),
                              wire(line((128, _TOP + _DROP - 10), (OPENING, _TOP + _DROP - 10)), 8))))


def knotted():
    """Light cotton, gathered in the middle, under a scalloped frill."""
    waist, hem = _TOP + 200, _TOP + _DROP

    def fold(t):
        return path("M", (OPENING - 104 * t, _TOP), "C", (OPENING - 100 * t, _TOP + 90), (168 - 44 * t, waist - 50),
                    (162 - 18 * t, waist), "C", (168 - 36 * t, waist + 40), (OPENING - 56 * t, hem - 60),
                    (OPENING - 58 * t, hem))

    cloth = fold(0).then(fold(1).reversed()).closed()
    frill = scalloped(line((OPENING, _TOP + 14), (-OPENING, _TOP + 14)), 9, 0.98)
    side = group(cast_shadow(cloth), cloth.fill(linear(lighter(SKY, 0.3), SKY)),
                 cloth.fill(fabric("bandhani", WHITE, 26)), wire(fold(1), 4, CREAM),
                 (tapered(fold(t), 9, 7, 2, 7).fill(SAPPHIRE, 0.3) for t in spread(0.1, 0.8, 4)),
                 tassel(44, PINK).at(152, waist), wire(swag((142, waist), (165, waist), 3), 10, PINK))
    return group(mirror(side), _pleats(frill.then(line((-OPENING, _TOP), (OPENING, _TOP))).closed(), SAPPHIRE, 9),
                 wire(frill, 3.5, CREAM), along(pearl(4), line((-156, _TOP + 16), (156, _TOP + 16)), 9))


def rainbow():
    """Sashes of five colours, swept aside from one jewel."""
    def sweep(t):
        return path("M", (-OPENING * (1 - t), _TOP), "C", (-OPENING + 150 * t, _TOP + 56),
                    (-OPENING + 50 * t, _TOP + 50), (-OPENING + 14 * t, _TOP + 190))

    colors, stops = (PLUM, SAPPHIRE, TEAL, SAFFRON, CRIMSON), spread(0, 1, 6)
    sashes = (shaded(sweep(a).then(sweep(b).reversed()).closed(), color, 1) + wire(sweep(b), 2)
              for color, a, b in zip(colors, stops, stops[1:]))
    tails = (shaded(tapered(path("M", (-168, _TOP + 186), "C", (x - 16, _TOP + 240), (x + 14, _TOP + 270),
                                 (x, _TOP + _DROP - 22)), 5, 14, 16, 3), color, 1) + bead(5).at(x, _TOP + _DROP - 20)
             for color, x in zip(colors, spread(-172, -120, 5)))
    return group(mirror(group(along(bead(4).at(0, -7), sweep(1), gap=13, follow=True), sashes, tails,
                              jewel(15, CRIMSON).at(-167, _TOP + 188))), jewel(15, TEAL, "heart").at(0, _TOP + 6))


CURTAINS = (velvet, beaded, mirrored, knotted, rainbow)
