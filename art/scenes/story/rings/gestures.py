"""What the ring ceremony's figures can do. Places count from a point between the couple, at the height of her waist."""

from dataclasses import replace

from art.cast import hands, poses
from art.cast.figure import SIDES, Figure
from art.cast.people import BRIDE_PARTY
from art.lib import turned
from art.lib.animation import REST, bone, ease_out, keys, show, steps, tint, together
from art.scenes.story.rings import props

_WAIST = BRIDE_PARTY.build.legs  # Above the ground.
_HAND_ZOOM = 1.22  # Hands are what this scene is about.
_OFFERED = hands.Hand((((-12, 36), (-21, 49), (-29, 58)), ((-5, 39), (-7, 60), (-9, 80)), ((3, 40), (9, 60), (15, 77)),
                       ((11, 38), (21, 53), (29, 66))), ((5, 10), (21, 21), (35, 30)), nails=True)
_RING_SEAT, _FINGERTIP = (-6.2, 52), (-9.4, 84)  # On the ring finger of that hand.
_GIVING = hands.Hand((((-11, 37), (-15, 50), (-13, 62)), ((-4, 39), (-6, 58), (-1, 72)), ((3, 40), (3, 61), (11, 76)),
                      ((10, 38), (14, 58), (25, 71))), ((6, 10), (25, 31), (35, 57)), nails=True)
_PINCH = (39, 74)
_MEETING = (-12, -54)  # Where a ring comes to rest.


def standing(person, x):
    """A figure at that distance from the middle. Its arms reach forwards, and so look shorter."""
    return Figure(person.but(build=replace(person.build, arms=0.86 * person.build.arms)), at=(x, -_WAIST))


def add_gleam(figure, name, on, zoom=1):
    """Adds an unseen gleam on a bone; `flash` sets it off."""
    figure.bone(name, on)
    figure.slot(name, name, props.gleam().scaled(zoom))
    figure.stand(tint(name, alpha=0) | bone(name, scale=0.4))


def flash(name, start):
    """A gleam swells, turns and dies away."""
    return together(keys((start, REST), (start + 0.15, tint(name)), (start + 0.45, tint(name)), (start + 0.75, REST)),
                    keys((start, REST), (start + 0.75, bone(name, scale=1.15, rotate=40), ease_out),
                         (start + 0.8, REST)))


class Partner:
    """One of the couple. The inner hand is steered to places between them, and stays there however the body sways."""

    def __init__(self, person, x, side, stone_worn, stone_given):
        self.figure, self.x = standing(person, x), x
        self.towards = "right" if side == "r" else "left"
        self.side, self.sign, self.size = side, SIDES[side], hands.size(person) * _HAND_ZOOM
        self._add_rings(stone_worn, stone_given)
        self.figure.rest |= self.offering()
        self.figure.solvers.insert(0, self._steer)
        self.figure.stand(poses.turn(0.8 * self.sign) | poses.tilt(3 * self.sign) | show(eyes=self.towards) |
                          bone("chest", rotate=2 * self.sign) |
                          self.figure.reach("l" if side == "r" else "r", (62, 44), "relaxed", -38))

    def offering(self):
        """The hand held out, with the seat of its ring at the meeting place."""
        return self._placing(_RING_SEAT, _MEETING, 96, "offered") | self._stepping(0)

    def giving(self, distance, rise=0):
        """The pinch on the line of the other's finger, that far from where the ring will rest."""
        place = _MEETING[0] - self.sign * distance, _MEETING[1] - rise
        return self._placing(_PINCH, place, 86, "giving") | self._stepping(-8 - 0.5 * distance)

    def showing(self, apart):
        """The hand raised to show its ring, which is that far from the middle."""
        return self._placing(_RING_SEAT, (_MEETING[0] - self.sign * apart, -116), 140, "offered")

    def watching(self):
        """Eyes on the hands."""
        return poses.turn(self.sign, 0.8) | poses.tilt(7 * self.sign) | show(eyes=f"down_{self.towards}", mouth="smile")

    def drawing_close(self):
        """Half a step towards the other, with the head inclined."""
        return (self._stepping(28) | bone("chest", rotate=4 * self.sign) |
                poses.tilt(7 * self.sign) | poses.SMILE | show(eyes=self.towards))

    def finger_length(self):
        """From the fingertip to the seat of the ring."""
        return (_FINGERTIP[1] - _RING_SEAT[1]) * self.size

    def receive_ring(self, touch, seated):
        """The ring is on the fingertip at `touch`, and slides home."""
        x, y = self._on_hand(_FINGERTIP)
        return together(keys((0, bone("ring", x=x, y=y)), (touch, bone("ring", x=x, y=y)), (seated, REST)),
                        steps((touch, show(ring="ring"))), flash("gleam", seated))

    def _add_rings(self, stone_worn, stone_given):
        figure, hand = self.figure, f"hand_{self.side}"
        for name, form in (("offered", _OFFERED), ("giving", _GIVING)):
            figure.pictures(hand)[name] = hands.hand(figure.person, form).scaled(_HAND_ZOOM)
        figure.bone("ring", hand, self._on_hand(_RING_SEAT))
        figure.slot("ring", "ring", props.worn_ring(stone_worn).scaled(_HAND_ZOOM), shown=None)
        figure.bone("gift", hand, self._on_hand(_PINCH), hangs=True)
        figure.slot("gift", "gift", props.held_ring(stone_given), shown=None)
        add_gleam(figure, "gleam", "ring")

    def _stepping(self, towards):
        return bone("root", x=self.x + self.sign * towards)

    def _on_hand(self, point):
        return self.sign * point[0] * self.size, point[1] * self.size

    def _placing(self, point, place, pointing, shape):
        x, y = turned(self._on_hand(point), -self.sign * pointing)
        return bone("wrist", x=place[0] - x, y=place[1] - y, rotate=pointing) | show(**{f"hand_{self.side}": shape})

    def _steer(self, pose):
        chest, lean = self.figure.locate("chest", pose=pose), self.figure.turn("chest", pose)
        x, y = turned((pose["wrist", "x"] - chest[0], pose["wrist", "y"] - chest[1]), -lean)
        pointing = pose["wrist", "rotate"] + self.sign * lean
        pose |= self.figure.reach(self.side, (self.sign * x, y), pointing=pointing, elbow="down")
