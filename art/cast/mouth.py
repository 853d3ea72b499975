"""Mouths, in head coordinates."""

from art.lib import WHITE, darker, ellipse, glow, group, lighter, linear, mirror, path, tapered
from art.cast import skin

MOUTH = (0, 81)

# Half the width, how far the corners rise, and where the upper and the lower lip's inner edges lie in the middle.
SHAPES = {
    "smile": (26, 7.5, 3.5, 3.5), "grin": (28, 9, 0.5, 11), "laugh": (28, 10, -2, 21), "ah": (22, 5, -1.5, 16),
    "ee": (26, 6, 0, 8), "oh": (14, -4, -3, 14), "mm": (21, 4, 2.5, 2.5),
}


def _inner_edge(width, lift, middle):
    """From the left corner to the right."""
    bulge = 0.85 if middle + lift > 17 or lift < 0 else 0.68
    half = path("M", (-width, -lift), "C", (-width * bulge, middle * 0.75 - lift * 0.25), (-width * 0.4, middle),
                (0, middle))
    return half.then(half.flipped().reversed())


def _upper_edge(width, lift, middle, full):
    """The cupid's bow, from the left corner to the right."""
    peak = middle - 6.8 * full
    half = path("M", (-width, -lift), "C", (-width * 0.7, (peak - lift) / 2 + 0.5), (-11, peak), (-6, peak),
                "Q", (-2.5, peak), (0, peak + 2 * full))
    return half.then(half.flipped().reversed())


def _inside(opening, top, bottom):
    teeth = _inner_edge(30, 7 - top, top + min(7, (bottom - top) * 0.7)).then(path("M 30 -20 H -30")).closed()
    return group(opening.fill("#6a1428"), ellipse(0, bottom + 1, 14, 8).fill("#ee6a7c"),
                 teeth.fill(linear("#d9c4c8", (0.75, WHITE), (1, WHITE)))).clipped(opening)


def _measures(person, shape):
    """The shape's measures on this person, then the fullness of the lips and the lower lip's outer edge."""
    width, lift, top, bottom = SHAPES[shape]
    full = 0.5 if person.male else 1 if person.age == "adult" else 0.66
    width *= 0.9 if person.age == "child" else 1.1 if person.male else 1
    return width, lift, top, bottom, full, bottom + (10 if top == bottom else 7.5) * full


def outline(person, shape="smile"):
    """The shape of the lips."""
    width, lift, top, _, full, chin_side = _measures(person, shape)
    return _upper_edge(width, lift, top, full).then(_inner_edge(width, lift, chin_side).reversed()).closed().at(MOUTH)


def mouth(person, shape="smile", color=None):
    """One of the `SHAPES`, in the person's lip colour or another."""
    width, lift, top, bottom, _, chin_side = _measures(person, shape)
    color = color or person.lips
    upper, lower = _inner_edge(width, lift, top), _inner_edge(width, lift, bottom)
    opening, seam = upper.then(lower.reversed()).closed(), darker(color, 0.62)
    paint = linear(darker(color, 0.14), (0.45, color), (0.75, lighter(color, 0.14)), (1, darker(color, 0.1)))
    dimple = tapered(path("M", (width - 2, -lift - 3), "q 4 1 5 5"), 0, 1.7, 0).fill(skin.contour(person.skin), 0.6)
    details = group(bottom > top and _inside(opening, top, bottom) + opening.stroke(seam, 1),
                    tapered(upper, 1.4, 2, 1.6, 2, 1.4).fill(seam), lift > 4 and mirror(dimple),
                    not person.male and glow(-4, (bottom + chin_side) / 2 - 0.5, 10, WHITE, 0.8, 2.8))
    return group(glow(0, chin_side + 3, 17, skin.shade(person.skin), 0.8, 6).at(MOUTH),
                 outline(person, shape).fill(paint), details.at(MOUTH))
