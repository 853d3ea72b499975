"""The tune of the level screen and of most levels, calm enough to lie under a narrator for a long time.

Flute and santoor in raga Bhupali, to the six swaying beats of dadra.
"""

from studio.band import BASS, FLUTE, SANTOOR, SITAR, STRINGS
from studio.score import LOUD, MEDIUM, SOFT, Score

QUESTION = "P, - D, S - R | (R)G - - - R S | R - G (G)R - S | D,~ - - - - ."
REPLY = "P, - D, S - R | G - /P (P)G - R | S - D, (S)R - S | S~ - - - - ."
RISE = "G - G P - /D | (P)D - - P - G | R - G P - DP | G~ - - - - ."
FALL = "G P D (S')D - P | G - /R S - R | GR SD, P, D, - /R | S~ - - - - ."
RIPPLES = "S SS R G GG P | D DD P G - PG | R RR G P G R | SD, SR GP G - ."
RIPPLES_HOME = "P PP D S' S'S' D | P GG P D - PG | RG PG RS D, - R | S SS SS S - ."
LONG_BREATHS = "S - - - - - | D, - - /S - - | R - - - - - | /G - - - - ."

SA, DHA, RE, PA = "S G P", "D, S G", "R P D", "P, R P"
TUNE_CHORDS = [SA, SA, RE, DHA, PA, SA, PA, SA]
RISE_CHORDS = [SA, DHA, RE, SA, DHA, SA, PA, SA]
RIPPLE_CHORDS = [SA, DHA, RE, SA, SA, DHA, PA, SA]
CHORDS = TUNE_CHORDS + RISE_CHORDS + RIPPLE_CHORDS + TUNE_CHORDS + RISE_CHORDS

DADRA = "dha dhin na ge tin na"
TURN = "dha dhin na ti-ka tin na-na"

score = Score("level screen.mp3", raga="S R G P D", bars=40, steps_a_bar=6, step=0.29)

score.play(FLUTE, 0, QUESTION)
score.play(FLUTE, 4, REPLY)
score.play(FLUTE, 8, RISE, LOUD)
score.play(FLUTE, 12, FALL)
score.play(SANTOOR, 16, RIPPLES, LOUD, octave=1)
score.play(SANTOOR, 20, RIPPLES_HOME, LOUD, octave=1)
score.play(SITAR, 24, QUESTION)
score.play(SITAR, 28, REPLY)
score.play(FLUTE, 24, LONG_BREATHS, SOFT * SOFT)
score.play(FLUTE, 32, RISE, LOUD)
score.play(SITAR, 32, RISE, SOFT)
score.play(FLUTE, 36, FALL)

score.drone("P, - - S - - | S - - S, - -")
score.accompany(BASS, 0, CHORDS, "1 - - - . 1", SOFT)
score.accompany(SANTOOR, 0, CHORDS[:16], "1 2 3 . 2 3", SOFT)
score.accompany(SANTOOR, 24, CHORDS[24:], "1 3 2 3 2 3", SOFT)
score.hold(STRINGS, 8, CHORDS[8:24])
score.hold(STRINGS, 32, CHORDS[32:])

for bar in range(0, 40, 4):
    level = MEDIUM if 16 <= bar < 32 else SOFT
    score.drum(bar, DADRA, times=3, level=level)
    score.drum(bar + 3, TURN, level=level)
    score.drum(bar, "ting . . . . .", level=SOFT)
score.drum(8, ". chik chik chhan . chik", times=32, level=SOFT)
