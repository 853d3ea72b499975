"""Writes recordings as MP3, and reads their length and tag back without a decoder."""

import hashlib
import tempfile
from array import array
from dataclasses import dataclass
from pathlib import Path

from . import RATE, StudioError
from .clip import run_tool

# Kilobits a second by channel count. Below 56 the first frame has no room for LAME's header, from which the game's
# decoder learns how much padding to drop; without it a sound starts late and a loop has a gap.
BIT_RATE = {1: 56, 2: 128}

FRAME_SAMPLES = 1152
FRAME_BIT_RATES = (0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0)
TAG_SIZE = 128
TAG_COMMENT = slice(97, 125)


@dataclass(frozen=True)
class Info:
    samples: int  # a channel, as a decoder that drops the padding plays them
    fingerprint: str

    @property
    def seconds(self):
        return self.samples / RATE


def fingerprint_of(*ingredients):
    """A digest of values with a stable repr, short enough for the tag."""
    return hashlib.sha256(repr((BIT_RATE, ingredients)).encode()).hexdigest()[:24]


def write(path, clip, fingerprint):
    """Encodes the clip. An interrupted run leaves the old file."""
    pcm = array("h", (round(sample * 32767) for sample in clip.samples))
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=path.parent) as folder:
        encoded = Path(folder) / "encoded"
        run_tool("lame", "--quiet", "-r", "-s", RATE / 1000, "--resample", RATE / 1000, "-q", 2, "--scale", 1,
                 "-m", "m" if clip.channels == 1 else "j", "-b", BIT_RATE[clip.channels], "--noreplaygain",
                 "--id3v1-only", "--tc", fingerprint, "-", encoded, data=pcm.tobytes())
        encoded.replace(path)


def decoded_peak(clip):
    """The highest sample of the clip once encoded and decoded again, as the game will play it."""
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "trial.mp3"
        write(path, clip, "trial")
        decoded = array("h", run_tool("lame", "--decode", "--quiet", "-t", path, "-"))
    return max(max(decoded), -min(decoded)) / 32768


def count_frames(stream):
    """The number of frames, or 0 unless the stream is whole MPEG-1 layer III frames at 44.1 kHz."""
    frames = position = 0
    while position + 4 <= len(stream):
        flags = stream[position + 2]
        bit_rate, rate_index, padded = FRAME_BIT_RATES[flags >> 4], flags >> 2 & 3, flags >> 1 & 1
        if stream[position:position + 2] != b"\xff\xfb" or not bit_rate or rate_index != 0:
            return 0
        position += FRAME_SAMPLES // 8 * bit_rate * 1000 // RATE + padded
        frames += 1
    return frames if position == len(stream) else 0


def read(path):
    """What a recording's frames and tags say about it."""
    data = path.read_bytes()
    stream, tag = data[:-TAG_SIZE], data[-TAG_SIZE:]
    frames, lame = count_frames(stream), stream.find(b"LAME", 0, 200)
    if not frames or lame < 0 or not tag.startswith(b"TAG"):
        raise StudioError(f"{path} is damaged or was not made by sound/record; remake it with --force")
    delay, padding = divmod(int.from_bytes(stream[lame + 21:lame + 24], "big"), 1 << 12)
    audio_frames = frames - 1  # the first frame holds LAME's header
    return Info(audio_frames * FRAME_SAMPLES - delay - padding, tag[TAG_COMMENT].rstrip(b"\0 ").decode("latin-1"))
