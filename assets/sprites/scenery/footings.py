"""A footing is the ground under a room of one screen, where the view sinks below the room's last row."""
from sprites.kit import Canvas, lerp
from sprites.palette import INK

WIDTH, HEIGHT = 384, 32
FADE_STEPS = 5


def new_footing(width=WIDTH):
    return Canvas(width, HEIGHT, "top")


def fade_to_ink(canvas, depth):
    """`depth` runs from 0, untouched, to 1, the ink that lies round every room."""
    part = (depth.clip(0, 1) * FADE_STEPS).round()[..., None] / FADE_STEPS
    canvas.fill(canvas.mask, lerp(canvas.pixels.astype(float), INK[1], part).round())
    return canvas
