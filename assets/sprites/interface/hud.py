"""The small signs of the heads-up display."""
from sprites.kit import Canvas, from_grid, phases, polar, squash, wave
from sprites.palette import EARTH, FIRE, INK, LEAF, OUTLINE, STONE, WHITE

from ..effects.puffs import draw_star

HEART = """
.333...332.
3ww33.33222
3w333332221
33332222221
32222222211
.222222211.
..2222211..
...22211...
....211....
.....1.....
"""
HOLLOW = (STONE[1], STONE[1], INK[2], INK[2], INK[2])

PAUSE = """
www..www
ww3..ww3
ww3..ww3
ww3..ww3
ww3..ww3
ww3..ww3
ww3..ww3
333..333
"""


def heart(ramp=FIRE, scale=1):
    canvas = Canvas(32, 32)
    with canvas.posed(scale=scale):
        canvas.stamp(from_grid(HEART, ramp, {"w": WHITE if ramp == FIRE else STONE[1]}), warp=True)
    return canvas.outline()


def sparkling(canvas, radius):
    for degrees in range(30, 390, 72):
        draw_star(canvas, polar(degrees, radius), 2 if radius < 11 else 1, (FIRE[4], WHITE))
    return canvas


def appear():
    flashes = [heart(scale=size).silhouette() for size in (0.4, 0.9, 1.5)]
    return flashes + [sparkling(heart(scale=size), 9 + step) for step, size in enumerate((1.4, 1.2, 1, 1))] + [heart()]


def draining(level):
    """The elixir has sunk to `level` pixels below the heart's middle."""
    canvas = heart(HOLLOW)
    full = heart()
    canvas.stamp(full, clip=canvas.y > level)
    canvas.fill(abs(canvas.y - level - 0.5) < 0.5, FIRE[4], clip=inside_of_heart())
    return canvas


def inside_of_heart():
    inside = Canvas(32, 32)
    inside.stamp(from_grid(HEART, FIRE), warp=True)
    return inside.mask


def use():
    throb = [heart(), heart(scale=squash(0.15)), heart(scale=1.25).silhouette(), heart(scale=1.15)]
    return throb + [draining(level) for level in range(-4, 5)] + [heart(HOLLOW)]


def swipe(progress):
    """A streak of light that runs along the row of key cards."""
    canvas = Canvas(80, 24, pivot=(12, 12))
    head, tail = -6 + 60 * progress, -8 + 60 * progress**2.2
    canvas.polygon([(tail, 0.5), (head, -2), (head + 3, 0), (head, 2)], FIRE[4])
    draw_star(canvas, (head, 0), round(2 + 4 * wave(progress / 2)), (FIRE[4], WHITE))
    return canvas


def saving(phase):
    """A seedling in a pot: the game is planting its progress."""
    canvas = Canvas(20, 22)
    with canvas.posed(turn=14 * wave(phase), about=(0, 2)):
        canvas.capsule((0, 2), (0, -3), 0.8, LEAF[1])
        for side, size in ((-1, 3.2), (1, 2.7)):
            with canvas.posed(turn=-25 * side, about=(0, -3)):
                canvas.ellipse((side * size, -3.5), (size, 1.9), LEAF[1:])
    canvas.polygon([(-4, 3), (4, 3), (3, 9), (-3, 9)], EARTH[1:], bevel=1)
    canvas.box((-5, 2), (10, 2), EARTH[2:], edge=OUTLINE)
    return canvas.outline()


def pause_button(color):
    canvas = Canvas(12, 12)
    canvas.grid((0, 0), PAUSE, STONE, {"w": color})
    return canvas.outline()


def sprites():
    yield "hud/heart_full", heart()
    yield "hud/heart_empty", heart(HOLLOW)
    yield "hud/heart_appear", appear()
    yield "hud/heart_use", use()
    yield "hud/card_swipe", [swipe(0.1 + 0.1 * step) for step in range(9)]
    yield "hud/saving", map(saving, phases(8))
    yield "hud/pause", pause_button(WHITE)
    yield "hud/pause_pressed", pause_button(FIRE[4])
