"""What flies from the workshop's tools."""

from art.kit.bursts import twinkle
from art.lib import MARIGOLD, SAFFRON, WHITE, glow, group, picture
from art.lib.motifs import sparkle
from art.lib.particles import Emitter, particles
from art.scenes.designers.ring.damage import MUD, splat

_DIRT, _STAR, _FIRE, _GLITTER = (f"ring_{name}.png" for name in ("dirt", "star", "fire", "glitter"))

_EMITTERS = {
    "P2_TowelDirt.plist": Emitter(_DIRT, count=60, duration=0.15, life=(0.7, 0.15), speed=(90, 45), gravity=(0, -300),
                                  area=(14, 14), start_size=(26, 9), end_size=12, start_spin=(0, 180), end_spin=(0, 240),
                                  end_alpha=0.2),
    "P2_Hammer.plist": Emitter(_STAR, count=60, duration=0.09, life=(0.45, 0.1), speed=(170, 50), radial=-160,
                               start_size=(36, 8), end_size=10, end_spin=(0, 200), end_alpha=0.6),
    # The torch's flame, and the sparks of a weld.
    "P2_Welding_1.plist": Emitter(_FIRE, count=40, life=(0.24, 0.04), angle=(0, 5), speed=(190, 25), gravity=(0, 90),
                                  start_size=(30, 3), end_size=12, start_color="#7fd8ff", end_color=MARIGOLD,
                                  end_alpha=0.6),
    "P2_Welding_2.plist": Emitter(_GLITTER, count=46, duration=2, life=(0.5, 0.15), angle=(30, 130), speed=(240, 110),
                                  gravity=(0, -520), start_size=(40, 12), end_size=10, start_color="#fff6c0",
                                  end_color=MARIGOLD, end_alpha=0.7),
    "p2_Spray.plist": Emitter(_GLITTER, count=70, duration=2.3, life=(0.8, 0.15), angle=(-8, 16), speed=(380, 90),
                              radial=-240, gravity=(0, -90), start_size=(20, 6), end_size=(66, 20), end_spin=(0, 120),
                              end_color="#ffe9a8", end_alpha=0.15),
}


def _dust():
    return group(glow(0, 0, 20, MUD, 0.5), splat(9, 3))


def _glitter():
    return group(glow(0, 0, 30, WHITE, 0.3), sparkle(24))


def assets():
    yield picture(_DIRT, (40, 40), _dust)
    yield picture(_STAR, (48, 48), twinkle, 14, SAFFRON)
    yield picture(_FIRE, (32, 32), glow, 0, 0, 16, WHITE, 1)
    yield picture(_GLITTER, (60, 60), _glitter)
    for name, emitter in _EMITTERS.items():
        yield particles(name, emitter)
