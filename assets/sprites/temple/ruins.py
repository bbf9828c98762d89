"""What stands in the temple's gloom, just behind the play: columns, a gate, an idol and dark reefs."""
from random import Random

from sprites.kit import Canvas, noise, polar
from sprites.palette import CLEAR, SAND, TEAL

from ..scenery.backdrops import light_beam
from ..scenery.stamps import on_ceiling, on_floor
from ..scenery.tones import mixed, veiled
from .reef import WATER, draw_coral, draw_kelp

MARBLE = (WATER[2], *veiled((WATER[3], WATER[6], WATER[8], WATER[8]), SAND[2], 0.2))
REEF = (WATER[3], WATER[4], WATER[5])


def encrusted(canvas, seed):
    patches = noise(canvas.shape, 5, seed, octaves=2) + canvas.y / 400
    canvas.fill(canvas.mask & (patches > 0.68), mixed(WATER[4], TEAL[1]))
    return canvas.outline(MARBLE[1])


def draw_shaft(canvas, x, height):
    shaft = canvas.box((x - 6, -height), (12, height), MARBLE[:4], bevel=3, light=0.1)
    canvas.fill(((canvas.x - x) % 3 < 1) & (abs(canvas.x - x) < 4), MARBLE[1], clip=shaft)
    canvas.box((x - 8, -7), (16, 3), MARBLE, rounding=1)
    canvas.box((x - 10, -4), (20, 5), MARBLE)


def draw_capital(canvas, x, y):
    canvas.box((x - 9, y - 5), (18, 5), MARBLE, edge=MARBLE[0])
    for side in (-9, 9):
        canvas.ellipse((x + side, y - 1), 3.6, MARBLE[1:], edge=MARBLE[0])
        canvas.dot((x + side, y - 1), MARBLE[0])


def pillar(variant):
    canvas, height = Canvas(44, 68, (22, 66)), (54, 26, 42)[variant]
    with canvas.posed(turn=(0, 0, 9)[variant], move=(0, variant)):
        draw_shaft(canvas, 0, height)
        if variant == 0:
            draw_capital(canvas, 0, -height)
        else:
            canvas.polygon([(x, y - height) for x, y in ((-8, -1), (-8, 7), (-2, 3), (1, 6), (6, -1))], CLEAR)
    return encrusted(canvas, variant)


def gate():
    canvas = Canvas(76, 84, "bottom")
    for x in (-20, 20):
        draw_shaft(canvas, x, 46)
        draw_capital(canvas, x, -46)
    canvas.box((-31, -58), (62, 7), MARBLE, edge=MARBLE[0])
    canvas.fill((abs(canvas.y + 54.5) < 1.5) & (canvas.x % 4 < 2), MARBLE[1], clip=canvas.mask)
    canvas.polygon([(-35, -59), (0, -77), (35, -59)], MARBLE, bevel=2)
    for degrees in range(-160, -19, 28):
        canvas.line([(0, -62), polar(degrees, 8, (0, -62))], MARBLE[0])
    return encrusted(canvas, 4)


def idol():
    """A great carp that leaps from a plinth."""
    canvas = Canvas(60, 84, "bottom")
    canvas.box((-21, -8), (42, 9), MARBLE)
    canvas.polygon([(-17, -9), (-4, -27), (3, -27), (13, -9), (-2, -14)], MARBLE, edge=MARBLE[0])
    canvas.polygon([(10, -60), (23, -48), (21, -36), (10, -30)], MARBLE[:4])
    canvas.capsule((-1, -24), (4, -42), (4, 12), MARBLE[:4], light=0.1)
    body = canvas.capsule((4, -42), (-4, -62), (12, 11), MARBLE[:4], light=0.1)
    for row, y in enumerate(range(-50, -30, 5)):
        for x in range(-8 + row % 2 * 3, 16, 6):
            canvas.grid((x, y), "0...0 .000.", MARBLE[1:], clip=body)
    canvas.line([(-14, -56), (-6, -53), (3, -56), (7, -61)], MARBLE[0])
    canvas.ellipse((-9, -72), (5, 3.5), MARBLE[1:], edge=MARBLE[0])
    canvas.ellipse((-9, -72), (2.5, 1.5), MARBLE[0])
    canvas.ellipse((-2, -63), 3.2, MARBLE[3], edge=MARBLE[0])
    canvas.ellipse((-2, -63), 1.4, MARBLE[0])
    canvas.polygon([(-7, -50), (-20, -45), (-15, -38)], MARBLE, edge=MARBLE[0])
    return encrusted(canvas, 8)


def reef(variant):
    canvas, random = Canvas(56, 52, "bottom"), Random(variant)
    for x in random.sample(range(-16, 17, 5), 3):
        draw_kelp(canvas, x, random.randint(18, 44), random.random(), REEF[:2])
    if variant % 2:
        draw_coral(canvas, (4, -4), -90, 9, 2, REEF[1], random)
    for x in (-12, 11, 0):
        canvas.ellipse((x, 0), (random.uniform(7, 11), random.uniform(5, 11)), REEF, light=-0.15)
    return canvas


def dripstones(variant):
    canvas, random = Canvas(48, 32, "top"), Random(variant)
    for x in range(-16, 17, 5):
        length = random.uniform(6, 26) * (1 - abs(x) / 26)
        spike = [(x - 5, -2), (x + 5, -2), (x + 1.5, length * 0.6), (x, length), (x - 2, length * 0.5)]
        canvas.polygon(spike, WATER[2:5])
    return canvas


def sprites():
    yield "temple/back/pillar", [on_floor(pillar(variant), 2) for variant in range(3)]
    yield "temple/back/arch", on_floor(gate(), 4)
    yield "temple/back/statue", on_floor(idol(), 3)
    yield "temple/heap/floor", [on_floor(reef(variant)) for variant in range(4)]
    yield "temple/heap/ceiling", [on_ceiling(dripstones(variant)) for variant in range(4)]
    yield "temple/beam", on_ceiling(light_beam(TEAL[4], 0.22, slant=0.3))
