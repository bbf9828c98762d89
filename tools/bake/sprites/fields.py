"""Whole-picture arrays for procedural work: noise, dithering and operations on masks."""
import numpy as np

_BAYER = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16


def bayer(shape):
    """Ordered-dither thresholds between 0 and 1."""
    return np.tile(_BAYER, (shape[0] // 4 + 1, shape[1] // 4 + 1))[:shape[0], :shape[1]]


def noise(shape, cell, seed=0, octaves=1):
    """Smooth noise between 0 and 1 that wraps at the edges. `cell` is a blob's size: a number or (width, height)."""
    cell_x, cell_y = np.broadcast_to(cell, 2)
    rng = np.random.RandomState(seed)
    weights = [0.5**octave for octave in range(octaves)]
    layers = [weight * _noise_octave(shape, cell_x * weight, cell_y * weight, rng) for weight in weights]
    return sum(layers) / sum(weights)


def _noise_octave(shape, cell_x, cell_y, rng):
    def axis(length, cell):
        count = max(1, round(length / cell))
        position = np.arange(length) * count / length
        low, part = position.astype(int), position % 1
        return count, low, (low + 1) % count, part * part * (3 - 2 * part)

    rows, above, below, down = axis(shape[0], cell_y)
    columns, left, right, across = axis(shape[1], cell_x)
    lattice = rng.random_sample((rows, columns))
    lines = lattice[:, left] * (1 - across) + lattice[:, right] * across
    return lines[above] * (1 - down[:, None]) + lines[below] * down[:, None]


def shifted(array, dx, dy):
    """The array moved by whole pixels; zeros move in."""
    margin = max(abs(dx), abs(dy))
    padded = np.pad(array, [(margin, margin)] * 2 + [(0, 0)] * (array.ndim - 2))
    return padded[margin - dy:margin - dy + array.shape[0], margin - dx:margin - dx + array.shape[1]]


def grown(mask, corners=False):
    """The mask and the pixels beside it."""
    wide = mask | shifted(mask, 1, 0) | shifted(mask, -1, 0)
    source = wide if corners else mask
    return wide | shifted(source, 0, 1) | shifted(source, 0, -1)


def through_ramp(ramp, level, dither=0.0):
    """Colours for levels from 0 (darkest) to 1. `dither` is how much of each band mixes into the next."""
    steps = level * len(ramp) + (bayer(level.shape) - 0.5) * dither
    return np.array(ramp, np.uint8)[np.clip(steps, 0, len(ramp) - 1).astype(int)]
