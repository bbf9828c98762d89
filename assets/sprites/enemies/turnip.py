"""The turnip: a sour root that pulls itself out of the ground, and grows back however often it is beaten."""
from sprites.kit import Canvas, lerp, phases, polar, squash, wave
from sprites.palette import EARTH, FIRE, LEAF, OUTLINE, STONE

from .faces import CROSSED_DARK

SCOWL = """
##...##
.##.##.
.#3.#3.
.##.##.
.......
.#####.
#w#w#w#
.#####.
"""
BURIED_DEPTH = 16


def draw_leaves(canvas, sway, size=1.0):
    for angle, length in ((-135, 9), (-45, 9), (-90, 11)):
        with canvas.posed(move=(0, -16)), canvas.posed(turn=angle + sway, scale=size):
            canvas.capsule((0, 0), (length - 2.5, 0), (0.9, 2.8), LEAF, edge=LEAF[0], light=0.1)
            canvas.line([(1, 0), (length - 3, 0)], LEAF[1])


def draw_root(canvas, beaten):
    canvas.capsule((0, -7), (-8, -3), (4, 0.7), STONE[2:])
    bulb = canvas.ellipse((0, -10), (8.5, 7.5), STONE[1:], light=0.22)
    x, y = canvas.local()
    canvas.ellipse((0, -10), (8.5, 7.5), FIRE, clip=bulb & (y < -13 + (x // 2 % 2) - x / 5))
    for crease in (-9, -6):
        canvas.line([(-8, crease), (-5, crease)], STONE[2], clip=bulb)
    if beaten:
        canvas.stamp(CROSSED_DARK, (0, -10))
        canvas.stamp(CROSSED_DARK, (5, -10))
        canvas.ellipse((3, -6), (1.6, 1.2), OUTLINE)
    else:
        canvas.grid((3, -8), SCOWL, FIRE)


def draw_turnip(canvas, stride=0.0, lift=0.0, flatten=0.0, sway=0.0, beaten=False):
    canvas.ellipse((2 - 3 * stride, -1.5 - max(0, -2 * lift)), (2.6, 1.6), EARTH[1:4])
    with canvas.posed(scale=squash(flatten), turn=7 * stride):
        draw_leaves(canvas, sway)
        draw_root(canvas, beaten)
    canvas.ellipse((-1 + 3 * stride, -1.5 - max(0, 2 * lift)), (2.6, 1.6), EARTH[2:], edge=OUTLINE)


def draw_mound(canvas, size):
    for x, radius in ((-5, 3), (5, 3), (0, 4)):
        canvas.ellipse((x * size, 0), (1.5 * radius * size, radius * size), EARTH[:4], light=0.1)


def blank():
    return Canvas(32, 40, pivot="bottom")


def walking(phase):
    canvas = blank()
    draw_turnip(canvas, wave(phase), wave(phase + 0.25), -0.07 * wave(2 * phase + 0.25), -14 * wave(phase - 0.1))
    return canvas.outline()


def sprouting(size, sway):
    canvas = blank()
    with canvas.posed(move=(0, BURIED_DEPTH - 2)):
        draw_leaves(canvas, sway, size)
        canvas.ellipse((0, -12), (6 * size, 6), FIRE)
    draw_mound(canvas, lerp(0.4, 0.8, size))
    return canvas.outline()


def appearing(index, depth, flatten):
    canvas = blank()
    with canvas.posed(move=(0, depth)):
        draw_turnip(canvas, flatten=flatten, sway=20 * wave(index / 3))
    if index < 6:
        draw_mound(canvas, (1, 1.1, 1.2, 1, 0.7, 0.4)[index])
    if 2 <= index < 6:
        for angle in (-155, -130, -50, -25):
            canvas.ellipse(polar(angle, 5 + 2.2 * index), 1.3, EARTH[2:4])
    return canvas.outline()


def beaten():
    canvas = Canvas(28, 34)
    with canvas.posed(move=(0, 11)):
        draw_turnip(canvas, sway=25, beaten=True)
    return canvas.outline()


def sprites():
    leap = ((13, 0.1), (11, 0.15), (3, -0.25), (-5, -0.15), (-7, 0), (-4, -0.08),
            (0, 0.3), (0, 0.1), (0, -0.06), (0, 0))
    yield "enemies/turnip/walk", [walking(p) for p in phases(8)]
    yield "enemies/turnip/buried", [sprouting(1, 8 * wave(p)) for p in phases(6)]
    yield "enemies/turnip/grow", [sprouting(0.25 + 0.85 * p, 16 * wave(3 * p)) for p in phases(10)]
    yield "enemies/turnip/appear", [appearing(index, *pose) for index, pose in enumerate(leap)]
    yield "enemies/turnip/beaten", beaten()
