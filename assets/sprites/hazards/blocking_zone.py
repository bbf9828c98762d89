"""The haze in which no bomb can be laid. It tiles without a seam; the sign says what it means."""
import numpy as np

from sprites.kit import Canvas, from_grid, phases, wave
from sprites.palette import CORAL, PLUM, faded

SIGN = """
.......4..c.
......4..cc.
...33333cc..
..33333cc3..
.33433cc333.
.3343cc3333.
.333cc33333.
.33cc333333.
..cc333333..
.cc.33333...
.c..........
"""
MOTES = ((3.5, 8), (11.5, 13))


def haze(phase):
    canvas = Canvas(16, 16, pivot="top_left")
    canvas.fill(True, faded(PLUM[2], 0.3))
    ripple = canvas.y + 2 * np.sin(canvas.x / 16 * 2 * np.pi) + 16 * phase
    canvas.fill(ripple % 16 < 6, faded(PLUM[2], 0.42))
    canvas.fill(ripple % 16 < 1, faded(PLUM[3], 0.5))
    for x, y in MOTES:
        canvas.dot((x + wave(phase + x / 16), (y - 16 * phase) % 16), faded(PLUM[4], 0.75))
    return canvas


def sprites():
    yield "hazards/blocking_zone/haze", [haze(p) for p in phases(16)]
    yield "hazards/blocking_zone/sign", from_grid(SIGN, PLUM, {"3": PLUM[0], "c": CORAL[3]}).outline(PLUM[4])
