"""The jungle's distance, seen between two ranks of giant trees: a sunlit valley of stepped ruins, the falls of a
gorge, or the thicket of the deep wood, where no sky shows."""
import math
from random import Random

import numpy as np

from sprites.kit import Canvas, noise, shifted
from sprites.palette import LEAF

from ..scenery.backdrops import HEIGHT, WIDTH, around, new_layer, paste, strips
from ..scenery.tones import mixed
from .foliage import HAZE, draw_frond, leafy_mass


def pyramid(tiers, shades):
    canvas = Canvas(200, 130, "bottom")
    for tier in range(tiers):
        half, top = 11 * (tiers - tier) + 6, -12 * (tier + 1)
        canvas.polygon([(-half - 2, top + 12), (-half, top), (half, top), (half + 2, top + 12)], shades[1])
        canvas.line([(-half, top), (half - 1, top)], shades[2])
        canvas.box((9, top + 2), (half - 9, 10), shades[0])
    summit = -12 * tiers
    canvas.fill((abs(canvas.x) < 6) & (canvas.y > summit) & (canvas.y % 3 < 1), shades[2])
    canvas.box((-10, summit - 13), (20, 13), shades[1])
    canvas.box((-13, summit - 16), (26, 4), shades[1])
    canvas.box((-5, summit - 22), (10, 6), shades[1])
    canvas.box((-3, summit - 9), (6, 9), shades[0])
    return canvas


def palm(height, lean, shade):
    canvas = Canvas(70, height + 24, "bottom")
    canvas.capsule((0, 0), (lean, -height), (2, 1), shade)
    for degrees in (-175, -140, -105, -70, -35, -5):
        draw_frond(canvas, (lean, -height), degrees, 19, 80, [shade] * 3)
    return canvas


def draw_tree_line(layer, top, shades, seed):
    random = Random(seed)
    crowns = [leafy_mass(width, 28, seed + width, shades) for width in (38, 48, 60)]
    for x in range(0, WIDTH, 128):
        paste(layer, palm(random.randint(30, 48), random.randint(-8, 8), shades[0]), (x + random.randint(0, 90), top))
    layer.fill(layer.y > top + 8, shades[0])
    for x in range(0, WIDTH, 27):
        paste(layer, random.choice(crowns), (x, top + random.randint(-6, 12)))


def draw_canopy(layer, bottom, shades, seed):
    random = Random(seed)
    crowns = [leafy_mass(width, 32, seed + width, shades, hanging=True) for width in (44, 58, 70)]
    layer.fill(layer.y < bottom - 12, shades[0])
    for x in range(0, WIDTH, 32):
        paste(layer, random.choice(crowns), (x, bottom - random.randint(0, 22)))


def valley():
    layer = new_layer()
    sun = np.exp(-(around(layer, 215) / 150)**2 - ((layer.y - 165) / 75)**2)
    layer.gradient(True, HAZE[6:], 0.2 + 0.75 * sun + 0.1 * noise(layer.shape, (90, 14), seed=1), dither=0.35)
    layer.fill(layer.y > 175 + 50 * noise((1, WIDTH), 70, seed=5, octaves=3), HAZE[7])
    paste(layer, pyramid(6, (HAZE[6], HAZE[7], HAZE[8])), (235, 232))
    paste(layer, pyramid(4, (HAZE[6], HAZE[6], HAZE[7])), (455, 232))
    draw_tree_line(layer, 228, (HAZE[6], HAZE[6], HAZE[7]), seed=1)
    draw_tree_line(layer, 264, (HAZE[5], HAZE[5], HAZE[6]), seed=2)
    draw_canopy(layer, 122, (HAZE[6], HAZE[6], HAZE[6]), seed=3)
    draw_canopy(layer, 98, (HAZE[5], HAZE[5], HAZE[6]), seed=4)
    return layer


def cliff(layer, left, width, top, shades, seed):
    """A wall of the gorge, lit on its left face and widening to its foot, with a fall that pours from its brow."""
    across = around(layer, left + width / 2)
    brow = top + 10 * noise((1, WIDTH), 14, seed=seed, octaves=2) + 0.004 * across**2
    flare = 0.62 + 0.38 * np.clip((layer.y - top) / 170, 0, 1)
    wobble = 7 * noise((HEIGHT, 1), (1, 26), seed=seed + 1, octaves=2)
    half = width / 2 * flare + wobble
    rock = (abs(across) < half) & (layer.y > brow)
    layer.fill(rock, shades[1])
    layer.fill(rock & (across < -half + 9 + 5 * noise(layer.shape, (8, 14), seed + 2)), shades[2])
    layer.fill(rock & (noise(layer.shape, (10, 5), seed) > 0.7), shades[0])
    layer.fill(rock & (across > half - 8), shades[0])
    spout = width / 8
    fall = (abs(across - spout) < 5 + (layer.y - top) / 60) & (layer.y > brow - 1)
    ripple = (layer.y * 0.7 + across * 2.5) % 11 < 4
    layer.fill(fall, HAZE[8])
    layer.fill(fall & ripple, HAZE[7])
    layer.fill(fall & (abs(across - spout) < 1.5), mixed(HAZE[8], LEAF[4], 0.3))


def gorge():
    layer = new_layer()
    sun = np.exp(-(around(layer, 300) / 170)**2 - ((layer.y - 140) / 90)**2)
    layer.gradient(True, HAZE[6:], 0.25 + 0.7 * sun + 0.1 * noise(layer.shape, (80, 12), seed=7), dither=0.35)
    cliff(layer, 30, 170, 70, (HAZE[5], HAZE[6], HAZE[7]), seed=2)
    cliff(layer, 320, 140, 112, (HAZE[5], HAZE[6], HAZE[7]), seed=5)
    spray = np.exp(-((layer.y - 250) / 26)**2) * (0.6 + 0.4 * noise(layer.shape, (30, 8), seed=3))
    layer.fill((spray > 0.55) & (spray + 0.3 * (layer.x % 2) > 0.75), HAZE[8])
    draw_tree_line(layer, 236, (HAZE[6], HAZE[6], HAZE[7]), seed=6)
    draw_tree_line(layer, 268, (HAZE[5], HAZE[5], HAZE[6]), seed=7)
    draw_canopy(layer, 78, (HAZE[5], HAZE[5], HAZE[6]), seed=8)
    return layer


def thicket():
    """Deep in the wood: ranks of far trunks under a closed roof, and a glade of light between them."""
    layer = new_layer()
    glade = np.exp(-(around(layer, 250) / 120)**2 - ((layer.y - 200) / 110)**2)
    layer.gradient(True, HAZE[4:8], 0.15 + 0.8 * glade + 0.08 * noise(layer.shape, (60, 40), seed=9), dither=0.4)
    for seed, (x, radius) in enumerate([(20, 4), (75, 6), (130, 3), (196, 5), (300, 4), (350, 7), (420, 3),
                                        (470, 5)]):
        draw_trunk(layer, x, radius, (HAZE[4], HAZE[5], HAZE[6]), seed + 20)
    draw_tree_line(layer, 282, (HAZE[4], HAZE[4], HAZE[5]), seed=11)
    draw_canopy(layer, 150, (HAZE[4], HAZE[4], HAZE[5]), seed=12)
    draw_canopy(layer, 118, (HAZE[3], HAZE[3], HAZE[4]), seed=13)
    return layer


def draw_trunk(layer, x, radius, shades, seed):
    random = Random(seed)
    turn = layer.y / HEIGHT * math.tau + seed
    center = x + 5 * np.sin(turn) + 1.5 * np.sin(3 * turn)
    across = around(layer, center) / (radius * (1 + 0.1 * np.sin(2 * turn)))
    trunk = abs(across) < 1
    bark = noise(layer.shape, (3, 30), seed)
    for y in range(random.randint(20, 120), HEIGHT, 150):
        paste(layer, bough(random.choice((-1, 1)), radius, shades, seed + y), (center[y, 0], y))
    layer.fill(trunk, shades[1])
    layer.fill(across + 1.3 * bark > 1.05, shades[0], clip=trunk)
    layer.fill(across + 0.7 * bark < -0.42, shades[2], clip=trunk)
    creeper = (abs(across) < 1.12) & ((layer.y + 14 * np.arcsin(across.clip(-1, 1)) + seed * 9) % 96 < 3)
    layer.fill(shifted(creeper, 0, 2) & trunk, shades[0])
    layer.fill(creeper, shades[2])


def bough(side, radius, shades, seed):
    canvas, random = Canvas(170, 150, (85, 60)), Random(seed)
    elbow, tip = (side * (radius + 12), -13), (side * (radius + 28), -28)
    canvas.capsule((0, 4), elbow, (radius * 0.55, radius * 0.28), shades[1])
    canvas.capsule(elbow, tip, (radius * 0.28, 1.5), shades[1])
    for offset in (-13, 2, 11):
        x, length = tip[0] + offset, random.randint(22, 64)
        canvas.line([(x, tip[1]), (x, tip[1] + length)], shades[1])
        for y in range(4, length, 5):
            canvas.box((x + (1 if y % 2 else -2), tip[1] + y), (2, 2), shades[1])
    for x, y, width in ((-12, 0, 16), (side * 4, -9, 20), (12, 2, 14)):
        canvas.stamp(leafy_mass(width + radius // 2, 13, seed + x, (shades[1], shades[1], shades[2])),
                     (tip[0] + x, tip[1] + y))
    return canvas


def trees(trunks, shades):
    layer = new_layer()
    for seed, (x, radius) in enumerate(trunks, len(trunks)):
        draw_trunk(layer, x, radius, shades, seed)
    return layer


def sprites():
    yield "jungle/backdrop/far", strips(valley())
    yield "jungle/backdrop/middle", strips(trees([(46, 7), (142, 5), (306, 8), (402, 5)], (HAZE[4], HAZE[5], HAZE[6])))
    yield "jungle/backdrop/near", strips(trees([(88, 15), (360, 12)], HAZE[3:6]))
