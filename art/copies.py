"""The files that are copied rather than drawn: recordings and fonts."""

from pathlib import Path

from art.lib.assets import copied

RECORDINGS = Path(__file__).resolve().parent.parent / "sound" / "recordings"
QUICKSAND = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
DOSIS = "/usr/share/fonts/opentype/dosis/Dosis-SemiBold.otf"


def assets():
    yield copied("bubble_sharp.ttf", QUICKSAND)
    yield copied("fallback.ttf", DOSIS)
    yield copied("Satisfy-Regular.ttf", DOSIS)
    for recording in sorted(RECORDINGS.rglob("*.mp3")):
        yield copied(recording.name, recording)
