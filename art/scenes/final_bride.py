"""The skeleton "final": the bride in her party dress, who is a guest at the sangeet and the model of the dress-up.

She is drawn for the dress-up, which shows her unscaled at (512, -10) with her ornaments at its burst points. That is
too tall for the sangeet, which first plays "Guest_Size". No other animation may move the root.
"""

from dataclasses import replace

from art.cast import dances, motions, people, poses
from art.cast.figure import Figure
from art.lib.animation import bone, hold, steps
from art.lib.skeleton import skeleton

PERSON = people.BRIDE_PARTY.but(build=replace(people.SLENDER, head=0.8))
GROUND, HEIGHT = 52, 714
GUEST_HEIGHT = 604  # Her head stays under her bar on the dance floor, and on the screen in the audience.


def _add_sangeet_animations(bride):
    bride.lasting.add("root")
    bride.animate("Guest_Size", 0.01, steps((0, bone("root", scale=GUEST_HEIGHT / HEIGHT))))
    bride.animate("Laugh", 2.2, hold(poses.hand_on_heart(bride, "l"), ramp=0.45), motions.laugh(), motions.alive())
    bride.animate("Right", 2.4, motions.look("right"), motions.alive())
    bride.animate("Smile", 2.4, motions.smile(), hold(poses.hand_to_cheek(bride, "l"), ramp=0.55), motions.alive())
    bride.animate("Dance_1", 3.96, dances.lotus_bloom(bride))
    bride.animate("Dance_2", 4.62, dances.kathak(bride, 6))


def final():
    bride = Figure(PERSON, height=HEIGHT, at=(0, GROUND), slack=2)
    bride.stand(poses.hand_on_hip(bride, "r"))
    bride.animate("Idle", 2.5, motions.alive())
    bride.animate("Idle_EB", 2.5, motions.alive(), motions.blink(0.9))
    _add_sangeet_animations(bride)
    return bride


def assets():
    yield skeleton("final", final)
