"""The salon's close-ups."""

from studio.effect import SOFT, TOUCH, effect
from studio.synth import BELL, at, bubble, flutter, gain, glitter, hiss, mix, run, shape, whoosh


@effect("pop up Window open.mp3", SOFT, echo=True)
def close_up_opens():
    return mix(whoosh([600, 3000], 0.25), gain(at(0.05, run(BELL, "S P S'", gap=0.06, ring=0.35)), 0.6))


@effect("Sparkle For Sticker.mp3", SOFT, echo=True)
def sticker_sticks():
    return mix(bubble(620, 0.06), gain(at(0.04, run(BELL, "G' P' S''", gap=0.04, ring=0.4)), 0.7),
               gain(at(0.1, glitter(0.35, 8)), 0.3))


@effect("lipstick rub.mp3", TOUCH)
def creamy_stroke():
    return shape(flutter(hiss([900, 1700, 1200], 0.48, sharpness=1.8), rate=55, depth=0.35), 0, 1, 0.9, 0.7, 0.3, 0)
