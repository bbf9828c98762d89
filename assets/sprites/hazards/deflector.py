"""The deflector: a sprung quarter-pipe that turns a rolling bomb round a corner."""
import numpy as np

from sprites.kit import Canvas
from sprites.palette import GOLD, STONE, WHITE


def deflector(give, lit):
    """It fills the lower left corner of its cell; the game mirrors it for the other three."""
    canvas = Canvas(24, 24)
    from_hollow = np.hypot(canvas.x - 10, canvas.y + 10) - give
    wedge = canvas.box((-9, -10), (19, 19), STONE[:4], bevel=1.5, clip=from_hollow > 14.5, light=0.1)
    canvas.fill(wedge & (from_hollow < 17.5), GOLD[3] if lit else GOLD[2])
    canvas.fill(wedge & (from_hollow < 15.7), WHITE if lit else GOLD[4])
    for rivet in ((-5.5, 5.5), (8.5, 7), (-7, -8.5)):
        canvas.ellipse(rivet, 2.1, STONE[1:], light=0.1)
    return canvas.outline()


def sprites():
    yield "hazards/deflector/rest", deflector(0, False)
    yield "hazards/deflector/spring", [deflector(*pose) for pose in ((2, True), (-2, True), (1, True), (-0.6, False))]
