"""The notation of the scores: Indian sargam, one word a step.

    S r R g G m M P d D n N    the twelve notes upwards from the tonic, Sa
    S'  P,                     an octave up, an octave down
    -  .  |                    hold the note, rest, bar line
    GR  -P                     signs written together share one step
    (R)G                       kan: G, touched from a grace note
    /P                         meend: slide to P from the note before, without a new stroke
    S~                         gamak: a wide, slow shake
"""

import re
from dataclasses import dataclass, field

from . import StudioError

SWARAS = "SrRgGmMPdDnN"
SWARA = rf"[{SWARAS}][',]*"
SIGN = re.compile(rf"(?P<pause>[-.])|(?P<slide>/)?(?:\((?P<grace>{SWARA})\))?(?P<swara>{SWARA})(?P<shake>~)?")


@dataclass
class Note:
    start: float  # steps from the beginning of the phrase
    end: float
    pitch: int  # semitones above Sa
    grace: int | None = None
    shake: bool = False
    slides: list = field(default_factory=list)  # (step, pitch)


def pitch_of(swara):
    return SWARAS.index(swara[0]) + 12 * (swara.count("'") - swara.count(","))


def words_of(phrase, steps_a_bar):
    """The phrase's words, one a step, once every bar has been found complete."""
    bars = [bar.split() for bar in phrase.split("|")]
    for bar in bars:
        if len(bar) != steps_a_bar:
            raise StudioError(f"the bar '{' '.join(bar)}' has {len(bar)} steps, not {steps_a_bar}")
    return [word for bar in bars for word in bar]


def signs_of(words):
    """Each sign with the steps at which it starts and ends."""
    for step, word in enumerate(words):
        signs = list(SIGN.finditer(word))
        if "".join(sign[0] for sign in signs) != word:
            raise StudioError(f"'{word}' is not sargam")
        for index, sign in enumerate(signs):
            yield sign, step + index / len(signs), step + (index + 1) / len(signs)


def parse(phrase, steps_a_bar):
    """The notes of a phrase."""
    notes, sounding = [], None
    for sign, start, end in signs_of(words_of(phrase, steps_a_bar)):
        if sign["pause"] == ".":
            sounding = None
        elif sign["slide"] and sounding:
            sounding.slides.append((start, pitch_of(sign["swara"])))
        elif sign["swara"]:
            grace = pitch_of(sign["grace"]) if sign["grace"] else None
            sounding = Note(start, end, pitch_of(sign["swara"]), grace)
            notes.append(sounding)
        if sounding:
            sounding.end = end
            sounding.shake |= bool(sign["shake"])
    return notes
