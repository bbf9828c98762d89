"""The flower: an armoured bud that peels open to spit burrs."""
from sprites.kit import Canvas, lerp, phases, polar, squash, wave
from sprites.palette import FIRE, GOLD, LEAF, OUTLINE, PLUM

NECK = (0, -11)
EYES = """
##....##
.w#..#w.
"""
PEEP = """
##......##
#w##..##w#
#ww3##3ww#
.########.
"""


def draw_petal(canvas, angle, length, width, ramp, edge):
    with canvas.posed(move=NECK), canvas.posed(turn=angle):
        canvas.polygon([(0, 0), (-width, -length * 0.3), (-width * 0.85, -length * 0.65), (0, -length),
                        (width * 0.85, -length * 0.65), (width, -length * 0.3)], ramp, bevel=3, edge=edge, light=0.08)


def draw_heart(canvas, opening, spit):
    with canvas.posed(scale=squash(-0.2 * spit), about=NECK):
        canvas.ellipse((0, -17), (6.5 * opening, 6.5), GOLD[1:], edge=OUTLINE, light=0.1)
        if opening > 0.7:
            canvas.ellipse((0, -21), (3 + spit, 1.8), PLUM[0], edge=FIRE[2])
            canvas.grid((0, -15), EYES)


def draw_head(canvas, opening, spit):
    for angle in (-74, 74, -38, 38, 0):
        draw_petal(canvas, angle * opening, lerp(20, 17, opening) + spit, lerp(6.5, 4.5, opening), FIRE, FIRE[0])
    if opening > 0.2:
        draw_heart(canvas, min(1, opening), spit)
    for side in (-1, 1):
        draw_petal(canvas, side * lerp(30, 112, opening), lerp(15, 11, opening), lerp(4.5, 3, opening), LEAF, OUTLINE)
    if opening < 0.2:
        canvas.grid((0, -19), PEEP, FIRE)


def flower(opening, sway=0.0, spit=0.0, flatten=0.0):
    canvas = Canvas(42, 36, pivot="bottom")
    with canvas.posed(turn=sway, scale=squash(flatten)):
        canvas.capsule((0, 0), NECK, (3, 2), LEAF[:4])
        with canvas.posed(turn=sway, about=NECK):
            draw_head(canvas, opening, spit)
    for side in (-1, 1):
        canvas.capsule((side, -1), (8 * side, -3.5 + sway * side / 6), (1, 2.5), LEAF, edge=LEAF[0], light=0.1)
    return canvas.outline()


def stump(sway):
    canvas = Canvas(42, 36, pivot="bottom")
    canvas.capsule((0, 0), (1, -7), (3, 1.6), LEAF[:3])
    canvas.capsule((1, -7), (5 + sway, -6), (1.6, 1), LEAF[:3])
    for side in (-1, 1):
        canvas.capsule((side, -1), (8 * side, -1.5), (1, 2), LEAF[:3], edge=LEAF[0])
    return canvas.outline()


def seed(phase):
    canvas = Canvas(14, 14)
    for angle in range(0, 360, 45):
        canvas.line([polar(angle + 45 * phase, reach) for reach in (2, 5.2)], FIRE[3])
    canvas.ellipse((0, 0), 3.8, FIRE[:3])
    return canvas.outline()


def petal():
    canvas = Canvas(10, 14)
    with canvas.posed(move=(0, 16)):
        draw_petal(canvas, 0, 10, 3, FIRE, None)
    return canvas.outline()


def sprites():
    opening = ((0, 0.12), (0, 0.22), (0.15, -0.1), (0.5, -0.14), (0.9, -0.05), (1.1, 0.06), (1, 0))
    yield "enemies/flower/closed", [flower(0, 4 * wave(p)) for p in phases(8)]
    yield "enemies/flower/flinch", [
        flower(0, *pose) for pose in ((-14, 0, 0.2), (11, 0, 0.05), (-7, 0, -0.05), (3, 0, 0))]
    yield "enemies/flower/opening", [flower(amount, flatten=flatten) for amount, flatten in opening]
    yield "enemies/flower/swell", [flower(1, 3 * wave(2 * p), -p, 0.14 * p) for p in phases(6)]
    yield "enemies/flower/spit", [flower(1, 0, spit, -0.06 * spit) for spit in (1, 0.5, -0.4, -1)]
    yield "enemies/flower/closing", [flower(amount, flatten=-0.05) for amount in (0.8, 0.5, 0.2, 0.05)]
    yield "enemies/flower/stump", [stump(sway) for sway in (-2, 1, 0)]
    yield "enemies/flower/seed", [seed(p) for p in phases(4)]
    yield "enemies/flower/petal", petal()
