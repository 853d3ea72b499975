"""The wedding's animals. Each stands on the origin and faces right."""

from art.lib.arrange import along, ring
from art.lib.color import CREAM, CRIMSON, GOLD, INK, PINK, SAFFRON, TEAL, WHITE, darker, edge, lighter, mix
from art.lib.geometry import spread
from art.lib.motifs.festive import bell, garland, tassel
from art.lib.motifs.flowers import blossom, lotus
from art.lib.motifs.jewels import bead, jewel, pearls
from art.lib.motifs.ornament import border, fabric, lattice, medallion
from art.lib.motifs.outlines import petal_shape
from art.lib.shading import ball, glow, lit, shaded, soft_shadow, wire
from art.lib.shapes import circle, ellipse, line, path, swag, tapered
from art.lib.svg import group, linear

_PEACOCK_BLUE, _PEACOCK_GREEN = "#1763d6", "#18a56e"


def _eye(radius):
    """A friendly eye with a lash and a catchlight."""
    return group(ellipse(0, 0, 9, 10).fill(WHITE), ellipse(1.5, 0.5, 6.6, 8).fill(INK), circle(-0.5, -3, 2.6).fill(WHITE),
                 tapered(path("M9 -3 C6 -13 -6 -13 -14 -4"), 1, 3.4, 0.5).fill(INK)).scaled(radius / 10)


def _train_feather(length, color):
    """One feather of a peacock's train, growing up from the origin."""
    eye = ((15, GOLD), (12, "#22d0d0"), (7.5, "#2335ad"))
    return group(petal_shape(length, 27, "round").fill(linear(lighter(color, 0.2), darker(color, 0.35)), outline=edge(color), width=0.9),
                 line((0, 0), (0, 24 - length)).stroke(lighter(color, 0.5), 0.8),
                 (petal_shape(size * 1.35, size, "drop").fill(tone).at(0, 15 - length + size * 0.3, turn=180).at(0, -size * 0.9) for size, tone in eye))


def _peacock_body():
    body = path("M-34 -52 C-26 -78 0 -72 6 -84 C10 -96 2 -108 4 -122 C6 -138 28 -138 30 -124 C31 -116 25 -113 25 -106 "
                "C26 -92 38 -78 35 -58 C32 -36 12 -26 -6 -28 C-20 -30 -30 -38 -34 -52Z")
    wing = path("M16 -60 C8 -78 -24 -72 -46 -40 C-22 -28 20 -34 16 -60Z")
    plume = line((0, 0), (0, -15)).stroke(edge(_PEACOCK_BLUE), 1) + bead(2.8, TEAL).at(0, -17)
    return group(wire(path("M0 -30 L-3 -1 M-9 0 H6 M12 -32 L13 -1 M7 0 H22"), 2.2, "#e2a23c"),
                 ring(plume, 4, 0, -42, 18).at(15, -132), shaded(path("M28 -127 Q37 -126 42 -120 Q34 -118 28 -119Z"), GOLD, 0.8),
                 body.fill(linear("#2b9df4", _PEACOCK_BLUE, "#2a2fa6"), outline=edge(_PEACOCK_BLUE), width=1.2),
                 glow(20, -72, 15, "#5ff0ee", 0.6, 24).clipped(body), shaded(wing, TEAL, 1.1),
                 wing.fill(lattice(11, GOLD, 0.9, "scale", 0.8)), wire(wing, 1.6), _eye(4.8).at(20, -124),
                 pearls(swag((8, -96), (27, -98), 4), 1.9))


def peacock(height, fanned=False):
    """A peacock whose train is spread behind it, or else hangs from its perch for about its own height."""
    lengths = (170, 146, 122, 98, 74, 50)
    tones = [mix(_PEACOCK_GREEN, "#8fd43c", i / 8) for i in range(len(lengths))]
    if fanned:
        train = group(ring(_train_feather(length * 0.86, tone), round(length / 9.5), 0, -98, 98)
                      for length, tone in zip(lengths, tones)).at(2, -42)
    else:
        train = group(ring(_train_feather(length, tone), count, 0, 203 - count * 4.4, 203 + count * 4.4)
                      for length, tone, count in zip(lengths, tones, (3, 4, 5, 4, 3, 2))).at(-20, -58)
    return group(train, _peacock_body()).scaled(height / 150)


def _elephant_leg(hide):
    leg = path("M-17 -74 C-19 -44 -14 -24 -17 -4 Q0 4 18 -4 C14 -24 19 -44 18 -74")
    nails = along(ellipse(0, 0, 4, 3.6).fill(CREAM, outline=darker(hide), width=0.7), swag((-6, -4), (13, -5), 1), 3)
    anklet = swag((-15, -18), (15, -18), 3)
    return group(leg.fill(linear((0, hide, 0), (0.25, hide), (1, darker(hide, 0.15)))),
                 path("M-17 -52 C-16 -36 -15 -22 -17 -4 Q0 4 18 -4 C15 -22 17 -36 18 -52").stroke(edge(hide), 1.3),
                 nails, wire(anklet, 3.5), along(bead(2.2).at(0, 4), anklet, 6))


def _elephant_head(hide, cloth):
    head = path("M32 -128 C38 -160 84 -164 98 -134 C104 -120 106 -110 116 -112 C128 -116 122 -138 120 -152 "
                "Q126 -159 135 -155 C144 -132 148 -96 122 -88 C110 -85 100 -88 93 -91 C88 -76 66 -72 50 -80 "
                "C34 -90 28 -110 32 -128Z")
    ear = path("M56 -136 C42 -158 6 -150 6 -122 C6 -100 20 -76 38 -78 C52 -82 60 -108 56 -136Z")
    cap = path("M50 -150 C66 -160 92 -156 101 -126 C86 -140 68 -138 50 -150Z")
    wrinkles = path("M128 -106 l8 5 M130 -117 l9 2 M129 -128 l9 -1")
    return group(head.fill(ball(hide, 0.22), outline=edge(hide), width=1.3), wrinkles.stroke(darker(hide, 0.3), 1),
                 glow(74, -99, 13, PINK, 0.6), path("M76 -90 Q84 -84 92 -91").stroke(edge(hide), 1.4),
                 shaded(tapered(path("M90 -96 Q100 -76 118 -79"), 8, 6, 0.5), CREAM, 1, 0.15),
                 blossom(4, SAFFRON).at(106, -101), blossom(3.4, WHITE).at(119, -99), _eye(7).at(81, -117),
                 shaded(ear, hide, 1.3, 0.15), ear.scaled(0.7, about=(42, -116)).fill(lit("#f7a8c4", 0.15)),
                 shaded(cap, cloth, 1), wire(cap, 2), pearls(path("M52 -146 C68 -135 86 -137 99 -123"), 1.9),
                 jewel(6, TEAL, "drop").at(80, -146, turn=25), lotus(40).at(128, -154, turn=-10))


def elephant(height, cloth=CRIMSON, trim=TEAL, hide="#aaa6d4"):
    """A festive elephant that holds up a lotus; it is about 1.3 times as long as it is tall."""
    body = path("M-84 -86 C-86 -130 -40 -144 0 -140 C40 -138 66 -120 64 -84 C62 -50 34 -38 -10 -38 C-56 -38 -82 -52 -84 -86Z")
    hem = path("M-60 -128 C-66 -104 -62 -80 -56 -68 Q-20 -54 18 -68 C24 -90 24 -114 20 -136")
    blanket = hem.then(path("M20 -138 Q-24 -148 -60 -129")).closed()
    far_leg, near_leg = _elephant_leg(darker(hide, 0.16)), _elephant_leg(hide)
    return group(soft_shadow(-6, -1, 104, 14), wire(path("M-82 -98 Q-98 -84 -94 -60"), 3, hide), tassel(22, cloth).at(-94, -64),
                 far_leg.at(-38, -3), far_leg.at(46, -3), body.fill(ball(hide, 0.22), outline=edge(hide), width=1.3),
                 near_leg.at(-62, 0), near_leg.at(22, 0),
                 (tassel(17, GOLD).at(hem.point(t)).at(0, 3) for t in spread(0.3, 0.68, 6)),
                 blanket.fill(lit(cloth)), blanket.fill(fabric("flowers", GOLD, 17)), border(hem, 12, trim),
                 medallion(17, trim).at(-22, -100), bell(17).at(58, -62), garland(path("M30 -96 Q44 -56 70 -76"), 6),
                 _elephant_head(hide, cloth)).at(-22, 0).scaled(height / 185)
