"""What is laid over the picture: the cells of the screen wipe and the shade behind a banner."""
import numpy as np

from sprites.kit import Canvas
from sprites.palette import INK, PLUM, faded

WIPE_CELL = 20
WIPE_STAGES = 12
SHADE_STEPS = 6


def wipe_cell(stage):
    """A bubble with a plum rim that swells until the ink inside it fills the cell."""
    canvas = Canvas(WIPE_CELL, WIPE_CELL)
    radius = (stage + 1) / WIPE_STAGES * (WIPE_CELL / np.sqrt(2) + 2)
    distance = np.hypot(canvas.x, canvas.y)
    canvas.fill(distance < radius, PLUM[2 if stage < 4 else 1 if stage < 8 else 0])
    canvas.fill(distance < radius - 2, INK[0])
    return canvas


def banner_shade():
    """Darkest along its middle, and gone at its ends."""
    canvas = Canvas(380, 44)
    depth = np.clip((22 - abs(canvas.y)) / 9, 0, 1) * np.clip((190 - abs(canvas.x)) / 70, 0, 1)
    canvas.gradient(depth > 0, [faded(INK[0], step / SHADE_STEPS) for step in range(SHADE_STEPS + 1)], depth, dither=0.6)
    return canvas


def sprites():
    yield "veil/wipe", map(wipe_cell, range(WIPE_STAGES))
    yield "veil/banner", banner_shade()
