"""The distance before the Cindermoth's hall: a cave hung with silk, and with cocoons that glow from within."""
from random import Random

import numpy as np

from sprites.kit import Canvas, noise
from sprites.palette import GLOW, INK, STONE

from ..scenery.backdrops import WIDTH, around, new_layer, paste, strips
from ..scenery.tones import finer, mixed
from .backdrop import crags
from .backdrop_life import flock

# A group shows only one of the forge's distances, so each has a page of its own and only its own is read.
PAGE = "forge_roost"

ASH = finer((INK[1], mixed(INK[2], GLOW[1]), mixed(INK[2], GLOW[2], 0.6), mixed(GLOW[3], STONE[0], 0.45),
             mixed(GLOW[4], STONE[1], 0.25)))
SILK = mixed(ASH[6], STONE[2], 0.3)


def cocoon(radius, thread, shades):
    canvas = Canvas(2 * radius + 4, thread + 4 * radius + 4, "top")
    canvas.box((0, 0), (1, thread + 2), shades[1])
    middle = thread + 2 * radius
    husk = canvas.ellipse((0, middle), (radius, 2 * radius), shades[0])
    canvas.gradient(husk, shades, 1.1 - np.hypot(canvas.x, (canvas.y - middle - radius / 2) / 2) / radius, dither=0.4)
    canvas.fill((canvas.y + canvas.x / 2) % 6 < 1, shades[0], clip=husk)
    return canvas


def draw_swags(layer, span, top, sag, color):
    """Three threads from each peg to the next."""
    hang = 1 - (2 * (layer.x % span) / span - 1)**2
    for share in (1, 0.72, 0.5):
        layer.fill(abs(layer.y - top - sag * share * hang) < 0.6, color)


def cave():
    layer, random = new_layer(), Random(2)
    glow = np.exp(-((layer.y - 215) / 80)**2) * (0.8 + 0.2 * np.cos(around(layer, 200) / WIDTH * 4 * np.pi))
    layer.gradient(True, ASH[2:7], glow + 0.3 * (noise(layer.shape, (50, 22), seed=3, octaves=2) - 0.6), dither=0.3)
    for x in range(12, WIDTH, 39):
        paste(layer, cocoon(random.randint(4, 8), random.randint(40, 130), ASH[4:]), (x + random.randint(-8, 8), 80))
    draw_swags(layer, WIDTH // 4, 104, 62, SILK)
    layer.fill(layer.y < 92 + crags(60, 19, seed=1), ASH[2])
    layer.fill(layer.y > 282 - crags(66, 24, seed=2), ASH[3])
    layer.fill(layer.y > 306 - crags(44, 31, seed=5), ASH[2])
    return layer


def hangings():
    layer = new_layer()
    draw_swags(layer, WIDTH // 2, 70, 74, ASH[5])
    for x, radius, thread in ((0, 13, 150), (256, 15, 128), (284, 9, 172)):
        paste(layer, cocoon(radius, thread, ASH[1:6]), (x, 0))
    return layer


def sprites():
    yield "forge/roost/far", strips(cave())
    yield "forge/roost/near", strips(hangings())
    yield "forge/roost/moths", flock()
