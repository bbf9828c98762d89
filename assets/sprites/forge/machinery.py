"""Gears and pipes, for the forge's props and backdrop alike."""
import numpy as np

from sprites.kit import Canvas, shifted
from sprites.palette import CLEAR, DEEP, FIRE, GLOW, INK, MIST, STONE

from ..scenery.tones import finer, mixed

# The air is cold smoke that only its lightest shades warm, so that real lava and fire stand out against it.
SMOULDER = finer((mixed(INK[1], DEEP[0], 0.3), mixed(STONE[0], MIST[0], 0.38), mixed(STONE[0], STONE[1], 0.12),
                  mixed(STONE[1], GLOW[3], 0.3), mixed(GLOW[4], STONE[2], 0.38), mixed(FIRE[3], STONE[2], 0.25)))


def gear(radius, teeth, shades, turn=0.0, spokes=6):
    """In a dark, a middle and a lit shade. `turn` counts in teeth."""
    canvas = Canvas(2 * radius + 4, 2 * radius + 4)
    reach, around = np.hypot(canvas.x, canvas.y) / radius, np.arctan2(canvas.y, canvas.x) / (2 * np.pi)
    canvas.fill(reach < 0.82 + 0.18 * ((around * teeth - turn) % 1 < 0.5), shades[1])
    canvas.fill((reach > 0.28) & (reach < 0.6) & ((around - turn / teeth) * spokes % 1 > 0.3) & (radius > 12), CLEAR)
    canvas.fill(reach < 0.11 + 1 / radius, CLEAR)
    wheel = canvas.mask
    canvas.fill(wheel & ~shifted(wheel, -1, -1), shades[0])
    canvas.fill(wheel & ~shifted(wheel, 1, 1), shades[2])
    return canvas


def draw_pipe(canvas, points, radius, shades):
    """A pipe along upright and level stretches, with a flange on each."""
    for start, end in zip(points, points[1:]):
        canvas.capsule(start, end, radius, shades)
    for start, end in zip(points, points[1:]):
        width, height = (4, 2 * radius + 4) if start[1] == end[1] else (2 * radius + 4, 4)
        corner = (start[0] + end[0] - width) // 2, (start[1] + end[1] - height) // 2
        canvas.box(corner, (width, height), shades, edge=shades[0])
