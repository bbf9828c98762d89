"""The wanderer: a quince-yellow cousin of the hero, half its size, that potters about and harms nobody."""
from sprites.kit import Canvas, phases, squash, wave
from sprites.palette import CORAL, EARTH, GOLD, LEAF, OUTLINE

EYES = """
#.#
#.#
"""


def draw_wanderer(canvas, stride=0.0, bow=0, flatten=0.0, gaze=2):
    for side in (-1, 1):
        canvas.ellipse((side * (1.5 + stride), -1), (1.8, 1), EARTH[3])
    with canvas.posed(scale=squash(flatten)), canvas.posed(turn=bow, about=(0, -5)):
        canvas.line([(0, -11), (0, -14)], EARTH[2])
        canvas.capsule((-1, -14), (-4, -14 + stride), (0.8, 1.6), LEAF[2:])
        canvas.capsule((0, -6), (0, -9), (5, 3.4), GOLD[1:], light=0.12)
        canvas.grid((gaze, -8), EYES)
        canvas.dot((gaze - 2, -6), CORAL[2])
        canvas.dot((gaze, -5), OUTLINE)


def wanderer(**pose):
    canvas = Canvas(24, 20, pivot="bottom")
    draw_wanderer(canvas, **pose)
    return canvas.outline()


def sprites():
    yield "wildlife/wanderer/walk", [
        wanderer(stride=1.5 * wave(p), bow=9 * wave(p), flatten=0.08 * wave(2 * p + 0.25)) for p in phases(6)]
    yield "wildlife/wanderer/peck", [wanderer(bow=bow, flatten=bow / 600) for bow in (0, -10, 35, 68, 45, 68, 25, 0)]
    yield "wildlife/wanderer/look", [
        wanderer(gaze=gaze, flatten=flatten)
        for gaze, flatten in ((2, 0), (2, -0.12), (0, -0.12), (-2, -0.12), (-2, 0), (0, 0))]
    yield "wildlife/wanderer/beaten", wanderer(stride=2, flatten=-0.1, gaze=0).cropped((-12, -18), (24, 20))
