"""A looping piece of music: phrases in, MIDI out, rendered by FluidSynth."""

import math
import random
import tempfile
from itertools import pairwise
from pathlib import Path

from . import RATE, RECORDINGS, StudioError, band, mastering, midi, mp3, sargam
from .clip import Clip, run_tool

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
HALL = ("synth.chorus.active=0", "synth.reverb.room-size=0.62", "synth.reverb.damp=0.45", "synth.reverb.width=0.9",
        "synth.reverb.level=0.6")
TONE = "highpass 45 treble -2 6000"

SOFT, MEDIUM, LOUD = 0.8, 0.92, 1.04
LEAD_IN = 0.02  # seconds; the loop is joined here, just before the first beat
GRACE_SECONDS, SLIDE_SECONDS, GESTURE_STEP = 0.07, 0.15, 0.012


def ramp(fraction):
    """Goes smoothly from 0 to 1 as the fraction does, and stays there."""
    return (1 - math.cos(math.pi * max(0.0, min(1.0, fraction)))) / 2


class Score:
    """Bars are counted from 0. `step` is the length of a step in seconds; `swing` delays every second one."""

    def __init__(self, file, raga, bars, steps_a_bar, step, swing=0.0):
        self.path = RECORDINGS / "music" / file
        self.scale = {sargam.pitch_of(swara) for swara in raga.split()}
        self.bars, self.steps_a_bar, self.step, self.swing = bars, steps_a_bar, step, swing
        self.seconds = bars * steps_a_bar * step
        self.events, self.set_up = [], []
        self.channels = {}
        self.free_channels = [channel for channel in range(16) if channel != midi.DRUM_CHANNEL]
        self.touch = random.Random(file)  # the unevenness of human hands, the same on every run
        self.seat(band.DRUMS, [midi.DRUM_CHANNEL])

    def play(self, instrument, bar, phrase, level=MEDIUM, octave=0):
        """A melody, shaped as a player would: stronger on the first beat, swelling towards its middle."""
        notes = sargam.parse(phrase, self.steps_a_bar)
        for note in notes:
            accent = 8 if note.start % self.steps_a_bar == 0 else 0 if note.start % 1 == 0 else -7
            arch = 10 * math.sin(math.pi * note.start / notes[-1].end)
            self.sound(instrument, bar, note, (84 + accent + arch) * level, octave)

    def accompany(self, instrument, bar, chords, pattern, level=MEDIUM):
        """One chord a bar, played in a pattern whose digits name the chord's notes: "1 - 3 2"."""
        for offset, chord in enumerate(chords):
            figure = "".join(chord.split()[int(sign) - 1] if sign.isdigit() else sign for sign in pattern)
            for note in sargam.parse(figure, self.steps_a_bar):
                self.sound(instrument, bar + offset, note, (76 if note.start else 86) * level)

    def hold(self, instrument, bar, chords, level=MEDIUM):
        """One sustained chord a bar."""
        for offset, chord in enumerate(chords):
            for swara in chord.split():
                note = sargam.Note(0, self.steps_a_bar - 0.05, sargam.pitch_of(swara))
                self.sound(instrument, bar + offset, note, 76 * level)

    def drone(self, phrase):
        """The tanpura's round, from the first bar to the last."""
        for bar in range(0, self.bars, phrase.count("|") + 1):
            for note in sargam.parse(phrase, self.steps_a_bar):
                self.sound(band.TANPURA, bar, note, 66)

    def drum(self, bar, pattern, times=1, level=MEDIUM):
        """Drum syllables (see band.BOLS), one word a step: "." rests, and "ti-ka" shares a step."""
        for step, word in enumerate(sargam.words_of(pattern, self.steps_a_bar) * times):
            bols = word.split("-")
            for index, bol in enumerate(bols):
                start = self.time(bar, step + index / len(bols)) + self.touch.uniform(0, 0.005)
                for key, velocity in band.BOLS[bol] if bol != "." else ():
                    velocity = velocity * level + self.touch.uniform(-5, 5)
                    self.events += midi.note(midi.DRUM_CHANNEL, key, velocity, start, start + self.step)

    def time(self, bar, step):
        if bar + step / self.steps_a_bar > self.bars:
            raise StudioError(f"{self.path.name}: the phrase at bar {bar} runs past the end")
        lilt = self.swing * (1 - abs(step % 2 - 1))
        return LEAD_IN + (bar * self.steps_a_bar + step + lilt) * self.step

    def seat(self, instrument, channels):
        self.channels[instrument] = channels
        for channel in channels:
            self.set_up += midi.set_up(channel, instrument.program, instrument.volume, instrument.pan,
                                       instrument.reverb)

    def channel_for(self, instrument):
        """A player takes turns on two channels, so that bending a note leaves the tail of the last one alone."""
        if instrument not in self.channels:
            self.seat(instrument, [self.free_channels.pop(0), self.free_channels.pop(0)])
        self.channels[instrument].reverse()
        return self.channels[instrument][0]

    def sound(self, instrument, bar, note, velocity, octave=0):
        pitches = [note.pitch, note.grace or note.pitch, *(pitch for _, pitch in note.slides)]
        if any(pitch % 12 not in self.scale for pitch in pitches):
            raise StudioError(f"{self.path.name}: a note of bar {bar + int(note.start) // self.steps_a_bar} "
                              "is not in the raga")
        channel = self.channel_for(instrument)
        start, end = self.time(bar, note.start) + self.touch.uniform(0, 0.008), self.time(bar, note.end)
        slides = [(self.time(bar, step) - start, pitch) for step, pitch in note.slides]
        self.events += [(start + time, message)
                        for time, message in gestures(instrument, channel, note, slides, end - start)]
        key = instrument.sa + 12 * octave + note.pitch
        self.events += midi.note(channel, key, velocity + self.touch.uniform(-4, 4), start, end + instrument.ring)

    def midi_file(self):
        """The piece three times over, so that the middle pass starts in the echo of its own ending."""
        passes = [(time + turn * self.seconds, message) for turn in range(3) for time, message in self.events]
        return midi.file_of(self.set_up + passes)

    def fingerprint(self):
        return mp3.fingerprint_of(self.midi_file(), HALL, TONE, mastering.MUSIC_LOUDNESS)

    def render(self):
        with tempfile.TemporaryDirectory() as folder:
            notes, audio = Path(folder) / "score.mid", Path(folder) / "score.wav"
            notes.write_bytes(self.midi_file())
            run_tool("fluidsynth", "-niq", "-g", 0.4, "-r", RATE, "-O", "float", "-F", audio,
                     *(f"-o{setting}" for setting in HALL), SOUND_FONT, notes)
            return Clip.load(audio, channels=2).through(TONE)

    def perform(self):
        loop = mastering.looped(self.render(), self.seconds, self.seconds, overlap=LEAD_IN / 2)
        return mastering.levelled(loop, mastering.MUSIC_LOUDNESS)


def bend_at(time, instrument, note, slides):
    """How many semitones the note is off its key, `time` seconds after it was struck."""
    semitones = 0.0
    if note.grace is not None:
        semitones += (note.grace - note.pitch) * (1 - ramp(2 * time / GRACE_SECONDS - 1))
    for (_, origin), (start, pitch) in pairwise([(0, note.pitch), *slides]):
        semitones += (pitch - origin) * ramp((time - start) / SLIDE_SECONDS + 0.5)
    depth = 0.42 if note.shake else 0.1 if instrument.blown else 0.0
    return semitones + depth * ramp((time - 0.12) / 0.3) * math.sin(2 * math.pi * 5.2 * time)


def gestures(instrument, channel, note, slides, seconds):
    """The bends and the breath that shape one note, timed from its start."""
    yield midi.bend(channel, bend_at(0, instrument, note, slides), 0)
    if not (instrument.blown or slides or note.shake or note.grace is not None):
        return
    for index in range(round(seconds / GESTURE_STEP)):
        time = index * GESTURE_STEP
        yield midi.bend(channel, bend_at(time, instrument, note, slides), time)
        if instrument.blown:
            breath = 112 + 15 * ramp(time / 0.35) - 30 * ramp((time - 0.4) / 1.2)
            yield midi.control(channel, midi.EXPRESSION, breath, time)
