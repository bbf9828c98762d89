"""What Gnarlnut throws and leaves behind, and the gate of its den."""
import numpy as np
from sprites.kit import Canvas, lerp, noise, phases, polar
from sprites.palette import EARTH, FIRE, GOLD, INK, LEAF, OUTLINE, PLUM, STONE

from .gnarlnut_body import NUT, RIM_Y, THORN, draw_burr, draw_cap, draw_eye, draw_nut

PAGE = "gnarlnut"
DUST = (EARTH[2], EARTH[3], EARTH[4], STONE[4])


def acorn_cap(canvas):
    x, y = canvas.local()
    canvas.capsule((0, -6), (1, -9), 1.2, EARTH[1:4])
    canvas.ellipse((0, -1), (8, 6), EARTH[1:], clip=y < 0, light=np.where((x + y) % 3 < 1, -0.25, 0.05), edge=EARTH[0])
    return canvas


def acorn():
    canvas = Canvas(22, 22)
    canvas.capsule((0, 3), (0, 9.5), (3, 0.5), THORN)
    canvas.ellipse((0, 1), (6.5, 6.5), FIRE)
    return acorn_cap(canvas).outline()


def burr():
    canvas = Canvas(28, 28)
    draw_burr(canvas, (0, 0), 7.5)
    return canvas.outline()


def dead_eye():
    canvas = Canvas(30, 30)
    draw_eye(canvas, (0, 0), 13, "dead")
    return canvas.outline()


def chip(index):
    canvas = Canvas(10, 10)
    corners = [polar(index * 50 + degrees, radius) for degrees, radius in ((0, 4), (110, 2.5), (190, 4), (270, 2))]
    canvas.polygon(corners, (NUT[1:], EARTH[1:], LEAF[1:])[index])
    return canvas.outline()


def empty_cap():
    canvas = Canvas(100, 50, pivot=(50, 46))
    draw_cap(canvas, sway=35)
    return canvas.outline()


def empty_nut():
    canvas = Canvas(100, 44, pivot="bottom")
    canvas.ellipse((0, RIM_Y), (35, 4), PLUM[0], edge=EARTH[3])
    draw_nut(canvas)
    for crack in ([(-9, -30), (-6, -25), (-10, -21), (-7, -15)], [(18, -30), (15, -26), (19, -22)]):
        canvas.line(crack, OUTLINE)
    return canvas.outline()


def landing_dust(age):
    canvas = Canvas(150, 30, pivot="bottom")
    spread = 1 - (1 - age)**2
    for side in (-1, 1):
        for start, size in ((22, 5), (31, 8), (41, 6)):
            center = (side * (start + 22 * spread), -size * 0.7 - size * age)
            canvas.ellipse(center, size * lerp(1.1, 0.5, age), DUST)
    return canvas.dissolve(age * 1.6 - 0.7)


def skid(age):
    """Dirt and sparks, thrown to the right by a shell that moves left."""
    canvas = Canvas(56, 24, pivot=(14, 24))
    for start, size in ((0, 3), (6, 5), (13, 4)):
        canvas.ellipse((start + 16 * age, -size - start * age * 0.6), size * lerp(1, 0.5, age), DUST)
    for degrees in (-14, -30, -48):
        canvas.line([polar(degrees, 26 * age + reach) for reach in (2, 7)], FIRE[4 if age < 0.5 else 3])
    return canvas.dissolve(age * 1.5 - 0.6)


def gate():
    """Sharpened stakes, lashed together."""
    canvas = Canvas(20, 66, pivot=(10, 37))
    grain = (noise(canvas.shape, (1.5, 9), seed=2) - 0.5) * 0.4
    for x in (-5.3, 5.3, 0):
        canvas.polygon([(x - 2.8, -36), (x + 2.8, -36), (x + 2.8, 20), (x, 28), (x - 2.8, 20)], EARTH, bevel=2.5,
                       light=grain, edge=INK[1])
    for y in (-26, -6, 12):
        canvas.box((-9, y), (18, 4), GOLD[:4], rounding=1, edge=EARTH[0],
                   light=np.where((canvas.x + canvas.y) % 4 < 1, -0.3, 0))
    return canvas.outline()


def sprites():
    yield "gnarlnut/acorn", acorn()
    yield "gnarlnut/acorn_cap", acorn_cap(Canvas(20, 14, pivot=(10, 11))).outline()
    yield "gnarlnut/burr", burr()
    yield "gnarlnut/dead_eye", dead_eye()
    yield "gnarlnut/chip", [chip(index) for index in range(3)]
    yield "gnarlnut/empty_cap", empty_cap()
    yield "gnarlnut/empty_nut", empty_nut()
    yield "gnarlnut/landing_dust", [landing_dust(age) for age in phases(7)]
    yield "gnarlnut/skid", [skid(age) for age in phases(6)]
    yield "gnarlnut/gate", gate()
