"""The level-select dial: a stone wheel, the pips that ride on it, and the digits of its hub."""
from sprites.kit import Canvas, polar
from sprites.palette import GOLD, INK, LEAF, OUTLINE, PLUM, STONE, WHITE

DIGITS = (
    ".444. 44.44 44.44 44.44 44.44 44.44 .444.", "..44. .444. ..44. ..44. ..44. ..44. .4444",
    "4444. ...44 ...44 .444. 44... 44... 44444", "4444. ...44 ...44 .444. ...44 ...44 4444.",
    "44.44 44.44 44.44 44444 ...44 ...44 ...44", "44444 44... 4444. ...44 ...44 ...44 4444.",
    ".444. 44... 4444. 44.44 44.44 44.44 .444.", "44444 ...44 ...44 ..44. ..44. .44.. .44..",
    ".444. 44.44 44.44 .444. 44.44 44.44 .444.", ".444. 44.44 44.44 44.44 .4444 ...44 .444.")
LOCK = "..222.. .2...2. .2...2. 2222222 222.222 222.222 2222222"
TICK = "......w .....ww w...ww. ww.ww.. .www... ..w...."
PIP_RADIUS = 38


def wheel():
    canvas = Canvas(104, 112)
    canvas.ellipse((0, 0), PIP_RADIUS + 11, STONE[:3], light=-0.1)
    canvas.ellipse((0, 0), PIP_RADIUS + 8, INK[0])
    canvas.ellipse((0, 0), PIP_RADIUS - 8, (INK[2], STONE[0], STONE[1]))
    for degrees in range(0, 360, 30):
        canvas.line([polar(degrees, 24), polar(degrees, 28)], INK[1])
    canvas.ellipse((0, -PIP_RADIUS), 10, GOLD[2], edge=OUTLINE)
    canvas.ellipse((0, -PIP_RADIUS), 8.5, INK[0])
    canvas.polygon([(-4, -21), (0, -28), (4, -21)], GOLD[2:], edge=OUTLINE)
    return canvas.outline()


def hub(light):
    canvas = Canvas(44, 44)
    canvas.ellipse((0, 0), 20, GOLD[1:4])
    canvas.ellipse((0, 0), 17.5, PLUM[:3], light=light, edge=OUTLINE)
    return canvas.outline()


def pip(ramp, mark=None):
    canvas = Canvas(18, 18)
    canvas.ellipse((0, 0), 6.5, ramp)
    if mark:
        canvas.grid((0, 0), mark, STONE)
    return canvas.outline()


def gem_pip():
    canvas = Canvas(18, 18)
    canvas.ellipse((0, 0), 6.5, GOLD[2:])
    canvas.polygon([(-4.5, -1), (-2.5, -4), (2.5, -4), (4.5, -1), (0, 5)], LEAF[1:4], bevel=2, edge=LEAF[0])
    canvas.dot((-2, -2), WHITE)
    return canvas.outline()


def digit(grid, ramp):
    small, canvas = Canvas(6, 8), Canvas(14, 18)
    small.grid((0, 0), grid, ramp)
    with canvas.posed(scale=2):
        canvas.stamp(small, warp=True)
    return canvas.outline()


def sprites():
    yield "dial/wheel", wheel()
    yield "dial/hub", hub(0)
    yield "dial/hub_lit", hub(0.3)
    yield "dial/locked", pip((INK[2], STONE[0]), LOCK)
    yield "dial/open", pip(STONE[2:])
    yield "dial/done", pip(PLUM[1:4], TICK)
    yield "dial/all_gems", gem_pip()
    yield "dial/digits", [digit(grid, STONE) for grid in DIGITS]
    yield "dial/digits_lit", [digit(grid, GOLD) for grid in DIGITS]
