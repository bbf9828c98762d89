"""The forge's distance: a cavern of smelters and lava falls, seen past gear towers and great pipes."""
from random import Random

import numpy as np

from sprites.kit import Canvas, noise

from ..scenery.backdrops import HEIGHT, WIDTH, around, new_layer, paste, strips
from .machinery import SMOULDER, gear


def smelter(half, height, shade, fire):
    canvas, random = Canvas(2 * half + 40, height + 60, "bottom"), Random(half)
    canvas.polygon([(-half - 8, 0), (-half, -height + 14), (-half + 9, -height), (half - 9, -height),
                    (half, -height + 14), (half + 8, 0)], shade)
    for x in range(-half + 10, half - 8, 15):
        top = -height - random.randint(14, 52)
        canvas.box((x - 3, top), (7, 60), shade)
        canvas.box((x - 5, top), (11, 3), shade)
    for x in range(-half + 8, half - 6, 7):
        canvas.box((x, -height + 18), (2, 5), fire)
    canvas.capsule((0, -height + 42), (0, 0), half * 0.28, fire)
    canvas.fill((canvas.x % 5 < 2) & (canvas.y > -height + 30) & (abs(canvas.x) < half * 0.3), shade)
    return canvas


def draw_lava_fall(layer, x, half):
    across = abs(around(layer, x + 2 * np.sin(layer.y / 19))) / (half + layer.y / 110)
    streaks = noise(layer.shape, (2, 26), seed=x)
    layer.fill((across < 2.2) & (layer.y < 260), SMOULDER[6], clip=layer.y < 190)
    layer.gradient((across < 1) & (layer.y < 260), SMOULDER[7:10], 0.55 * (1 - across) + 0.55 * streaks)


def crags(height, cell, seed):
    """A jagged skyline: one height for each column."""
    return height * (1 - abs(2 * noise((1, WIDTH), cell, seed, octaves=2) - 1))**3


def cavern():
    layer = new_layer()
    glow = np.exp(-((layer.y - 235) / 85)**2) * (0.8 + 0.2 * np.cos(around(layer, 260) / WIDTH * 2 * np.pi))
    smoke = noise(layer.shape, (70, 16), seed=2, octaves=3)
    layer.gradient(True, SMOULDER[4:9], 0.05 + 0.8 * glow + 0.3 * (smoke - 0.5), dither=0.3)
    for x, half in ((168, 4), (372, 2), (20, 2)):
        draw_lava_fall(layer, x, half)
    layer.fill(layer.y > 250 - crags(44, 46, seed=3), SMOULDER[6])
    for x, half, height in ((268, 34, 84), (92, 21, 66), (446, 26, 72)):
        paste(layer, smelter(half, height, SMOULDER[5], SMOULDER[8]), (x, 256))
    layer.gradient(layer.y > 250, SMOULDER[6:9], noise(layer.shape, (22, 2), seed=5) * 1.1 - (layer.y - 250) / 60)
    layer.fill(layer.y > 292 - crags(34, 30, seed=8), SMOULDER[4])
    layer.fill(layer.y < 78 + crags(52, 17, seed=4), SMOULDER[4])
    layer.fill(layer.y < 62 + crags(44, 23, seed=6), SMOULDER[3])
    layer.fill(layer.y > 335 - crags(30, 26, seed=9), SMOULDER[3])
    return layer


def gear_towers():
    layer, shades = new_layer(), SMOULDER[3:6]
    for x, first in ((144, 118), (400, 60)):
        for y in (first, first + HEIGHT // 2):
            paste(layer, gear(30, 12, shades), (x - 10, y))
            paste(layer, gear(18, 8, shades, 0.5), (x + 22, y + 31))
        across = around(layer, x)
        braces = abs(abs(across) - abs(layer.y % 24 - 12) * 0.75) < 1.2
        layer.fill((abs(across) < 10) & (braces | (abs(across) > 7)), shades[0])
        layer.fill(abs(across + 9.5) < 0.5, shades[2])
    return layer


def pipes():
    layer, shades = new_layer(), SMOULDER[1:5]
    for x, radius, first in ((46, 12, 20), (70, 4, 60), (336, 10, 84)):
        across = around(layer, x) / radius
        layer.gradient(abs(across) < 1, shades, 0.78 - 0.62 * abs(across + 0.4))
        flange = Canvas(2 * radius + 8, 12)
        flange.box((-radius - 3, -4), (2 * radius + 6, 8), shades, rounding=1, light=-0.1)
        flange.fill((abs(flange.y) < 1) & (flange.x % 6 < 2), shades[3], clip=abs(flange.x) < radius)
        for y in range(first, first + HEIGHT, HEIGHT // 4):
            paste(layer, flange, (x, y))
    return layer


def sprites():
    yield "forge/backdrop/far", strips(cavern())
    yield "forge/backdrop/middle", strips(gear_towers())
    yield "forge/backdrop/near", strips(pipes())
