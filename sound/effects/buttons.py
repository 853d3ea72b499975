"""Buttons, panels and popups. A child hears these hundreds of times, so they are round, low and brief."""

from studio.effect import SOFT, effect
from studio.synth import BELL, CLAY, SKIN, WOOD, at, bubble, decay, gain, hertz, mix, run, strike, tone, whoosh


@effect("Other button.mp3", SOFT)
def button():
    return mix(run(WOOD, "P, S", gap=0.06, ring=0.25), gain(bubble(330, 0.06), 0.5))


@effect("otherbutton.mp3", SOFT)
def exit_button():
    return run(WOOD, "S P,", gap=0.06, ring=0.25)


@effect("Tap Button.mp3", SOFT)
def tap():
    return mix(bubble(420, 0.09), gain(at(0.015, strike(WOOD, hertz("P"), 0.18)), 0.55))


@effect("main panel tap.mp3", SOFT)
def panel_tap():
    """The ringing "tin" of a tabla."""
    return mix(strike(SKIN, hertz("S,"), 0.35), gain(strike(CLAY, 1500, 0.03), 0.4))


@effect("common pick.mp3", SOFT)
def pick():
    return mix(bubble(520, 0.07), gain(at(0.035, strike(BELL, hertz("S'"), 0.3)), 0.5))


@effect("put sound.mp3", SOFT)
def put_down():
    return mix(decay(tone([330, 150], 0.14)), gain(strike(WOOD, hertz("P,"), 0.13), 0.6))


@effect("window pop up open.mp3", SOFT, echo=True)
def popup_opens():
    return mix(whoosh([500, 2400], 0.3), gain(run(WOOD, "S G P S'", gap=0.06, ring=0.3), 0.7))


@effect("window pop up close.mp3", SOFT, echo=True)
def popup_closes():
    return mix(whoosh([2400, 500], 0.26), gain(run(WOOD, "S' P G S", gap=0.05, ring=0.25), 0.7))


@effect("tool entry.mp3", SOFT)
def tool_arrives():
    return mix(whoosh([450, 1100, 2200], 0.36), gain(at(0.25, strike(BELL, hertz("P"), 0.35)), 0.3))


@effect("Tool Entry & Exit 1.mp3", SOFT)
def panel_slides():
    return mix(whoosh([500, 1700, 1300, 700], 0.42), gain(whoosh([1800, 4200, 2200], 0.36), 0.2))
