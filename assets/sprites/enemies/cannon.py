"""The cannon: a brass gun that turns on a stone ring, with one red eye for a hub."""
from sprites.kit import Canvas, phases, polar, wave
from sprites.palette import FIRE, GOLD, INK, OUTLINE, SKY, STONE, WHITE

RECOIL = (-5, -4, -2, -1, 0)


def base(jolt=0.0):
    canvas = Canvas(36, 36)
    with canvas.posed(scale=1 + jolt):
        canvas.polygon([polar(22.5 + 45 * corner, 16.3) for corner in range(8)], STONE[:4], bevel=2.5, light=0.1)
        for angle in range(45, 360, 90):
            canvas.ellipse(polar(angle, 13), 1.5, GOLD[1:])
        canvas.ellipse((0, 0), 11, INK[1])
    return canvas.outline()


def rail(turn=0):
    canvas = Canvas(28, 28)
    for angle in range(0, 360, 45):
        with canvas.posed(turn=angle + turn):
            canvas.box((7, -2), (5, 4), GOLD[:4])
    canvas.ellipse((0, 0), 9, GOLD[:3])
    return canvas.outline()


def barrel(recoil=0, heat=0, flash=0):
    canvas = Canvas(64, 24)
    with canvas.posed(move=(recoil, 0), scale=(1, 1 + heat / 16)):
        canvas.capsule((0, 0), (14, 0), (5.5, 4), GOLD, light=0.1)
        canvas.box((9, -5), (2, 10), FIRE[1 + heat // 2])
        canvas.box((15, -5.5), (5, 11), FIRE[heat // 2:], rounding=1.5, bevel=2, edge=OUTLINE, light=0.1)
    canvas.ellipse((recoil / 2, 0), 7.5, GOLD, edge=OUTLINE, light=0.1)
    canvas.ellipse((recoil / 2 + 1, 0), 4, WHITE, edge=OUTLINE)
    canvas.ellipse((recoil / 2 + 2, 0), 2.6, FIRE[2 + heat // 2])
    canvas.box((recoil // 2 + 2, -1), (2, 2), OUTLINE)
    canvas.outline()
    if flash:
        canvas.polygon([polar(30 * i, flash * (0.5 if i % 2 else 1), (22, 0)) for i in range(12)], FIRE[3])
        canvas.ellipse((22, 0), flash / 2, WHITE)
    return canvas


def shot(phase):
    canvas = Canvas(16, 16)
    canvas.polygon([polar(30 * i + 60 * phase, 4.8 if i % 2 else 6.8) for i in range(12)], FIRE[2])
    canvas.ellipse((0, 0), 3.8, FIRE[3])
    canvas.ellipse((0, 0), 2.2 + 0.7 * wave(phase), WHITE)
    return canvas.outline(FIRE[0])


def arc(index):
    canvas = Canvas(26, 26)
    for angle in range(47 * index, 47 * index + 360, 120):
        canvas.line([polar(angle + 22 * (-1)**step, 2 * index + 2.2 * step - 1) for step in range(4)], SKY[4])
    return canvas.outline(SKY[2])


def sprites():
    yield "enemies/cannon/base", [base(jolt) for jolt in (0, 0.06, -0.04, 0)]
    yield "enemies/cannon/rail", [rail(45 * p) for p in phases(4)]
    yield "enemies/cannon/barrel", barrel()
    yield "enemies/cannon/heat", [barrel(-heat // 2, heat) for heat in (1, 2, 3, 4)]
    yield "enemies/cannon/shoot", [barrel(recoil, 2 * (i < 3), (9, 6, 0, 0, 0)[i]) for i, recoil in enumerate(RECOIL)]
    yield "enemies/cannon/shot", [shot(p) for p in phases(4)]
    yield "enemies/cannon/arc", [arc(index) for index in range(4)]
