"""The bomb: an iron ball with a steel collar and a spitting fuse. The collar leans, so it shows in a stack."""
import numpy as np

from sprites.kit import Canvas, phases, polar, squash, wave
from sprites.palette import EARTH, FIRE, INK, OUTLINE, SKY, STONE, WHITE

from ..effects.puffs import draw_star

CENTER = (0, -8)
RADIUS = 7.3
COLLAR_DEGREES = 52

COLD = (INK[1], INK[1], INK[2], STONE[0], STONE[2], SKY[2])
HOT = (FIRE[0], FIRE[1], FIRE[1], FIRE[2], FIRE[3], FIRE[3])
WHITE_HOT = (FIRE[3], FIRE[4], FIRE[4], WHITE, WHITE, WHITE)

GLINT = """
..ww
.www
ww..
w...
"""


def bomb(flicker=0, heat=COLD, scale=1, turn=0, fuse=1.0):
    """`heat` is the ball's ramp followed by the colour of its rim light; `fuse` is how much fuse is left."""
    canvas = Canvas(40, 40, pivot=(20, 28))
    with canvas.posed(scale=scale):
        with canvas.posed(turn=COLLAR_DEGREES + turn, about=CENTER):
            canvas.box((-2.6, -17.6), (5.2, 4), STONE, bevel=1.2, light=0.1)
            cord = [(0, -18), (0.5 * fuse, -18 - 2.5 * fuse), (-1.2 * fuse, -18 - 5.5 * fuse)]
            canvas.line(cord, EARTH[3], behind=True)
        draw_ball(canvas, heat)
        canvas.outline()
        with canvas.posed(turn=COLLAR_DEGREES + turn, about=CENTER):
            draw_spark(canvas, cord[-1], flicker)
    return canvas


def draw_ball(canvas, heat):
    ball = canvas.ellipse(CENTER, RADIUS, heat[:-1], light=0.1, edge=OUTLINE)
    x, y = canvas.local()
    canvas.fill(np.hypot(x - CENTER[0] + 1.1, y - CENTER[1] + 1.1) > RADIUS + 0.2, heat[-1], clip=ball)
    canvas.grid((-3, -11), GLINT)


def draw_spark(canvas, at, flicker):
    canvas.ellipse(at, 1.5 + 0.5 * (flicker % 2), FIRE[2 + flicker % 2])
    draw_star(canvas, at, 2 - flicker % 2, (FIRE[4], WHITE))
    for index in range(2):
        canvas.dot(polar(200 + 77 * flicker + 130 * index, 3.5 + index, at), FIRE[4 - index])


def swell():
    """The last moments: it throbs larger and hotter."""
    steps = [(1.05, 0.1, HOT), (1.05, -0.08, HOT), (1.12, 0.12, WHITE_HOT), (1.14, -0.08, HOT),
             (1.2, 0.14, WHITE_HOT), (1.22, -0.06, HOT), (1.3, 0.1, WHITE_HOT), (1.36, 0, WHITE_HOT)]
    return [bomb(index, heat, np.multiply(squash(flat), size), fuse=0.2)
            for index, (size, flat, heat) in enumerate(steps)]


def tail(phase):
    """Sparks that stream to the left of a bomb that rolls to the right."""
    canvas = Canvas(48, 20)
    for index in range(6):
        age = (phase + index / 6) % 1
        x, y = -8 - 14 * age, 6 * wave(index * 0.37) * (0.4 + 0.6 * age)
        canvas.line([(x, y), (x + 3 * (1 - age), y)], FIRE[4 - int(age * 3)])
    return canvas


def shard(points, ramp):
    canvas = Canvas(10, 10)
    canvas.polygon(points, ramp, light=0.1)
    return canvas.outline()


def sprites():
    yield "bomb/appear", [bomb(0, WHITE_HOT, (0.7, 0.9)), bomb(1, COLD, squash(0.22)), bomb(2, COLD, squash(-0.1)),
                          bomb(3, COLD, squash(0.06))]
    yield "bomb/idle", map(bomb, range(4))
    yield "bomb/blink", [bomb(index, HOT if index < 2 else COLD, fuse=0.6) for index in range(4)]
    yield "bomb/swell", swell()
    yield "bomb/roll", [bomb(index, turn=45 * index, fuse=0.4) for index in range(8)]
    yield "bomb/fuse", map(tail, phases(6))
    yield "bomb/debris", [shard([(-3, -2), (3, -3), (0, 3)], STONE[:4]), shard([(-2, -2), (2, -1), (1, 2)], FIRE[1:]),
                          shard([(-3, 0), (0, -2), (3, 1), (-1, 2)], STONE[:4]),
                          shard([(-2, -1), (2, -2), (2, 1), (-2, 2)], STONE)]
