"""The round bowl that every dish of the two scenes is a variant of, and the stuff that goes into them."""

import random
from dataclasses import dataclass

from art.lib import (GOLD, WHITE, circle, cylinder, darker, edge, ellipse, glow, group, lighter, linear, path, radial,
                     spread, swag, tapered, wire)

FLOUR, TURMERIC, OIL, MILK, PASTE = "#f7e3ae", "#ffa90a", "#eeb02c", "#fffdf8", "#ffc20f"


@dataclass(frozen=True)
class Vessel:
    """A bowl seen from a little above: its mouth is an ellipse at the height `rim`, and it stands at `foot`."""

    rx: float
    ry: float
    rim: float
    foot: float

    @property
    def mouth(self):
        return ellipse(0, self.rim, self.rx, self.ry)

    @property
    def opening(self):
        """What can be seen inside the rim."""
        return ellipse(0, self.rim, self.rx - 4, self.ry - 3.5)

    @property
    def wall(self):
        """The outside, below the near rim."""
        rx, bottom = self.rx, self.foot - 7
        return path("M", (-rx, self.rim), "A", (rx, self.ry), "0 0 0", (rx, self.rim),
                    "C", (rx, bottom - 22), (rx * 0.52, bottom), (0, bottom),
                    "C", (-rx * 0.52, bottom), (-rx, bottom - 22), (-rx, self.rim), "Z")

    def girdle(self, drop, width=0.94):
        """A line round the outside, `drop` below the rim."""
        rx = self.rx * width
        return path("M", (-rx, self.rim + drop), "A", (rx, self.ry), "0 0 0", (rx, self.rim + drop))

    def inside(self, color):
        hollow = radial((0, lighter(color, 0.35)), (0.55, color), (1, darker(color, 0.38)), centre=(0.58, 0.85),
                        radius=0.8)
        return self.mouth.fill(hollow)

    def stand(self, color=GOLD):
        half, y = self.rx * 0.46, self.foot
        shape = path("M", (6 - half, y - 24), "L", (-half, y - 9), "A", (half, 9), "0 0 0", (half, y - 9), "L",
                     (half - 6, y - 24), "Z")
        return shape.fill(cylinder(color, 0.4), outline=edge(color), width=1.6)

    def gleam(self):
        rx, depth = self.rx, self.foot - self.rim
        streak = path("M", (-rx * 0.86, self.rim + self.ry * 0.6 + 9), "Q", (-rx * 0.78, self.rim + depth * 0.58),
                      (-rx * 0.45, self.rim + depth * 0.76))
        return tapered(streak, 0, rx * 0.07, 0).fill(WHITE, 0.55)

    def outside(self, color, ornament=None, trim=GOLD):
        """The glazed wall with its ornament, foot and rim."""
        shade = linear((0.45, darker(color, 0.6), 0), (1, darker(color, 0.6), 0.45))
        return group(self.stand(trim), self.wall.fill(cylinder(color)), ornament and ornament.clipped(self.wall),
                     self.wall.fill(shade, outline=edge(color)), self.gleam(), wire(self.mouth, 3 + self.rx / 30, trim))


def grains(color, rx, ry, count, seed=1):
    """Light and dark specks within an ellipse about the origin."""
    chance = random.Random(seed)
    spots = ((chance.uniform(-1, 1), chance.uniform(-1, 1)) for _ in range(count))
    return group(circle(x * rx, y * ry, chance.uniform(0.6, 1.4)).fill(
        chance.choice((darker(color, 0.22), lighter(color, 0.6))), 0.8) for x, y in spots if x * x + y * y < 1)


def heap(color, half, height):
    """A mound of powder whose base is centred on the origin."""
    near = half * 0.3
    shape = path("M", (-half, 0), "C", (-half * 0.62, -height * 0.3), (-half * 0.3, -height), (0, -height),
                 "C", (half * 0.28, -height), (half * 0.6, -height * 0.32), (half, 0),
                 "A", (half, near), "0 0 1", (-half, 0), "Z")
    paint = linear(lighter(color, 0.5), (0.5, color), (1, darker(color, 0.2)), start=(0.25, 0.1), end=(0.85, 0.9))
    slides = (tapered(path("M", (x * 0.2, -height * 0.8), "Q", (x * 0.5, -height * 0.2), (x, near * 0.4)), 0, half / 16,
                      0)
              .fill(darker(color, 0.25) if x > 0 else lighter(color, 0.7), 0.4)
              for x in spread(-half * 0.6, half * 0.7, 4))
    return group(shape.fill(paint, outline=darker(color, 0.22), width=1), slides,
                 grains(color, half * 0.62, (height + near) * 0.36, round(half * 1.3)).at(0, (near - height) * 0.3))


def pool(color, rx, ry):
    """The shining surface of a liquid, about the origin."""
    paint = radial((0, lighter(color, 0.4)), (0.75, color), (1, darker(color, 0.14)), centre=(0.42, 0.5), radius=0.6)
    return group(ellipse(0, 0, rx, ry).fill(paint), glow(-rx * 0.35, -ry * 0.2, rx * 0.35, WHITE, 0.7, ry * 0.35),
                 tapered(swag((rx * 0.1, ry * 0.62), (rx * 0.72, ry * 0.3), 2), 0, 2.6, 0).fill(WHITE, 0.7))
