"""The workshop's tools. Each is held by the origin, and works at the point that its text gives."""

from art.lib import (BLUSH, CREAM, CRIMSON, GOLD, GOLD_EDGE, MARIGOLD, PINK, SILVER, SKY, TEAL, WHITE, WOOD, along, box,
                     circle, cylinder, darker, edge, ellipse, gilded, glow, group, inner_shadow, lighter, line, linear,
                     lit, path, rect, star, tapered, wire)
from art.lib.motifs import bead, blossom, fabric, gem, sparkle

_STEEL = linear((0, WHITE), (0.3, SILVER), (0.62, darker(SILVER, 0.35)), (0.85, darker(SILVER, 0.15)),
                (1, darker(SILVER, 0.45)))
_STEEL_EDGE = darker(SILVER, 0.7)
_CLOTH = "#58c4f2"


def _upright(shape, color):
    return shape.fill(cylinder(color), outline=edge(color), width=2)


def towel():
    """A soft towel, folded over, with a woven stripe and a fringe; its pad is about (0, -90)."""
    under = path("M-36 -128 H44 Q58 -126 57 -108 Q53 -70 60 -34 Q20 -24 -30 -30Z")
    over = path("M-34 -138 Q4 -132 34 -138 Q48 -138 46 -120 Q40 -70 44 -18 Q20 -10 -4 -16 Q-28 -22 -54 -16 "
                "Q-48 -70 -52 -118 Q-52 -138 -34 -138Z")
    hem = path("M-54 -16 Q-28 -22 -4 -16 Q20 -10 44 -18")
    thread = line((0, 0), (-1, 10))
    fold = tapered(path("M30 -132 Q22 -80 28 -18"), 0, 9, 3).fill(darker(_CLOTH, 0.4), 0.25)
    weave = group(over.fill(fabric("dots", WHITE, 8), 0.35), hem.at(0, -22).scaled(1.1, 1).stroke(WHITE, 21),
                  hem.at(0, -22).scaled(1.1, 1).stroke(PINK, 12), hem.at(0, -22).dotted(WHITE, 3.6, 9), fold,
                  path("M-42 -126 Q0 -119 36 -126").stroke(WHITE, 6, 0.45)).clipped(over)
    return group(under.fill(lit(darker(_CLOTH, 0.2)), outline=edge(_CLOTH)),
                 along(thread.stroke(edge(_CLOTH), 5.5) + thread.stroke(WHITE, 3.2), hem.scaled(0.94, 1), 12),
                 over.fill(lit(_CLOTH)), weave, inner_shadow(over, 9, darker(_CLOTH, 0.4), 0.5),
                 over.stroke(edge(_CLOTH), 2), blossom(17, CREAM).at(-5, -86)).rotated(5, about=(0, -70))


def hammer():
    """Its face is at (-34, -120)."""
    handle = path("M0 -146 H7 L8 -70 Q13 -30 12 -10 Q11 -2 0 -2").symmetric()
    grip = path("M0 -66 H10 Q15 -30 14 -11 Q13 -1 0 -1").symmetric()
    head = path("M-24 -134 Q-18 -132 -14 -140 H16 Q40 -138 58 -116 Q38 -122 16 -102 H-14 Q-18 -109 -24 -107Z")
    return group(_upright(handle, lighter(WOOD, 0.2)), _upright(grip, CRIMSON),
                 (line((-10, y), (10, y - 5)).stroke(darker(CRIMSON, 0.3), 2) for y in (-14, -26, -38, -50)),
                 gilded(box(0, -68, 25, 8, 3)), gilded(box(0, -99, 21, 9, 2)),
                 head.fill(_STEEL, outline=_STEEL_EDGE), rect(-42, -142, 20, 43, 6).fill(_STEEL, outline=_STEEL_EDGE),
                 line((-8, -134), (18, -133)).stroke(WHITE, 3, 0.9), gem(7, TEAL).at(1, -119))


def torch():
    """A gas torch whose nozzle ends at (60, -150)."""
    bottle = path("M0 -104 H9 Q29 -98 29 -76 V-12 Q29 -2 18 -2 H0").symmetric()
    nozzle = path("M32 -157 L58 -160 V-140 L32 -143Z")
    badge = path("M0 -74 C4 -64 13 -60 12 -50 Q10 -39 0 -39 Q-11 -39 -12 -50 "
                 "Q-12 -57 -6 -62 Q-5 -57 -3 -57 Q-4 -66 0 -74Z")
    return group(wire(path("M0 -112 V-128 Q0 -150 22 -150 H40"), 10, SILVER),
                 nozzle.fill(linear(lighter(GOLD, 0.7), GOLD, darker(GOLD)), outline=GOLD_EDGE),
                 line((39, -150), (52, -150)).dotted(GOLD_EDGE, 3.4, 6.5),
                 wire(line((-22, -115), (0, -115)), 6, SILVER),
                 _upright(box(-25, -115, 11, 24, 4), CRIMSON), _upright(bottle, TEAL),
                 _upright(box(0, -111, 24, 20, 4), GOLD),
                 _upright(box(0, -14, 60, 9, 3), GOLD), circle(0, -55, 22).fill(CREAM, outline=GOLD, width=3),
                 badge.fill(linear(CRIMSON, MARIGOLD)), ellipse(0, -46, 4.5, 6).fill(lighter(GOLD, 0.5)))


def torch_flame():
    """The flame as the torch's icon shows it, from the origin to the right."""
    tongue = path("M0 -7 C14 -17 28 -8 44 0 C28 8 14 17 0 7Z")
    return tongue.fill(MARIGOLD, outline=CRIMSON, width=1.5) + tongue.scaled(0.6).fill(lighter(GOLD, 0.6))


def spray(pressed=False):
    """A can of shine whose nozzle is at (15, -179)."""
    can = path("M0 -144 H31 Q34 -144 34 -138 V-10 Q34 -2 24 -2 H0").symmetric()
    shoulder = path("M0 -167 H13 Q30 -162 33 -143 H0").symmetric()
    drop = 4 if pressed else 0
    stars = (star(r, r * 0.45).fill(CREAM).at(x, y)
             for x, y, r in ((-18, -122, 6), (19, -116, 5), (-16, -32, 5), (17, -28, 6)))
    return group(_upright(rect(-11, -192 + drop, 24, 28, 5), BLUSH), bead(3.4, CRIMSON).at(12, -181 + drop),
                 _upright(shoulder, GOLD), _upright(can, PINK), stars, _upright(box(0, -142, 72, 8, 4), GOLD),
                 _upright(box(0, -7, 72, 10, 4), GOLD),
                 circle(0, -75, 27).fill(lit("#6a35b8"), outline=GOLD, width=3.5),
                 sparkle(24).at(0, -75), line((-25, -130), (-25, -100)).stroke(WHITE, 3.5, 0.6),
                 pressed and glow(26, -178, 15, WHITE, 0.9))


def spray_mist():
    """The mist as the can's icon shows it, from the origin to the right."""
    return group(path("M0 0 L56 -26 Q68 2 56 30Z").fill(linear((SKY, 0.9), (SKY, 0.1), end=(1, 0))),
                 (star(r, r * 0.35, 4).fill(GOLD, outline=GOLD_EDGE, width=1).at(x, y)
                  for x, y, r in ((34, -6, 13), (56, 16, 11))))
