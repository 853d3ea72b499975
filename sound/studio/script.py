"""The voice script: the tables in voices/, and how a line of them is performed."""

import re
from array import array
from dataclasses import dataclass, replace
from functools import cache

from . import RATE, RECORDINGS, SOUND, StudioError, mastering, mp3, speech
from .clip import Clip
from .speech import Delivery

COLUMNS = ("file", "speaker", "mood", "limit", "words")
NO_LIMIT = "-"

# A mood is a pace. Bending the pitch to make a voice livelier only made it harder to understand.
MOODS = {
    "warm": Delivery(pace=0.78),  # the cards' stories, which a small child follows
    "cheerful": Delivery(pace=1.0),
    "delighted": Delivery(pace=0.95),
    "gentle": Delivery(pace=0.92),
    "cool": Delivery(pace=1.04),
}

# A line with a limit is tried at its mood's pace times these in turn. It starts slow, since lips move and cards wait
# for the whole limit, and it stops where a child could no longer follow: a fifth faster than the speaker's own pace.
FITTING_PACES = (0.92, 0.96, 1.0, 1.04, 1.08, 1.12, 1.16, 1.2, 1.24, 1.28, 1.32, 1.36)
HURRIED = 1.2
LIMIT_MARGIN = 0.06
SENTENCE_PAUSE = 0.38

# Only the rumble below the voice goes. Presence, phase spreading and compression made the words harder to recognise.
POLISH = "gain -n -9 highpass 70"


def rows_of(path):
    """The line number and the tab-separated fields of each row that is neither blank nor a comment."""
    for number, row in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if row.strip() and not row.startswith("#"):
            yield number, row.split("\t")


@cache
def lexicon():
    return {word.lower(): spelling for _, (word, spelling) in rows_of(SOUND / "lexicon.tsv")}


def respelt(words):
    return re.sub(r"[A-Za-z]+", lambda word: lexicon().get(word[0].lower(), word[0]), words)


@dataclass(frozen=True)
class Line:
    theme: str
    file: str
    speaker: str
    mood: str
    limit: float | None
    words: str

    @property
    def path(self):
        return RECORDINGS / "voices" / self.theme / self.file

    def sentences(self):
        """Each sentence as the engine should read it, with its delivery."""
        sentences = re.split(r"(?<=[.!?]) +", respelt(self.words))
        return [(sentence, MOODS[self.mood]) for sentence in sentences]

    def fingerprint(self):
        return mp3.fingerprint_of(self.sentences(), speech.SPEAKERS[self.speaker], speech.PACKAGES, speech.REVISION,
                                  self.fitting_paces(), POLISH, mastering.KNEE_BELOW_TOP_DB,
                                  mastering.ROUNDED_TOPS_DB, mastering.VOICE_LOUDNESS)

    def spoken_at(self, pace):
        pause = array("f", [0]) * round(RATE * SENTENCE_PAUSE / pace ** 2)
        samples = array("f")
        for sentence, delivery in self.sentences():
            spoken = speech.speak(sentence, self.speaker, replace(delivery, pace=delivery.pace * pace))
            samples += mastering.trimmed(spoken).samples + pause
        return Clip(samples)

    def fitting_paces(self):
        """The paces, against the mood's, at which the line may be said: slowest first."""
        if not self.limit:
            return [1.0]
        fastest = HURRIED / MOODS[self.mood].pace
        return [pace for pace in FITTING_PACES if pace < fastest] + [fastest]

    def encodable(self, clip):
        """The clip levelled, its peaks rounded off far enough that the encoder does not lift them over the ceiling."""
        for top in mastering.ROUNDED_TOPS_DB:
            levelled = mastering.limited(clip, mastering.VOICE_LOUDNESS, top)
            if mp3.decoded_peak(levelled) <= mastering.gain_of(mastering.CEILING_DB):
                return levelled
        raise StudioError("peaks above the ceiling once encoded, however far its peaks are rounded off")

    def perform(self):
        for pace in self.fitting_paces():
            clip = mastering.trimmed(self.spoken_at(pace).through(POLISH))
            if not self.limit or clip.seconds <= self.limit - LIMIT_MARGIN:
                return self.encodable(clip)
        raise StudioError(f"takes {clip.seconds:.2f} s even when hurried and has {self.limit} s: use fewer words")


def parse_line(theme, fields):
    if len(fields) != len(COLUMNS) or not all(fields):
        raise ValueError(f"expected these fields, separated by tabs: {', '.join(COLUMNS)}")
    file, speaker, mood, limit, words = fields
    if not file.endswith(".mp3") or "/" in file:
        raise ValueError(f"'{file}' is not the name of an MP3 file")
    for value, known in ((speaker, speech.SPEAKERS), (mood, MOODS)):
        if value not in known:
            raise ValueError(f"'{value}' is none of {', '.join(known)}")
    return Line(theme, file, speaker, mood, None if limit == NO_LIMIT else float(limit), words)


def load(folder=SOUND / "voices"):
    """The lines of all tables."""
    lines = []
    for table in sorted(folder.glob("*.tsv")):
        for number, fields in rows_of(table):
            try:
                lines.append(parse_line(table.stem, fields))
            except ValueError as error:
                raise StudioError(f"{table}:{number}: {error}") from error
    return lines
