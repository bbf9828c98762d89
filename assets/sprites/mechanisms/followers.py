"""What travels along paths: a lift three cells wide, a saw blade, and the rail that both run on."""
import numpy as np

from sprites.kit import Canvas, phases, polar
from sprites.palette import EARTH, FIRE, GOLD, INK, IRON, OUTLINE, STONE, TEAL

SAW_TEETH = 8
GEAR_TEETH = 6


def lift(phase, running=True):
    """The pivot is the middle of its top."""
    canvas = Canvas(52, 22, pivot=(26, 1))
    for side in (-1, 1):
        canvas.capsule((side * 17, 5), (side * 4, 11), 1.4, IRON[1:], light=0.1)
    for tooth in range(GEAR_TEETH):
        canvas.ellipse(polar(360 * (tooth + phase) / GEAR_TEETH, 6, (0, 10)), 1.7, GOLD[1:4])
    canvas.ellipse((0, 10), 5.2, GOLD[:4], light=0.1)
    canvas.ellipse((0, 10), 2.4, TEAL[3:] if running else IRON[:2], edge=OUTLINE)
    for x in range(-24, 24, 12):
        canvas.box((x, 0), (12, 6), EARTH[1:], bevel=1.2, light=0.15)
    for x in (-24, 19):
        canvas.box((x, 0), (5, 7), GOLD[1:], rounding=1, bevel=1.2)
        canvas.dot((x + 2, 3), GOLD[0])
    canvas.line([(-19, 6), (18, 6)], OUTLINE)
    return canvas.outline()


def saw(phase):
    canvas = Canvas(32, 32)
    radius = np.hypot(canvas.x, canvas.y)
    turn = np.arctan2(canvas.y, canvas.x) / (2 * np.pi)
    steel = radius < 10 + 5 * ((phase - turn * SAW_TEETH) % 1)
    canvas.gradient(steel, STONE[1:], (0.6 - (canvas.x + canvas.y) / 40).clip(0, 1), dither=0.3)
    for reach, color in ((9, FIRE[1]), (10, FIRE[2]), (12, FIRE[3])):
        canvas.fill(steel & (radius > reach), color)
    for hole in range(4):
        canvas.ellipse(polar(90 * (hole + phase), 6.3), 1.3, INK[2])
    canvas.ellipse((0, 0), 3, GOLD[1:], edge=OUTLINE)
    return canvas.outline()


def stud(radius, ramp):
    canvas = Canvas(10, 10)
    canvas.ellipse((0, 0), radius, ramp, light=0.1)
    return canvas.outline(INK[1])


def sprites():
    yield "lift/run", map(lift, phases(4))
    yield "lift/still", lift(0, running=False)
    yield "saw/spin", map(saw, phases(4))
    yield "rail/dot", stud(1.1, STONE[1:3])
    yield "rail/post", stud(3.2, STONE[:4])
