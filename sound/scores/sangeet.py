"""The dance at the sangeet: a bhangra in raga Khamaj, over the swung chaal of a big dhol."""

from studio.band import BASS, FLUTE, SANTOOR, SHEHNAI, SITAR, STRINGS
from studio.score import LOUD, MEDIUM, SOFT, Score

# The sitar picks this on and on, like the one-stringed tumbi of Punjab.
RIFF = "S' S' P S' n S' P . | S' S' P S' n D P m | S' S' P S' n S' P . | G m P D (D)n D P ."
HOOK = "G - m P - P P D | (D)n - D P~ - - . P | D - P m - G m P | (m)G - R S~ - - . ."
HOOK_HIGH = "G - m P - P D N | S' - N S'~ - - . S' | R' - S' n - D P m | (m)G - m P /S - - ."
SHOUT = "S . S . n, S - . | . . . . . . . . | G . G . R G - . | . . . . . . . ."
RETORT = ". . . . . . . . | S' n D P m P D . | . . . . . . . . | G' R' S' n D n S' ."
SONG = "S - - G - - m - | P~ - - - - D P m | G - - m - - /P - | (m)G - R S~ - - - ."
SONG_HOME = "n, - - S - - R - | (G)m - - G - R S - | n, - D, P, - D, n, R | S~ - - - - - . ."

SA, MA, NI = "S G P", "m D S'", "n, R m"
RIFF_CHORDS = [SA, NI, SA, SA]
HOOK_CHORDS = [SA, NI, MA, SA, SA, SA, NI, SA]
SONG_CHORDS = [SA, SA, MA, SA, NI, MA, NI, SA]
CHORDS = RIFF_CHORDS + HOOK_CHORDS + RIFF_CHORDS + SONG_CHORDS + RIFF_CHORDS + HOOK_CHORDS

CHAAL = "dhum na na na ka dha dhum na"
ROLL = "dhum na-na dhum na-na dhum ti-ka na-na na-na"

score = Score("dance musicc.mp3", raga="S R G m P D n N", bars=36, steps_a_bar=8, step=0.165, swing=0.26)

for bar in (0, 24):
    score.play(SITAR, bar, RIFF, LOUD)
    score.play(SHEHNAI, bar + 4, HOOK)
    score.play(SHEHNAI, bar + 8, HOOK_HIGH, LOUD)
score.play(SANTOOR, 24, RIFF)
score.play(SITAR, 28, HOOK, SOFT, octave=-1)
score.play(FLUTE, 32, HOOK_HIGH, SOFT, octave=-1)
score.play(FLUTE, 12, SHOUT, LOUD)
score.play(SHEHNAI, 12, SHOUT)
score.play(SITAR, 12, RETORT, LOUD)
score.play(FLUTE, 16, SONG, LOUD)
score.play(FLUTE, 20, SONG_HOME, LOUD)

score.drone("P, - - - S - - - | S - - - S, - - -")
score.accompany(BASS, 0, CHORDS, "1 - . 1 . . 1 .", LOUD)
score.accompany(SANTOOR, 4, CHORDS[4:24], ". . 3 2 . . 3 2", SOFT)
score.accompany(SANTOOR, 28, HOOK_CHORDS, "1 2 3 2 1 2 3 2", SOFT)
score.hold(STRINGS, 16, SONG_CHORDS)
score.hold(STRINGS, 28, HOOK_CHORDS)

for bar in range(0, 36, 4):
    score.drum(bar, CHAAL, times=3, level=MEDIUM if 16 <= bar < 24 else LOUD)
    score.drum(bar + 3, ROLL, level=LOUD)
    score.drum(bar, "ting . . . . . . .", level=LOUD)
score.drum(0, "chik chik chhan chik chik chik chhan chik", times=36, level=LOUD)
score.drum(4, ". . . . tali . . .", times=20, level=LOUD)
score.drum(24, "tali . . . tali . . .", times=12, level=LOUD)
