"""What the bride's hand and foot have in common in close-up: digits, nails and skin."""

from dataclasses import dataclass

from art.cast.people import BRIDE
from art.cast.skin import contour, light, shade
from art.lib import WHITE, Shape, curve, group, lerp, linear, mix, path, polar, tapered

SKIN = BRIDE.skin
LIGHT, SHADE, CONTOUR = light(SKIN), mix(shade(SKIN), "#c0583c", 0.25), contour(SKIN)
ROSY = "#f58f86"
BARE_NAIL = "#fbc4bb"
_PROFILE = (0.09, 0.24, 0.4, 0.55, 0.7)


@dataclass(frozen=True)
class Digit:
    """A finger or a toe. Along it, t runs from 0 at the web to 1 at the tip; across it, -1 is left and 1 right."""

    spine: Shape
    widths: tuple  # At even steps from the web to the tip.
    nail_size: tuple
    joints: tuple
    almond: float = 0.5  # How blunt the nail's free edge is: 0.5 is oval, 0.9 nearly square.

    def width(self, t):
        """How wide it is at t."""
        place = min(max(t, 0), 0.999) * (len(self.widths) - 1)
        return lerp(self.widths[int(place)], self.widths[int(place) + 1], place % 1)

    def turn(self, t):
        """How far it leans clockwise from upright."""
        return self.spine.heading(t) + 90

    def point(self, t, across=0):
        """A point of its skin."""
        return polar(across * self.width(t) / 2, self.turn(t) + 90, self.spine.point(t))

    def carry(self, drawing, t, scale=1):
        """A drawing about its origin, laid on the digit and pointing to the tip."""
        return drawing.at(self.point(t), scale=scale, turn=self.turn(t))

    def hoop(self, t, reach=1.0, bow=5):
        """The line from left to right on which a ring would lie."""
        return curve(self.point(t, -reach), polar(bow, self.turn(t), self.point(t)), self.point(t, reach))

    def stretch(self, start, end, reach=1.12):
        """The shape of its skin between two hoops."""
        steps = [lerp(start, end, i / 5) for i in range(6)]
        right, left = (curve(*(self.point(t, side) for t in steps)) for side in (reach, -reach))
        return right.then(self.hoop(end, reach).reversed()).then(left.reversed()).then(self.hoop(start, reach)).closed()

    def rim(self, left_from=0, right_from=0):
        """Points of its outline: up the left side, round the tip and down the right."""
        radius = self.widths[-1] / 2
        reach = 1.5 if self.almond <= 0.5 else 1.1
        pad = 1 - reach * radius / self.spine.length
        steps = [t * pad / 0.85 for t in _PROFILE]
        cap = [polar(self.width(pad) / 2 * swell, self.turn(pad) + angle, self.point(pad))
               for angle, swell in ((-90, 1), (-40, 0.3 + 0.66 * reach), (0, reach * 0.95),
                                    (40, 0.3 + 0.66 * reach), (90, 1))]
        return [*(self.point(t, -1) for t in steps if t > left_from), *cap,
                *(self.point(t, 1) for t in reversed(steps) if t > right_from)]

    @property
    def nail_root(self):
        """The t at which the nail begins."""
        return 1 - (self.nail_size[1] + self._nail_inset) / self.spine.length

    @property
    def _nail_inset(self):
        return -4 if self.almond <= 0.5 else 5

    def on_nail(self, shape):
        """Moves a shape to the nail from a space where that is 2 wide, with its root at y 0 and its edge at -1."""
        width, length = self.nail_size
        return shape.scaled(width / 2, length).rotated(self.turn(0.92)).at(self.point(self.nail_root))

    @property
    def nail(self):
        """The nail's shape."""
        return self.on_nail(path("M0 0 C0.66 0 1 -0.14 1 -0.42 C1 -0.74", (self.almond + 0.1, -1), "0 -1").symmetric())


def web(first, second, drop=0):
    """The lowest point of the gap between two neighbours."""
    x, y = lerp(first.point(0.05, 1), second.point(0.05, -1), 0.5)
    return x, y + drop


def nails(digits, color=BARE_NAIL):
    """Glossy nails; bare ones show their moon and pale edge."""
    def nail(digit):
        moon = path("M-0.55 -0.08 Q0 -0.4 0.55 -0.08 Q0 0.04 -0.55 -0.08Z")
        free_edge = path("M-1.1 -0.66 Q0 -0.98 1.1 -0.66 V-1.1 H-1.1Z")
        pale = group(digit.on_nail(moon).fill(WHITE, 0.45), digit.on_nail(free_edge).fill("#fff8f0", 0.85))
        return group(
            digit.nail.fill(linear(mix(color, WHITE, 0.3), color, mix(color, "#b02848", 0.22), end=(1, 0.5))),
            color == BARE_NAIL and pale.clipped(digit.nail), digit.nail.stroke(mix(color, CONTOUR, 0.6), 1.4),
            tapered(digit.on_nail(path("M-0.48 -0.26 Q-0.62 -0.5 -0.36 -0.74")), 1, 4.5, 1).fill(WHITE, 0.8))

    return group(nail(digit) for digit in digits)


def crease(shape, width=2, opacity=0.3):
    """A fine fold of the skin."""
    return tapered(shape, 0, width, 0).fill(CONTOUR, opacity)


def _modelling(digit):
    x, y = digit.point(0.93)
    return group(tapered(curve(*(digit.point(t, -0.2) for t in (0, 0.4, 0.8))), 8, digit.width(0.4) * 0.42, 8)
                 .fill(LIGHT, 0.85), path("M", (x, y), "h0.1").stroke(ROSY, digit.widths[-1] * 1.1, 0.4))


def skin(outline, digits, forms):
    """A limb's skin, rounded by the light. `forms` are its own patches of light and shade, which get blurred."""
    soft = group(outline.stroke(SHADE, 20, 0.8).at(-6, -2), outline.stroke(SHADE, 7, 0.5),
                 (_modelling(digit) for digit in digits), forms)
    folds = (crease(digit.hoop(t + step / digit.spine.length, reach, bow), 1.8, 0.26) for digit in digits
             for t in digit.joints for step, reach, bow in ((3, 0.42, 3), (-3, 0.3, -2)))
    return group(outline.fill(SKIN), soft.blurred(6, 0.05).clipped(outline), folds, outline.stroke(CONTOUR, 2.4))


def shadow(outline):
    """What the limb throws on the cushion under it."""
    return outline.at(9, 10).fill("#1c0a2a", 0.42).blurred(8, 0.1)
