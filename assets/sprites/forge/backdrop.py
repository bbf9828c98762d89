"""The forge's distance: smelters round a lake of lava, seen past gear towers and great pipes.

What moves there is in `backdrop_life.py`; the template `Backdrop_forge` puts it in its place.
"""
from random import Random

import numpy as np

from sprites.kit import Canvas, noise, shifted

from ..scenery.backdrops import HEIGHT, WIDTH, around, new_layer, paste, strips
from .machinery import SMOULDER

# A group shows only one of the forge's distances, so each has a page of its own and only its own is read.
PAGE = "forge_works"

SHORE_Y = 226
CABLE_Y = 128
FALLS = ((168, 104), (372, 104))  # The lips that the lava falls pour from.


def smelter(half, height, shades, fire):
    canvas, random = Canvas(2 * half + 40, height + 60, "bottom"), Random(half)
    canvas.polygon([(-half - 8, 0), (-half, -height + 14), (-half + 9, -height), (half - 9, -height),
                    (half, -height + 14), (half + 8, 0)], shades[1])
    for x in range(-half + 10, half - 8, 15):
        top = -height - random.randint(12, 40)
        canvas.box((x - 3, top), (7, 60), shades[1])
        canvas.box((x - 5, top), (11, 3), shades[1])
    body = canvas.mask
    canvas.fill(body & (~shifted(body, -5, 0) | ((canvas.y % 13 < 1) & (canvas.y > -height))), shades[0])
    canvas.fill(body & ~shifted(body, 1, 1), shades[2])
    for x in range(-half + 8, half - 6, 7):
        canvas.box((x, -height + 14), (2, 4), fire[random.randrange(len(fire))])
    mouth = canvas.capsule((0, -height * 0.36), (0, 0), half * 0.3, fire[0], edge=shades[0])
    canvas.gradient(mouth, fire, 1.1 + canvas.y / (height * 0.5), dither=0.6)
    canvas.fill(canvas.x % 5 < 2, shades[0], clip=mouth)
    return canvas


def viaduct(arches, shades):
    canvas = Canvas(24 * arches, 36, "bottom_left")
    along = canvas.x % 24 - 12
    canvas.fill(np.hypot(along, np.minimum(canvas.y + 19, 0)) > 9, shades[0])
    canvas.fill(canvas.y < -35, shades[1])
    return canvas


def crags(height, cell, seed):
    """A jagged skyline: one height for each column."""
    return height * (1 - abs(2 * noise((1, WIDTH), cell, seed, octaves=2) - 1))**3


def draw_rock(layer, mask, shade, rim, lit_from):
    """`lit_from` is 1 for rock that the lake lights from below, and -1 from behind and above."""
    layer.fill(mask, shade)
    layer.fill(mask & ~np.roll(mask, -lit_from, 0) & (abs(layer.y - HEIGHT / 2) < HEIGHT / 2 - 1), rim)


def draw_lake(layer):
    depth = (layer.y - SHORE_Y) / 46
    layer.gradient(depth > 0, SMOULDER[5:9], 0.4 + 0.7 * noise(layer.shape, (20, 2), seed=5) - 0.8 * depth)


def draw_roof(layer):
    draw_rock(layer, layer.y < 74 + crags(50, 17, seed=4), SMOULDER[3], SMOULDER[5], 1)
    for x, y in FALLS:
        lip = Canvas(60, 60, "bottom")
        lip.polygon([(-28, -60), (28, -60), (13, -14), (8, -6), (-8, -6), (-14, -16)], SMOULDER[3])
        lip.box((-10, -8), (20, 8), SMOULDER[3:7], rounding=2)
        paste(layer, lip, (x, y))
    draw_rock(layer, layer.y < 52 + crags(44, 23, seed=6), SMOULDER[2], SMOULDER[4], 1)


def cavern():
    layer = new_layer()
    glow = np.exp(-((layer.y - SHORE_Y) / 72)**2) * (0.72 + 0.28 * np.cos(around(layer, 260) / WIDTH * 2 * np.pi))
    smoke = noise(layer.shape, (70, 13), seed=2, octaves=3)
    layer.gradient(True, SMOULDER[4:10], 0.1 + 0.78 * glow + 0.36 * (smoke - 0.5), dither=0.35)
    layer.fill(layer.y > SHORE_Y - 6 - crags(52, 46, seed=3), SMOULDER[6])
    for x in (108, 290):
        paste(layer, viaduct(6, (SMOULDER[5], SMOULDER[7])), (x, SHORE_Y))
    for x, half, height in ((268, 34, 70), (88, 21, 54), (450, 26, 60)):
        paste(layer, smelter(half, height, SMOULDER[4:7], SMOULDER[8:]), (x, SHORE_Y))
    layer.fill(abs(layer.y - CABLE_Y - 0.5) < 0.5, SMOULDER[3])
    draw_lake(layer)
    draw_rock(layer, layer.y > 274 - crags(30, 30, seed=8), SMOULDER[4], SMOULDER[7], -1)
    draw_rock(layer, layer.y > 318 - crags(34, 26, seed=9), SMOULDER[3], SMOULDER[5], -1)
    draw_rock(layer, layer.y > 362 - crags(30, 21, seed=7), SMOULDER[2], SMOULDER[4], -1)
    draw_roof(layer)
    return layer


def gear_towers():
    """The towers alone: their gears turn."""
    layer, shades = new_layer(), SMOULDER[2:6]
    for x in (144, 400):
        across = around(layer, x)
        braces = abs(abs(across) - abs(layer.y % 24 - 12) * 0.75) < 1.2
        layer.fill((abs(across) < 10) & (braces | (abs(across) > 7)), shades[0])
        layer.fill(abs(across + 9.5) < 0.5, shades[3])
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
