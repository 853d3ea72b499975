"""The bride who sits in the doli."""

from dataclasses import replace

from art.cast import cloth, motions, people, poses
from art.cast.figure import Figure
from art.lib import GOLD, across, along, darker, group, lit, mirror, path, tapered
from art.lib.animation import hold
from art.lib.motifs import border
from art.lib.skeleton import skeleton

_PERSON = people.BRIDE.but(build=replace(people.SLENDER, head=1.02))
_SCALE = 0.54
_WAIST = 96  # How far her waist is above the skeleton's origin.


def _lap():
    """Her lehenga spread over crossed legs, about her waist."""
    color, shade = _PERSON.bottom, darker(_PERSON.bottom, 0.6)
    hem = path("M-212 104 C-150 130 -70 116 0 120 C70 116 150 130 212 104")
    skirt = path("M0 0 H44 C70 26 130 22 180 42 C216 56 228 92 216 112 C150 138 70 126 0 130").symmetric()
    folds = (tapered(path(data), 0, 9, 0).fill(shade, 0.3) for data in (
        "M14 14 Q34 60 30 116", "M30 14 Q90 50 104 118", "M44 14 Q150 44 176 108"))
    return group(skirt.fill(lit(color)), skirt.fill(cloth.sprigs(_PERSON, 28)),
                 along(cloth.emblem(_PERSON).scaled(0.85), hem.scaled(0.86, 1).at(0, -38), 8), mirror(group(folds)),
                 skirt.fill(across((0, shade, 0.3), (0.2, shade, 0), (0.7, shade, 0), (1, shade, 0.4)), outline=shade),
                 border(hem, 24, _PERSON.accent), cloth.braid(path("M-43 2 Q0 16 43 2"), 11, GOLD, _PERSON.accent))


def seated_bride():
    """Only her upper body sways; her lap is fixed to the seat, and her veil ends behind it."""
    legs = _PERSON.build.legs
    height = Figure(_PERSON).natural_height * _SCALE
    figure = Figure(_PERSON, height=height, at=(0, _WAIST - legs * _SCALE), density=1)
    figure.remove("foot_l", "foot_r", "shin_l", "shin_r", "skirt")
    figure.slot("lap", "root", _lap().at(0, -legs), after="top")
    veil = figure.pictures("veil")
    veil["veil"] = veil["veil"].clipped(path("M0 -300 H300 V290 L170 380 H0").symmetric())
    figure.stand(poses.namaste(figure))
    figure.animate("Idle", 2.6, motions.alive(), motions.blink(1.5))
    # Her hands stay near her face, where no curtain hides them.
    figure.animate("Idle_EB", 3.4, hold(poses.hand_to_cheek(figure) | poses.SMILE | poses.tilt(6), ramp=0.6),
                   motions.alive(), motions.blink(0.3, 1.8))
    return figure


def assets():
    yield skeleton("doli &girl doli", seated_bride)
