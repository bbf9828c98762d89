"""The spear guard: a newt in a bronze helmet that lowers its spear and charges."""
from sprites.kit import Canvas, phases, polar, squash, wave
from sprites.palette import CORAL, EARTH, FIRE, GOLD, OUTLINE, SAND, TEAL

from .faces import ALARM, CROSSED_DARK, GLARE, SHUT, WIDE

STAR = """
.3.
343
.3.
"""
UPRIGHT = -90


def draw_spear(canvas):
    canvas.box((-11, -1), (22, 2), EARTH[2:], bevel=0.8)
    canvas.polygon([(9, 0), (12, -3.4), (20, 0), (12, 3.4)], FIRE[1:], bevel=3, light=0.1)
    canvas.box((8, -2), (2, 4), GOLD[2:], bevel=0.5)


def draw_head(canvas, eye, flutter):
    for angle in (150, 180, 210):
        canvas.capsule((-3, -17), polar(angle + flutter, 7.5, (-3, -17)), (1, 1.5), CORAL[1:], edge=CORAL[0])
    canvas.ellipse((2, -17), (7.5, 5.5), TEAL, light=0.12, edge=OUTLINE)
    canvas.line([(4, -14.5), (8, -14.5)], TEAL[0])
    canvas.ellipse((1, -20), (6.5, 5), GOLD, clip=canvas.local()[1] < -20, edge=OUTLINE, light=0.1)
    canvas.box((-6, -21), (14, 1.5), GOLD[1:4], bevel=0)
    canvas.polygon([(-1, -24), (0, -29), (3, -24)], FIRE[1:])
    canvas.stamp(eye, (4, -17))


def draw_guard(canvas, spear=UPRIGHT, lean=0, stride=0.0, lift=0.0, flatten=0.0, flutter=0, eye=GLARE, look=1):
    canvas.ellipse((2 - 5 * stride, -1.5 - max(0, -3 * lift)), (3, 1.7), TEAL[:3])
    with canvas.posed(scale=squash(flatten), turn=lean, about=(0, -2)):
        canvas.capsule((-3, -6), (-12, -5 - flutter / 6), (3.2, 1), TEAL[:4])
        body = canvas.ellipse((0, -8), (5.5, 6.5), TEAL[:4], edge=OUTLINE)
        canvas.ellipse((3, -7), (3.5, 5), SAND[2:], clip=body)
        canvas.box((-6, -6), (12, 2), FIRE[1], clip=body)
        with canvas.posed(scale=(look, 1)):
            draw_head(canvas, eye, flutter)
    canvas.ellipse((-2 + 5 * stride, -1.5 - max(0, 3 * lift)), (3, 1.7), TEAL[1:4], edge=OUTLINE)
    if spear is not None:
        raised = spear / UPRIGHT
        hand = (1 + 10 * raised, -8 - 3 * raised)
        canvas.capsule((0, -10), hand, 1.5, TEAL[1:4])
        with canvas.posed(move=hand), canvas.posed(turn=spear):
            draw_spear(canvas)
            canvas.ellipse((-1, 0), 2.2, TEAL[1:], edge=OUTLINE)


def guard(alarm=None, stars=None, **pose):
    canvas = Canvas(48, 46, pivot="bottom")
    draw_guard(canvas, **pose)
    canvas.outline()
    if alarm is not None:
        canvas.stamp(ALARM, (1, -37 + alarm))
    if stars is not None:
        for offset in phases(3):
            canvas.grid((9 * wave(stars + offset) - 2, -30 + 2 * wave(stars + offset + 0.25)), STAR, GOLD)
    return canvas


def beaten():
    canvas = Canvas(32, 34)
    with canvas.posed(move=(0, 13)):
        draw_guard(canvas, spear=None, stride=1, flutter=20, eye=CROSSED_DARK)
    return canvas.outline()


def lost_spear():
    canvas = Canvas(36, 10, pivot=(14, 5))
    draw_spear(canvas)
    return canvas.outline()


def sprites():
    yield "enemies/spear_guy/search", [
        guard(flatten=0.035 * wave(2 * p), flutter=10 * wave(2 * p), look=1 if i < 8 else -1,
              eye=SHUT if i in (7, 11) else GLARE) for i, p in enumerate(phases(12))]
    yield "enemies/spear_guy/alert", [
        guard(alarm=alarm, spear=spear, flatten=flatten, flutter=25, eye=eye) for alarm, spear, flatten, eye in (
            (3, -90, 0.15, WIDE), (-3, -100, -0.15, WIDE), (-1, -95, -0.06, WIDE), (0, -90, 0, WIDE),
            (0, -60, 0, GLARE), (0, -25, 0.05, GLARE))]
    yield "enemies/spear_guy/wind_up", [
        guard(alarm=i % 2, spear=0, lean=-10, stride=wave(p), lift=wave(p + 0.25), flatten=0.08, flutter=15 * wave(p))
        for i, p in enumerate(phases(4))]
    yield "enemies/spear_guy/run", [
        guard(spear=2 * wave(p), lean=16, stride=wave(p), lift=wave(p + 0.25), flatten=0.06 * wave(2 * p),
              flutter=18 * wave(2 * p)) for p in phases(6)]
    yield "enemies/spear_guy/bounce", [
        guard(spear=-30, lean=-8, flatten=-0.2, eye=SHUT), guard(spear=-55, lean=-24, stride=1, lift=1, eye=WIDE),
        guard(spear=-70, lean=-32, stride=1, lift=1, flutter=25, eye=WIDE)]
    yield "enemies/spear_guy/land", [
        guard(stars=p / 3, spear=8, lean=-8 + 6 * wave(p), flatten=0.16, stride=0.8, flutter=-20, eye=CROSSED_DARK)
        for p in phases(6)]
    yield "enemies/spear_guy/beaten", beaten()
    yield "enemies/spear_guy/spear", lost_spear()
