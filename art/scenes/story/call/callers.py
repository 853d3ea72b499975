"""The bride and the groom on the phone. Both are drawn facing right; the scene mirrors the groom."""

from art.cast import hands, motions, poses, trunk
from art.cast.figure import Figure
from art.cast.limbs import arm_lengths, upper_arm
from art.cast.people import BRIDE_EVERYDAY, GROOM_EVERYDAY
from art.lib import CRIMSON, GOLD, INK, PLUM, SKY, box, circle, darker, gilded, group, shaded
from art.lib.animation import bone, hold, oscillate, show
from art.lib.motifs import heart_shape
from art.lib.rig import reach
from art.lib.skeleton import skeleton
from art.scenes.story.hearts import add_hearts

_FORESHORTENING = 0.88  # The elbow of the arm with the phone points towards us.
_WRIST = (-120, 114)  # From the middle of the head.
_HEARTS = ((138, -236, 36), (172, -206, 26), (150, -180, 20))
_GRIP = hands.Hand((((-11, 37), (-13, 51), (-19, 58)), ((-4, 39), (-5, 58), (-15, 69)), ((3, 40), (3, 62), (-7, 76)),
                    ((10, 38), (12, 60), (8, 79))), ((5, 10), (17, 27), (19, 46)), nails=True)


def _phone(color):
    """Its back, about its middle."""
    lens = circle(0, 0, 4.2).fill(INK, outline=GOLD, width=1.4) + circle(-1.2, -1.2, 1.3).fill(SKY)
    return group(box(3, 1, 50, 106, 11).fill(darker(color, 0.5)), shaded(box(0, 0, 50, 106, 11), color, 1.8, gloss=0.6),
                 box(-10, -34, 17, 26, 7).fill(darker(color, 0.3)), lens.at(-10, -40), lens.at(-10, -28),
                 gilded(heart_shape(14), 0.8).at(11, -34))


def _take_phone(figure, color):
    """Puts a phone to the ear, and has the arm keep it there however the head moves."""
    upper, lower = arm_lengths(figure.person)
    figure.remove("arm_l")
    figure.slot("arm_l", "arm_l", upper_arm(figure.person).scaled(-1, _FORESHORTENING), before="ears")
    figure.pictures("hand_l")["grip"] = hands.hand(figure.person, _GRIP).flipped()
    figure.slot("phone", "head", _phone(color).at(-93, 42, 0.92, -15), before="forearm_l")
    figure.stand(bone("forearm_l", y=upper * _FORESHORTENING) | show(hand_l="grip"))

    def follow_head(pose):
        x, y = figure.locate("head", _WRIST, pose, within="chest")
        target = x + figure.person.build.shoulder, y - trunk.SHOULDER_Y
        shoulder, elbow = reach(target, upper * _FORESHORTENING, lower, 1)
        pose |= (bone("arm_l", rotate=shoulder % 360) | bone("forearm_l", rotate=elbow) |
                 bone("hand_l", rotate=(pose["neck", "rotate"] + 194 - shoulder - elbow + 180) % 360 - 180))

    figure.solvers.insert(0, follow_head)


def _caller(person, phone, zoom, crown, origin_y, node_scale):
    """Drawn `zoom` times natural size on the screen, with the top of the hair at the screen's y `crown`."""
    height = Figure(person).natural_height * zoom
    figure = Figure(person, height / node_scale, at=(0, (crown - height - origin_y) / node_scale),
                    density=node_scale, floor=(-30 - origin_y) / node_scale)
    _take_phone(figure, phone)
    return figure.stand(poses.tilt(-4) | poses.turn(0.35))


def bride():
    her = _caller(BRIDE_EVERYDAY.wearing("necklace"), PLUM, 1.1, 494, -349, 0.6)
    her.stand(her.reach("r", (44, 40), "relaxed", -66))
    hearts = add_hearts(her, _HEARTS)
    her.animate("Idle", 2.4, motions.alive())
    her.animate("Idle_EB", 2.4, hold(show(eyes="right"), 1, 2.2, 0.1), motions.alive(), motions.blink(0.5))
    her.animate("Happy", 2.4, motions.smile(-9), hearts, motions.alive())
    her.animate("Laugh", 1.8, motions.laugh(), motions.alive())
    her.animate("Happy_EB", 2.4, hold(poses.SHY | poses.tilt(3)), hearts, motions.alive(), motions.blink(1.9))
    her.animate("Lipsing_girl", 1.54, motions.speak(3), oscillate("hand_r", "rotate", 5, 2), motions.alive())
    return her


def groom():
    him = _caller(GROOM_EVERYDAY, CRIMSON, 1.08, 482, -375, 0.9)
    him.stand(him.reach("r", (52, 62), "relaxed", -56))
    hearts = add_hearts(him, _HEARTS)
    him.animate("Phone_Idle", 2.6, motions.alive())
    him.animate("Phone_Idle_EB", 2.6, motions.nod(), motions.alive(), motions.blink(0.7))
    him.animate("Phone_View_Idle_EB", 2.6, hold(poses.SMILE | poses.turn(1)), hearts, motions.alive(),
                motions.blink(1.6))
    him.animate("Phone_View_Lipsing_2", 1.32, motions.speak(1), motions.breathe(), oscillate("neck", "rotate", 1.5))
    him.animate("Phone_View_Lipsing_2_EB", 1.32, motions.speak(2), motions.alive(), motions.blink(0.5))
    return him


def assets():
    yield skeleton("Front_Boy_Girl", bride)
    yield skeleton("Boy for Front", groom)
