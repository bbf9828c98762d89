"""The maker's mark: its name on seven tiles, and the button that bears the first of them."""
import numpy as np
from sprites.kit import Canvas, phases, polar, shifted
from sprites.palette import FIRE, GOLD, INK, PURE_WHITE, STONE, TEAL, WHITE, faded

# The intro comes before the title, so it has a page of its own, which the title's scene lets go of.
PAGE = "maker"
TILE_PITCH = 32
WARM = (FIRE[0], FIRE[1], FIRE[2], FIRE[2], FIRE[3])


def ring(radii):
    return [(radii[0] * x, radii[1] * y) for x, y in (polar(degrees, 1) for degrees in range(0, 361, 20))]


STROKES = {
    "Q": [ring((6.5, 7)), [(2, 3), (8, 9)]],
    "U": [[(-6, -7), (-6, 3), (-3, 7), (3, 7), (6, 3), (6, -7)]],
    "O": [ring((6.5, 7))],
    "R": [[(-5, 7), (-5, -7), (2, -7), (5, -5), (5, -1), (2, 1), (-5, 1)], [(1, 1), (6, 7)]],
    "V": [[(-6, -7), (0, 7), (6, -7)]],
    "E": [[(5, -7), (-5, -7), (-5, 7), (5, 7)], [(-5, 0), (3, 0)]],
    "X": [[(-6, -7), (6, 7)], [(6, -7), (-6, 7)]],
}


def draw_strokes(canvas, letter, color, shadow, radius=2.1):
    mask = np.zeros(canvas.shape, bool)
    for stroke in STROKES[letter]:
        for start, end in zip(stroke, stroke[1:]):
            mask |= canvas.capsule(start, end, radius, color)
    canvas.fill(shifted(mask, 1, 1) & ~mask, shadow)


def tile(letter, ramp, ink):
    canvas = Canvas(34, 36, (17, 16))
    canvas.box((-15, -12), (30, 30), ramp[0], rounding=4)
    canvas.box((-15, -15), (30, 30), ramp, rounding=4, bevel=2)
    draw_strokes(canvas, letter, ink, ramp[0])
    return canvas.outline()


def row(ramp, ink):
    """All tiles but the first, about the middle of the whole name."""
    canvas = Canvas(7 * TILE_PITCH + 4, 40)
    for place, letter in enumerate("UORVEX", -2):
        canvas.stamp(tile(letter, ramp, ink), (place * TILE_PITCH, 0))
    return canvas


def rays(phase):
    canvas = Canvas(400, 220)
    spokes = (np.arctan2(canvas.y * 1.6, canvas.x) / np.pi * 7 + phase) % 1 < 0.5
    glow = (1 - np.hypot(canvas.x / 200, canvas.y / 110)).clip(0)
    canvas.gradient(glow > 0, [faded(PURE_WHITE, step / 8) for step in range(8)], glow * (0.7 + 0.3 * spokes), dither=0.7)
    return canvas


def ledge():
    canvas = Canvas(380, 4, "top")
    canvas.gradient(canvas.y < 1, [faded(STONE[1], step / 5) for step in range(6)], (1 - abs(canvas.x) / 190) * 3)
    return canvas


def button(ramp, pressed=False):
    canvas = Canvas(24, 26, (12, 12))
    canvas.box((-10, -8), (20, 20), ramp[0], rounding=3)
    with canvas.posed(move=(0, 2 if pressed else 0)):
        canvas.box((-10, -10), (20, 20), ramp, rounding=3)
        with canvas.posed(scale=0.66):
            draw_strokes(canvas, "Q", WHITE, ramp[0])
    return canvas.outline()


def sprites():
    yield "maker/row_dark", row((INK[1], INK[2], STONE[0], STONE[0], STONE[1]), STONE[2])
    yield "maker/row_lit", row((TEAL[0], TEAL[1], TEAL[2], TEAL[2], TEAL[3]), WHITE)
    yield "maker/q", tile("Q", WARM, GOLD[4])
    yield "maker/rays", map(rays, phases(4))
    yield "maker/ledge", ledge()
