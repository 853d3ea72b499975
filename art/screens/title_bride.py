"""The bride who greets the child on the main screen."""

from dataclasses import replace

from art.cast import motions, people, poses
from art.cast.figure import Figure
from art.lib import soft_shadow
from art.lib.animation import during, hold
from art.lib.skeleton import skeleton


def bride():
    """The scene sets her origin 27 below the window; she stands above it, and to the right of the privacy link."""
    person = people.BRIDE.but(build=replace(people.SLENDER, head=0.98, legs=530))
    figure = Figure(person, height=630, at=(54, 52), density=1.25)
    figure.slot("shadow", "root", soft_shadow(0, -14, 290, 46, 0.45), before="veil")
    figure.stand(poses.namaste(figure))
    figure.animate("Idle", 2.6, motions.alive())
    figure.animate("Idle_EB", 2.6, motions.alive(), motions.blink(0.7, 1.9))
    figure.animate("Happy", 3, motions.happy(figure), motions.breathe())
    figure.animate("Look_smile", 3, hold(poses.hand_on_heart(figure, "l")), motions.wave(figure),
                   during(0, 2.2, motions.speak()), motions.alive(),
                   motions.blink(2.3))
    return figure


def assets():
    yield skeleton("main", bride)
