"""What swims through the drowned city. The whale and the turtle face left, the fish right."""
from random import Random

from sprites.kit import Canvas, from_grid, phases, wave

from .reef import WATER


def whale(phase):
    canvas, stroke = Canvas(110, 48), wave(phase)
    with canvas.posed(turn=9 * stroke, about=(4, 1)):
        canvas.capsule((4, 1), (34, -4), (9, 2), WATER[7])
        with canvas.posed(turn=18 * wave(phase - 0.2), about=(33, -4)):
            canvas.polygon([(32, -4), (43, -13), (41, -5), (47, 2)], WATER[7])
    body = canvas.capsule((-24, 0), (4, 1), (11, 9), WATER[7])
    canvas.fill((canvas.y > 3) & (canvas.y % 2 < 1) & (canvas.x < -2 - canvas.y), WATER[8], clip=body)
    canvas.polygon([(-16, 6), (-1, 18 - 2 * stroke), (-6, 5)], WATER[6])
    canvas.box((-25, -1), (2, 1), WATER[5])
    return canvas


def shoal(phase):
    canvas, random = Canvas(72, 36), Random(1)
    poses = [from_grid(rows, [WATER[5]]) for rows in ("0.00. .0000 0.00.", "..00. 00000 ..00.")]
    for _ in range(12):
        x, own = random.uniform(-30, 30), phase + random.random()
        canvas.stamp(poses[wave(2 * own) > 0], (x + wave(own), random.uniform(-8, 8) - x * 0.2 + wave(own + 0.25)))
    return canvas


def turtle(phase):
    canvas = Canvas(36, 26)
    canvas.capsule((-5, 0), (-12, -1), (1.5, 2.2), WATER[6])
    canvas.capsule((6, 1), (12, 3 + wave(phase + 0.3)), (1.6, 0.7), WATER[6])
    canvas.ellipse((0, 1), (9, 6), WATER[5:8], clip=canvas.y < 3)
    canvas.capsule((-4, 2), (1 + 3 * wave(phase + 0.25), 5 + 4 * wave(phase)), (2, 0.8), WATER[5])
    return canvas


def sprites():
    yield "temple/backdrop/whale", map(whale, phases(6))
    yield "temple/backdrop/shoal", map(shoal, phases(4))
    yield "temple/backdrop/turtle", map(turtle, phases(8))
