"""Where the bride rests her hand and her foot, seen from above. The ornament scenes use the same two places."""

from art.lib import (CREAM, CRIMSON, GOLD, MARIGOLD, MAROON, PINK, PLUM, SAFFRON, SCREEN, TEAL, WHITE,
                     background, cast_shadow, circle, curve, darker, group, inner_shadow, lighter, line,
                     path, radial, rect, ring, scatter, tapered, wire)
from art.lib.motifs import (blossom, border, fabric, garland, jasmine, lattice, line_mandala, line_paisley, loose_petal,
                            marigold, paisley, pearls, petal, posy, rose, tassel)
from art.scenes.henna.mehndi import props

CENTRE = (534, 326)  # High enough for the tips of fingers and toes to lie on plain velvet.


def _vignette(color):
    return SCREEN.fill(radial((0.55, color, 0), (1, color, 0.5), radius=0.75))


def _velvet(shape, color):
    sheen = radial((0, lighter(color, 0.2)), (0.6, color), (1, darker(color, 0.35)), centre=(0.44, 0.4), radius=0.66)
    return group(cast_shadow(shape, 8, 14, 24, 0.6), shape.fill(sheen))


def _petals(area, colors, count, seed):
    return scatter([*(loose_petal(20, color) for color in colors), jasmine(10)], area, count, seed)


def _square_cushion():
    color = darker(TEAL, 0.12)
    shape = path("M0 -352 C130 -352 250 -366 356 -356 C368 -250 362 -120 362 0 C362 120 368 250 356 356 "
                 "C250 366 130 352 0 352").symmetric()
    pucker = group(tapered(curve((350, -350), (300 + lean, -300 - lean), (236 + 2.4 * lean, -236 - 2.4 * lean)), 12, 7,
                           0)
                   .fill(darker(color, 0.5), 0.3) for lean in (-12, 12))
    corner = group(pucker, paisley(92, CRIMSON, SAFFRON).at(258, -252, turn=225))
    return group(ring(tassel(84).rotated(180), 4, 496, 45), _velvet(shape, color),
                 line_mandala(286, lighter(color, 0.3), 4, 1.8),
                 ring(corner, 4), border(shape.scaled(0.915), 32, MAROON, blossom(10, CREAM), 30),
                 inner_shadow(shape, 30, darker(color, 0.7), 0.4), wire(shape, 7))


def hand_place():
    """A teal cushion on a saffron spread, among cones, paste and lemons."""
    cloth = "#f7a53c"
    tray = group(props.dish(128), props.paste_bowl(62).at(-24, -40), props.lemon_slice(29).at(58, 4),
                 props.lemon_slice(26).at(34, 50), marigold(22).at(-52, 54), marigold(17, SAFFRON).at(-16, 72))
    return group(
        SCREEN.fill(radial(lighter(cloth, 0.35), cloth, radius=0.7)),
        SCREEN.fill(fabric("paisley", "#dc6a24", 64), 0.55),
        _vignette("#b8322a"), _petals(rect(-120, 10, 1260, 750), (CRIMSON, PINK), 70, 3),
        _square_cushion().scaled(1, 1.08).at(CENTRE),
        props.henna_twig(150).at(70, 570, turn=2), props.cone(180, PLUM).at(140, 450, turn=-6),
        props.cone(180, CRIMSON).at(120, 462, turn=-19), props.lamp(30).at(92, 170),
        props.bangles(38, (TEAL, GOLD, CRIMSON)).at(66, 636),
        tray.at(1040, 620), props.cone(190, "#2f9e5b").at(1130, 462, turn=-76), props.lamp(26).at(-30, 736),
        posy(150).at(1120, 20, turn=30))


def _round_cushion():
    color, shape = darker(PLUM, 0.05), circle(0, 0, 332)
    pleat = tapered(line((0, 0), (0, 70)), 9, 5, 0).fill(darker(color, 0.55), 0.3)
    return group(_velvet(shape, color), ring(pleat, 36, 300), line_mandala(236, lighter(color, 0.26), 7, 1.8),
                 ring(line_paisley(44, lighter(color, 0.4), 1.5), 24, 264),
                 border(circle(0, 0, 310), 28, TEAL, blossom(9, CREAM), 28),
                 inner_shadow(shape, 24, darker(color, 0.7), 0.45), pearls(shape, 6))


def _rangoli():
    return group(ring([petal(70, CREAM, 60, "ogee"), petal(70, lighter(TEAL, 0.3), 60, "ogee")], 40, 352),
                 ring(petal(38, PINK, 24), 40, 366), circle(0, 0, 434).dotted(WHITE, 8, 24),
                 garland(circle(0, 0, 356), 18))


def _rose_water():
    water = circle(0, 0, 94)
    return group(props.dish(120), water.fill(radial("#b8f0f0", "#3cb8d0"), outline=darker(GOLD, 0.45)),
                 (circle(0, 0, radius).stroke(WHITE, 1.6, 0.5) for radius in (46, 62, 80)),
                 ring([rose(17, CRIMSON), jasmine(12), marigold(15), jasmine(12)], 12, 68),
                 ring(petal(40, PINK), 10, 4), ring(petal(28, lighter(PINK, 0.4)), 8, 2, 20), marigold(10, SAFFRON))


def foot_place():
    """A plum cushion in a ring of marigolds, on a rose-pink floor."""
    floor = "#f58fb0"
    return group(
        SCREEN.fill(radial(lighter(floor, 0.4), floor, radius=0.7)), SCREEN.fill(lattice(72, WHITE, 0.35, "star", 2)),
        _vignette("#a81c5c"), _petals(rect(-120, 10, 1260, 750), (CRIMSON, MARIGOLD), 60, 5),
        group(_rangoli(), _round_cushion()).at(CENTRE, scale=1.1), _rose_water().at(1058, 650),
        props.lamp(27).at(-20, 738), props.lamp(27).at(896, 736), props.paste_bowl(52).at(110, 700),
        props.cone(150, TEAL).at(1144, 452, turn=-108), posy(150, CRIMSON, SAFFRON).at(1120, 20, turn=30))


def assets():
    yield background("HandMehandi_Bg_Ipad.png", hand_place)
    yield background("LegMehandi_Bg_Ipad.png", foot_place)
