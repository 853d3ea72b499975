"""The title tune: a shehnai welcomes the guests. Raga Desh, in the eight beats of keherwa."""

from studio.band import BASS, FLUTE, SANTOOR, SHEHNAI, SITAR, STRINGS
from studio.score import LOUD, MEDIUM, SOFT, Score

CALL = "R - m P N - S' - | R' (S')n - D P~ - - . | m P D (P)m G - /R - | (R)G - N, - S - - ."
ANSWER = "R - m P N - S' - | R' - (R')G' R' N S'~ - . | R' n D P D m G R | (G)m G R N, S~ - - ."
CLIMB = "m, - P, - N, - N, N, | S~ - - N, S - - . | N, S R - /m G R - | (R)G - N, - S~ - - ."
DESCENT = "P, N, S R (S)n, - D, P, | m, P, D, - /P, - . P, | N,S RS Rm Pm G - R - | (R)G - N, - S~ - - ."
# Fast runs, then a tihai: one figure three times, leading back to the tune.
RUNS = "SR mP Rm PN mP NS' R' - | R'S' nD PD Pm GR GN, S - | mP N S' . mP N S' . | mP N S' - nD Pm GR S"
ECHOES = ". . . . . . . . | . . . . . P'm' G'R' S' | . . . . . . . . | . . . . . PN S'R' S'"

SA, MA, PA, NI, RE = "S G P", "m D S'", "P N R'", "n R' m'", "R m D"
CALL_CHORDS = [PA, NI, RE, SA]
ANSWER_CHORDS = [PA, SA, NI, SA]
CLIMB_CHORDS = [PA, SA, RE, SA]
DESCENT_CHORDS = [PA, MA, RE, SA]
RUN_CHORDS = [RE, SA, PA, PA]
CHORDS = CALL_CHORDS + ANSWER_CHORDS + CLIMB_CHORDS + DESCENT_CHORDS + RUN_CHORDS + ANSWER_CHORDS

KEHERWA = "dha ge na ti na ka dhin na"
TURN = "dha ge na ti-ka dha ti-ka dha-ge na-na"

score = Score("main screen.mp3", raga="S R G m P D n N", bars=24, steps_a_bar=8, step=0.27, swing=0.06)

score.play(SHEHNAI, 0, CALL)
score.play(SANTOOR, 0, ECHOES)
score.play(SHEHNAI, 4, ANSWER)
score.play(SITAR, 4, ANSWER, SOFT, octave=-1)
score.play(FLUTE, 8, CLIMB)
score.play(FLUTE, 12, DESCENT, LOUD)
score.play(SITAR, 16, RUNS, LOUD)
score.play(SHEHNAI, 20, ANSWER, LOUD)
score.play(FLUTE, 20, ANSWER, SOFT, octave=-1)

score.drone("P, - - - S - S - | S, - - - - - - -")
score.accompany(BASS, 0, CHORDS, "1 - - 1 . . 1 .")
score.accompany(SANTOOR, 4, CHORDS[4:16], "1 . 3 2 . 3 2 3", SOFT)
score.accompany(SANTOOR, 20, ANSWER_CHORDS, "1 2 3 2 1 2 3 33", SOFT)
score.hold(STRINGS, 8, CHORDS[8:])

for bar, level in zip(range(0, 24, 4), (MEDIUM, MEDIUM, SOFT, SOFT, LOUD, LOUD)):
    score.drum(bar, KEHERWA, times=3, level=level)
    score.drum(bar + 3, TURN, level=level)
    score.drum(bar, "ting . . . . . . .")
score.drum(0, ". chik chhan chik . chik chhan chik", times=24)
score.drum(16, ". . tali . . . tali .", times=8)
