"""The aunts' song while the haldi is mixed: raga Hamsadhwani, in the seven skipping beats of a wedding dholak."""

from studio.band import BASS, FLUTE, SANTOOR, SITAR, STRINGS
from studio.score import LOUD, MEDIUM, SOFT, Score

VERSE = "G - R S - N, S | R - R (R)G - R - | N, - P, N, - S R | (G)R - - S~ - - ."
VERSE_OPEN = "G - R S - N, S | R - G P - /G - | (P)N - P G - R G | P~ - - - - . ."
REFRAIN = "P - P G - P N | S'~ - - N - P - | G P N (S')N - P G | (G)R - - /S - - ."
GRINDING = "SR GR S RG PG R - | GP NP G PN S'N P - | S'N PG R NP GR S - | RG P . RG P RG P"
HUMMING = "P, - - /S - - - | R - - - - /N, - | P, - - N, - - - | S~ - - - - - ."

SA, PA, GA = "S G P", "P, N, R", "G P N"
VERSE_CHORDS = [SA, PA, PA, SA]
OPEN_CHORDS = [SA, PA, GA, PA]
REFRAIN_CHORDS = [GA, SA, GA, SA]
CHORDS = VERSE_CHORDS + OPEN_CHORDS + REFRAIN_CHORDS + VERSE_CHORDS + OPEN_CHORDS + REFRAIN_CHORDS + VERSE_CHORDS

DEEPCHANDI = "dha dhin . dha ge tin na"
TURN = "na tin ti-ka dha ti-ka dhin na-na"

score = Score("haldi musics.mp3", raga="S R G P N", bars=28, steps_a_bar=7, step=0.24)

score.play(SITAR, 0, VERSE)
score.play(SITAR, 4, VERSE_OPEN)
score.play(FLUTE, 8, REFRAIN, LOUD, octave=-1)
score.play(SANTOOR, 8, REFRAIN)
score.play(FLUTE, 12, VERSE)
score.play(SANTOOR, 16, GRINDING, LOUD, octave=1)
score.play(SITAR, 20, REFRAIN, LOUD)
score.play(FLUTE, 20, HUMMING, SOFT)
score.play(FLUTE, 24, VERSE)
score.play(SITAR, 24, VERSE, SOFT)

score.drone("P, - - S - - - | S - - S, - - -")
score.accompany(BASS, 0, CHORDS, "1 - . 1 - . .")
score.accompany(SANTOOR, 4, OPEN_CHORDS, "1 . 3 2 . 3 .", SOFT)
score.accompany(SANTOOR, 12, VERSE_CHORDS, "1 2 3 1 3 2 3", SOFT)
score.accompany(SANTOOR, 20, CHORDS[20:], "1 2 3 1 3 2 3", SOFT)
score.hold(STRINGS, 8, CHORDS[8:], SOFT)

for bar in range(0, 28, 4):
    level = LOUD if bar == 16 else MEDIUM
    score.drum(bar, DEEPCHANDI, times=3, level=level)
    score.drum(bar + 3, TURN, level=level)
score.drum(0, "ting . . tik . tik .", times=28, level=SOFT)
score.drum(8, "chhan . chik tali . tali .", times=20, level=SOFT)
