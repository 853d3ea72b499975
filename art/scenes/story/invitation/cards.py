"""The five cards, plain and in each of five patterns. A patterned card is a whole card."""

from dataclasses import dataclass
from typing import Callable

from art.kit.lettering import lettering
from art.lib import (CREAM, CRIMSON, GOLD, GOLD_LIGHT, LEAF, MARIGOLD, PINK, PLUM, SAFFRON, SAPPHIRE, TEAL, WHITE,
                     Drawing, Shape, along, cast_shadow, circle, darker, edge, glow, group, inner_shadow, lighter, line,
                     linear, lit, mirror, mix, path, pattern, rect, ring, scalloped, star, wire)
from art.lib.motifs import (bead, blossom, brooch, cusped_arch, diya, elephant, finial, flourish, gem, gold_frame,
                            heart_shape, jewel, kalash, lattice, leaf, line_mandala, line_paisley, lotus, paisley,
                            peacock, pearl, rose, tassel)
from art.scenes.story.invitation.layout import CARD, on_card


@dataclass(frozen=True)
class Card:
    """A coloured margin inside `outline`, with the line `margin` along its middle, around the pale `page`."""

    color: str
    outline: Shape
    margin: Shape
    page: Shape
    emblem: Drawing
    trim: Drawing = None


@dataclass(frozen=True)
class Pattern:
    """Motifs for a card's margin, about `gap` apart, and `ground(color)`, which is printed on its page."""

    motifs: list
    gap: float
    ground: Callable


def _nested(shape_of):
    """A card's outline, margin and page, from a function of the distance from its edge."""
    return shape_of(0), shape_of(27), shape_of(54)


def _sheet(half_width, half_height, radius):
    return lambda inset: rect(inset - half_width, inset - half_height, 2 * (half_width - inset),
                              2 * (half_height - inset), max(4, radius - inset))


def _arch():
    shapes = _nested(lambda inset: cusped_arch(650 - 2 * inset, 606 - 2.25 * inset, 3, 235 - inset * 0.6)
                     .at(0, 300 - inset))
    return Card(CRIMSON, *shapes, mirror(elephant(66, TEAL, CRIMSON).at(-86, -112)) + kalash(100).at(0, -112))


def _lace():
    sheet = _sheet(314, 286, 110)
    eyelets = sheet(-2).dotted(WHITE, 7, sheet(0).length / 52)
    emblem = mirror(lotus(64).at(-92, -120) + leaf(50).at(-30, -126, turn=-80)) + lotus(140).at(0, -116)
    return Card(TEAL, scalloped(sheet(0), 52, 0.98), sheet(24), sheet(50), emblem, eyelets)


def _scroll():
    roll = rect(-316, -17, 632, 34, 8)
    silk = linear(darker(PLUM, 0.2), lighter(PLUM, 0.45), PLUM, darker(PLUM, 0.45))
    rod = group(mirror(finial(44).at(310, 0, turn=90)), cast_shadow(roll, 0, 4, 5), roll.fill(silk, outline=edge(PLUM)),
                line((-286, 0), (286, 0)).dotted(GOLD_LIGHT, 6, 15), mirror(wire(line((304, -16), (304, 16)), 11)))
    trim = group(mirror(tassel(84, CRIMSON).at(328, -284)), rod.at(0, -290), rod.at(0, 295))
    return Card(PLUM, rect(-306, -290, 612, 585), rect(-280, -250, 560, 506, 6), rect(-256, -227, 512, 460, 6),
                peacock(96, fanned=True).at(0, -110), trim)


def _bracket():
    quarter = path("M0 -312 C-40 -272 -120 -300 -196 -288 C-236 -282 -250 -262 -252 -240 "
                   "C-300 -236 -318 -200 -316 -140 C-314 -80 -306 -36 -342 0")
    outline = quarter.then(quarter.scaled(1, -1).reversed()).symmetric().reversed()
    hearts = group(jewel(38, CRIMSON, "heart").at(-26, -158, turn=-14), jewel(32, PINK, "heart").at(28, -146, turn=14))
    return Card(PINK, outline, outline.scaled(0.915, 0.912), outline.scaled(0.83, 0.825),
                flourish(260, darker(GOLD, 0.2)).at(0, -140) + hearts)


def _palace():
    skyline = path("M0 -312 C-14 -280 -130 -296 -168 -222 C-186 -250 -234 -248 -246 -284 "
                   "C-262 -244 -340 -250 -322 -160 V300 H0")
    margin = path("M0 -274 C-40 -256 -120 -268 -158 -184 C-190 -208 -226 -220 -246 -236 C-270 -216 -304 -210 -296 -160 "
                  "V273 H0")
    page = path("M0 -240 C-40 -228 -112 -240 -146 -150 C-190 -164 -222 -186 -246 -200 C-262 -190 -272 -182 -270 -156 "
                "V246 H0")
    lamps = mirror(diya(52, TEAL).at(-72, -116)) + diya(104, CRIMSON).at(0, -116)
    return Card(MARIGOLD, *(half.symmetric().reversed() for half in (skyline, margin, page)), lamps,
                mirror(finial(30).at(-246, -280)))


CARDS = (_arch, _lace, _scroll, _bracket, _palace)


def _everywhere(paint):
    return rect(-340, -320, 680, 640).fill(paint)


def _paisleys():
    motifs = [paisley(44, SAPPHIRE, SAFFRON).rotated(70), pearl(4), paisley(44, CREAM, CRIMSON).rotated(-110), pearl(4)]
    return Pattern(motifs, 27, lambda color: _everywhere(
        pattern(line_paisley(52, color, 1.5).rotated(25), 104, staggered=True)))


def _flowers():
    sprig = mirror(leaf(20).at(0, 0, turn=62))
    return Pattern([rose(19, SAFFRON), sprig, blossom(18, WHITE), sprig], 24, lambda color: _everywhere(pattern(
        ring(leaf(15, lighter(LEAF, 0.5)), 3, 10, 36) + blossom(14, color), 88, staggered=True)))


def _mandalas():
    def ground(color):
        corner = line_mandala(120, color, 3, 2)
        return group(line_mandala(215, color, 5, 2.2).at(0, -170), mirror(corner.at(262, 236)),
                     mirror(line_mandala(62, color, 2, 1.8).at(262, 36)))

    return Pattern([line_mandala(21, GOLD_LIGHT, 2, 1.3), star(7, 3, 4).fill(WHITE)], 27, ground)


def _jewels():
    return Pattern([brooch(20, SAPPHIRE, CRIMSON), pearl(5), gem(12, WHITE, "diamond"), pearl(5)], 20,
                   lambda color: _everywhere(lattice(66, color, 1, "star", 2)))


def _hearts():
    def heart(width, color):
        return heart_shape(width).fill(lit(color, 0.15), outline=edge(color), width=1.2)

    confetti = circle(26, 0, 2.5) + circle(0, 26, 2.5)
    return Pattern([heart(32, WHITE), bead(4), heart(26, SAFFRON), bead(4)], 21, lambda color: _everywhere(
        pattern((heart_shape(24).rotated(-12) + confetti).fill(color), 76, staggered=True)))


PATTERNS = (_paisleys, _flowers, _mandalas, _jewels, _hearts)


def _printed_page(design, ornament):
    """The print pales behind the title, so that it stays easy to read."""
    print_ = ornament.ground(mix(design.color, CREAM, 0.5))
    return group(print_, glow(0, -62, 290, CREAM, 1, 90)).clipped(design.page)


def card(make_card, make_pattern=None):
    design, ornament = make_card(), make_pattern and make_pattern()
    color, per_round = design.color, ornament and len(ornament.motifs)
    if ornament:
        count = per_round * round(design.margin.length / ornament.gap / per_round)
        margin = along(ornament.motifs, design.margin, count, follow=True)
    else:
        margin = design.margin.dotted(GOLD_LIGHT, 4, 13, 0.8)
    return group(cast_shadow(design.outline, 3, 5, 7, 0.5), design.outline.fill(lit(color, 0.2)),
                 wire(design.outline, 5),
                 design.page.fill(linear(CREAM, mix(CREAM, color, 0.06), mix(CREAM, color, 0.16))),
                 ornament and _printed_page(design, ornament), inner_shadow(design.page, 14, darker(color), 0.3),
                 gold_frame(design.page, 8), margin, design.trim, glow(0, -156, 96, GOLD_LIGHT, 0.9, 70), design.emblem,
                 lettering("Wedding Invitation", 48, GOLD, darker(color, 0.5), WHITE, fit=420).at(0, -72),
                 flourish(130, darker(GOLD, 0.25)).at(0, -26))


def assets():
    size = (720, 660)
    for number, make_card in enumerate(CARDS, 1):
        yield on_card(f"Invitation_Card_{number}.png", CARD, size, card, make_card)
        for pattern_number, make_pattern in enumerate(PATTERNS, 1):
            yield on_card(f"Invitation_CardPattern_{pattern_number}_{number}.png", CARD, size, card, make_card,
                          make_pattern)
