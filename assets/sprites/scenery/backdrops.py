"""A backdrop's layer is one picture that wraps both ways, cut into strips so that its gaps cost nothing to draw."""
import numpy as np

from sprites.kit import Canvas
from sprites.palette import faded

WIDTH, HEIGHT = 512, 384
STRIP_WIDTH = 32


def new_layer():
    return Canvas(WIDTH, HEIGHT, "top_left")


def paste(layer, piece, at):
    """Like `stamp`, but it wraps around the layer's edges."""
    rows, columns = np.nonzero(piece.mask)
    layer.pixels[(rows + int(at[1]) - piece.pivot[1]) % layer.height,
                 (columns + int(at[0]) - piece.pivot[0]) % layer.width] = piece.pixels[rows, columns]


def around(layer, x):
    """How far each pixel lies to the right of a column, the short way round."""
    return (layer.x - x + WIDTH / 2) % WIDTH - WIDTH / 2


def strips(layer):
    result = [Canvas(STRIP_WIDTH, HEIGHT, "top_left") for _ in range(WIDTH // STRIP_WIDTH)]
    for strip, pixels in zip(result, np.hsplit(layer.pixels, len(result))):
        strip.pixels[:] = pixels
    return result


def light_beam(color, strength, slant):
    """Rays that fall from the ceiling and thin out."""
    canvas = Canvas(112, 144, (36, 0))
    across, fall = (canvas.x - slant * canvas.y) / (1 + canvas.y / 260), canvas.y / canvas.height
    rays = 1.0 * (abs(across) < 7) + 0.7 * (abs(across - 13) < 2.5) + 0.55 * (abs(across + 12) < 1.5)
    canvas.gradient(rays > 0, [faded(color, strength * step / 4) for step in range(5)], rays * (1 - fall), dither=0.6)
    return canvas
