"""Bursts and sparkles. They keep to the five notes that sit well with every tune."""

from studio.effect import CLEAR, FANFARE, SOFT, effect
from studio.synth import BELL, SKIN, STRING, at, decay, gain, glitter, hertz, mix, run, strike, tone, whoosh


def sparkle(swaras, gap=0.05):
    return mix(run(BELL, swaras, gap, ring=0.5), gain(at(0.08, glitter(0.3, 6)), 0.25))


@effect("ToolCompleteParticle.mp3", CLEAR - 1, echo=True)
def tool_burst():
    return mix(run(BELL, "S G P S' G'", gap=0.05, ring=0.6), gain(at(0.15, glitter(0.5, 12)), 0.3),
               gain(whoosh([2500, 6500], 0.45), 0.25))


@effect("PhaseCompleteParticle.mp3", FANFARE, echo=True)
def completion_burst():
    """A santoor sweeps up to a drum beat and a ringing chord; then glitter falls, quietly, under the praise."""
    sweep = run(STRING, "S, R, G, P, D, S R G P D", gap=0.036, ring=0.45)
    drum = mix(decay(tone([95, 150, 150], 0.5)), gain(strike(SKIN, hertz("S,"), 0.5), 0.5))
    chord = mix(run(STRING, "S, P, G", gap=0.012, ring=1.6), run(BELL, "P S' G'", gap=0.02, ring=1.9))
    return mix(gain(sweep, 0.55), at(0.38, drum), gain(at(0.38, chord), 0.6), gain(at(0.45, glitter(1.5, 30)), 0.25))


@effect("tap sparkle 1.mp3", SOFT, echo=True)
def sparkle_up():
    return sparkle("P S' G'")


@effect("tap sparkle 2.mp3", SOFT, echo=True)
def sparkle_higher():
    return sparkle("D R' P'")


@effect("tap sparkle 3.mp3", SOFT, echo=True)
def sparkle_turn():
    return sparkle("S' G' R' P'")


@effect("tap sparkle 4.mp3", SOFT, echo=True)
def sparkle_skip():
    return sparkle("G' S' P' D'")


@effect("Sparkle 2.mp3", SOFT, echo=True)
def shimmer_up():
    return sparkle("P D S' R' G' P'", gap=0.04)


@effect("Sparkle 3.mp3", SOFT, echo=True)
def shimmer_down():
    return sparkle("D' P' G' R' S' P", gap=0.04)


@effect("Sparkle 4.mp3", SOFT, echo=True)
def shimmer_arch():
    return sparkle("S' G' P' S'' P' G'", gap=0.045)


@effect("Sparkle 5.mp3", SOFT, echo=True)
def shimmer_zigzag():
    return sparkle("S' P' R' D' G' S''", gap=0.045)
