"""Light and shade. The light always comes from the upper left. Nothing here uses a filter."""

from art.lib.color import GOLD, GOLD_DARK, GOLD_EDGE, GOLD_LIGHT, INK, WHITE, darker, edge, lighter
from art.lib.shapes import ellipse
from art.lib.svg import across, group, linear, radial

GOLD_LEAF = linear((0, GOLD_LIGHT), (0.35, GOLD), (0.7, "#e5a52b"), (1, GOLD_DARK), start=(0.2, 0), end=(0.7, 1))


def lit(color, depth=0.25):
    """The paint of a gently rounded surface."""
    return linear(lighter(color, depth), color, darker(color, depth), start=(0.2, 0), end=(0.8, 1))


def ball(color, depth=0.35):
    """The paint of a sphere."""
    return radial((0, lighter(color, depth * 1.6)), (0.5, color), (1, darker(color, depth)),
                  centre=(0.36, 0.3), radius=0.78)


def cylinder(color, depth=0.3):
    """The paint of an upright column, pot or limb."""
    return across((0, darker(color, depth * 0.4)), (0.28, lighter(color, depth * 1.3)), (0.58, color),
                  (1, darker(color, depth)))


def metal(color=GOLD):
    """The paint of polished metal: bands of light and dark."""
    return linear((0, lighter(color, 0.75)), (0.3, color), (0.52, darker(color, 0.2)), (0.7, lighter(color, 0.35)),
                  (1, darker(color, 0.3)), start=(0.1, 0), end=(0.9, 1))


def shaded(shape, color, width=2, depth=0.25, gloss=0):
    """The house style: a gradient, an outline in a dark tone and, with `gloss` (0 to 1), a highlight."""
    return group(shape.fill(lit(color, depth), outline=edge(color) if width else None, width=width),
                 gloss and highlight(shape, gloss))


def gilded(shape, width=1.5):
    """The shape in gold."""
    return shape.fill(GOLD_LEAF, outline=GOLD_EDGE if width else None, width=width)


def wire(shape, width=4, color=GOLD):
    """The shape's line as a round rod or piping: frames, chains, hems, stems."""
    gleam = shape.stroke(lighter(color, 0.7), width * 0.3).at(-width * 0.14, -width * 0.18)
    return group(shape.stroke(edge(color), width + min(2.4, width * 0.5)), shape.stroke(darker(color, 0.12), width),
                 shape.stroke(color, width * 0.65).at(-width * 0.06, -width * 0.08), gleam)


def highlight(shape, strength=0.6):
    """A soft gleam on the upper left of a shape."""
    return shape.fill(radial((0, WHITE, strength), (0.45, WHITE, strength * 0.45), (1, WHITE, 0),
                             centre=(0.32, 0.24), radius=0.34))


def inner_shadow(shape, width, color=INK, opacity=0.3, offset=(0, 0)):
    """Shade (or light, with a pale colour) that fades inwards from the shape's rim; `offset` shifts it."""
    steps = 6
    rims = group(shape.stroke(color, 2 * width * (i + 1) / steps, opacity / steps) for i in range(steps))
    return rims.at(offset).clipped(shape)


def cast_shadow(shape, dx=3, dy=6, softness=8, opacity=0.3, color=INK):
    """The soft shadow that a shape throws on what lies just behind it. Draw it first."""
    steps = 5
    rims = (shape.stroke(color, 2 * softness * (i + 1) / steps, opacity / steps / 1.6) for i in range(steps))
    return group(shape.fill(color, opacity * 0.6), rims).at(dx, dy)


def glow(x, y, radius, color=GOLD_LIGHT, opacity=0.7, ry=None):
    """A pool of light, or a blush, that fades to nothing at `radius`."""
    falloff = ((0, 1), (0.25, 0.72), (0.5, 0.33), (0.75, 0.09), (1, 0))
    return ellipse(x, y, radius, ry or radius).fill(radial(*((t, color, opacity * k) for t, k in falloff)))


def soft_shadow(x, y, rx, ry=None, opacity=0.35, color=INK):
    """The shadow on the ground under something that stands at (x, y)."""
    falloff = radial((0, color, opacity), (0.55, color, opacity * 0.7), (1, color, 0))
    return ellipse(x, y, rx, ry or rx * 0.22).fill(falloff)
