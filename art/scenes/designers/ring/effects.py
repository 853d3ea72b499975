"""What flies from the workshop's tools."""

from art.kit.bursts import twinkle
from art.lib import MARIGOLD, SAFFRON, SKY, WHITE, circle, glow, group, picture
from art.lib.motifs import sparkle
from art.lib.particles import Emitter, particles
from art.scenes.designers.ring.damage import MUD, splat

_DIRT, _STAR, _FIRE, _SPARK, _GLITTER = (f"ring_{name}.png" for name in ("dirt", "star", "fire", "spark", "glitter"))

_EMITTERS = {
    "P2_TowelDirt.plist": Emitter(_DIRT, count=60, duration=0.15, life=(0.7, 0.15), speed=(90, 45), gravity=(0, -300),
                                  area=(14, 14), start_size=(26, 9), end_size=12, start_spin=(0, 180),
                                  end_spin=(0, 240), end_alpha=0.2),
    "P2_Hammer.plist": Emitter(_STAR, count=70, duration=0.06, life=(0.42, 0.08), speed=(270, 60), radial=-420,
                               start_size=(30, 8), end_size=12, end_spin=(0, 200), end_alpha=0.7),
    # The torch's flame, and the sparks of a weld.
    "P2_Welding_1.plist": Emitter(_FIRE, count=44, life=(0.26, 0.04), angle=(0, 5), speed=(200, 25), gravity=(0, 90),
                                  start_size=(34, 3), end_size=16, start_color="#3aa8ff", end_color="#e8f8ff",
                                  end_alpha=0.7),
    "P2_Welding_2.plist": Emitter(_SPARK, count=30, duration=2, life=(0.55, 0.15), angle=(30, 130), speed=(280, 90),
                                  gravity=(0, -520), start_size=(30, 8), end_size=14, start_spin=(0, 45),
                                  end_alpha=0.8),
    "p2_Spray.plist": Emitter(_GLITTER, count=60, duration=2.3, life=(0.8, 0.15), angle=(-8, 17), speed=(400, 90),
                              radial=-240, gravity=(0, -90), start_size=(22, 6), end_size=(104, 24),
                              start_spin=(0, 180), end_spin=(0, 220), end_alpha=0.3),
}


def _dust():
    return group(glow(0, 0, 20, MUD, 0.5), splat(9, 3))


def _glitter():
    return group(glow(0, 0, 44, WHITE, 0.3), sparkle(15).at(-10, -12), sparkle(9, SAFFRON).at(22, 8),
                 sparkle(7, SKY).at(-16, 24), circle(0, 0, 30).dotted(WHITE, 2.5, 38))


def _spark():
    return group(glow(0, 0, 18, MARIGOLD, 1), sparkle(16, "#fffbd8"))


def assets():
    yield picture(_DIRT, (40, 40), _dust)
    yield picture(_STAR, (48, 48), twinkle, 14, WHITE)
    yield picture(_FIRE, (32, 32), glow, 0, 0, 16, WHITE, 1)
    yield picture(_GLITTER, (88, 88), _glitter)
    yield picture(_SPARK, (36, 36), _spark)
    for name, emitter in _EMITTERS.items():
        yield particles(name, emitter)
