"""The forest that the title's camera sinks through, from treetops to floor. Each strip repeats from side to side."""
from random import Random

import numpy as np
from sprites.kit import Canvas, noise, shifted
from sprites.palette import CORAL, DEEP, EARTH, INK, LEAF, MIST, PLUM, STONE

from ..jungle.backdrop import bough
from ..jungle.foliage import HAZE, arc, leafy_mass
from ..scenery.backdrops import paste
from ..scenery.tones import mixed

WIDTH = 480  # Also the distance from the main menu to the options, so both are framed alike.
SHADOW = mixed(INK[0], MIST[0], 0.55)
DAWN_LEAVES = (MIST[2], MIST[3], mixed(MIST[4], LEAF[3], 0.4))
NIGHT_LEAVES = (DEEP[0], mixed(DEEP[1], MIST[1]), mixed(DEEP[2], MIST[2]))
SUNSET_LEAVES = (mixed(INK[1], PLUM[0], 0.4), mixed(PLUM[0], PLUM[1], 0.3), mixed(PLUM[1], CORAL[1]))


def new_strip(height):
    return Canvas(WIDTH, height, "top_left")


def draw_crowns(strip, y, shades, seed, size=52, spread=10, hanging=False):
    random = Random(seed)
    crowns = [leafy_mass(size + extra, size * 3 // 5, seed + extra, shades, hanging) for extra in (-10, 0, 14)]
    columns = list(range(0, WIDTH, size * 3 // 5))
    random.shuffle(columns)
    for x in columns:
        paste(strip, random.choice(crowns), (x + random.randint(-5, 5), y + random.randint(-spread, spread)))


def palm(height, lean, color):
    canvas = Canvas(60, height + 20, "bottom")
    canvas.capsule((0, 0), (lean, -height), (1.6, 0.9), color)
    for degrees in (-185, -155, -120, -65, -30, 0):
        spine = [(lean, -height), *(point for point, _ in arc((lean, -height), degrees, 17, 95, steps=5))]
        for start, end, radius in zip(spine, spine[1:], (0.8, 1.4, 1.6, 1.2, 0.7)):
            canvas.capsule(start, end, radius, color)
    return canvas


def treetops(shades):
    strip = new_strip(130)
    for x, height, lean in ((10, 34, 6), (30, 22, -4), (436, 36, -7), (455, 24, 5)):
        paste(strip, palm(height, lean, shades[0]), (x, 50))
    strip.fill(strip.y > 56, shades[0])
    draw_crowns(strip, 56, shades, seed=1, size=36, spread=5)
    for y in (78, 98):
        draw_crowns(strip, y, (shades[0], shades[0], shades[1]), seed=y, size=44, spread=5)
    return strip


def draw_far_trunks(strip, columns, radius, color):
    for x in columns:
        middle = x + 4 * np.sin(strip.y / 47 + x)
        flare = 1 + (strip.y / 300)**6
        strip.fill(abs((strip.x - middle + WIDTH / 2) % WIDTH - WIDTH / 2) < radius * flare, color)


def depths():
    strip = new_strip(400)
    glade = np.exp(-((strip.y - 205) / 95)**2) * (0.8 + 0.2 * noise(strip.shape, (70, 90), seed=3))
    strip.gradient(True, HAZE[1:7], glade, dither=0.5)
    draw_far_trunks(strip, (15, 70, 118, 180, 232, 290, 338, 395, 440), 3.5, HAZE[4])
    draw_crowns(strip, 118, (HAZE[3], HAZE[3], HAZE[4]), seed=4, hanging=True)
    draw_crowns(strip, 252, (HAZE[4], HAZE[4], HAZE[5]), seed=5, size=40)
    draw_far_trunks(strip, (42, 150, 322, 418), 7, HAZE[3])
    strip.fill(strip.y > 272, HAZE[2])
    draw_crowns(strip, 272, (HAZE[2], HAZE[3], HAZE[4]), seed=6)
    strip.fill(strip.y < 90, HAZE[1])
    draw_crowns(strip, 90, (HAZE[1], HAZE[2], HAZE[2]), seed=7, hanging=True)
    draw_crowns(strip, 44, (HAZE[0], HAZE[1], HAZE[2]), seed=8, spread=14)
    return strip


def canopy():
    strip = new_strip(240)
    strip.fill((strip.y > 40) & (strip.y < 176), SHADOW)
    draw_crowns(strip, 180, (SHADOW, HAZE[0], HAZE[2]), seed=9, size=60, spread=14, hanging=True)
    rows = ((40, (mixed(INK[0], MIST[0]), HAZE[1], HAZE[3])), (72, (HAZE[0], HAZE[2], HAZE[4])),
            (106, (SHADOW, HAZE[1], HAZE[3])), (140, (SHADOW, HAZE[0], HAZE[2])))
    for y, shades in rows:
        draw_crowns(strip, y, shades, seed=y, size=64, spread=8)
    random = Random(3)
    for _ in range(26):
        paste(strip, plum(), (random.randrange(WIDTH), random.randint(70, 190)))
    return strip


def plum():
    canvas = Canvas(10, 12)
    canvas.line([(0, -5), (0, -2)], EARTH[1])
    canvas.ellipse((0, 0), 3.2, PLUM[:4])
    return canvas


def giant_trunk(seed):
    canvas = Canvas(190, 260, "bottom")
    shades = (SHADOW, HAZE[1], HAZE[2])
    canvas.stamp(bough(-1 if seed % 2 else 1, 16, shades, seed), (0, -150))
    across = (canvas.x - 4 * np.sin(canvas.y / 38 + seed)) / (15 + 24 * np.exp(canvas.y / 15))
    bark = noise(canvas.shape, (3, 26), seed)
    trunk = canvas.gradient(abs(across) < 1, (*shades, HAZE[3]), 0.4 - 0.32 * across + 0.5 * (bark - 0.5))
    creeper = (abs(across) < 1.1) & ((canvas.y + 12 * np.arcsin(across.clip(-1, 1))) % 74 < 3) & (canvas.y < -30)
    canvas.fill(shifted(creeper, 0, 2) & trunk, SHADOW)
    canvas.fill(creeper, HAZE[4])
    return canvas


def stone(width, height, shades):
    canvas = Canvas(width + 2, height + 2, "top_left")
    canvas.box((0, 0), (width, height), shades, rounding=2)
    return canvas


def floor(grass):
    """Turf on the paving of a ruin. The ground to stand on is 8 below its top."""
    strip, random = new_strip(200), Random(5)
    strip.fill(strip.y > 9, INK[1])
    for row, shades in enumerate(((INK[2], STONE[0], STONE[0], STONE[1]), (INK[1], INK[2], INK[2], STONE[0]),
                                  (INK[1], mixed(INK[1], INK[2]), mixed(INK[1], INK[2]), INK[2]))):
        for x in range(row % 2 * 12, WIDTH, 24):
            if random.random() > 0.22 * row:
                paste(strip, stone(23, 10, shades), (x, 11 + 11 * row))
    blades = np.random.RandomState(2).random_sample((1, WIDTH))
    fringe = 12 + 7 * noise((1, WIDTH), 4, seed=4)
    turf = (strip.y > 8 - 5 * blades**5) & (strip.y < fringe)
    strip.fill(shifted(turf, 0, 2) & (strip.y > 9), INK[0])
    strip.gradient(turf, grass, 1 - (strip.y - 7) / (fringe - 7))
    return strip


def forest_floor(folder):
    """What the title's camera sinks to, and what the ending's forest shows."""
    yield f"{folder}/depths", depths()
    yield f"{folder}/trunk", [giant_trunk(seed) for seed in (2, 3)]
    yield f"{folder}/floor", floor(LEAF[:4])


def sprites():
    yield "title/dusk/treetops", treetops(SUNSET_LEAVES)
    yield "title/plum", plum()
    yield "title/canopy", canopy()
    yield from forest_floor("title")
