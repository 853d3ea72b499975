"""Particle systems, written as property lists."""

import plistlib
from dataclasses import dataclass

from art.lib.assets import text_file
from art.lib.color import WHITE, rgb

FOREVER = -1
_GL_ONE, _GL_ONE_MINUS_SRC_ALPHA = 1, 771


def _with_variance(value):
    return value if isinstance(value, tuple) else (value, 0)


@dataclass(frozen=True)
class Emitter:
    """A particle system in the game's axes: y is up, and `angle` runs anticlockwise from rightwards.

    A field typed `Varied` is a number or (mean, variance). The emitter sends out count / life particles a second.
    """

    Varied = float | tuple

    texture: str
    count: int = 50
    duration: float = FOREVER
    life: Varied = 1.0
    angle: Varied = (90, 180)
    speed: Varied = 100
    gravity: tuple = (0, 0)
    radial: Varied = 0
    tangential: Varied = 0
    area: tuple = (0, 0)  # Half the width and height of the place where particles are born.
    start_size: Varied = 32
    end_size: Varied = 32
    start_spin: Varied = 0
    end_spin: Varied = 0
    start_color: str = WHITE
    end_color: str = WHITE
    start_alpha: Varied = 1.0
    end_alpha: Varied = 0.0
    start_color_variance: tuple = (0, 0, 0)
    end_color_variance: tuple = (0, 0, 0)
    additive: bool = False

    def plist(self):
        """The text of its property list."""
        numbers = {"duration": self.duration, "gravityx": self.gravity[0], "gravityy": self.gravity[1],
                   "sourcePositionx": 0, "sourcePositiony": 0,
                   "sourcePositionVariancex": self.area[0], "sourcePositionVariancey": self.area[1]}
        for key, value in (("particleLifespan", self.life), ("angle", self.angle), ("speed", self.speed),
                           ("startParticleSize", self.start_size), ("finishParticleSize", self.end_size),
                           ("rotationStart", self.start_spin), ("rotationEnd", self.end_spin)):
            numbers[key], numbers[key + "Variance"] = _with_variance(value)
        for key, value in (("radial", self.radial), ("tangential", self.tangential)):
            numbers[key + "Acceleration"], numbers[key + "AccelVariance"] = _with_variance(value)
        for key, color, variance, alpha in (("start", self.start_color, self.start_color_variance, self.start_alpha),
                                            ("finish", self.end_color, self.end_color_variance, self.end_alpha)):
            channels = (*zip(rgb(color), variance), _with_variance(alpha))
            for name, pair in zip(("Red", "Green", "Blue", "Alpha"), channels):
                numbers[f"{key}Color{name}"], numbers[f"{key}ColorVariance{name}"] = pair
        return plistlib.dumps({
            **{key: round(float(value), 4) for key, value in numbers.items()},
            "maxParticles": self.count, "emitterType": 0, "textureFileName": self.texture,
            "blendFuncSource": _GL_ONE,  # Textures are premultiplied.
            "blendFuncDestination": _GL_ONE if self.additive else _GL_ONE_MINUS_SRC_ALPHA,
        }).decode()


def particles(name, emitter):
    """Declares an emitter's file. Its texture is a picture, declared like any other."""
    return text_file(name, emitter.plist)
