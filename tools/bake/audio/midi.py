"""Just enough of the standard MIDI file format to measure a score and to let its last notes ring."""

import struct
from dataclasses import dataclass, field

HEADER_BYTES = 14
SEVERAL_TRACKS = 1
META, SYSEX = 0xFF, 0xF0
SET_TEMPO, END_OF_TRACK = 0x51, 0x2F
ONE_DATA_BYTE = (0xC0, 0xD0)


@dataclass
class Timing:
    ticks_per_beat: int
    beat_seconds: list = field(default_factory=list)  # Every tempo that the score sets.
    beats: float = 0  # How long the score lasts, closing rests included.


def read_timing(midi):
    track_count, ticks_per_beat = struct.unpack_from(">HH", midi, 10)
    timing, at = Timing(ticks_per_beat), HEADER_BYTES
    for _ in range(track_count):
        (size,) = struct.unpack_from(">I", midi, at + 4)
        _measure_track(iter(midi[at + 8:at + 8 + size]), timing)
        at += 8 + size
    return timing


def with_length(midi, ticks):
    """Adds an empty track, since a player stops dead where the longest track ends."""
    track = _encode_quantity(ticks) + bytes([META, END_OF_TRACK, 0])
    (track_count,) = struct.unpack_from(">H", midi, 10)
    counted = midi[:8] + struct.pack(">HH", SEVERAL_TRACKS, track_count + 1) + midi[12:]
    return counted + b"MTrk" + struct.pack(">I", len(track)) + track


def _measure_track(stream, timing):
    """abc2midi writes a status byte for every event, so running status needs no handling."""
    tick, kind = 0, None
    while kind != END_OF_TRACK:
        tick += _read_quantity(stream)
        status = next(stream)
        if status == META:
            kind = next(stream)
            payload = _take(stream, _read_quantity(stream))
            if kind == SET_TEMPO:
                timing.beat_seconds.append(int.from_bytes(payload, "big") / 1e6)
        elif status == SYSEX:
            _take(stream, _read_quantity(stream))
        else:
            _take(stream, 1 if status & 0xF0 in ONE_DATA_BYTE else 2)
    # abc2midi lets each track run on for a few ticks; half a beat is the finest length that matters here.
    timing.beats = max(timing.beats, round(2 * tick / timing.ticks_per_beat) / 2)


def _take(stream, count):
    return bytes(next(stream) for _ in range(count))


def _read_quantity(stream):
    value = 0
    while (byte := next(stream)) & 0x80:
        value = (value | byte & 0x7F) << 7
    return value | byte


def _encode_quantity(value):
    encoded = [value & 0x7F]
    while value := value >> 7:
        encoded.insert(0, value & 0x7F | 0x80)
    return bytes(encoded)
