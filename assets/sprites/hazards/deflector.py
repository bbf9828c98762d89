"""The deflector: a sprung quarter-pipe that turns a rolling bomb round a corner."""
import numpy as np

from sprites.kit import Canvas
from sprites.palette import GOLD, STONE, TEAL, WHITE

# Which corner of its cell each one fills, y down.
CORNERS = {"ld": (-1, 1), "lu": (-1, -1), "rd": (1, 1), "ru": (1, -1)}


def deflector(corner, give, lit):
    canvas = Canvas(24, 24)
    with canvas.posed(scale=corner):
        x, y = canvas.local()
        from_hollow = np.hypot(x + 10, y + 10) - give
        wedge = (x > -10) & (y > -10) & (x < 9) & (y < 9) & (from_hollow > 14.5)
        canvas.box((-10, -10), (19, 19), STONE[:4], bevel=1.5, clip=wedge, light=0.1)
        canvas.fill(wedge & (from_hollow < 17.5), TEAL[3] if lit else TEAL[2])
        canvas.fill(wedge & (from_hollow < 15.7), WHITE if lit else TEAL[3])
        for rivet in ((5.5, 5.5), (-8.5, 7), (7, -8.5)):
            canvas.ellipse(rivet, 2.1, GOLD[1:], light=0.1)
    return canvas.outline()


def sprites():
    for name, corner in CORNERS.items():
        yield f"hazards/deflector/{name}", [
            deflector(corner, *pose) for pose in ((0, False), (2, True), (-2, True), (1, True), (-0.6, False))]
