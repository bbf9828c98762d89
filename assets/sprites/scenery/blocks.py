"""A solid cell and a one-way plank that need no neighbours, for level files written by hand."""
from sprites.kit import Canvas
from sprites.palette import EARTH, STONE

SKULL = """
.22222.
2222222
2002002
2002002
2220222
.22222.
.2.2.2.
"""


def sprites():
    block, plank = Canvas(16, 16, "top_left"), Canvas(16, 16, "top_left")
    block.box((1, 1), (14, 14), STONE[:3], rounding=1)
    block.grid((8, 8), SKULL, STONE)
    plank.box((1, 1), (14, 5), EARTH[1:])
    yield "scenery/block", block.outline()
    yield "scenery/plank", plank.outline()
