"""The temple's distance: a drowned city under rays from the surface, seen through arcades and columns."""
from random import Random

import numpy as np

from sprites.kit import Canvas, noise, shifted
from sprites.palette import CLEAR

from ..scenery.backdrops import HEIGHT, WIDTH, around, new_layer, paste, strips
from .reef import WATER, draw_coral, draw_kelp

STOREY = HEIGHT // 2


def domed_hall(half, height, shades):
    canvas = Canvas(2 * half + 12, height + 2 * half + 20, "bottom")
    dome = canvas.ellipse((0, -height - half * 0.35), (half * 0.85, half * 0.8), shades[1])
    canvas.ellipse((half * 0.3, -height - half * 0.2), (half * 0.75, half * 0.8), shades[0], clip=dome)
    canvas.ellipse((0, -height - half * 0.35), (half * 0.45, half * 0.8), shades[1], clip=dome)
    canvas.polygon([(-3, -height - half), (0, -height - half * 1.15 - 14), (3, -height - half)], shades[1])
    canvas.box((-half, -height), (2 * half, height), shades[1])
    for y in range(-height, 0, 26):
        canvas.box((-half - 3, y - 2), (2 * half + 6, 3), shades[2])
        for x in range(-half + 6, half - 3, 10):
            canvas.capsule((x, y + 8), (x, y + 18), 2.4, shades[0])
    return canvas


def draw_seabed(layer, top, shade, seed):
    random = Random(seed)
    ground = top + 22 * noise((1, WIDTH), 50, seed, octaves=3)
    layer.fill(layer.y > ground, shade)
    for x in range(0, WIDTH, 19):
        growth = Canvas(44, 64, "bottom")
        if random.random() < 0.35:
            draw_coral(growth, (0, 0), -90, 8, 1.6, shade, random)
        else:
            draw_kelp(growth, random.randint(-8, 8), random.randint(14, 52), random.random(), (shade, shade))
        paste(layer, growth, (x, ground[0, x] + 4))


def drowned_city():
    layer = new_layer()
    rays = noise((1, WIDTH), 15, seed=3)[0][(layer.x - 0.3 * layer.y).astype(int) % WIDTH]
    shallows = np.exp(-((layer.y - 115) / 125)**2) * (0.7 + 0.3 * np.cos(around(layer, 235) / WIDTH * 2 * np.pi))
    layer.gradient(True, WATER[6:], 0.12 + shallows * (0.58 + 0.2 * (rays > 0.58)), dither=0.3)
    for x, half, height in ((178, 11, 88), (298, 11, 70), (238, 36, 56), (60, 21, 50), (430, 16, 44), (490, 11, 74)):
        paste(layer, domed_hall(half, height, WATER[5:8]), (x, 262))
    draw_seabed(layer, 240, WATER[5], seed=4)
    draw_seabed(layer, 272, WATER[4], seed=7)
    layer.fill(layer.y < 30 + 30 * noise((1, WIDTH), 24, seed=9, octaves=3), WATER[4])
    return layer


def draw_column(layer, x, radius, shades, bands):
    across = around(layer, x) / radius
    shaft = abs(across) < 1
    layer.gradient(shaft, shades, 0.52 - 0.36 * across)
    layer.fill(np.floor(around(layer, x)) % 5 == 2, shades[0], clip=shaft & (across > -0.6))
    for y in bands:
        band = Canvas(2 * radius + 12, 18)
        band.box((-radius - 2, -7), (2 * radius + 4, 14), shades[1])
        band.fill((abs(band.y) < 2) & ((band.x + np.sign(band.y) * 2) % 6 < 3), shades[0], clip=band.mask)
        for edge in (-8, 5):
            band.box((-radius - 4, edge), (2 * radius + 8, 3), shades)
        paste(layer, band, (x, y))


def arcades():
    """Pairs of slim columns, joined by an arch on every storey."""
    layer, shades = new_layer(), WATER[4:7]
    arch = Canvas(60, 40, "top")
    arch.box((-30, 0), (60, 38), shades[1])
    ring = arch.ellipse((0, 38), 30, shades[2], clip=arch.mask)
    arch.fill(np.degrees(np.arctan2(38 - arch.y, arch.x)) % 20 < 2.5, shades[0], clip=ring)
    arch.ellipse((0, 38), 25, CLEAR)
    arch.fill(arch.mask & ~shifted(arch.mask, 0, 2), shades[2])
    for x, top in ((134, 96), (390, 130)):
        for y in (top, top + STOREY):
            paste(layer, arch, (x, y))
        for side in (-30, 30):
            draw_column(layer, x + side, 5, shades, (top + 44, top + 44 + STOREY))
    return layer


def columns():
    layer = new_layer()
    for x, radius, first_band in ((48, 14, 40), (336, 12, 110)):
        draw_column(layer, x, radius, WATER[3:6], (first_band, first_band + STOREY))
    return layer


def sprites():
    yield "temple/backdrop/far", strips(drowned_city())
    yield "temple/backdrop/middle", strips(arcades())
    yield "temple/backdrop/near", strips(columns())
