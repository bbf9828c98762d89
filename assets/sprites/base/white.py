"""One white pixel, which the game stretches and tints for fades, bars and frames."""
from sprites.kit import Canvas
from sprites.palette import PURE_WHITE


def sprites():
    pixel = Canvas(1, 1, pivot=(0.5, 0.5))
    pixel.fill(True, PURE_WHITE)
    yield "white", pixel
