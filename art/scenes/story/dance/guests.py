"""The guests, watching and dancing. The bride is in `salon.dress_up.bride`.

Each stands on the shadow that the scene puts under it, and a dancer's head stays just below its bar. Three of them
have one skeleton for the audience and another for the floor.
"""

from dataclasses import replace

from art.cast import dances, motions, people, poses
from art.cast.figure import SIDES, Figure
from art.lib import CREAM, CRIMSON, GOLD, PINK, SAFFRON, TEAL, along, box, cylinder, edge, group, line, rect
from art.lib.animation import bone, during, hold, steps
from art.lib.motifs import bead, tassel
from art.lib.skeleton import skeleton

BROTHER = people.BROTHER.but(build=replace(people.TALL, hip=76, legs=520, head=0.98, limbs=1.34), bottom=TEAL)
MOTHER = people.MOTHER.but(build=replace(people.MATRONLY, head=0.92), top=SAFFRON, bottom=CRIMSON, drape=CRIMSON,
                           accent=TEAL)
BOY = people.LITTLE_BOY.but(bottom=CRIMSON)
GIRL = people.LITTLE_GIRL.but(top=PINK, bottom=TEAL, accent=CRIMSON)
FATHER = people.FATHER.but(bottom=CREAM)
SISTER = people.SISTER

SLACK = 6  # Twelve skeletons load at once, and all are shown small.
# Seven beats, of three or four of the music's steps.
BRISK, STATELY = 3.47, 4.62


def _idle(figure, length, blink_name="Idle_EB", *first):
    """Each guest has a length of their own, so that the crowd does not sway as one."""
    figure.animate("Idle", length, *first, motions.alive())
    figure.animate(blink_name, length, *first, motions.alive(), motions.blink(length * 0.4))


def _figure(person, height, at, density):
    figure = Figure(person, height, at=at, density=density, slack=SLACK)
    if person.outfit in ("lehenga", "sari"):
        figure.remove("shin_l", "shin_r")  # The skirt hides them.
    return figure


def _dancer(person, height, at, density, **repertoire):
    figure = _figure(person, height, at, density)
    figure.animate("Idle", 1, motions.breathe())
    for name, dance in repertoire.items():
        figure.animate(name, BRISK, dance(figure))
    return figure


def _glance(figure, name, direction):
    figure.animate(name, 2.2, motions.look(direction), motions.alive())


def brother_watching():
    figure = _figure(BROTHER, 630, at=(6, 28), density=0.5)
    figure.stand(figure.reach("l", (-18, -46), "relaxed", -104) | figure.reach("r", (-14, -30), "relaxed", -100))
    _idle(figure, 2.3)
    figure.animate("Idle_Happy", 2.4, motions.clap(figure, 5), motions.alive())
    _glance(figure, "Idle_Left", "left")
    _glance(figure, "Idle_Right", "right")
    return figure


def mother():
    figure = _figure(MOTHER, 462, at=(0, 30), density=0.7)
    figure.stand(poses.folded_hands(figure))
    _idle(figure, 2.7)
    for name in ("Down", "Left", "Right"):
        _glance(figure, name, name.lower())
    figure.animate("Dance1", STATELY, dances.light_bulbs(figure))
    figure.animate("Dance2", BRISK, dances.giddha(figure))
    return figure


def boy_watching():
    figure = _figure(BOY, 470, at=(-14, 22), density=0.5)
    _idle(figure, 1.9, "Idle_Eb")
    figure.animate("Jump", 1.1, motions.jump(figure))
    figure.animate("Laughing", 2, hold(poses.hand_on_hip(figure)), motions.laugh(7))
    return figure


def girl_watching():
    figure = _figure(GIRL, 430, at=(11, 2), density=0.55)
    figure.stand(poses.folded_hands(figure))
    _idle(figure, 2.1, "Idle_Eb")
    figure.animate("Jump", 1.2, motions.jump(figure, 90))
    figure.animate("Right", 2.2, hold(figure.arm("r", 62, 26, "point")), motions.look("right"), motions.alive())
    return figure


def father():
    figure = _figure(FATHER, 455, at=(-2, 29), density=0.8)
    _idle(figure, 2.9)
    figure.animate("Smile", 2.6, motions.smile(), hold(poses.hand_on_heart(figure), ramp=0.5), motions.nod(3),
                   motions.alive())
    figure.animate("Dance", BRISK + STATELY, during(0, BRISK, dances.shoulder_shrug(figure)),
                   during(BRISK, BRISK + STATELY, dances.bhangra(figure)))
    return figure


def _dandiya_stick():
    stick = rect(-7, -150, 14, 190, 7)
    return group(tassel(44, SAFFRON).at(0, 36), stick.fill(cylinder(CRIMSON), outline=edge(CRIMSON)),
                 along(box(0, 0, 15, 9, 2).fill(GOLD), line((0, -128), (0, -24)), 5), bead(10).at(0, -150))


def sister():
    figure = _figure(SISTER, 672, at=(-2, 30), density=0.62)
    for side in SIDES:
        figure.hold(f"stick_{side}", side, _dandiya_stick(), shown=None)
    # In the audience her shadow lies higher up, on the terrace.
    further_back = bone("root", x=-17 / figure.scale, y=-175 / figure.scale, scale=0.78)
    _idle(figure, 2.5, "Idle_EB", steps((0, further_back | poses.folded_hands(figure))))
    figure.animate("Dance_1", BRISK, dances.thumka(figure))
    figure.animate("Dance_2", BRISK, dances.dandiya(figure))
    figure.animate("Dance_3", STATELY, dances.garba(figure))
    return figure


def brother_dancing():
    return _dancer(BROTHER, 580, (7, 10), 0.56, Dance=dances.bhangra, Dance_2=dances.dhamaal)


def boy_dancing():
    return _dancer(BOY, 505, (4, 21), 0.56, Dance=dances.punch_and_kick, Dance_1=dances.star_jumps)


def girl_dancing():
    return _dancer(GIRL, 520, (4, 21), 0.6, Dance=dances.twirling_hands, Dance_1=dances.butterfly,
                   Dance_2=dances.heel_and_toe)


def assets():
    for name, build in (("Boy_cross_Idle", brother_watching), ("6_Boy2_21", brother_dancing), ("character1", mother),
                        ("boy", boy_watching), ("6_Boy2_20", boy_dancing), ("Little_Girl", girl_watching),
                        ("6_Girl_1_25", girl_dancing), ("daddy2", father), ("girl", sister)):
        yield skeleton(name, build)
