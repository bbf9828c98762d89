"""The haze in which no bomb can be laid. It tiles without a seam; the sign says what it means."""
from sprites.kit import Canvas, from_grid, phases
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


def haze(phase):
    canvas = Canvas(16, 16, pivot="top_left")
    canvas.fill(True, faded(PLUM[2], 0.3))
    canvas.fill((canvas.x + canvas.y + 8 * phase) % 8 < 2, faded(PLUM[3], 0.42))
    return canvas


def sprites():
    yield "hazards/blocking_zone/haze", [haze(p) for p in phases(8)]
    yield "hazards/blocking_zone/sign", from_grid(SIGN, PLUM, {"3": PLUM[0], "c": CORAL[3]}).outline(PLUM[4])
