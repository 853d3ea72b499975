"""The speech engine. Everything else knows only `speak`, so a better engine replaces just this file.

Each speaker is a neural voice from the Piper voices on Hugging Face. The models are downloaded by name into the user's
cache the first time that they are needed; none is kept in the repository.
"""

import json
from array import array
from dataclasses import dataclass
from functools import cache
from pathlib import Path

from . import RATE, StudioError
from .clip import Clip, run_tool

# The engine's Python packages, pinned, since another version may say the same words differently.
PACKAGES = ("piper-tts==1.8.0", "onnxruntime==1.32.0", "huggingface_hub>=0.20")
MODELS = "rhasspy/piper-voices"
# A commit of the models' repository: the same source then always gives the same bytes.
REVISION = "787e2bde51f316fdd6727dbe37b765f37c766413"
# The models draw random numbers; each sentence is said with the same ones.
SEED = 1


@dataclass(frozen=True)
class Voice:
    model: str  # LANGUAGE_REGION-NAME-QUALITY
    pace: float = 1.0  # the speaker's own speed, against the model's

    @property
    def file(self):
        language, name, quality = self.model.split("-")
        return f"{language.split('_')[0]}/{language}/{name}/{quality}/{self.model}.onnx"


# Chosen by how well a recogniser understands them and how far apart they sound; sound/README.md gives the figures.
SPEAKERS = {
    "narrator": Voice("en_US-kristin-medium"),
    "bride": Voice("en_US-ljspeech-medium"),
    "groom": Voice("en_US-john-medium", pace=1.08),
}


@dataclass(frozen=True)
class Delivery:
    """How one sentence is said. Moods are given by the words, the punctuation and the pace, never by bending the
    voice's pitch: that made it harder to understand."""

    pace: float = 1.0  # 1 is the speaker's own


class VoiceMissing(StudioError):
    """A speaker's model cannot be downloaded."""


@cache
def model_of(voice):
    """The model's file and its settings, downloaded into the user's cache if they are not there yet."""
    from huggingface_hub import hf_hub_download

    try:
        model = hf_hub_download(MODELS, voice.file, revision=REVISION)
        settings = hf_hub_download(MODELS, f"{voice.file}.json", revision=REVISION)
    except Exception as error:  # noqa: BLE001 - whatever the hub or the network says, the voice cannot be had
        reason = str(error).strip().splitlines()[0] if str(error).strip() else type(error).__name__
        raise VoiceMissing(f"{voice.model} cannot be downloaded from {MODELS}: {reason}") from error
    return Path(model).read_bytes(), json.loads(Path(settings).read_text(encoding="utf-8"))


def missing(speakers):
    """Those of the speakers whose model cannot be had, with the reason."""
    absent = {}
    for speaker in sorted(speakers):
        try:
            model_of(SPEAKERS[speaker])
        except VoiceMissing as error:
            absent[speaker] = str(error)
    return absent


def speak(sentence, speaker, delivery):
    """One sentence as a mono clip at the studio's rate."""
    import onnxruntime
    from piper import PiperVoice, SynthesisConfig
    from piper.config import PiperConfig

    voice = SPEAKERS[speaker]
    model, settings = model_of(voice)
    onnxruntime.set_seed(SEED)  # read when the session is made, so a new session starts its random numbers afresh
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = options.inter_op_num_threads = 1
    session = onnxruntime.InferenceSession(model, options, providers=["CPUExecutionProvider"])
    engine = PiperVoice(config=PiperConfig.from_dict(settings), session=session)
    setting = SynthesisConfig(length_scale=1 / (voice.pace * delivery.pace), normalize_audio=False)
    samples = array("f")
    for chunk in engine.synthesize(sentence, setting):
        samples.frombytes(chunk.audio_float_array.astype("float32").tobytes())
    if not samples:
        raise StudioError(f"{voice.model} says nothing for '{sentence}'")
    own = ("-t", "f32", "-r", engine.config.sample_rate, "-c", 1, "-")
    resampled = run_tool("sox", "-D", *own, "-t", "f32", "-r", RATE, "-c", 1, "-", "rate", "-v", RATE,
                         data=samples.tobytes())
    return Clip.of(resampled)
