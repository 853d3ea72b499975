"""Just enough of the MIDI file format. An event is (seconds, message)."""

import struct

DRUM_CHANNEL = 9
VOLUME, PAN, EXPRESSION, REVERB = 7, 10, 11, 91
BEND_RANGE = 12  # semitones either way
TICKS_A_SECOND = 1000


def note(channel, key, velocity, start, end):
    velocity = max(1, min(127, round(velocity)))
    return [(start, bytes((0x90 | channel, key, velocity))), (end, bytes((0x80 | channel, key, 0)))]


def control(channel, number, value, time=0.0):
    return time, bytes((0xB0 | channel, number, round(value)))


def bend(channel, semitones, time):
    high, low = divmod(8192 + round(semitones / BEND_RANGE * 8191), 128)
    return time, bytes((0xE0 | channel, low, high))


def set_up(channel, program, volume, pan, reverb):
    """The events that put an instrument on a channel; `pan` runs from -1 (left) to 1."""
    bend_range = ((101, 0), (100, 0), (6, BEND_RANGE), (38, 0))
    settings = ((VOLUME, volume), (PAN, 64 + 63 * pan), (REVERB, reverb), *bend_range)
    return [(0.0, bytes((0xC0 | channel, program))), *(control(channel, *setting) for setting in settings)]


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def file_of(events):
    """A one-track file in which a beat is a second. Events of one tick keep their order."""
    track = bytearray(b"\x00\xff\x51\x03" + (1_000_000).to_bytes(3, "big"))
    now = 0
    for time, message in sorted(events, key=lambda event: round(event[0] * TICKS_A_SECOND)):
        tick = round(time * TICKS_A_SECOND)
        track += variable_length(tick - now) + message
        now = tick
    track += b"\x00\xff\x2f\x00"
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_A_SECOND, b"MTrk", len(track)) + track
