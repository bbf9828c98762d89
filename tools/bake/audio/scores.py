"""Scores in ABC notation: the music, and the tunes inside effects."""

import re
import tempfile
from dataclasses import dataclass
from pathlib import Path

from . import midi, programs, samples
from .programs import AudioError

MUSIC_LOUDNESS_DB = -23
LOUDNESS_WINDOW_S = 6
RING_OUT_S = 2.5


def perform(abc):
    """Returns the stereo samples of a score with its last notes ringing out, and its length in frames without them."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        song = programs.abc_to_midi(abc, folder)
        timing = midi.read_timing(song)
        if len(set(timing.beat_seconds)) != 1:
            raise AudioError("a score must keep one tempo")
        beats, beat_s = timing.beats, timing.beat_seconds[0]
        padded = midi.with_length(song, round((beats + RING_OUT_S / beat_s) * timing.ticks_per_beat))
        return programs.play_midi(padded, folder), samples.frames(beats * beat_s)


@dataclass
class Track:
    """A piece of music that loops. Its title is its name in the game; `%%level` sets its loudness, in dB."""

    origin: str
    tag: str
    abc: str
    suffix = ".ogg"
    clip_count = 1

    @property
    def tags(self):
        return [self.tag]

    def fingerprint(self):
        return self.abc

    def render(self):
        stereo, loop_frames = perform(self.abc)
        if samples.peak(stereo) < samples.INAUDIBLE:
            raise AudioError("is silent")
        level = re.search(r"^%%level +(-?[\d.]+)", self.abc, re.MULTILINE)
        target_db = MUSIC_LOUDNESS_DB + (float(level[1]) if level else 0)
        return [samples.at_loudness(samples.wrap(stereo, loop_frames), target_db, LOUDNESS_WINDOW_S)]


def read_tracks(folder):
    for path in sorted(folder.glob("*.abc")):
        abc = path.read_text()
        title = re.search(r"^T: *(.*\S)", abc, re.MULTILINE)
        if not title:
            raise AudioError(f"{path}: has no title (T:)")
        yield Track(str(path), title[1], abc)
