"""The players: General MIDI instruments, balanced against each other, and the strokes of the drums."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Instrument:
    program: int
    sa: int  # the MIDI key of its middle Sa
    volume: int
    pan: float = 0.0
    reverb: int = 70
    blown: bool = False  # long notes swell and gain a vibrato
    ring: float = 0.0  # seconds that a string sounds on after its written end


# Every tune is in D, and so are the chimes among the effects, so they never clash.
D2, D3, D4, D5 = 38, 50, 62, 74

SHEHNAI = Instrument(111, D4, volume=110, pan=0.1, blown=True)
FLUTE = Instrument(73, D5, volume=82, pan=-0.1, reverb=90, blown=True)
SITAR = Instrument(104, D4, volume=108, pan=-0.25, ring=0.12)
SANTOOR = Instrument(15, D4, volume=120, pan=0.4, reverb=85, ring=0.3)
TANPURA = Instrument(104, D3, volume=84, pan=-0.45, reverb=100, ring=1.0)
STRINGS = Instrument(49, D3, volume=50, pan=0.2, reverb=100)
BASS = Instrument(32, D2, volume=100, reverb=15)
DRUMS = Instrument(0, 0, volume=108, reverb=35)

KICK, CLAP, LOW_TOM, TAMBOURINE, SHAKER, DAMPED_BELL, BELL = 36, 39, 45, 54, 70, 80, 81
HIGH_BONGO, LOW_BONGO, DAMPED_CONGA, HIGH_CONGA, LOW_CONGA = range(60, 65)

# Each spoken drum syllable as the (key, velocity) pairs that sound together.
BOLS = {
    "dha": ((LOW_CONGA, 100), (HIGH_BONGO, 80)),
    "dhin": ((LOW_CONGA, 84), (HIGH_CONGA, 70)),
    "ge": ((LOW_CONGA, 72),),
    "na": ((HIGH_BONGO, 78),),
    "tin": ((HIGH_CONGA, 72),),
    "ti": ((LOW_BONGO, 56),),
    "ka": ((DAMPED_CONGA, 58),),
    "dhum": ((KICK, 78), (LOW_TOM, 70), (LOW_CONGA, 96)),  # the big dhol
    "tali": ((CLAP, 62),),
    "chhan": ((TAMBOURINE, 58),),  # ankle bells
    "chik": ((SHAKER, 44),),
    "ting": ((BELL, 52),),  # finger cymbals
    "tik": ((DAMPED_BELL, 42),),
}
