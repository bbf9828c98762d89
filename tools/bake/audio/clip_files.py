"""Writing baked clips, and reading their lengths back."""

import struct
import wave

from . import programs, samples
from .programs import AudioError

QUIETEST_PEAK = 0.02
OGG_PAGE_MARK = b"OggS\x00\x04"  # Version 0, and the flag of a stream's last page.


def write_clip(clip, path):
    """The file appears whole or not at all, since its presence is what marks it as baked."""
    if not QUIETEST_PEAK <= samples.peak(clip) <= samples.CEILING:
        raise AudioError(f"is silent or clipped: its peak is {samples.peak(clip):.3f}")
    unfinished = path.with_suffix(".part")
    if path.suffix == ".ogg":
        programs.encode_ogg(clip, unfinished)
    else:
        with wave.open(str(unfinished), "wb") as file:
            file.setparams((1, 2, samples.RATE_HZ, len(clip), "NONE", ""))
            file.writeframes((clip * 32767).round().astype("<i2").tobytes())
    unfinished.replace(path)


def count_frames(path):
    if path.suffix == ".ogg":
        stream = path.read_bytes()
        return struct.unpack_from("<q", stream, stream.rindex(OGG_PAGE_MARK) + len(OGG_PAGE_MARK))[0]
    with wave.open(str(path)) as file:
        return file.getnframes()
