"""The distance where the sauce is cooked: a brick hall with tall windows, and vats that steam before them."""
import numpy as np

from sprites.kit import Canvas, noise
from sprites.palette import EARTH, GOLD, INK, SAND

from ..scenery.backdrops import WIDTH, around, new_layer, paste, strips
from ..scenery.tones import finer, mixed, veiled
from .backdrop_life import large_gear
from .machinery import draw_pipe

# A group shows only one of the forge's distances, so each has a page of its own and only its own is read.
PAGE = "forge_boiler_house"

BRONZE = veiled(finer((INK[1], EARTH[0], mixed(EARTH[1], GOLD[0]), EARTH[2], EARTH[3])), SAND[0], 0.25)
BAY_WIDTH = WIDTH // 4


def draw_window(layer, x):
    across, down = around(layer, x), layer.y - 142
    reach = np.hypot(across, np.minimum(down, 0))
    layer.fill((reach < 31) & (down < 84), BRONZE[2])
    panes = (reach < 26) & (down < 78)
    layer.gradient(panes, BRONZE[5:], 0.35 + down / 130 + 0.3 * (noise(layer.shape, (30, 8), seed=x) - 0.5), dither=0.4)
    bars = (abs(abs(across) - 9) < 1) | ((down % 20 < 2) & (down >= 0)) | (abs(reach - 17) < 1) & (down < 0)
    layer.fill(bars, BRONZE[3], clip=panes)
    layer.fill((abs(across) < 35) & (abs(down - 82) < 3), BRONZE[5])


def vat(half, height):
    canvas, shades = Canvas(2 * half + 30, height + 70, "bottom"), BRONZE[1:5]
    draw_pipe(canvas, [(0, -height), (0, -height - 34), (half + 8, -height - 34), (half + 8, 0)], 3, shades)
    body = canvas.capsule((0, half - height), (0, 0), half, shades)
    for y in range(-12, half - height - 6, -22):
        canvas.fill(abs(canvas.y - y) < 2, shades[0], clip=body)
        canvas.fill((abs(canvas.y - y) < 1) & (canvas.x % 6 < 2), BRONZE[4], clip=body)
    canvas.ellipse((-4, half - height - 4), 5, BRONZE[6], edge=shades[0])
    return canvas


def hall():
    layer = new_layer()
    light = np.exp(-((layer.y - 190) / 110)**2) * (0.7 + 0.3 * np.cos(layer.x / BAY_WIDTH * 2 * np.pi))
    layer.gradient(True, BRONZE[3:6], light, dither=0.3)
    joints = (layer.y % 8 < 1) | ((layer.x + layer.y // 8 * 8) % 16 < 1)
    layer.fill(joints & (noise(layer.shape, 24, seed=1) > 0.45), BRONZE[3])
    for x in range(0, WIDTH, BAY_WIDTH):
        draw_window(layer, x)
    for x, half, height in ((70, 26, 104), (186, 18, 78), (330, 30, 122), (446, 20, 88)):
        paste(layer, vat(half, height), (x, 300))
    steam = noise(layer.shape, (44, 14), seed=7, octaves=2) + (layer.y - 280) / 60
    layer.gradient(steam > 0.3, BRONZE[3:6], 1.2 - steam, dither=0.4)
    return layer


def trusses():
    layer, shades = new_layer(), BRONZE[:4]
    for x in (96, 352):
        across = around(layer, x)
        layer.fill(abs(across) < 7, shades[1])
        layer.fill(abs(across + 6.5) < 0.5, shades[3])
        layer.fill((abs(abs(across) - 3.5) < 0.5) & (layer.y % 8 < 1), shades[3])
    return layer


def sprites():
    yield "forge/boiler_house/far", strips(hall())
    yield "forge/boiler_house/near", strips(trusses())
    yield "forge/boiler_house/large_gear", large_gear()
