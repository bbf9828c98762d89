"""Transport pipes: glass tubes in brass fittings, two cells wide, so that the hero can be seen rushing through."""
from sprites.kit import Canvas, phases, wave
from sprites.palette import GOLD, IRON, OUTLINE, SKY, TEAL, WHITE, faded

WIDTH = 32
CHEVRON = """
4...4
34.43
.343.
..3..
"""


def tile():
    """A cell high, with room at the sides for a flange."""
    return Canvas(WIDTH + 8, 16, pivot=(4, 0))


def draw_glass(canvas):
    stripes = ((1, 30, faded(TEAL[2], 0.28)), (5, 3, faded(SKY[4], 0.55)), (10, 1, faded(SKY[4], 0.35)),
               (25, 4, faded(TEAL[0], 0.5)), (1, 2, TEAL[3]), (29, 2, TEAL[1]), (0, 1, OUTLINE), (31, 1, OUTLINE))
    for x, width, color in stripes:
        canvas.fill((canvas.x > x) & (canvas.x < x + width), color)


def draw_band(canvas, top, height, overhang):
    band = canvas.box((-overhang, top), (WIDTH + 2 * overhang, height), OUTLINE)
    inside = canvas.box((1 - overhang, top + 1), (WIDTH + 2 * overhang - 2, height - 2), GOLD[0], clip=band)
    shine = 0.85 - abs(canvas.x - 8) / 34 + 0.2 * (canvas.y < top + 2) - 0.2 * (canvas.y > top + height - 2)
    canvas.gradient(inside, GOLD, shine.clip(0, 1), dither=0.3)


def shaft():
    canvas = tile()
    draw_glass(canvas)
    draw_band(canvas, 12, 4, 1)
    return canvas


def mouth(is_top, lit, signs=True):
    canvas = tile()
    draw_glass(canvas)
    draw_band(canvas, 12 if is_top else 0, 4, 1)
    top = 0 if is_top else 4
    draw_band(canvas, top, 12, 3)
    canvas.box((4, top + 3), (24, 6), TEAL[1] if lit else IRON[0], rounding=1)
    rows = CHEVRON.split() if is_top else CHEVRON.split()[::-1]
    for x in (9, 16, 23) if signs else ():
        canvas.grid((x, top + 6), "\n".join(rows), (*TEAL[:3], TEAL[4], WHITE) if lit else (*TEAL[:3], TEAL[2], TEAL[3]))
    return canvas


def gust(phase):
    """The rings of air that carry the hero along."""
    canvas = Canvas(WIDTH, 44)
    for ring in range(3):
        y = 14 * (ring - 1)
        radius = 11 + 2 * wave(phase + ring / 3)
        reach = (canvas.x / radius) ** 2 + ((canvas.y - y) / 3) ** 2
        canvas.fill((reach < 1) & (reach > 0.55), faded(SKY[4], 0.75 - 0.25 * abs(ring - 1)))
    return canvas


def sprites():
    yield "pipe/shaft", shaft()
    for name, is_top in (("top", True), ("bottom", False)):
        yield f"pipe/{name}", mouth(is_top, False)
        yield f"pipe/{name}_lit", mouth(is_top, True)
    yield "pipe/outlet", mouth(False, False, signs=False)
    yield "pipe/gust", map(gust, phases(4))
