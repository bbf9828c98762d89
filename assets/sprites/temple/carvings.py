"""Carved blocks, set into the walls here and there. In the stonework itself they would repeat every four cells."""
from sprites.kit import Canvas
from sprites.palette import OUTLINE
from sprites.wall_shapes import CELL

from .walls import OCHRES

SIGNS = {
    "spiral": "..11111.. .1.....1. 1..111..1 1.1...1.1 1.1.1.1.1 1.1.1...1 1.1..111. .1....... ..111111.",
    "fish": "...111.... .11...1..1 1.1....111 1......111 .11...1..1 ...111....",
    "eye": "1...11...1 .......... ..111111.. .1..11..1. 1...11...1 .1......1. ..111111..",
}


def carved_block(sign):
    """It covers one cell of wall."""
    canvas = Canvas(CELL, CELL, "top_left")
    canvas.fill(True, OUTLINE)
    canvas.box((1, 1), (CELL - 2, CELL - 2), OCHRES[2:7], bevel=1)
    canvas.grid((8, 9), SIGNS[sign], legend={"1": OCHRES[5]})
    canvas.grid((8, 8), SIGNS[sign], legend={"1": OCHRES[1]})
    return canvas
