"""The five walls of curtains, each with the evening sky above it. They fill the window."""

from art.lib import (CREAM, CRIMSON, GOLD, GOLD_LIGHT, HEIGHT, INK, LEAF, MARIGOLD, NIGHT, PINK, PLUM, SAFFRON,
                     SAPPHIRE, SKY, TEAL, WHITE, WIDTH, across, along, darker, glow, group, lighter, line, linear,
                     mirror, rect, spread, swag, tapered, wire)
from art.lib.motifs import (border, bunting, curtain, cusped_arch, fabric, fairy_lights, firework, garland, gold_frame,
                            lantern, lattice, pearls, posy, strand, tassel, toran, valance)
from art.scenes.story.mandap.layout import LAWN, in_hall
from art.screens.scenery import stars

REACH, ROD, HEM = WIDTH / 2 + 10, 128, LAWN + 20
DROP = HEM - ROD
ROYAL_BLUE = "#3f74e8"


def _sky():
    dusk = linear(NIGHT, "#4a3aa8", "#c773b8", start=(0, 0), end=(0, ROD + 60), absolute=True)
    return group(rect(-REACH, 0, 2 * REACH, HEIGHT).fill(dusk), stars(rect(-REACH, 0, 2 * REACH, ROD), 70),
                 firework(48, GOLD).at(540, 58), firework(30, "#8ff5e6").at(452, 40),
                 firework(38, "#ff9ad0").at(-456, 52))


def pleats(colors, folds=1, width=34):
    """Hanging cloth from side to side, in bands of `folds` pleats for each colour in turn."""
    def pleat(index):
        color = colors[abs(index) // folds % len(colors)]
        paint = across((0, darker(color, 0.24)), (0.35, lighter(color, 0.22)), (0.7, color), (1, darker(color, 0.24)))
        return rect((index - 0.5) * width, ROD, width + 1, DROP).fill(paint)

    count = round(REACH / width) + 1
    return group(pleat(index) for index in range(-count, count + 1))


def _wall(paint, opacity=None):
    return rect(-REACH, ROD, 2 * REACH, DROP).fill(paint, opacity)


def _rod():
    return line((-REACH, ROD), (REACH, ROD))


def ivory():
    pair = mirror(curtain(128, DROP, ROYAL_BLUE, 0.6).at(-130, ROD))
    wide = pleats([ROYAL_BLUE]).clipped(rect(-394, ROD, 100, DROP)) + curtain(250, DROP, ROYAL_BLUE).at(-300, ROD)
    return group(pleats(["#ffeacb"]), _wall(fabric("buti", GOLD, 48), 0.6), mirror(wide + pair.at(-520, 0)),
                 valance(-REACH, REACH, ROD, 10, 58, ROYAL_BLUE), wire(_rod(), 8))


def _sash(start, end, sag, color):
    spine = swag(start, end, sag)
    return group(tapered(spine.at(2, 8), 10, 56, 10).fill(INK, 0.2),
                 tapered(spine, 10, 52, 10).fill(color, outline=darker(color), width=1.5),
                 (tapered(swag(start, end, sag + dy), 0, 8, 0).fill(tone, 0.6)
                  for dy, tone in ((-14, lighter(color, 0.6)), (-4, darker(color)), (6, lighter(color, 0.5)),
                                   (16, darker(color)))))


def _teal():
    knots = spread((-REACH, ROD + 8), (REACH, ROD + 8), 6)
    spans = list(zip(knots, knots[1:]))
    return group(pleats([darker(TEAL, 0.12)]), _wall(fabric("paisley", GOLD_LIGHT, 64), 0.35),
                 (pearls(swag(a, b, 236), 4) + _sash(a, b, 170, CREAM) + _sash(a, b, 70, GOLD) for a, b in spans),
                 border(_rod(), 24, SAPPHIRE), (tassel(80, GOLD).at(knot) + posy(84).at(knot) for knot in knots))


def _rainbow():
    knots = spread((-REACH, ROD + 4), (REACH, ROD + 4), 7)
    colors = [lighter(color, 0.12) for color in (SAFFRON, MARIGOLD, CRIMSON, PINK, PLUM, SKY, TEAL, LEAF)]
    return group(pleats(colors, 3, 24), _wall(fabric("bandhani", WHITE, 36), 0.8),
                 (bunting(swag(a, b, sag), 30, (CREAM, SAFFRON, SAPPHIRE, CRIMSON))
                  for a, b in zip(knots, knots[1:]) for sag in (30, 130)), border(_rod(), 22, PLUM))


def _arcade():
    arch = cusped_arch(224, DROP - 50, 3)
    inside = group(arch.fill(linear(NIGHT, PLUM, PINK)), stars(rect(-90, 70 - DROP, 180, 220), 24),
                   mirror(curtain(104, DROP - 40, "#d9b8ff", 0.5, "stars").at(-114, 40 - DROP)))
    bay = group(inside.clipped(arch), gold_frame(arch, 9), lantern(64, MARIGOLD, 110).at(0, 52 - DROP))
    return group(_wall(linear(darker(PLUM, 0.25), PLUM)), _wall(lattice(40, GOLD, 0.5)),
                 along(bay, line((-524, HEM), (524, HEM)), 5), border(_rod(), 24, darker(PINK)),
                 fairy_lights(_rod().at(0, 20), 26))


def _marigolds():
    strings = (strand(190 + 70 * (index % 3), 9, ("orange", "jasmine", "yellow")[index % 3]).at(x, ROD)
               for index, x in enumerate(spread(18, REACH, 18)))
    return group(pleats([darker("#1f9a5a", 0.15)]), mirror(group(strings)), toran(-REACH, REACH, ROD, 10, 34, 11),
                 garland(_rod(), 12, "orange"))


BACKDROPS = (ivory, _teal, _rainbow, _arcade, _marigolds)


def backdrop(draw):
    """The wall falls into shade towards its foot, so that the mandap stands out."""
    return group(_sky(), draw(), _wall(linear((0, PLUM, 0), (0.6, PLUM, 0.06), (1, darker(PLUM, 0.6), 0.45))),
                 glow(0, 390, 300, GOLD_LIGHT, 0.35, 190))


def assets():
    for number, draw in enumerate(BACKDROPS, 1):
        yield in_hall(f"WHD_Used_5_{number}.png", (512, 384), (WIDTH, HEIGHT), backdrop, draw)
