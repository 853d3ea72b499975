"""The speech recognisers that listen to the recordings for sound/check. They need the tools' own Python packages."""

import os
import tempfile
from array import array
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .clip import run_tool

RATE = 16000  # what both recognisers were trained on
WHISPER_SIZES = ("tiny", "base", "small")
WINDOW = 30  # seconds that whisper hears at once
BATCH = 8
QUIET = 0.5  # seconds of silence around a recording for pocketsphinx
PACKAGES = ("transformers>=4.40", "torch>=2.2")


def heard_samples(path):
    """A recording as the recognisers take it: mono floats at their rate."""
    wave = run_tool("lame", "--decode", "--quiet", path, "-")
    return array("f", run_tool("sox", "-D", "-t", "wav", "-", "-t", "f32", "-r", RATE, "-c", 1, "-", data=wave))


def whisper(size):
    """A function from recordings to what openai/whisper-SIZE heard in them, in English."""
    import numpy
    import torch
    from transformers import WhisperForConditionalGeneration, WhisperProcessor

    torch.set_num_threads(os.cpu_count() or 1)
    name = f"openai/whisper-{size}"
    processor, model = WhisperProcessor.from_pretrained(name), WhisperForConditionalGeneration.from_pretrained(name)

    def hear(clips):
        # Up to 30 s is one window, which may be batched; a longer recording is heard window after window.
        longer = len(clips[0]) > WINDOW * RATE
        features = processor(clips, sampling_rate=RATE, return_tensors="pt", return_attention_mask=True,
                             truncation=not longer, padding="longest" if longer else "max_length")
        with torch.inference_mode():
            tokens = model.generate(features.input_features, attention_mask=features.attention_mask, language="en",
                                    task="transcribe", return_timestamps=longer)
        return [text.strip() for text in processor.batch_decode(tokens, skip_special_tokens=True)]

    def transcribe(paths):
        clips = [numpy.asarray(heard_samples(path), dtype=numpy.float32) for path in paths]
        order = sorted(range(len(clips)), key=lambda index: len(clips[index]))
        short = [index for index in order if len(clips[index]) <= WINDOW * RATE]
        batches = [[index] for index in order if len(clips[index]) > WINDOW * RATE]
        batches += [short[start:start + BATCH] for start in range(0, len(short), BATCH)]
        heard = {}
        for batch in batches:
            heard.update(zip(batch, hear([clips[index] for index in batch])))
        return [heard[index] for index in range(len(clips))]

    return transcribe


def pocketsphinx():
    """A function from recordings to what Debian's pocketsphinx heard in them, with its US English model."""

    def hear(path):
        with tempfile.TemporaryDirectory() as folder:
            wave = Path(folder) / "heard.wav"
            # Its detector of speech needs a moment of silence on either side, as a microphone would give it.
            wave.write_bytes(run_tool("sox", "-D", "-t", "f32", "-r", RATE, "-c", 1, "-", "-t", "wav", "-b", 16, "-",
                                      "pad", QUIET, QUIET, data=heard_samples(path).tobytes()))
            said = run_tool("pocketsphinx_continuous", "-infile", wave, "-logfn", "/dev/null")
        return " ".join(said.decode().split())

    def transcribe(paths):
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            return list(pool.map(hear, paths))

    return transcribe
