"""The dart trap: a block with an eye that opens wide before its nozzle spits a dart."""
from sprites.kit import Canvas, from_grid
from sprites.palette import CORAL, FIRE, GOLD, OUTLINE, SAND, STONE

DART = """
####.....###....
#ccc#####OOO##..
.#ccwwwwwOOOOO##
.#CC33333rrrrr##
#CCC#####rrr##..
####.....###....
"""


def trap(heat, puff=0):
    canvas = Canvas(40, 16)
    canvas.box((-8, -8), (16, 16), OUTLINE)
    canvas.box((-7, -7), (14, 14), SAND, bevel=1.5, light=0.1)
    with canvas.posed(move=(-1 if heat > 2 and not puff else 0, 0)):
        canvas.box((4, -3), (5, 6), GOLD[1:], bevel=2, edge=OUTLINE)
        canvas.box((8, -5), (5, 10), OUTLINE, rounding=1)
        canvas.box((9, -4), (3, 8), FIRE[max(0, heat - 2):], bevel=1.5, light=0.1)
    if puff:
        canvas.ellipse((12 + 1.5 * puff, 0), 4.5 - puff, STONE[3:])
    eye = canvas.ellipse((-1, 0), (4.4, 1.6 + 0.7 * heat), FIRE[min(4, heat + 1)], edge=OUTLINE)
    canvas.box((-2, -2), (2, 4), OUTLINE, clip=eye)
    return canvas


def sprites():
    yield "hazards/dart_trap/wind_up", [trap(heat) for heat in range(5)]
    yield "hazards/dart_trap/shoot", [trap(4 - puff, puff) for puff in (1, 2, 3)]
    yield "hazards/dart", from_grid(DART, STONE, {"c": CORAL[3], "C": CORAL[2], "O": FIRE[3], "r": FIRE[2]})
