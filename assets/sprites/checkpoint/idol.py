"""The heart idol: a mossy stone toad that swallows bombs, with a heart in its crown and a brazier on each side."""
import numpy as np

from sprites.kit import Canvas, noise, phases, polar, shifted, wave
from sprites.palette import CORAL, FIRE, GOLD, INK, LEAF, OUTLINE, STONE, TEAL, WHITE, faded

from ..effects.puffs import draw_star

EYES = ((-21, -63), (21, -63))
BRAZIER_X = 54
CARVED = STONE[:4]


def body():
    canvas = Canvas(132, 104, pivot="bottom")
    for side in (-1, 1):
        draw_brazier(canvas, side * BRAZIER_X)
    draw_toad(canvas)
    draw_price_plate(canvas)
    draw_moss(canvas)
    return canvas.outline()


def draw_toad(canvas):
    for side in (-1, 1):
        canvas.ellipse((side * 31, -15), (13, 17), CARVED, dither=0.4)
    draw_crown(canvas)
    canvas.ellipse((0, -24), (32, 34), CARVED, dither=0.4, edge=INK[1])
    canvas.ellipse((0, -50), (34, 15), CARVED, dither=0.4, light=0.05)
    for side, eye in zip((-1, 1), EYES):
        draw_eye(canvas, eye)
        draw_foreleg(canvas, side)
    draw_face(canvas)
    draw_hollow(canvas)


def draw_brazier(canvas, x):
    canvas.box((x - 3, -24), (6, 24), CARVED, bevel=2)
    canvas.box((x - 6, -4), (12, 4), CARVED, edge=INK[1])
    canvas.polygon([(x - 8, -30), (x + 8, -30), (x + 5, -23), (x - 5, -23)], GOLD[:4], edge=OUTLINE)


def draw_crown(canvas):
    for degrees in range(195, 346, 30):
        canvas.capsule(polar(degrees, 10, (0, -75)), polar(degrees, 20, (0, -75)), (3.5, 1), GOLD[:4])
    canvas.ellipse((0, -75), 14, GOLD[:4], edge=OUTLINE)
    canvas.ellipse((0, -75), 11.5, INK[1])


def draw_eye(canvas, at):
    canvas.ellipse(at, (9, 8.5), CARVED, light=0.1, edge=INK[1])
    socket = canvas.ellipse((at[0], at[1] + 1), (6, 5), INK[1])
    canvas.box((at[0] - 7, at[1] - 5), (14, 6), STONE[2], clip=socket)


def draw_foreleg(canvas, side):
    canvas.capsule((side * 27, -31), (side * 22, -5), (6, 4.5), CARVED, light=0.08, edge=INK[1])
    for toe in (29, 23, 17):
        canvas.ellipse((side * toe, -2.5), (3.5, 3), CARVED, light=0.1, edge=INK[1])


def draw_face(canvas):
    smile = [(x, -46 - (x / 30) ** 4 * 6) for x in range(-30, 31, 3)]
    canvas.line([(x, y + 1) for x, y in smile], STONE[3])
    canvas.line(smile, INK[1])
    for x in (-4, 3):
        canvas.line([(x, -56), (x, -55)], INK[1])


def draw_price_plate(canvas):
    canvas.box((-19, -42), (38, 16), GOLD[:4], rounding=2, edge=OUTLINE)
    canvas.box((-18, -41), (36, 14), INK[1], rounding=1)


def draw_hollow(canvas):
    """Where the bomb goes."""
    canvas.box((-13, -24), (26, 34), GOLD[:4], rounding=11, edge=INK[1])
    canvas.box((-11, -22), (22, 34), INK[0], rounding=9)


def draw_moss(canvas):
    stone = np.any([(canvas.pixels == color).all(axis=2) for color in CARVED], axis=0)
    patches = noise(canvas.shape, 6, 3)
    tops = stone & ~shifted(canvas.mask, 0, 3)
    moss = (tops & (patches > 0.35)) | (stone & (patches > 0.72) & (abs(canvas.x) > 27))
    canvas.gradient(moss, LEAF[:3], 0.3 + 0.5 * tops + 0.3 * noise(canvas.shape, 2, 8))


def heart(size=1.0, ramp=FIRE[:4], crack=0.0, rays=None):
    canvas = Canvas(56, 56)
    with canvas.posed(scale=size):
        canvas.polygon([(-7.6, -1), (7.6, -1), (0, 8.5)], ramp, bevel=3)
        for x in (3.7, -3.7):
            canvas.ellipse((x, -3), 4.5, ramp, light=0.05)
        canvas.box((-3, -2), (6, 4), ramp[2])
        canvas.line([(-6, -4), (-5, -5), (-4, -5)], WHITE)
        split = [(0, -5), (-2, -2), (1, 0), (-1, 3), (0, 7)]
        if crack:
            canvas.line(split[:round(1 + 4 * crack)], OUTLINE)
    canvas.outline()
    if rays is not None:
        for index in range(6):
            age = (rays + index * 0.37) % 1
            draw_star(canvas, polar(60 * index + 15, 12 + 12 * age), 2 if age < 0.6 else 1, (GOLD[4], WHITE))
    return canvas


def cracking():
    """It greys and splits, shudders, and mends."""
    steps = [(1.2, 0.3, 0), (0.9, 0.7, 1)] + [(1, 1, (-1) ** index) for index in range(6)] + [(1, 1, 0)] * 8
    frames = []
    for size, crack, shudder in steps + [(1, 0.6, 0), (1, 0.3, 0)]:
        frames.append(Canvas(56, 56))
        frames[-1].stamp(heart(size, CARVED if crack == 1 else CORAL[:4], crack), (shudder, 0))
    return frames


def flame(phase):
    canvas = Canvas(24, 32, pivot="bottom")
    for size, color in ((1, FIRE[2]), (0.72, FIRE[3]), (0.42, FIRE[4])):
        tip = (2.5 * size * wave(phase), -size * (17 + 3 * wave(2 * phase)))
        canvas.capsule((0, -3 * size), tip, (6 * size, 0.7), color)
    canvas.dot((3 * wave(phase + 0.4), -18 - 12 * phase), FIRE[3])
    return canvas


def waking_eye():
    canvas = Canvas(20, 20)
    canvas.ellipse((0, 1), (9, 8), faded(GOLD[4], 0.25))
    canvas.ellipse((0, 1), (6, 5), GOLD[2:], light=0.2)
    canvas.box((-4, 0), (8, 2), OUTLINE, rounding=1)
    return canvas


def motes(phase):
    """While the idol waits, specks drift into the ghost of the bomb that it wants."""
    canvas = Canvas(72, 56)
    glow = TEAL[3] if wave(phase) > 0 else TEAL[2]
    canvas.ellipse((0, 0), 6.5, glow)
    canvas.ellipse((0, 0), 5.2, TEAL[0])
    canvas.line([(-3, -1), (-3, -2), (-2, -3)], glow)
    canvas.line([(3, -6), (4, -7), (4, -9)], glow)
    draw_star(canvas, (4, -10), 1 + (wave(3 * phase) > 0), (TEAL[4], WHITE))
    for index in range(9):
        age = (phase + index * 0.41) % 1
        degrees = 170 + 25 * index
        canvas.line([polar(degrees, radius * (1 - age**2) + 7) for radius in (19, 19 - 4 * age)], TEAL[3 + index % 2])
    return canvas


def gulp(phase):
    """The bomb goes off harmlessly inside, and its fire climbs to the heart."""
    canvas = Canvas(40, 96, pivot=(20, 80))
    if phase < 0.5:
        for size, color in ((11, FIRE[2]), (8, FIRE[3]), (5, FIRE[4])):
            canvas.ellipse((0, -2), size * np.sin(np.pi * (0.25 + 1.4 * phase)), color)
    for index in range(4):
        age = phase - 0.06 * index
        if age > 0.15:
            draw_star(canvas, (5 * wave(2 * age + index / 2), -72 * age), 3 - index // 2, (FIRE[3], WHITE))
    return canvas


def sprites():
    yield "idol/body", body()
    yield "idol/heart_idle", [heart(size) for size in (1, 1.14, 1.04, 1.1, 1, 1, 1, 1, 1, 1)]
    yield "idol/heart_glow", [heart(1.12 + 0.1 * wave(2 * phase), FIRE[1:], rays=phase) for phase in phases(10)]
    yield "idol/heart_crack", cracking()
    yield "idol/heart_piece", heart(0.7)
    yield "idol/flame", map(flame, phases(8))
    yield "idol/eye", waking_eye()
    yield "idol/motes", map(motes, phases(12))
    yield "idol/gulp", map(gulp, phases(12))
