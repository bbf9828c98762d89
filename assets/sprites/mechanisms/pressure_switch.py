"""Pressure switches. The gold one latches; the blue one holds only while something stands on it."""
from sprites.kit import Canvas
from sprites.palette import GOLD, OUTLINE, SKY, STONE

HEIGHTS_WHILE_PRESSED = (5, 3, 0, 1)
HEIGHTS_WHILE_RISING = (3, 6, 5)


def switch(height, ramp):
    canvas = Canvas(22, 14, pivot="bottom")
    is_down = height <= 1
    canvas.box((-5, -3 - height), (10, height + 3), ramp[1:], rounding=2, bevel=1.5, light=0.3 if is_down else 0.05)
    canvas.polygon([(-8, 0), (-7, -3), (7, -3), (8, 0)], STONE[:4], light=0.15, edge=None if is_down else OUTLINE)
    canvas.line([(-2, -2), (1, -2)], ramp[4] if is_down else STONE[0])
    return canvas.outline()


def sprites():
    for name, ramp in (("latching", GOLD), ("held", SKY)):
        yield f"switch/{name}_press", [switch(height, ramp) for height in HEIGHTS_WHILE_PRESSED]
        yield f"switch/{name}_rise", [switch(height, ramp) for height in HEIGHTS_WHILE_RISING]
        yield f"switch/{name}_up", switch(HEIGHTS_WHILE_PRESSED[0], ramp)
