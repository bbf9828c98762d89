"""The skull: horned and burning, it bounces about a room."""
import numpy as np

from sprites.kit import Canvas, noise, phases, squash, wave
from sprites.palette import FIRE, OUTLINE, STONE, WHITE

SOCKETS = """
##.......##
####...####
#34##.##43#
#23##.##32#
.###...###.
.....#.....
....###....
"""


def draw_flames(canvas, phase, trail):
    """The flames stream towards `trail` degrees, away from where the skull is going."""
    with canvas.posed(turn=trail):
        x, y = canvas.local()
    ripple = noise((32, 32), 4, seed=3)[(y + 16).astype(int) % 32, (x - 32 * phase).astype(int) % 32]
    heat = 1 - np.hypot(np.where(x > 0, x * 0.5, x), y) / 13 - np.clip(x + 4, 0, 12) / 12 * (ripple - 0.35) * 0.7
    canvas.gradient(heat > 0.08, FIRE[1:], heat * 1.9, behind=True)


def draw_skull(canvas, jaw):
    canvas.capsule((5, -5), (9, -8), (2.4, 1.7), FIRE[:3])
    canvas.capsule((9, -8), (8, -12), (1.7, 0.6), FIRE[:3])
    canvas.box((-3, 5), (10, 3 + jaw), OUTLINE)
    canvas.box((-3, 7 + jaw), (10, 3), STONE[2:], rounding=1)
    canvas.ellipse((0, -1), (8.5, 7), STONE[1:], light=0.27, edge=OUTLINE)
    canvas.box((-3, 3), (10, 4), WHITE)
    for x in (-1, 2, 5):
        canvas.line([(x, 5), (x, 6)], OUTLINE)
    canvas.capsule((-5, -5), (-9, -8), (2.6, 1.8), FIRE[:4], edge=OUTLINE)
    canvas.capsule((-9, -8), (-8, -13), (1.8, 0.6), FIRE[:4])
    canvas.grid((2, 0), SOCKETS, FIRE)


def skull(phase, tilt=0, trail=None, flatten=0.0, size=1.0):
    canvas = Canvas(48, 48)
    with canvas.posed(turn=tilt, scale=np.multiply(squash(flatten), size)):
        draw_skull(canvas, 1 + 1.5 * wave(phase))
    canvas.outline()
    if trail is not None:
        draw_flames(canvas, phase, trail)
    return canvas


def cracking(index):
    canvas = skull(0.25, tilt=8 * (-1)**index, size=1 + 0.06 * index)
    bone = canvas.mask
    for crack in ([(0, 0), (-4, 3), (-8, 2)], [(0, 0), (3, -4), (2, -9)], [(0, 0), (1, 5), (4, 8)])[:index + 1]:
        canvas.line(crack, FIRE[3], clip=bone)
    return canvas.silhouette() if index == 3 else canvas


def bone():
    canvas = Canvas(12, 8)
    canvas.capsule((-3, 0), (3, 0), 1, WHITE)
    for x in (-3.5, 3.5):
        canvas.ellipse((x, 0), (1.5, 2.4), STONE[3:])
    return canvas.outline()


def sprites():
    yield "enemies/skull/up", [skull(p, -7, 135) for p in phases(8)]
    yield "enemies/skull/down", [skull(p, 7, -135) for p in phases(8)]
    yield "enemies/skull/swap", [skull(p, 0, 180, flatten) for p, flatten in ((0, 0.3), (0.3, -0.12))]
    yield "enemies/skull/knock", [skull(0).silhouette(), *(skull(0.25, -72 * step) for step in range(1, 6))]
    yield "enemies/skull/crack", [cracking(index) for index in range(4)]
    yield "enemies/skull/bone", bone()
