"""White shapes for the game to tint: glows, rings and specks for particles and trails."""
import numpy as np

from sprites.kit import Canvas
from sprites.palette import PURE_WHITE, faded

GLOW_STEPS = 7


def glow(size):
    """Light in a few dithered bands, which sits better on pixel art than a smooth gradient."""
    canvas = Canvas(size, size)
    nearness = 1 - np.hypot(canvas.x, canvas.y) / (size / 2)
    opacities = [faded(PURE_WHITE, (step / (GLOW_STEPS - 1))**1.7) for step in range(GLOW_STEPS)]
    canvas.gradient(nearness > 0, opacities, nearness + 0.07, dither=0.35)
    return canvas


def disc(size, hollow=0):
    canvas = Canvas(size, size)
    radius = np.hypot(canvas.x, canvas.y)
    canvas.fill((radius <= size / 2) & (radius >= hollow), PURE_WHITE)
    return canvas


def sprites():
    yield "effects/glow_small", glow(24)
    yield "effects/glow", glow(64)
    yield "effects/glow_large", glow(128)
    yield "effects/speck", disc(2)
    yield "effects/dot", disc(4)
    yield "effects/disc", disc(8)
    yield "effects/ring", disc(32, hollow=14.5)
