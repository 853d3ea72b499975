"""Where jewellery lies on the hand and on the foot, in the coordinates in which they are drawn."""

from dataclasses import dataclass
from functools import cached_property

from art.lib import Shape, lerp, swag
from art.scenes.henna import foot, hand
from art.scenes.henna.anatomy import Digit

FOOT_DROP = 40  # The ornament scene shows the foot this much lower than the henna scene does.


@dataclass(frozen=True)
class Limb:
    """A bracelet runs from a ring on `digit`, whose stone lies at `top`, over `centre` to a band at height `wrist`."""

    outline: Shape
    digits: tuple
    digit: Digit
    top: tuple
    centre: tuple
    wrist: float
    ring_at: float  # How far up a digit a ring sits.
    belled: bool

    @cached_property
    def _rim(self):
        return self.outline.points(1500)

    def sides(self, y):
        """The limb's left and right edge at a height below its digits."""
        near = [x for x, height in self._rim if abs(height - y) < 3]
        return (min(near), y), (max(near), y)

    def hoop(self, below=0):
        """The line from left to right of a band that far below the wrist or ankle."""
        (left, y), (right, _) = self.sides(self.wrist + below)
        return swag((left + 1, y), (right - 1, y), -13)

    def axis(self, t):
        """A point between the ring (0) and the middle of the band (1)."""
        return lerp(self.top, self.hoop().point(0.5), t)


HAND = Limb(hand.OUTLINE, hand.DIGITS, hand.MIDDLE, (536, 285), (532, 500), 655, 0.14, belled=False)
FOOT = Limb(foot.OUTLINE, foot.DIGITS, foot.SECOND_TOE, (508, 200), (506, 450), 640, 0.16, belled=True)
