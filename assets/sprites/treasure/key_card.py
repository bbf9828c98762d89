"""The key card: a gold tablet stamped with a key."""
import math

from sprites.kit import Canvas, phases, wave
from sprites.palette import GOLD, WHITE

from .gems import pop

KEY = """
.000.
00.00
.000.
..0..
..00.
..0..
..00.
"""


def card(phase=0.0):
    canvas = Canvas(20, 24)
    with canvas.posed(move=(0, round(1.2 * wave(phase)))):
        half_width = 5.5 - 1.4 * abs(math.sin(phase * math.tau))
        face = canvas.box((0.5 - half_width, -7), (2 * half_width, 14), GOLD[1:], rounding=1.6, light=0.12)
        canvas.fill(abs(canvas.x + canvas.y + 16 - 70 * phase) < 1.5, WHITE, clip=face)
        canvas.grid((0, -1), KEY, GOLD)
    return canvas.outline()


def sprites():
    yield "key_card/float", map(card, phases(16))
    yield "key_card/still", card()
    yield "key_card/get", [pop(phase, GOLD) for phase in phases(7)]
