"""The baby elephant, dressed for the procession, who keeps the child company between levels."""

from art.lib import (CREAM, CRIMSON, GOLD, INK, PINK, SAFFRON, TEAL, WHITE, along, circle, darker, edge, ellipse, glow,
                     group, highlight, inner_shadow, lighter, linear, lit, path, shaded, soft_shadow, swag, tapered,
                     wire)
from art.lib.motifs import bead, bell, blossom, border, brooch, dangle, fabric, lotus, pearls

HIDE = "#a9b4ee"
_SHADE = darker(HIDE, 0.16)

_BODY = path("M-20 -146 C-76 -152 -116 -122 -114 -76 C-113 -52 -106 -34 -107 -8 Q-107 0 -98 0 H-68 Q-60 0 -60 -8 "
             "L-58 -36 Q-36 -30 -14 -35 L-13 -8 Q-13 0 -5 0 H26 Q34 0 34 -8 C33 -36 44 -60 44 -90Z")
_FAR_LEGS = path("M-72 -60 L-68 -12 Q-68 -5 -60 -5 H-40 Q-32 -5 -32 -12 L-30 -60Z "
                 "M10 -80 L24 -12 Q25 -5 32 -5 H54 Q62 -5 61 -13 L52 -90Z")
_HEAD = path("M46 -206 C84 -206 106 -182 108 -152 C109 -136 116 -126 127 -129 C140 -133 140 -152 137 -168 "
             "Q147 -177 159 -171 C168 -140 160 -101 126 -97 C112 -95 100 -98 91 -104 C80 -86 62 -80 42 -81 "
             "C4 -83 -18 -110 -18 -144 C-18 -180 10 -206 46 -206Z")
_EAR = path("M10 -180 C-6 -212 -62 -212 -68 -170 C-72 -140 -50 -128 -42 -108 C-32 -86 -2 -94 6 -122 "
            "C12 -140 14 -162 10 -180Z")
_CLOTH = path("M-96 -124 C-76 -148 -40 -154 -4 -146 L2 -74 Q-46 -40 -96 -72Z")
_CLOTH_HEM = path("M-93 -124 L-93 -74 Q-46 -44 0 -76 L-2 -110")
_HEADDRESS = path("M14 -198 C36 -213 72 -211 92 -190 C90 -178 82 -168 72 -162 C56 -180 34 -180 14 -198Z")


def _hide(shape, color=HIDE):
    return group(shape.fill(lit(color, 0.14)), inner_shadow(shape, 14, darker(color, 0.4), 0.5, offset=(-4, -5)),
                 highlight(shape, 0.35), shape.stroke(edge(color), 2.4))


def _foot():
    """An anklet and three toenails."""
    nails = group(path("M-5.5 0 C-6 -11 6 -11 5.5 0Z").fill(CREAM, outline=edge(HIDE), width=1.2).at(x, -1)
                  for x in (-11, 1, 13))
    anklet = swag((-23, -23), (23, -23), 3)
    return group(nails, wire(anklet, 6), along(bead(3, CRIMSON), anklet, count=5))


def _eye():
    return group(ellipse(0, 0, 12, 14.5).fill(WHITE, outline=edge(HIDE), width=1.2),
                 ellipse(2, 1, 9.3, 12).fill(linear(INK, "#8a4a2a")), ellipse(2, 0, 5.5, 7.5).fill(INK),
                 circle(-1, -4.5, 3.8).fill(WHITE), circle(5.5, 6, 1.8).fill(WHITE),
                 path("M-12 -2 C-11 -18 10 -19 12 -4 M-11 -7 L-17 -10 M-8 -12 L-13 -17").stroke(INK, 2.6))


def _face():
    mouth = path("M58 -110 Q72 -102 88 -106 C82 -88 64 -90 58 -110Z")
    wrinkles = path("M113 -124 Q110 -117 110 -110 M130 -123 Q132 -116 136 -111 M143 -141 Q149 -139 154 -139")
    return group(glow(38, -118, 22, PINK, 0.85, 16), _eye().at(52, -146, 1.12), _eye().scaled(-0.68, 0.95).at(96, -153),
                 mouth.fill("#a3214e", outline=edge(HIDE), width=1.8), ellipse(74, -95, 9, 6).fill(PINK).clipped(mouth),
                 path("M54 -109 Q56 -113 61 -113").stroke(edge(HIDE), 2), wrinkles.stroke(darker(HIDE, 0.35), 1.8))


def elephant():
    """She stands on the origin, facing right and holding up a lotus: from -140 to 190 across, 240 high."""
    tail = tapered(path("M-108 -96 Q-130 -92 -130 -62"), 10, 7, 5)
    tuft = path("M-130 -68 C-142 -56 -136 -46 -130 -40 C-122 -48 -118 -58 -130 -68Z")
    collar = path("M-6 -100 Q14 -62 52 -80")
    return group(
        soft_shadow(-22, -2, 130, 18), _hide(tail), shaded(tuft, darker(HIDE, 0.35)), _hide(_FAR_LEGS, _SHADE),
        _hide(_BODY), _foot().at(-83.5, 0), _foot().at(10.5, 0),
        along(dangle(20, TEAL), path("M-92 -68 Q-46 -38 0 -70"), count=6),
        shaded(_CLOTH, CRIMSON), _CLOTH.fill(fabric("flowers", GOLD, 22)), border(_CLOTH_HEM, 13, TEAL),
        bell(24).at(30, -74), wire(collar, 7), lotus(76).at(148, -172, turn=4), _hide(_HEAD), _face(),
        shaded(_HEADDRESS, CRIMSON), wire(_HEADDRESS, 3.5), pearls(path("M14 -195 C34 -177 56 -177 71 -160"), 3),
        brooch(13, TEAL, CRIMSON).at(66, -189), _hide(_EAR),
        _EAR.scaled(0.68, about=(-16, -154)).fill(linear(lighter(PINK, 0.6), lighter(PINK, 0.25))),
        blossom(14, SAFFRON, heart=CRIMSON).at(4, -186))
