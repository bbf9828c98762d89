"""The banjo player: an old toad on a stump, who taps his foot and minds no explosion."""
from sprites.kit import Canvas, phases, squash, wave
from sprites.palette import EARTH, GOLD, LEAF, OUTLINE, SAND, SKY, STONE, WHITE

NOTE = """
..ww
..w.
..w.
www.
www.
"""
CONTENTED = """
#..#
.##.
"""


def draw_stump(canvas):
    canvas.polygon([(-11, 0), (-8, -3), (-8, -9), (6, -9), (6, -3), (9, 0)], EARTH[:4], bevel=3)
    for x in (-4, 1):
        canvas.line([(x, -6), (x - 1, -1)], EARTH[0])


def draw_toad(canvas, nod):
    body = canvas.ellipse((-1, -16), (9, 8.5), LEAF[:4], edge=OUTLINE)
    canvas.ellipse((2, -15), (5.5, 7), SAND[2:], clip=body)
    with canvas.posed(turn=nod, about=(0, -20)):
        canvas.ellipse((0, -25), (9, 5), LEAF, edge=LEAF[0], light=0.05)
        canvas.ellipse((-1, -32), (5, 4), GOLD[1:], clip=canvas.local()[1] < -31)
        canvas.capsule((-11, -29), (8, -31), 1.2, GOLD[1:], edge=OUTLINE, light=0.1)
        canvas.line([(-5, -32), (3, -33)], SKY[1])
        canvas.grid((-1, -26), CONTENTED)
        canvas.grid((6, -26), CONTENTED)
        canvas.line([(-3, -23), (0, -22), (7, -23)], LEAF[0])


def draw_banjo(canvas, strum, fret):
    with canvas.posed(move=(1, -14)), canvas.posed(turn=-22):
        canvas.box((3, -1.2), (14, 2.4), EARTH[1:4], edge=OUTLINE)
        canvas.box((16, -2), (4, 4), EARTH[2:], rounding=1)
        canvas.ellipse((0, 0), 5.5, GOLD[:4], edge=OUTLINE)
        canvas.ellipse((0, 0), 4, WHITE)
        canvas.line([(-2, 0), (4, 0)], STONE[2])
        canvas.ellipse((11 + fret, 1), 2, LEAF[1:], edge=OUTLINE)
    canvas.capsule((-7, -18), (-2, -14 + strum), 1.8, LEAF[1:], edge=OUTLINE)


def banjo_guy(phase):
    canvas = Canvas(56, 48, pivot="bottom")
    beat = wave(2 * phase)
    draw_stump(canvas)
    with canvas.posed(scale=squash(0.035 * beat), about=(0, -9)):
        draw_toad(canvas, 6 * wave(phase))
    canvas.capsule((4, -9), (8, -3), (3, 1.6), LEAF[:4], edge=OUTLINE)
    canvas.capsule((8, -2), (13, -2 - 3 * max(0, beat)), 1.5, LEAF[1:])
    draw_banjo(canvas, 2 * wave(4 * phase + 0.1), 2 * (phase < 0.5))
    canvas.outline()
    if phase < 0.8:
        canvas.grid((19 + 2 * beat, -28 - 18 * phase), NOTE)
    return canvas


def sprites():
    yield "wildlife/banjo_guy/play", [banjo_guy(p) for p in phases(16)]
