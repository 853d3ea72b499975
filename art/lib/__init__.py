"""The drawing library. `from art.lib import ...` gives the core; the motifs are in `art.lib.motifs`."""

from art.lib.arrange import along, mirror, place, ring, scatter
from art.lib.assets import (HEIGHT, LEFT, MIDDLE, RIGHT, SCREEN, UNSQUEEZED, WIDTH, background, bundle, copied, image,
                            picture, placed, stage, text_file)
from art.lib.color import (BLUSH, CLAY, CREAM, CRIMSON, EMERALD, GOLD, GOLD_DARK, GOLD_EDGE, GOLD_LIGHT, HENNA, INK,
                           LEAF, MARIGOLD, MAROON, NIGHT, PINK, PLUM, SAFFRON, SAND, SAPPHIRE, SILVER, SKY, TEAL, WHITE,
                           WOOD, darker, edge, hsv, lighter, mix)
from art.lib.geometry import bezier, lerp, polar, spread, turned
from art.lib.shading import (GOLD_LEAF, ball, cast_shadow, cylinder, gilded, glow, highlight, inner_shadow, lit, metal,
                             shaded, soft_shadow, wire)
from art.lib.shapes import (Shape, arc, blob, box, circle, curve, ellipse, line, path, polygon, rect, scalloped, star,
                            swag, tapered)
from art.lib.svg import Drawing, across, element, group, linear, pattern, radial, text
