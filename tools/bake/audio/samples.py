"""Arithmetic on sound held as float arrays: mono, or stereo with one row a frame. Full scale is 1."""

import numpy as np

RATE_HZ = 44100
CEILING = 0.89  # 1 dB below full scale, which leaves room for the overshoot of resampling and of Ogg.
KNEE = 0.6
INAUDIBLE = 0.003
EDGE_FADE_S = 0.004


def frames(seconds):
    return round(seconds * RATE_HZ)


def amplitude(level_db):
    return 10 ** (level_db / 20)


def peak(samples):
    return float(np.abs(samples).max(initial=0))


def at_speed(mono, speed):
    """Plays faster and higher, or slower and lower, as a tape would."""
    if speed == 1:
        return mono
    return np.interp(np.arange(0, len(mono) - 1, speed), np.arange(len(mono)), mono)


def mix(placed):
    """Adds up (first frame, mono samples) pairs."""
    total = np.zeros(max(start + len(mono) for start, mono in placed))
    for start, mono in placed:
        total[start:start + len(mono)] += mono
    return total


def wrap(samples, loop_frames):
    """Lays whatever rings on past the loop's end over its beginning, so that the seam cannot be heard."""
    loop = np.zeros((loop_frames, *samples.shape[1:]))
    for start in range(0, len(samples), loop_frames):
        lap = samples[start:start + loop_frames]
        loop[:len(lap)] += lap
    return loop


def trim(mono):
    """Drops the silence at the end, and softens the last moment so that it does not click."""
    audible = np.flatnonzero(np.abs(mono) > INAUDIBLE * peak(mono))
    trimmed = mono[:audible[-1] + 1].copy() if len(audible) else mono.copy()
    fade = min(frames(EDGE_FADE_S), len(trimmed))
    trimmed[len(trimmed) - fade:] *= np.linspace(1, 0, fade)
    return trimmed


def loudness_db(samples, window_s):
    """The level of the loudest stretch of `window_s`, weighted as the ear is: deaf to rumble, keen on treble."""
    mono = samples.mean(axis=1) if samples.ndim > 1 else samples
    window = frames(window_s)
    size = 1 << max(len(mono), window).bit_length()
    hz = np.fft.rfftfreq(size, 1 / RATE_HZ)
    weight = hz ** 2 / (hz ** 2 + 80 ** 2) * (1 + 0.6 * hz ** 2 / (hz ** 2 + 1500 ** 2))
    energy = np.cumsum(np.fft.irfft(np.fft.rfft(mono, size) * weight) ** 2)
    return 10 * np.log10(max((energy[window:] - energy[:-window]).max() / window, 1e-12))


def round_off_peaks(samples):
    """Bends what rises above the knee so that it never reaches the ceiling."""
    size, room = np.abs(samples), CEILING - KNEE
    return np.where(size > KNEE, np.sign(samples) * (KNEE + room * np.tanh((size - KNEE) / room)), samples)


def at_loudness(samples, target_db, window_s):
    """Brings a clip to a loudness, or as near as it gets with no peak beyond full scale before rounding off."""
    gain = amplitude(target_db - loudness_db(samples, window_s))
    return round_off_peaks(samples * min(gain, 1 / peak(samples)))
