"""The shell: a spiny clam that claps itself into the air. Only its underside is soft."""
from sprites.kit import Canvas, phases, polar, squash, wave
from sprites.palette import CORAL, FIRE, GOLD, OUTLINE, PLUM, WHITE

from .faces import CROSSED

PEER = """
w....w
ww..ww
w3..3w
"""
PEARL = (*CORAL[1:], WHITE)
HINGE = (-10, -6)


def draw_lid(canvas):
    for angle in (-140, -107, -73, -40):
        base = (0, -5)
        canvas.polygon([polar(angle - 14, 9.5, base), polar(angle, 16, base), polar(angle + 14, 9.5, base)], FIRE[1:],
                       light=0.1)
    x, y = canvas.local()
    lid = canvas.ellipse((0, -6), (11, 9.5), PEARL, clip=y < -6 - (x // 2 % 2), edge=OUTLINE)
    for rib in (-6, -1, 4, 8):
        canvas.line([(rib * 0.4 - 2, -15), (rib * 0.9, -11), (rib, -6)], CORAL[1], clip=lid)


def draw_shell(canvas, gape, foot=0, beaten=False):
    if foot:
        canvas.capsule((0, -2), (-2, foot), (5, 2.6), GOLD[1:], light=0.1)
    canvas.polygon([HINGE, polar(-gape, 19, HINGE), (9, -5)], PLUM[0])
    if gape > 4:
        canvas.ellipse((2, -5), (6, 2), CORAL[1:4])
    canvas.ellipse((0, -6), (11, 6), PEARL, clip=canvas.local()[1] > -5, light=0.12)
    for rib in (-6, -1, 4):
        canvas.line([(rib, -4), (rib * 0.7, -1)], CORAL[1])
    with canvas.posed(turn=-gape, about=HINGE):
        draw_lid(canvas)
    if beaten:
        canvas.stamp(CROSSED, (1, -9))
        canvas.stamp(CROSSED, (6, -10))
    elif gape > 8:
        canvas.grid((5, -6 - gape / 12), PEER, FIRE)


def shell(gape, flatten=0.0, foot=0, tilt=0):
    canvas = Canvas(36, 42, pivot=(18, 33))
    with canvas.posed(scale=squash(flatten), turn=tilt):
        draw_shell(canvas, gape, foot)
    return canvas.outline()


def beaten():
    canvas = Canvas(34, 38)
    with canvas.posed(move=(0, 9)):
        draw_shell(canvas, 34, foot=3, beaten=True)
    return canvas.outline()


def sprites():
    yield "enemies/shell/idle", [shell(19 + 3 * wave(p), 0.03 * wave(p)) for p in phases(6)]
    yield "enemies/shell/crouch", [
        shell(gape, flatten, tilt=tilt)
        for gape, flatten, tilt in ((22, 0, 0), (30, -0.04, 0), (35, -0.06, 0),
                                    (12, 0.16, -3), (0, 0.3, 3), (0, 0.36, -3))]
    yield "enemies/shell/leap", [shell(*pose) for pose in ((0, -0.25, 5), (10, -0.15, 5), (20, -0.05, 4), (24, 0, 3))]
    yield "enemies/shell/land", [shell(*pose) for pose in ((0, 0.4), (0, 0.2), (10, -0.08), (15, 0))]
    yield "enemies/shell/hit", [shell(0, 0.2).silhouette(), *(shell(0, 0, 2, tilt) for tilt in (-14, 10, -6, 3))]
    yield "enemies/shell/beaten", beaten()
