"""Shapes that grow under water, for the temple's props and backdrop alike."""
import numpy as np

from sprites.kit import polar
from sprites.palette import DEEP, SKY

from ..scenery.tones import finer, mixed

WATER = (*finer(DEEP), mixed(DEEP[4], SKY[3], 0.3), mixed(DEEP[4], SKY[3], 0.6))


def draw_coral(canvas, start, degrees, length, radius, paint, random):
    end = polar(degrees, length, start)
    canvas.capsule(start, end, (radius, radius * 0.85), paint)
    for turn in (-1, 1) if length > 4 else ():
        heading = (degrees + 90) * 0.6 - 90 + turn * random.uniform(24, 42)
        draw_coral(canvas, end, heading, length * random.uniform(0.62, 0.85), max(1, radius * 0.8), paint, random)


def draw_kelp(canvas, x, length, phase, shades, upward=True):
    """A ribbon whose wave runs from its root on y = 0 to its tip."""
    along = (-canvas.y if upward else canvas.y) / length
    across = canvas.x - x - np.sin((along * length / 24 - phase) * np.pi * 2) * (0.5 + 1.6 * along)
    ribbon = (along > 0) & (along < 1) & (abs(across) < 0.8 + 6 * along * (1 - along))
    canvas.fill(ribbon, shades[0])
    canvas.fill(across < 0, shades[1], clip=ribbon)
