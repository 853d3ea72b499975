"""Drawings: immutable pieces of SVG that carry the definitions (gradients, clips, filters) they need."""

import hashlib
from html import escape

from art.lib.color import INK, rgb


def number(value):
    """A number as short SVG text."""
    return f"{round(value, 3) + 0:g}"


def _define(tag, attributes, body="", defs=None):
    """A definition named after its own text. Returns its id, and `defs` with it added."""
    key = "d" + hashlib.blake2s(f"{tag} {attributes}>{body}".encode(), digest_size=6).hexdigest()
    return key, {**(defs or {}), key: f'<{tag} id="{key}" {attributes}>{body}</{tag}>'}


class Paint:
    """A gradient or pattern. It goes wherever a colour does in `fill` and `stroke`."""

    def __init__(self, tag, attributes, body, defs=None):
        self.key, self.defs = _define(tag, attributes, body, defs)

    def __str__(self):
        return f"url(#{self.key})"


class Drawing:
    """Something to look at. Every method returns a new drawing; `a + b` draws b over a."""

    __slots__ = ("svg", "defs")

    def __init__(self, svg="", defs=None):
        self.svg = svg
        self.defs = defs or {}

    def __add__(self, other):
        return group(self, other)

    def _wrapped(self, attributes, defs=None):
        return Drawing(f"<g {attributes}>{self.svg}</g>", {**self.defs, **defs} if defs else self.defs)

    def transformed(self, transform):
        """Under an SVG transform such as "skewX(10)"."""
        return self._wrapped(f'transform="{transform}"')

    def at(self, x, y=None, scale=1, turn=0):
        """Scaled, turned, then moved so that its origin lies at (x, y). Also takes one point."""
        if y is None:
            x, y = x
        return self.transformed(f"translate({number(x)} {number(y)}) rotate({number(turn)}) scale({scale:.5g})")

    def scaled(self, x, y=None, about=(0, 0)):
        """Scaled about a point, by one factor or one for each axis."""
        y = x if y is None else y
        shift = f"{number(about[0] * (1 - x))} {number(about[1] * (1 - y))}"
        return self.transformed(f"matrix({x:.5g} 0 0 {y:.5g} {shift})")

    def rotated(self, degrees, about=(0, 0)):
        """Turned clockwise about a point."""
        return self.transformed(f"rotate({number(degrees)} {number(about[0])} {number(about[1])})")

    def flipped(self, x=0):
        """Left and right swapped about the vertical line at `x`."""
        return self.scaled(-1, 1, about=(x, 0))

    def faded(self, opacity):
        """See-through as a whole. For a single shape, the opacity of `fill` or `stroke` is cheaper."""
        return self._wrapped(f'opacity="{number(opacity)}"')

    def blended(self, mode):
        """Mixed with what lies below: "multiply", "screen", "overlay", "soft-light"..."""
        return self._wrapped(f'style="mix-blend-mode:{mode}"')

    def clipped(self, *shapes):
        """Only what lies inside any of the shapes."""
        key, defs = _define("clipPath", "", "".join(f'<path d="{s.data}" clip-rule="{s.rule}"/>' for s in shapes))
        return self._wrapped(f'clip-path="url(#{key})"', defs)

    def masked(self, mask):
        """Shown where the drawing `mask` is white, hidden where it is black or empty."""
        region = 'maskUnits="userSpaceOnUse" x="-4000" y="-4000" width="8000" height="8000"'
        key, defs = _define("mask", region, mask.svg, mask.defs)
        return self._wrapped(f'mask="url(#{key})"', defs)

    def without(self, *shapes):
        """With the shapes cut out of it."""
        everything = Drawing('<rect x="-4000" y="-4000" width="8000" height="8000" fill="#fff"/>')
        return self.masked(group(everything, [shape.fill("#000") for shape in shapes]))

    def filtered(self, primitives, margin=0.3):
        """Under SVG filter primitives that may reach `margin` of its size beyond it. Filters are slow."""
        size = number(1 + 2 * margin)
        region = f'x="{-margin}" y="{-margin}" width="{size}" height="{size}" color-interpolation-filters="sRGB"'
        key, defs = _define("filter", region, primitives)
        return self._wrapped(f'filter="url(#{key})"', defs)

    def blurred(self, radius, margin=0.5):
        """Out of focus. Slow: blur one group, never each of many things, and prefer `glow` and `soft_shadow`."""
        return self.filtered(f'<feGaussianBlur stdDeviation="{number(radius)}"/>', margin)

    def silhouette(self, color):
        """Its outline filled with one colour. A filter."""
        red, green, blue = map(number, rgb(color))
        return self.filtered(f'<feColorMatrix values="0 0 0 0 {red} 0 0 0 0 {green} 0 0 0 0 {blue} 0 0 0 1 0"/>')

    def shadowed(self, dx=2, dy=5, blur=4, opacity=0.35, color=INK):
        """Over its own blurred shadow (or halo, with a pale colour). A filter: once or twice a picture."""
        return self.filtered(
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{number(blur)}"/>'
            f'<feOffset dx="{number(dx)}" dy="{number(dy)}" result="shape"/>'
            f'<feFlood flood-color="{color}" flood-opacity="{number(opacity)}"/>'
            '<feComposite in2="shape" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')

    def shared(self):
        """The same drawing, written once however often it is placed."""
        if len(self.svg) < 120:
            return self
        key, defs = _define("g", "", self.svg, self.defs)
        return Drawing(f'<use href="#{key}"/>', defs)

    def document(self, size, view):
        """A whole SVG file of `size` pixels that shows the rectangle `view` (left, top, width, height)."""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
                f'viewBox="{" ".join(map(number, view))}" preserveAspectRatio="none" '
                f'stroke-linecap="round" stroke-linejoin="round">'
                f'<defs>{"".join(self.defs.values())}</defs>{self.svg}</svg>')


def _flattened(parts):
    for part in parts:
        if isinstance(part, Drawing):
            yield part
        elif isinstance(part, str) or hasattr(part, "fill"):
            raise TypeError(f"{part!r} is not a drawing; a shape needs .fill(), .stroke() or shaded()")
        elif part:
            yield from _flattened(part)


def group(*parts):
    """Drawings, back to front. Lists and generators are opened; None and False are skipped."""
    texts, defs = [], {}
    for part in _flattened(parts):
        texts.append(part.svg)
        defs.update(part.defs)
    return Drawing("".join(texts), defs)


def element(tag, body="", **attributes):
    """Any SVG element; `stroke_width=2` becomes stroke-width="2", and None is left out."""
    texts, defs = [], {}
    for name, value in attributes.items():
        if isinstance(value, Paint):
            defs.update(value.defs)
        if value is not None:
            texts.append(f'{name.replace("_", "-")}="{number(value) if isinstance(value, float) else value}"')
    return Drawing(f'<{tag} {" ".join(texts)}' + (f">{body}</{tag}>" if body else "/>"), defs)


def text(words, size, paint, outline=None, outline_width=4, anchor="middle", font="Quicksand"):
    """Bold lettering whose baseline passes through the origin, in "Quicksand" or "Dosis" (the installed faces)."""
    style = {"font_family": font, "font_weight": "bold", "font_size": size, "text_anchor": anchor}
    rim = outline and element("text", escape(words), fill=outline, stroke=outline, stroke_width=outline_width, **style)
    return group(rim, element("text", escape(words), fill=paint, **style))


def _stops(stops):
    """Each stop is a colour, (colour, opacity), (offset, colour) or (offset, colour, opacity)."""
    texts = []
    for index, stop in enumerate(stops):
        stop = (stop,) if isinstance(stop, str) else tuple(stop)
        if isinstance(stop[0], str):
            stop = (index / max(1, len(stops) - 1), *stop)
        offset, color, opacity = (*stop, 1)[:3]
        texts.append(f'<stop offset="{number(offset)}" stop-color="{color}" stop-opacity="{number(opacity)}"/>')
    return "".join(texts)


def _units(absolute):
    return ' gradientUnits="userSpaceOnUse"' if absolute else ""


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient, by default top to bottom. `start` and `end` are fractions of the shape's box unless `absolute`.

    A stop is a colour, (colour, opacity), (offset, colour) or (offset, colour, opacity).
    A level or upright line has no box, so a gradient on its stroke must be absolute.
    """
    x1, y1, x2, y2 = map(number, (*start, *end))
    return Paint("linearGradient", f'x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{_units(absolute)}', _stops(stops))


def across(*stops):
    """A gradient from left to right."""
    return linear(*stops, end=(1, 0))


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    """A gradient from the centre outwards; stops and units as in `linear`."""
    cx, cy, r = map(number, (*centre, radius))
    return Paint("radialGradient", f'cx="{cx}" cy="{cy}" r="{r}"{_units(absolute)}', _stops(stops))


def pattern(tile, width, height=None, turn=0, staggered=False):
    """A paint that repeats `tile`, drawn about its origin, in cells; `staggered` adds one at each cell corner."""
    height = height or width
    corners = [(x, y) for x in (0, width) for y in (0, height)] if staggered else []
    cell = group(tile.shared().at(spot) for spot in [(width / 2, height / 2), *corners])
    attributes = (f'patternUnits="userSpaceOnUse" width="{number(width)}" height="{number(height)}" '
                  f'patternTransform="rotate({number(turn)})"')
    return Paint("pattern", attributes, cell.svg, cell.defs)
