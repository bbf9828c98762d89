"""The clearing where the game begins: the plum tree, a heart shrine, and the volcano in the dawn.

Pivots lie on the floor in the middle of the room, unless a picture is placed by a template.
"""
from random import Random

import numpy as np

from sprites.kit import Canvas, noise
from sprites.palette import CORAL, DEEP, EARTH, FIRE, GOLD, INK, LEAF, MIST, OUTLINE, PLUM, SAND, SKY, STONE

from ..checkpoint.idol import EYES, draw_moss, draw_toad
from ..jungle.backdrop import palm, pyramid
from ..jungle.foliage import HAZE, draw_leaf, leafy_mass
from ..scenery.tones import finer, mixed

DAWN = finer((mixed(SKY[1], DEEP[4]), DEEP[4], mixed(SKY[3], STONE[3]), CORAL[4], GOLD[4]))
ROCK = finer((mixed(STONE[0], DEEP[3]), mixed(STONE[1], PLUM[2], 0.15), mixed(STONE[2], CORAL[3], 0.3)))
BARK = (EARTH[0], EARTH[0], EARTH[1], EARTH[2], EARTH[3])
CRATER = (44, -76)
SHRINE_SCALE = 0.7


def room_canvas():
    return Canvas(384, 176, pivot=(192, 168))


def sky():
    canvas = room_canvas()
    canvas.gradient(True, DAWN, (canvas.y + 175) / 135, dither=0.5)
    canvas.ellipse((-22, -58), 15, mixed(GOLD[4], STONE[4]))
    for x, y, width in ((-10, -112, 26), (112, -96, 30), (84, -134, 20), (-52, -66, 24)):
        for shade, lift in ((CORAL[4], 0), (STONE[4], 2)):
            for part, size in ((-0.6, 0.4), (0, 0.62), (0.65, 0.35)):
                canvas.ellipse((x + part * width, y - lift), (size * width, size * width * 0.45), shade,
                               clip=canvas.y < y - lift + 2)
    return canvas


def draw_volcano(canvas):
    across, below = canvas.x - CRATER[0], canvas.y - CRATER[1]
    half_width = 13 + 0.55 * below + 0.012 * below**2 + 4 * noise(canvas.shape, (400, 7), seed=2)
    cone = (below > 2.5 * np.cos(across / 6)) & (abs(across) < half_width)
    gullies = np.sin(11 * across / half_width + 4 * noise(canvas.shape, 14, seed=4))
    canvas.gradient(cone, ROCK, 0.45 - 0.42 * across / half_width + 0.16 * gullies, dither=0.2)
    canvas.fill(below < 2.5 * np.cos(across / 6) + 1.5, FIRE[3], clip=cone & (abs(across) < 11))


def land():
    canvas = room_canvas()
    canvas.fill(canvas.y > -38 - 22 * noise((1, 384), 50, seed=3, octaves=3), mixed(STONE[3], DEEP[4]))
    draw_volcano(canvas)
    canvas.stamp(pyramid(2, (HAZE[7], HAZE[8], HAZE[9])), (-30, -22))
    random = Random(1)
    for top, shades in ((-18, HAZE[7:10]), (0, HAZE[5:8])):
        for x in range(-180, 200, 75):
            canvas.stamp(palm(random.randint(20, 30), random.randint(-6, 6), shades[0]), (x - 2 * top, top))
        canvas.fill(canvas.y > top, shades[0])
        for x in range(-200, 200, 24):
            canvas.stamp(leafy_mass(40, 22, x, shades), (x, top + random.randint(-3, 6)))
    return canvas


def draw_plum(canvas, at):
    fruit = Canvas(16, 20)
    fruit.ellipse((0, 0), (4.6, 4.3), PLUM[1:], light=0.1)
    fruit.line([(0, -5), (0, -8)], EARTH[2])
    canvas.stamp(fruit.outline(), at)


def tree():
    canvas = room_canvas()
    for start, end, radii in (((-128, -4), (-150, 4), (7, 2)), ((-126, -6), (-104, 4), (7, 2)),
                              ((-128, 4), (-124, -44), (14, 9)), ((-124, -44), (-132, -92), (9, 8)),
                              ((-130, -80), (-152, -112), (5, 3)), ((-126, -62), (-104, -96), (6, 4)),
                              ((-104, -96), (-76, -104), (4, 2.5)), ((-76, -104), (-52, -112), (2.5, 1.2))):
        canvas.capsule(start, end, radii, BARK)
    canvas.fill(noise(canvas.shape, (2, 14), seed=6) > 0.7, BARK[0], clip=canvas.mask)
    canvas.ellipse((-124, -34), (3.5, 5.5), INK[1], edge=EARTH[2])
    canvas.outline(MIST[0])
    back, front = (MIST[0], LEAF[0], LEAF[1]), (LEAF[0], LEAF[1], LEAF[2])
    for seed, (x, y, width, height, shades) in enumerate((
            (-150, -112, 56, 34, back), (-100, -122, 70, 30, back), (-120, -156, 120, 44, back),
            (-56, -134, 56, 30, front), (-92, -142, 66, 36, front), (-140, -130, 64, 38, front),
            (-44, -116, 22, 10, front))):
        canvas.stamp(leafy_mass(width, height, seed, shades), (x, y))
    for at in ((-148, -92), (-112, -108), (-134, -122), (-90, -130), (-54, -126), (-108, -146)):
        draw_plum(canvas, at)
    return canvas


def windfall():
    canvas, random = room_canvas(), Random(3)
    for x in (-140, -112, -97, -58, -47, -6):
        draw_leaf(canvas, (x, -2), random.choice((-20, -165)), 8, LEAF[1:])
    return canvas.outline(LEAF[0])


def shrine():
    """A small cousin of the checkpoint's toad."""
    canvas = Canvas(68, 72, "bottom")
    with canvas.posed(scale=SHRINE_SCALE):
        draw_toad(canvas)
    draw_moss(canvas)
    return canvas.outline()


def shutter(shut):
    """The door in the shrine's belly, let down by this share. The light in its eyes sinks with it."""
    canvas = Canvas(68, 72, "bottom")
    with canvas.posed(scale=SHRINE_SCALE):
        for x, y in EYES:
            awake = canvas.local()[1] > y - 4 + 10 * shut
            eye = canvas.ellipse((x, y + 1), (6, 5), GOLD[2:], light=0.2, clip=awake)
            canvas.box((x - 4, y), (8, 2.5), OUTLINE, clip=eye)
        door = canvas.box((-11, -22), (22, 34), SAND[:4], rounding=9, clip=canvas.local()[1] < 22 * (shut - 1))
    canvas.grid((0, 15 * shut - 22), ".11.11. 1..1..1 1.....1 .1...1. ..1.1.. ...1...", SAND, clip=door)
    return canvas


def sprites():
    yield "opening/sky", sky()
    yield "opening/land", land()
    yield "opening/tree", tree()
    yield "opening/windfall", windfall()
    yield "opening/shrine", shrine()
    yield "opening/shutter", map(shutter, (0, 0.25, 0.6, 1, 0.85, 1))
