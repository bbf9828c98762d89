"""The outside programs that make sound: sox, abc2midi and fluidsynth."""

import subprocess
from pathlib import Path

import numpy as np

from .samples import RATE_HZ

SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
OGG_QUALITY = "4"
RAW_FLOATS = ["-t", "f32", "-r", str(RATE_HZ)]
# -R seeds sox's noise and Ogg serial numbers, and -D turns dither off, so that a bake repeats bit for bit.
SOX = ["sox", "-R", "-D", "-V1"]


class AudioError(Exception):
    """A recipe or score that cannot be baked. The text says which, and why."""


def run(command, feed=None):
    try:
        done = subprocess.run([str(word) for word in command], input=feed, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise AudioError(f"{command[0]} is not installed") from error
    if done.returncode != 0:
        raise AudioError(f"{command[0]} failed: {(done.stderr or done.stdout).decode(errors='replace').strip()}")
    return done.stdout


def sox_effects(effects, samples=None):
    """Runs mono samples, or silence for a chain that begins with `synth`, through a chain of sox effects."""
    source = ["-r", RATE_HZ, "-c", 1, "-n"] if samples is None else [*RAW_FLOATS, "-c", 1, "-"]
    feed = None if samples is None else samples.astype(np.float32).tobytes()
    raw = run([*SOX, *source, *RAW_FLOATS, "-c", 1, "-", *effects.split()], feed)
    return np.frombuffer(raw, np.float32).astype(np.float64)


def encode_ogg(stereo, path):
    run([*SOX, *RAW_FLOATS, "-c", 2, "-", "-t", "ogg", "-C", OGG_QUALITY, path], stereo.astype(np.float32).tobytes())


def abc_to_midi(abc, folder):
    """Any complaint is an error: a bar or a voice of the wrong length is only a warning to abc2midi."""
    source, target = folder / "score.abc", folder / "score.mid"
    source.write_text(abc)
    report = run(["abc2midi", source, "-o", target]).decode(errors="replace")
    complaints = [line for line in report.splitlines() if line.startswith(("Error", "Warning"))]
    if complaints or not target.exists():
        raise AudioError("; ".join(complaints) or "holds no tune")
    return target.read_bytes()


def play_midi(midi, folder):
    """Returns stereo samples, one row a frame."""
    if not SOUND_FONT.exists():
        raise AudioError(f"{SOUND_FONT} is not installed")
    source, target = folder / "padded.mid", folder / "played.raw"
    source.write_bytes(midi)
    settings = ["synth.dynamic-sample-loading=1", "synth.lock-memory=0", "synth.chorus.active=0",
                "synth.reverb.room-size=0.6", "synth.reverb.damp=0.4", "synth.reverb.width=0.9"]
    options = [word for setting in settings for word in ("-o", setting)]
    run(["fluidsynth", "-niq", "-f", "/dev/null", *options, "-r", RATE_HZ, "-T", "raw", "-O", "float", "-F", target,
         SOUND_FONT, source])
    return np.fromfile(target, np.float32).astype(np.float64).reshape(-1, 2)
