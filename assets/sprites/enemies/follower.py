"""The follower: a stag beetle that snaps its pincers at the hero and shrinks from bombs."""
from sprites.kit import Canvas, phases, squash, wave
from sprites.palette import FIRE, OUTLINE, SKY, STONE

from .faces import CROSSED, GLARE, WIDE

PINCER = [(0, -1.5), (3, -4.5), (7, -4.5), (10, 0), (6.5, -1.8), (5.5, 0), (4, -1.5), (1, 1.5)]


def draw_legs(canvas, phase, color):
    for index, x in enumerate((-8, -3, 2)):
        step = phase + index / 2
        foot = (x + 2.5 * wave(step), -1.5 - max(0, 2 * wave(step + 0.25)))
        canvas.line([(x, -6), (foot[0] - 1, -4), foot, (foot[0] + 1, foot[1])], color)


def draw_pincers(canvas, gape):
    for side in (-1, 1):
        with canvas.posed(move=(7, -8 - side)), canvas.posed(turn=-side * gape, scale=(1.1, side)):
            canvas.polygon(PINCER, FIRE[1:], bevel=1, light=0.05 + 0.1 * side)


def draw_follower(canvas, phase, gape, rear=0, eye=GLARE):
    draw_legs(canvas, phase + 0.5, STONE[1])
    with canvas.posed(scale=squash(0.04 * wave(2 * phase)), turn=rear, about=(0, -4)):
        draw_pincers(canvas, gape)
        canvas.ellipse((-3, -7), (8, 3), STONE[:3])
        back = canvas.ellipse((-4, -8), (9, 9), SKY, light=-0.05, clip=canvas.local()[1] < -6, edge=OUTLINE)
        canvas.line([(-12, -8.5), (-6, -10), (1, -13.5)], SKY[0], clip=back)
        for spot in ((-7, -8), (-2, -9)):
            canvas.ellipse(spot, (1.4, 1), SKY[4], clip=back)
        canvas.ellipse((4.5, -9), (5, 5), SKY[:4], edge=OUTLINE, light=-0.05)
        feeler = (7 + wave(phase), -19)
        canvas.line([(4, -14), (4, -17), feeler], STONE[2])
        canvas.ellipse(feeler, 1.3, FIRE[3])
        canvas.stamp(eye, (5, -10))
    draw_legs(canvas, phase, STONE[3])


def follower(*pose, **options):
    canvas = Canvas(44, 26, pivot="bottom")
    draw_follower(canvas, *pose, **options)
    return canvas.outline()


def beaten():
    canvas = Canvas(44, 28)
    with canvas.posed(move=(0, 9)):
        draw_follower(canvas, 0.2, 35, eye=CROSSED)
    return canvas.outline()


def sprites():
    yield "enemies/follower/walk", [follower(p, 4 + 4 * wave(p)) for p in phases(6)]
    yield "enemies/follower/advance", [follower(p, gape, rear=-6) for p, gape in zip(phases(6), (20, 36, 42, 0, -6, 4))]
    yield "enemies/follower/startled", [follower(p, 30, rear=-16, eye=WIDE) for p in phases(3)]
    yield "enemies/follower/beaten", beaten()
