"""Lava: its surface, depths, bubbles and glow, which tile sideways, and the ball that leaps from it."""
import math

import numpy as np

from sprites.kit import Canvas, phases, polar, wave
from sprites.palette import FIRE, GOLD, faded

SURFACE_FRAMES = 16
FACE = """
#....#
##..##
##..##
"""


# Where the lava has cooled to its darkest, in pixels below the surface line: the rows beneath all look alike, so a
# pool of any depth tiles without a seam.
DEEPEST = 30
# Sparks that rise through the dark depths, as (column, start, length): they wrap, so a column of tiles shares them.
SPARKS = ((3.5, 2, 2), (11.5, 10, 1))


def draw_depths(canvas, phase, mask, below):
    """The body of lava, cooling away from the surface. `below` is how deep the canvas's top row lies."""
    swell = 2.5 * np.sin((canvas.x - canvas.x.min()) / 16 * math.tau + phase * math.tau)
    depth = np.clip((canvas.y - canvas.y.min() + below - 12 + swell) / (DEEPEST - 12), 0, 1)
    canvas.gradient(mask, (FIRE[1], FIRE[2]), 1 - depth, dither=1.6)
    for column, start, length in SPARKS:
        rise = (canvas.y - canvas.y.min() + 16 * phase * 2 - start) % 16
        wobble = 0.7 * np.sin(rise / 16 * math.tau)
        spark = (np.abs(canvas.x - canvas.x.min() - column - wobble) < 0.5) & (rise < length)
        canvas.fill(mask & spark & (depth > 0.5), FIRE[2])


def depths(phase, below):
    canvas = Canvas(16, 16, pivot="top_left")
    draw_depths(canvas, phase, True, below)
    return canvas


def surface(phase):
    canvas = Canvas(16, 16, pivot="top_left")
    depth = canvas.y - 1.6 - 1.1 * np.sin((canvas.x / 16 - phase) * math.tau)
    draw_depths(canvas, phase, depth > 0, 0)
    canvas.gradient((depth > 0) & (depth < 5), (FIRE[2], FIRE[3], FIRE[3], FIRE[4]), 1 - depth / 5, dither=0.8)
    canvas.fill((depth > 0) & (depth < 1), GOLD[4])
    return canvas


def bubble(x, radius, step):
    """It swells for five steps, bursts for three and is gone for the rest."""
    canvas = Canvas(16, 16, pivot=(8, 12))
    if step < 5:
        canvas.ellipse((x, 2 - step / 2), radius * (step + 2) / 6, FIRE[2:], light=0.15)
    elif step < 8:
        for angle in (-140, -90, -40):
            canvas.dot(polar(angle, radius + 1.8 * (step - 4), (x, 0)), FIRE[9 - step])
    return canvas


def glow(strength):
    canvas = Canvas(16, 24, pivot=(0, 22))
    for band, height in enumerate((20, 13, 8, 4)):
        canvas.fill(canvas.y > -height * strength, faded(FIRE[2 + band // 2], 0.05 + 0.05 * band))
    return canvas


def ball(phase):
    canvas = Canvas(20, 34, pivot=(10, 10))
    for index, (x, length) in enumerate(((-3.5, 10), (3.5, 10), (0, 15))):
        flicker = wave(phase + index / 3)
        canvas.capsule((x, 2), (x + 1.5 * flicker, length + 2 * flicker), (3.6, 0.8), FIRE[2])
    canvas.ellipse((1.5 * wave(phase), 17 + 5 * phase), 1.8 - phase, FIRE[3])
    canvas.ellipse((0, 0), (7, 7.3 + 0.5 * wave(phase)), FIRE[2])
    canvas.capsule((0, -1), (wave(phase), 7), (6, 1.5), FIRE[3])
    canvas.ellipse((0, -2), 4.8, GOLD[4])
    canvas.grid((0, -1), FACE, legend={"#": FIRE[0]})
    return canvas.outline()


def splash(part, height, spread):
    canvas = Canvas(40, 30, pivot=(20, 26))
    rise = height * np.sin(np.pi * min(1, part + 0.25))
    for side in (-1, -0.4, 0.4, 1):
        foot, top = side * (5 + spread * part / 2), (side * (7 + spread * part), -rise * (1.3 - abs(side) * 0.6))
        canvas.capsule((foot, 2), top, (3 - 2 * part, 1), FIRE[3:], light=-0.1)
        canvas.ellipse((top[0] + side * 2, -height * (0.9 + 0.5 * wave(part / 2))), 1.9 - 1.2 * part, FIRE[4])
    return canvas.outline(FIRE[2])


def drop():
    canvas = Canvas(6, 6)
    canvas.ellipse((0, 0), 1.8, FIRE[3:])
    return canvas.outline(FIRE[1])


def sprites():
    yield "hazards/lava/surface", [surface(p) for p in phases(SURFACE_FRAMES)]
    yield "hazards/lava/depths", [depths(p, 16) for p in phases(SURFACE_FRAMES)]
    yield "hazards/lava/deep", [depths(p, DEEPEST) for p in phases(SURFACE_FRAMES)]
    for name, x, radius, steps in zip("abcde", (0, -1, 1, 0, 1), (2, 3, 2.5, 3.5, 1.6), (23, 31, 37, 43, 19)):
        yield f"hazards/lava/bubble_{name}", [bubble(x, radius, step) for step in range(steps)]
    yield "hazards/lava/glow", [glow(1 + 0.08 * wave(p) + 0.03 * wave(3 * p)) for p in phases(12)]
    yield "hazards/lava/ball", [ball(p) for p in phases(6)]
    yield "hazards/lava/rise", [splash(p, 15, 4) for p in phases(5)]
    yield "hazards/lava/fall", [splash(p, 9, 10) for p in phases(5)]
    yield "hazards/lava/drop", drop()
