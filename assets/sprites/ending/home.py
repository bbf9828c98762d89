"""The plumkin's tree on its knoll, by moonlight."""
from random import Random

import numpy as np
from sprites.kit import Canvas, noise, phases, shifted, wave
from sprites.palette import DEEP, EARTH, FIRE, GOLD, INK, LEAF, MIST, PLUM, faded

from ..hero.body import plumkin
from ..jungle.foliage import leafy_mass
from ..scenery.tones import mixed, veiled

BARK = veiled(EARTH[:4], DEEP[1], 0.45)
LEAVES = (mixed(MIST[0], DEEP[0]), MIST[1], MIST[2], MIST[3], mixed(MIST[4], DEEP[4]))
LIMBS = (((0, 4), (-3, -40), (13, 8)), ((-3, -40), (4, -76), (8, 6)), ((-3, -50), (-34, -82), (5, 3)),
         ((-34, -82), (-78, -92), (3, 1.5)), ((3, -68), (38, -98), (5, 2)), ((4, -76), (-8, -116), (5, 2)),
         ((-6, -6), (-24, 2), (7, 2)), ((6, -6), (24, 2), (7, 2)))
CROWNS = ((-76, -106, 56), (58, -108, 58), (-40, -136, 70), (28, -138, 72), (-44, -110, 52), (-4, -150, 60),
          (34, -112, 50), (-4, -122, 62))
FRUIT = ((-88, -94), (-64, -112), (-50, -96), (-44, -136), (-22, -108), (-8, -146), (6, -112), (26, -134), (30, -98),
         (54, -116), (70, -98))


def tree():
    canvas = Canvas(240, 200, (120, 190))
    grain = (noise(canvas.shape, (2, 14), seed=2) - 0.5) * 0.45
    for start, end, radii in LIMBS:
        canvas.capsule(start, end, radii, BARK, light=grain)
    for index, (x, y, width) in enumerate(CROWNS):
        shades = LEAVES[:3] if index < 3 else LEAVES[1:4] if index < 7 else LEAVES[2:]
        canvas.stamp(leafy_mass(width, width * 3 // 5, index, shades), (x, y))
    for at in FRUIT:
        canvas.ellipse(at, 3.4, PLUM[:4], edge=LEAVES[0])
    return canvas


def lit_fruit():
    """Laid over the tree when the warmth reaches it."""
    canvas = Canvas(240, 200, (120, 190))
    for at in FRUIT:
        canvas.ellipse(at, 9, faded(FIRE[3], 0.14))
        canvas.ellipse(at, 6, faded(FIRE[3], 0.3))
        canvas.ellipse(at, 3.4, (FIRE[2], FIRE[3], FIRE[4], GOLD[4]))
    return canvas


def knoll():
    """Its flat top passes through the pivot."""
    canvas, random = Canvas(900, 130, (450, 14)), Random(2)
    surface = 34 * (1 - np.exp(-((abs(canvas.x) - 110).clip(0) / 90)**2))
    depth = canvas.y - surface + 5 * np.random.RandomState(1).random_sample((1, canvas.width))**5
    tufts = noise(canvas.shape, (2, 5), seed=3)
    ground = canvas.gradient(depth > 0, (INK[0], *LEAVES[:4]), 1.05 - depth / 22 + 0.3 * (tufts - 0.5))
    canvas.fill(ground & ~shifted(ground, 0, 1), LEAVES[4])
    for _ in range(40):
        x = random.randrange(canvas.width)
        canvas.dot((x - canvas.pivot[0], surface[0, x] + random.uniform(1, 9)), random.choice((PLUM[3], LEAF[4])))
    return canvas


def dozing(phase):
    return plumkin(flat=0.1 + 0.04 * wave(phase), sprout=16 + 5 * wave(phase), face="shut")


def sprites():
    yield "ending/tree", tree()
    yield "ending/lit_fruit", lit_fruit()
    yield "ending/knoll", knoll()
    yield "ending/hero_doze", map(dozing, phases(8))
