"""The worker: a mole that trudges to and fro with its digging claws out. A spiked helmet cannot be landed on."""
from sprites.kit import Canvas, phases, squash, wave
from sprites.palette import CORAL, EARTH, FIRE, GOLD, OUTLINE, SKY, STONE

from .faces import CROSSED, GLARE, SHUT

CLAWS = """
332..
.1232
332..
.1232
"""
LAMP = """
#33
#4w
#44
"""


def draw_hard_hat(canvas):
    canvas.ellipse((0, -18), (7, 5.5), GOLD[1:], clip=canvas.local()[1] < -17, edge=OUTLINE)
    canvas.box((-8, -18), (18, 2), GOLD[1:4], bevel=0.5)
    canvas.grid((6, -20), LAMP, SKY)


def draw_spiked_helmet(canvas):
    for x, tip in ((-4.5, (-8, -27)), (4.5, (8, -27)), (0, (0, -30))):
        canvas.polygon([(x - 2.5, -20), tip, (x + 2.5, -20)], FIRE[1:], light=0.1)
    canvas.ellipse((0, -18), (7, 5), STONE[1:], clip=canvas.local()[1] < -17, edge=OUTLINE)
    canvas.box((-8, -18), (18, 2), STONE[1:4], bevel=0.5)


def draw_foot(canvas, stride, lift):
    canvas.ellipse((stride, -1.5 - max(0, lift)), (3.2, 1.7), CORAL[1:4], edge=OUTLINE)


def draw_worker(canvas, hat, stride=0.0, lift=0.0, bounce=0.0, sniff=0.0, eye=GLARE):
    draw_foot(canvas, 1 - 4 * stride, -2 * lift)
    with canvas.posed(scale=squash(0.06 * bounce), turn=3 * stride):
        canvas.capsule((-8, -6), (-11, -8 - stride), (1.4, 0.8), CORAL[1:4])
        body = canvas.ellipse((0, -10.5), (8.5, 9), EARTH, light=0.08)
        canvas.ellipse((0, -10.5), (8.5, 9), SKY[:4], clip=body & (canvas.local()[1] > -8))
        canvas.box((-3, -11), (2, 4), SKY[1], clip=body)
        canvas.dot((-2.5, -7.5), GOLD[3])
        canvas.capsule((5, -12.5), (10, -12.5 - sniff), (3, 1.8), EARTH[2:], light=0.1)
        canvas.ellipse((11, -13 - sniff), (2.2, 2), CORAL[1:], light=0.15)
        canvas.stamp(eye, (3, -14))
        if hat:
            with canvas.posed(move=(0, min(0, bounce))):
                hat(canvas)
        with canvas.posed(move=(-1.5 * stride, 0)):
            canvas.capsule((2, -7), (6, -6.5), 2.2, EARTH[1:], edge=OUTLINE)
            canvas.grid((10, -6), CLAWS, FIRE[1:])
    draw_foot(canvas, -1 + 4 * stride, 2 * lift)


def worker(hat, **pose):
    canvas = Canvas(34, 34, pivot="bottom")
    draw_worker(canvas, hat, **pose)
    return canvas.outline()


def beaten():
    canvas = Canvas(32, 28)
    with canvas.posed(move=(0, 10)):
        draw_worker(canvas, None, stride=1, sniff=2, eye=CROSSED)
    return canvas.outline()


def lost(hat):
    canvas = Canvas(22, 20)
    with canvas.posed(move=(0, 21)):
        hat(canvas)
    return canvas.outline()


def sprites():
    for name, hat in (("worker", draw_hard_hat), ("spiked_worker", draw_spiked_helmet)):
        yield f"enemies/{name}/walk", [
            worker(hat, stride=wave(p), lift=wave(p + 0.25), bounce=-wave(2 * p + 0.25)) for p in phases(8)]
        yield f"enemies/{name}/idle", [
            worker(hat, bounce=0.7 * wave(p), sniff=i % 2 * (i < 4), eye=SHUT if i == 6 else GLARE)
            for i, p in enumerate(phases(8))]
        yield f"enemies/{name}/hat", lost(hat)
    yield "enemies/worker/beaten", beaten()
