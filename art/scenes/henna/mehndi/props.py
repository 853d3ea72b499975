"""The henna artist's things as they lie about, seen from above."""

from art.lib import (CLAY, CREAM, CRIMSON, GOLD, SAFFRON, WHITE, along, ball, cast_shadow, circle, curve, cylinder,
                     darker,
                     edge, gilded, glow, group, highlight, inner_shadow, line, metal, path, radial, ring, scalloped,
                     shaded, tapered, wire)
from art.lib.motifs import bead, fabric, flame, leaf, line_mandala, petal_shape, spiral

PASTE = "#6b6420"


def cone(length, color=CRIMSON):
    """A foil cone of henna with its tip at the origin, lying upwards."""
    body = path("M0 0 L25 -158 Q23 -176 6 -186 L15 -206 Q7 -201 0 -206").symmetric()
    tip = path("M0 3 L5.6 -30 H0").symmetric()
    hoops = (wire(path("M", (-y * 0.155, -y), "Q", (0, 7 - y), (y * 0.155, -y)), 3.5) for y in (34, 146, 155))
    return group(cast_shadow(body, 5, 6, 6), body.fill(cylinder(color, 0.45), outline=edge(color)),
                 body.fill(fabric("flowers", GOLD, 20)), shaded(tip, PASTE, 1.2), hoops,
                 tapered(line((-2, -44), (-13, -138)), 0, 5, 2).fill(WHITE, 0.55),
                 wire(line((-8, -185), (8, -185)), 5)).scaled(length / 206)


def dish(radius):
    """An engraved brass dish."""
    rim, well = scalloped(circle(0, 0, radius * 0.94), round(radius / 3.4), 0.8), circle(0, 0, radius * 0.78)
    return group(cast_shadow(circle(0, 0, radius), 5, 8, 9, 0.45), gilded(rim),
                 circle(0, 0, radius * 0.87).dotted(CREAM, 3.4, 9),
                 well.fill(metal(), outline=darker(GOLD, 0.45)), line_mandala(radius * 0.74, darker(GOLD, 0.3), 3, 1),
                 inner_shadow(well, radius * 0.14, darker(GOLD, 0.6), 0.5))


def paste_bowl(radius):
    """A bowl of freshly stirred henna."""
    paste, swirl = circle(0, 0, radius * 0.72), spiral(radius * 0.56, 2.2)
    return group(dish(radius), paste.fill(ball(PASTE), outline=edge(PASTE)),
                 swirl.stroke(darker(PASTE, 0.35), 6).at(1, 2), swirl.stroke("#a59c42", 3.5), highlight(paste, 0.35))


def lemon_slice(radius):
    """Its juice darkens the henna."""
    segment = petal_shape(radius * 0.7, radius * 0.46, "round").fill(radial("#fff59a", "#ffd93a"))
    return group(cast_shadow(circle(0, 0, radius), 2, 3, 3), shaded(circle(0, 0, radius), SAFFRON, 1.4),
                 circle(0, 0, radius * 0.87).fill("#fffbe0"), ring(segment, 8, radius * 0.09))


def lamp(radius):
    """A burning clay lamp in its pool of light."""
    clay = path("M0 -130 C30 -96 100 -76 100 0 C100 60 56 100 0 100").symmetric().scaled(radius / 100)
    return group(glow(0, -radius, radius * 3.6, "#ffe9a0", 0.55), cast_shadow(clay, 3, 5, 5), shaded(clay, CLAY),
                 clay.scaled(0.86).dotted(CREAM, 3, 7), clay.scaled(0.7).fill(ball("#f0a428"), outline=edge(CLAY)),
                 flame(radius * 1.5).at(0, -radius * 0.5))


def bangles(radius, colors):
    """Glass bangles, dropped one on another."""
    hoop = circle(0, 0, radius)
    return group(group(hoop.stroke("#3a1430", 9, 0.2).at(3, 4), wire(hoop, 7, color), along(bead(2), hoop, 20))
                 .at(16 * i, 9 * (i % 2) - 4 * i) for i, color in enumerate(colors))


def henna_twig(length):
    """A twig of the henna bush, growing up from the origin."""
    stem = curve((0, 0), (-length * 0.05, -length / 2), (length * 0.04, -length))
    pair = group(leaf(length * 0.26).rotated(turn) for turn in (42, 138))
    return group(wire(stem, 3, "#5a8a2a"), along(pair, stem, 5, follow=True, scale=lambda t: 1.1 - 0.35 * t),
                 leaf(length * 0.22).at(stem.point(1)))
