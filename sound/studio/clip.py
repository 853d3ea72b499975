"""Audio in memory, and the way to and from the command-line tools."""

import subprocess
from array import array
from dataclasses import dataclass

from . import RATE, StudioError


def run_tool(*command, data=b""):
    """Runs a program on `data` and returns what it prints."""
    result = subprocess.run([str(word) for word in command], input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise StudioError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def raw_format(channels):
    return ("-t", "f32", "-r", RATE, "-c", channels, "-")


@dataclass(frozen=True)
class Clip:
    """Interleaved samples from -1 to 1 at the studio's rate."""

    samples: array
    channels: int = 1

    @classmethod
    def of(cls, samples, channels=1):
        return cls(array("f", samples), channels)

    @classmethod
    def load(cls, path, channels=1):
        return cls.of(run_tool("sox", "-D", path, *raw_format(channels)), channels)

    @property
    def seconds(self):
        return len(self.samples) / self.channels / RATE

    @property
    def peak(self):
        return max(max(self.samples), -min(self.samples))

    def scaled(self, gain):
        return Clip.of((sample * gain for sample in self.samples), self.channels)

    def through(self, effects):
        """The clip after a chain of SoX effects, such as "highpass 80 reverb 20". Dither is off: it is random."""
        raw = raw_format(self.channels)
        data = run_tool("sox", "-D", *raw, *raw, *effects.split(), data=self.samples.tobytes())
        return Clip.of(data, self.channels)
