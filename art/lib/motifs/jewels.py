"""Pearls, gems and goldwork. Each lies about the origin; what hangs, hangs from it."""

from functools import cache

from art.lib.arrange import along, ring
from art.lib.color import CRIMSON, GOLD, GOLD_EDGE, GOLD_LIGHT, TEAL, WHITE, darker, edge, lighter, mix
from art.lib.geometry import lerp, polar, spread
from art.lib.motifs.outlines import heart_shape, petal_shape
from art.lib.shading import ball, cylinder, gilded, glow, metal, wire
from art.lib.shapes import box, circle, ellipse, line, path, polygon, swag
from art.lib.svg import group, radial

_CUTS = {
    "round": (circle(0, 0, 50), 10),
    "oval": (ellipse(0, 0, 38, 50), 10),
    "drop": (petal_shape(112, 78, "drop").at(0, 52), 9),
    "marquise": (path("M0 -58 Q56 0 0 58 Q-56 0 0 -58Z"), 8),
    "square": (box(0, 0, 88, 88, 14), 8),
    "diamond": (polygon((0, -56), (46, 0), (0, 56), (-46, 0)), 8),
    "heart": (heart_shape(104), 10),
}


@cache
def pearl(radius, color="#fff4e6"):
    """A pearl."""
    lustre = radial((0, WHITE), (0.3, lighter(color, 0.5)), (0.7, mix(color, "#c9a0a8", 0.45)), (1, color),
                    centre=(0.36, 0.3), radius=0.75)
    return circle(0, 0, radius).fill(lustre, outline=mix(color, "#7c4a4a", 0.55), width=min(1.2, radius / 7))


@cache
def bead(radius, color=GOLD):
    """A shiny bead."""
    return circle(0, 0, radius).fill(ball(color, 0.45), outline=edge(color), width=min(1.2, radius / 6))


@cache
def sparkle(radius, color=WHITE):
    """A four-pointed twinkle in its own glow."""
    rays = path("M0 -50 Q5 -5 42 0 Q5 5 0 50 Q-5 5 -42 0 Q-5 -5 0 -50Z")
    return group(glow(0, 0, 40, color, 0.6), rays.rotated(45).scaled(0.45).fill(color, 0.8),
                 rays.fill(color)).scaled(radius / 50)


@cache
def gem(radius, color=CRIMSON, cut="round"):
    """A faceted stone: "round", "oval", "drop", "marquise", "square", "diamond" or "heart"."""
    shape, count = _CUTS[cut]
    rim = shape.points(count * 2)
    table = [lerp((0, 0), point, 0.56) for point in rim[::2]]
    facets = []
    for index, corner in enumerate(table if radius >= 7 else []):
        tip = rim[2 * index + 1]
        facing = -(tip[0] * 0.6 + tip[1] * 0.8) / 50
        tone = lighter(color, 0.25 + 0.45 * facing) if facing > -0.3 else mix(darker(color, 0.3), color, index % 2)
        facets.append(polygon(corner, lerp((0, 0), tip, 0.96), table[(index + 1) % count]).fill(tone, 0.85))
    depth = radial(lighter(color, 0.5), color, darker(color, 0.25), centre=(0.68, 0.75), radius=0.8)
    return group(shape.fill(ball(color), outline=edge(color), width=3), facets,
                 facets and polygon(*table).fill(depth, outline=lighter(color, 0.5), width=1.5),
                 ellipse(0, 0, 13, 7).fill(WHITE, 0.9).at(-13, -17, turn=-38)).scaled(radius / 50).shared()


@cache
def jewel(radius, color=CRIMSON, cut="round", setting=GOLD):
    """A gem in a beaded metal setting."""
    shape = _CUTS[cut][0]
    return group(shape.fill(metal(setting), outline=edge(setting), width=min(7, 55 / radius)),
                 radius >= 10 and shape.scaled(0.85).dotted(lighter(setting, 0.75), 8, 15)).scaled(radius / 50) + gem(
        radius * 0.7, color, cut)


@cache
def brooch(radius, color=CRIMSON, second=TEAL, petals=8):
    """A flower of set stones and pearls: the centre of a necklace, a tikka, a ring."""
    return group(gilded(circle(0, 0, radius * 0.72), 1), ring(pearl(radius * 0.13), petals, radius * 0.8, 180 / petals),
                 ring(jewel(radius * 0.28, second, "drop"), petals, radius * 0.67),
                 jewel(radius * 0.46, color)).shared()


def pearls(shape, radius=4, color="#fff4e6"):
    """A string of pearls along a shape's line."""
    return along(pearl(radius, color), shape, gap=radius * 2)


def chain(shape, size=5, color=GOLD):
    """A chain of links along a shape's line."""
    link = ellipse(0, 0, size * 0.8, size * 0.5)
    links = [link.stroke(edge(color), size * 0.55) + link.stroke(lighter(color, 0.2), size * 0.3),
             wire(line((-size * 0.6, 0), (size * 0.6, 0)), size * 0.35, color)]
    return along(links, shape, gap=size * 1.15, follow=True)


@cache
def dangle(length, color=CRIMSON):
    """A bead, a pearl and a drop stone that hang from the origin: string them along hems and necklaces."""
    return group(line((0, 0), (0, length * 0.6)).stroke(GOLD_EDGE, length / 24),
                 bead(length * 0.08).at(0, length * 0.1),
                 pearl(length * 0.11).at(0, length * 0.3), jewel(length * 0.27, color, "drop").at(0, length * 0.72))


@cache
def jhumka(height, color=CRIMSON):
    """A bell earring that hangs from the origin."""
    cup = path("M0 34 C20 34 29 54 30 76 Q0 88 -30 76 C-29 54 -20 34 0 34Z")
    ribs = (path("M0 36 Q", (x * 0.9, 46), (x, 76)).stroke(GOLD_EDGE, 1, 0.5) for x in spread(-21, 21, 5))
    return group(wire(line((0, 10), (0, 36)), 3), along(pearl(4.6), swag((-28, 87), (28, 87), 6), 7),
                 cup.fill(cylinder(GOLD), outline=GOLD_EDGE, width=1.5), ribs, wire(swag((-30, 77), (30, 77), 6), 4),
                 along(gem(3.6, color), swag((-22, 68), (22, 68), 5), 5), bead(5).at(0, 32),
                 ring(pearl(3.2), 11, 13).at(0, 12), jewel(11, color).at(0, 12)).scaled(height / 100).shared()


def bangle(radius, color=CRIMSON, thickness=8, tilt=0.35):
    """A whole bangle lying flat, seen at a slant, studded with gold."""
    hoop = ellipse(0, 0, radius, radius * tilt)
    return wire(hoop, thickness, color) + hoop.dotted(GOLD_LIGHT, thickness * 0.42, thickness * 1.2)


def finger_ring(radius, color=CRIMSON, cut="round"):
    """A ring standing upright, its stone on top."""
    shoulders = (pearl(radius * 0.14).at(polar(radius * 1.02, angle)) for angle in (-52, -37, 37, 52))
    return group(wire(circle(0, 0, radius), radius * 0.24), shoulders,
                 jewel(radius * 0.56, color, cut).at(0, -radius * 1.16),
                 sparkle(radius * 0.4).at(radius * 0.4, -radius * 1.5))
