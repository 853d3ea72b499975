"""The machinery that turns voice lines, scores and effect recipes into MP3 recordings."""

from pathlib import Path

SOUND = Path(__file__).resolve().parent.parent
RECORDINGS = SOUND / "recordings"
RATE = 44100


class StudioError(Exception):
    """A source is wrong or cannot be recorded; the message says what to change."""
