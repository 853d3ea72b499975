"""The five canopies. The front is the roof on its two near pillars; the back is the ceiling and the far pillars."""

from dataclasses import dataclass
from typing import Callable

from art.lib import (CREAM, CRIMSON, EMERALD, GOLD, GOLD_LIGHT, LEAF, MARIGOLD, MAROON, PINK, SAFFRON, SAPPHIRE, TEAL,
                     WHITE, along, arc, cast_shadow, cylinder, darker, edge, glow, group, lighter, line, linear, lit,
                     mirror, path, place, polygon, radial, rect, ring, scalloped, soft_shadow, spread, swag, tapered,
                     wire)
from art.lib.motifs import (banana_leaf, bell, blossom, border, brooch, bud_string, curtain, dangle, dome, fabric,
                            finial, garland, gold_frame, jasmine, jewel, kalash, lantern, lattice, leaf, lotus,
                            medallion, peacock, peacock_feather, pearls, petal_shape, pillar, pointed_arch, posy, rose,
                            strand, toran, valance, vine)
from art.scenes.story.mandap.layout import BACK_BEAM, BACK_PILLARS, FRONT_BEAM, FRONT_PILLARS, in_hall

SPAN, HEIGHT = FRONT_PILLARS[0], FRONT_PILLARS[1] - FRONT_BEAM
EAVES = SPAN + 46


@dataclass(frozen=True)
class Canopy:
    """`column()` is a left front pillar that stands on the origin; `roof()` rests on the origin.

    `drapes` is the colour of the cloth that is tied to its near pillars, if it has any.
    """

    color: str
    column: Callable
    roof: Callable
    drapes: str = None


def _beam(color, width=28, motif=None):
    run = line((-EAVES, 0), (EAVES, 0))
    return cast_shadow(rect(-EAVES, 0, 2 * EAVES, width / 2), 0, 5) + border(run, width, color, motif)


def _swags(count, sag, y=0):
    knots = spread((-SPAN, y), (SPAN, y), count + 1)
    return knots, [swag(start, end, sag) for start, end in zip(knots, knots[1:])]


def _winding(turns, half=27):
    """The near sides of a string that is wound round a column."""
    pitch = (HEIGHT - 190) / turns
    return [swag((-half, y), (half, y - pitch * 0.55), 5) for y in spread(-100, -100 - pitch * (turns - 1), turns)]


def _silk_column():
    return pillar(HEIGHT, 58) + group(garland(turn, 10) for turn in _winding(5))


def _silk_roof():
    def outline(half):
        return path("M0 -142 C", (half * 0.16, -84), (half * 0.72, -128), (half, -8), "H0").symmetric()

    gores = (outline(EAVES * part).fill(cylinder(color, 0.22), outline=GOLD, width=3) for part, color in
             ((1, CRIMSON), (0.8, SAFFRON), (0.6, CRIMSON), (0.38, SAFFRON), (0.14, CRIMSON)))
    return group(finial(38).at(0, -134), gores,
                 outline(EAVES).fill(fabric("buti", GOLD_LIGHT, 30), 0.7), wire(outline(EAVES), 4),
                 valance(-SPAN, SPAN, 8, 5, 56), _beam(TEAL), mirror(finial(52).at(-EAVES + 12, -12)), medallion(32))


def _marble_column():
    inlay = vine(line((0, -112), (0, 112 - HEIGHT)), 19, EMERALD, blossom(10, PINK))
    return pillar(HEIGHT, 64, "#fff1ee", PINK) + inlay


def _marble_roof():
    stone, rim = "#ffe3e2", darker("#ffe3e2", 0.45)
    cusps = scalloped(path("M", (-SPAN + 20, 150), "C", (-SPAN + 30, 50), (-170, 52), (0, 36)), 7, 0.8)
    spandrel = cusps.then(line((0, 0), (-SPAN + 20, 0))).closed()
    window = pointed_arch(18, 26).fill(linear(GOLD_LIGHT, MARIGOLD), outline=rim, width=1.2)

    def kiosk(width, windows):
        reach = width / 2 - 16
        return group(dome(width, "#ffc2d4").scaled(1, 0.72).at(0, -48),
                     rect(-width / 2, -46, width, 40).fill(cylinder(stone, 0.15), outline=rim, width=1.2),
                     along(window, line((-reach, -14), (reach, -14)), windows),
                     wire(line((-width / 2 - 6, -47), (width / 2 + 6, -47)), 6))

    merlons = along(petal_shape(30, 24, "ogee").fill(lit(stone), outline=rim, width=1.2),
                    line((12 - EAVES, -10), (EAVES - 12, -10)), gap=25)
    return group(mirror(group(spandrel.fill(lit(stone, 0.12)), spandrel.fill(lattice(26, PINK, 0.8)),
                              gold_frame(cusps, 9), medallion(24, PINK).at(-SPAN + 66, 46),
                              lantern(62, PINK, 24).at(-196, 46))),
                 merlons, mirror(kiosk(104, 4).at(-SPAN + 8, 0) + kiosk(76, 3).at(-172, 0)), kiosk(150, 6), _beam(PINK))


def _flower_column():
    flowers = [rose(19, PINK), jasmine(13), rose(18), jasmine(13)]
    stem = line((0, -70), (0, 30 - HEIGHT))
    return group(pillar(HEIGHT, 50, CREAM, LEAF), vine(stem, 40),
                 (along(flowers, turn, 3) for turn in _winding(7, 20)), posy(124).at(0, -34))


def _flower_roof():
    def bow(rise):
        return path("M", (-SPAN - 8, 6), "C", (-SPAN * 0.7, -rise), (SPAN * 0.7, -rise), (SPAN + 8, 6))

    trellis, sill = bow(160).closed(), line((-SPAN, 4), (SPAN, 4))
    leaves = [leaf(44, darker(LEAF, 0.2)).rotated(25), leaf(38).rotated(160), leaf(40).rotated(-25)]
    flowers = [rose(23, PINK), jasmine(16), rose(22), blossom(18, WHITE), rose(21, "#ffb9cf"), jasmine(16)]
    strings = (bud_string(26 + abs(x) ** 2 / 620, 17).at(x, 10) for x in spread(44 - SPAN, SPAN - 44, 21))
    return group(trellis.fill(linear("#ffd9e6", PINK)), trellis.fill(lattice(38, WHITE, 0.9, "diamond", 3)), strings,
                 (along(leaves, each, gap=15, follow=True) + along(flowers, each, gap=29) for each in (bow(160), sill)),
                 mirror(posy(150).at(-SPAN, 4, turn=-24)), posy(190).at(0, -112), lotus(104).at(0, -18))


def _peacock_column():
    shaft = rect(-24, 88 - HEIGHT, 48, HEIGHT - 176)
    return group(pillar(HEIGHT, 58, GOLD, SAPPHIRE), shaft.fill(cylinder(SAPPHIRE)),
                 shaft.fill(lattice(24, GOLD_LIGHT, 0.8, "scale")), wire(shaft, 3),
                 along(jewel(14, TEAL, "drop"), line((0, -130), (0, 130 - HEIGHT)), 4))


def _peacock_roof():
    crown = path("M0 -104 C170 -112 190 -84 250 -74 S", (EAVES - 10, -96), (EAVES, -10), "H0").symmetric()
    knots, swags = _swags(4, 46, 10)
    fan = scalloped(arc(148, -90, 90), 9, 0.7).closed().at(0, -8)
    train = ring(peacock_feather(96), 9, 58, -78, 78) + ring(peacock_feather(74), 6, 32, -68, 68)
    return group(crown.fill(linear(lighter(SAPPHIRE, 0.2), darker(SAPPHIRE))),
                 crown.fill(lattice(26, GOLD_LIGHT, 0.6, "scale")), gold_frame(crown, 8),
                 fan.fill(radial(TEAL, darker(EMERALD), centre=(0.5, 1), radius=1)), gold_frame(fan, 7),
                 train.at(0, -12),
                 (along([dangle(28, TEAL), dangle(22, SAPPHIRE)], each, 7) + pearls(each, 5.5) for each in swags),
                 _beam(EMERALD), place(brooch(20, SAPPHIRE, TEAL), knots), brooch(42, SAPPHIRE, TEAL).at(0, -12),
                 mirror(peacock(98).at(-SPAN - 6, -66)))


def _temple_column():
    leaves = (banana_leaf(length, tone, bend).at(-14, -150, turn=turn) for length, tone, bend, turn in
              ((250, darker(LEAF, 0.2), -0.25, -4), (180, LEAF, -0.4, -14), (180, LEAF, 0.35, 8)))
    stalk = tapered(line((-16, -4), (-14, -170)), 26, 20, 10)
    return group(pillar(HEIGHT, 62, "#c8452e", SAFFRON), strand(HEIGHT - 250, 11, "yellow").at(0, 96 - HEIGHT), leaves,
                 stalk.fill(cylinder("#8cc84b"), outline=edge(LEAF), width=1.4),
                 garland(swag((-32, -110), (30, -110), 8), 9))


def _temple_roof():
    def tier(half, base, height):
        slope = path("M0", base - height, "H", half - 62, "Q", (half - 40, base - 8), (half + 6, base - 12), "L",
                     (half - 4, base), "H0").symmetric()
        return group(slope.fill(cylinder(GOLD, 0.3), outline=edge(GOLD)),
                     slope.fill(lattice(18, darker(GOLD, 0.4), 0.7, "scale", 1.2)),
                     border(line((8 - half, base), (half - 8, base)), 13, MAROON),
                     mirror(finial(28).at(4 - half, base - 11)))

    gable = pointed_arch(112, 100)
    bells = (line((x, 0), (x, drop)).dotted(GOLD, 5, 6) + bell(40).at(x, drop)
             for x, drop in ((-260, 128), (-216, 96), (216, 96), (260, 128)))
    return group(kalash(48).at(0, -124), tier(150, -94, 34), tier(272, -54, 38), tier(EAVES + 14, -12, 42), bells,
                 toran(-SPAN, SPAN, 10, 4, 46, 12), _beam(MAROON), gable.fill(lit(MAROON)).at(0, 10),
                 gold_frame(gable.at(0, 10), 9), lotus(78).at(0, -2))


CANOPIES = (Canopy(CRIMSON, _silk_column, _silk_roof, CRIMSON), Canopy(PINK, _marble_column, _marble_roof),
            Canopy(PINK, _flower_column, _flower_roof), Canopy(SAPPHIRE, _peacock_column, _peacock_roof, TEAL),
            Canopy(MARIGOLD, _temple_column, _temple_roof))


def front(canopy):
    x, ground = FRONT_PILLARS
    return mirror((soft_shadow(4, -2, 62, 14, 0.5) + canopy.column()).at(-x, ground)) + canopy.roof().at(0, FRONT_BEAM)


def back(canopy):
    x, ground = BACK_PILLARS
    ceiling = polygon((-SPAN, FRONT_BEAM), (SPAN, FRONT_BEAM), (x + 12, BACK_BEAM), (-x - 12, BACK_BEAM))
    pleats = path(*(line((SPAN * k, FRONT_BEAM), (x * k, BACK_BEAM)).data for k in spread(-1, 1, 25)))
    column = (soft_shadow(4, -2, 62, 14, 0.5) + canopy.column()).scaled((ground - BACK_BEAM) / HEIGHT)
    return group(mirror(column.at(-x, ground)), ceiling.fill(linear(darker(canopy.color, 0.4), canopy.color)),
                 pleats.stroke(edge(canopy.color), 3, 0.3), glow(0, BACK_BEAM - 16, 240, GOLD_LIGHT, 0.35, 34),
                 border(line((-x - 26, BACK_BEAM), (x + 26, BACK_BEAM)), 16, darker(canopy.color, 0.2)),
                 canopy.drapes and mirror(curtain(128, HEIGHT - 22, canopy.drapes, 0.44).at(10 - SPAN, FRONT_BEAM)))


def assets():
    for number, canopy in enumerate(CANOPIES, 1):
        yield in_hall(f"WHD_Used_Back_1_{number}.png", (519, 386), (760, 570), back, canopy)
        yield in_hall(f"WHD_Used_Up_1_{number}.png", (520, 393), (960, 750), front, canopy)
