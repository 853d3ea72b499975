"""The speech engine. Everything else knows only `speak`, so a better engine replaces just this file."""

import tempfile
from dataclasses import dataclass
from pathlib import Path

from .clip import Clip, run_tool

INTONATION_SCRIPT = Path(__file__).with_name("intonation.praat")


@dataclass(frozen=True)
class Voice:
    name: str
    rate: int  # per cent
    pitch: int  # per cent
    lowest: int  # Hz; with `highest`, keeps the pitch tracker from jumping octaves
    highest: int


# RHVoice's `lyubov` and `evgeniy-eng` must never be used: their licence forbids it.
SPEAKERS = {
    "narrator": Voice("clb", rate=100, pitch=110, lowest=130, highest=380),
    "bride": Voice("slt", rate=90, pitch=112, lowest=130, highest=380),
    "groom": Voice("bdl", rate=92, pitch=100, lowest=75, highest=230),
}


@dataclass(frozen=True)
class Delivery:
    """How one sentence is said."""

    pace: float = 1.0  # 1 is the speaker's own
    lift: float = 0.0  # semitones above the speaker's own pitch
    melody: float = 1.0  # how much wider than the engine's the pitch moves
    arch: float = 0.0  # semitones by which the middle of the sentence swells
    rise: float = 0.0  # semitones by which its end goes up


def speak(sentence, speaker, delivery):
    """One sentence as a mono clip. RHVoice says it, rather flatly, and Praat then gives it its tune."""
    voice = SPEAKERS[speaker]
    with tempfile.TemporaryDirectory() as folder:
        flat, lively = Path(folder) / "flat.wav", Path(folder) / "lively.wav"
        run_tool("RHVoice-test", "-p", voice.name, "-r", round(voice.rate * delivery.pace), "-t", voice.pitch,
                 "-v", 70, "-q", "max", "-o", flat, data=sentence.encode())
        run_tool("praat_nogui", "--no-pref-files", "--run", INTONATION_SCRIPT, flat, lively, voice.lowest,
                 voice.highest, delivery.lift, delivery.melody, delivery.arch, delivery.rise)
        return Clip.load(lively)
