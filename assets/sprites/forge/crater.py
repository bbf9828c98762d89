"""The distance on the last climb: the night sky over the crater's rim, with ash clouds lit from below."""
from random import Random

import numpy as np

from sprites.kit import noise
from sprites.palette import CORAL, DEEP, GLOW, INK, STONE

from ..scenery.backdrops import WIDTH, around, new_layer, strips
from ..scenery.tones import finer, mixed
from .backdrop import crags
from .backdrop_life import flock

# A group shows only one of the forge's distances, so each has a page of its own and only its own is read.
PAGE = "forge_crater"

DUSK = finer((mixed(DEEP[1], INK[2]), mixed(DEEP[2], STONE[0]), mixed(STONE[0], CORAL[0], 0.4),
              mixed(STONE[1], CORAL[1], 0.5), mixed(STONE[1], GLOW[4], 0.6)))
BASALT = (mixed(INK[1], INK[2]), INK[2], mixed(INK[2], STONE[0]), STONE[0])
MOON = (300, 142)
STARS = 170


def draw_moon_and_stars(layer):
    random = Random(3)
    for _ in range(STARS):
        layer.dot((random.randrange(WIDTH), random.randrange(200)), random.choice(STONE[1:3]))
    reach = np.hypot(around(layer, MOON[0]), layer.y - MOON[1])
    layer.fill(reach < 27, DUSK[3])
    layer.gradient(reach < 21, (mixed(STONE[1], STONE[2]), STONE[2]), 1.6 * noise(layer.shape, 8, seed=4))


def night():
    layer = new_layer()
    layer.gradient(True, DUSK, np.clip((layer.y - 70) / 180, 0, 1)**1.6, dither=0.5)
    draw_moon_and_stars(layer)
    clouds = noise(layer.shape, (64, 9), seed=11, octaves=3) - abs(layer.y - 186) / 190
    layer.fill(clouds > 0.47, DUSK[6])
    layer.fill(np.roll(clouds, -2, axis=0) > 0.47, DUSK[4])
    layer.fill(layer.y > 256 - crags(62, 64, seed=12), DUSK[4])
    layer.fill(layer.y > 272 - crags(48, 40, seed=13), BASALT[3])
    layer.fill(layer.y > 300 - crags(40, 28, seed=14), BASALT[2])
    return layer


def basalt_columns():
    """They run from top to bottom, so that the picture can repeat in a tall room."""
    layer, random = new_layer(), Random(5)
    for x, half in ((60, 7), (73, 5), (51, 3), (330, 8), (317, 4)):
        across = around(layer, x)
        column = abs(across) < half
        layer.gradient(column, BASALT, 0.4 - 0.45 * across / half)
        layer.fill(((layer.y + across // 3 + random.randrange(48)) % 48 < 1), BASALT[0], clip=column)
    return layer


def sprites():
    yield "forge/crater/far", strips(night())
    yield "forge/crater/near", strips(basalt_columns())
    yield "forge/crater/moths", flock()
