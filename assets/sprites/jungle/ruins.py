"""What stands in the jungle's shade, just behind the play: broken stonework, bushes and the canopy's edge."""
import math

from sprites.kit import Canvas, noise, polar
from sprites.palette import CLEAR, LEAF, STONE

from ..scenery.backdrops import light_beam
from ..scenery.stamps import on_ceiling, on_floor
from ..scenery.tones import mixed, veiled
from .foliage import HAZE, draw_frond, leafy_mass

# Close to the haze, so that nobody tries to stand on it.
RUIN = veiled((HAZE[2], HAZE[4], HAZE[5], HAZE[6], HAZE[7]), STONE[1], 0.14)
OVERGROWTH = mixed(HAZE[5], LEAF[1], 0.35)
SHRUB = HAZE[2:5]


def overgrown(canvas, seed):
    """Moss runs down from every upward face."""
    stone = canvas.mask
    below_top = stone.cumsum(axis=0)
    canvas.fill(stone & (noise(canvas.shape, (4, 2), seed) > 0.87), RUIN[1])
    canvas.fill(stone & (below_top < 14 * noise((1, canvas.width), 3, seed)**2 + 1), OVERGROWTH)
    return canvas.outline(mixed(RUIN[0], RUIN[1]))


def draw_drums(canvas, x, count, width=14):
    canvas.box((x - width / 2 - 3, -6), (width + 6, 7), RUIN)
    for drum in range(count):
        canvas.box((x - width / 2 + drum % 3 // 2, -17 - 11 * drum), (width, 10), RUIN, rounding=1.5, edge=RUIN[0])


def pillar(variant):
    canvas = Canvas(44, 72, "bottom")
    drums = (4, 2, 3)[variant]
    draw_drums(canvas, 0, drums)
    top = -6 - 11 * drums
    if variant == 0:
        canvas.polygon([(-11, top - 1), (-11, top - 6), (-3, top - 13), (2, top - 7), (9, top - 1)], RUIN, edge=RUIN[0])
    else:
        canvas.polygon([(-5, top - 1), (0, top + 5), (3, top + 4), (9, top + 10), (9, top - 1)], CLEAR)
        with canvas.posed(move=(13, -4), turn=25):
            canvas.box((-5, -4), (10, 10), RUIN, rounding=1.5, edge=RUIN[0])
    return overgrown(canvas, variant)


def arch():
    """A corbelled gate, its right shoulder fallen."""
    canvas = Canvas(76, 84, "bottom")
    for x in (-22, 22):
        draw_drums(canvas, x, 3, width=12)
    for corner, width in [((-29, -48), 18), ((12, -48), 17), ((-27, -57), 21), ((7, -57), 15), ((-22, -66), 16),
                          ((-5, -66), 19), ((-14, -74), 15)]:
        canvas.box(corner, (width, 8), RUIN, rounding=1.5, edge=RUIN[0])
    return overgrown(canvas, 5)


def round_gate():
    """A doorway of fitted stones, round-headed, that roots have pried apart."""
    canvas = Canvas(76, 84, "bottom")
    canvas.box((-30, -6), (60, 7), RUIN)
    for side in (-1, 1):
        for course in range(4):
            canvas.box((side * 19 - 6 + (course % 2) * side, -16 - 10 * course), (12, 9), RUIN, rounding=1.5,
                       edge=RUIN[0])
    for stone in range(9):
        angle = 180 + stone * 180 / 8
        with canvas.posed(move=polar(angle, 20, (0, -50)), turn=angle + 90):
            canvas.box((-4, -5), (8, 10), RUIN, rounding=1.5, edge=RUIN[0])
    canvas.polygon([(-12, -6), (-12, -50), (0, -62), (12, -50), (12, -6)], CLEAR)
    # A root drapes over the head of the arch and runs down its right side.
    points = [polar(angle, 25 + 2 * math.sin(angle / 17), (0, -50)) for angle in range(200, 361, 16)]
    points += [(25 + 2 * math.sin(y / 6), y) for y in range(-46, -5, 8)]
    for start, end in zip(points, points[1:]):
        canvas.capsule(start, end, (1.8, 1.8), OVERGROWTH)
    return overgrown(canvas, 11)


def idol_gate():
    """A stone head as tall as a house, its open mouth the doorway."""
    canvas = Canvas(76, 84, "bottom")
    canvas.box((-32, -8), (64, 9), RUIN)
    canvas.ellipse((0, -44), (29, 34), RUIN[1:], light=-0.1, edge=RUIN[0])
    for side in (-1, 1):
        canvas.ellipse((side * 12, -54), (6, 4), RUIN[:3], edge=RUIN[0])
        canvas.line([(side * 5, -62), (side * 18, -60)], RUIN[0])
        with canvas.posed(turn=side * 40, about=(0, -74)):
            canvas.ellipse((0, -82), (4, 8), RUIN[1:4])
    canvas.polygon([(-11, -8), (-12, -28), (0, -36), (12, -28), (11, -8)], CLEAR)
    canvas.line([(-14, -30), (0, -39), (14, -30)], RUIN[0])
    return overgrown(canvas, 13)


def statue():
    """A forgotten plumkin king, asleep on a plinth."""
    canvas = Canvas(60, 84, "bottom")
    canvas.box((-23, -9), (46, 10), RUIN)
    canvas.box((-18, -17), (36, 7), RUIN, edge=RUIN[0])
    for side in (-1, 1):
        with canvas.posed(turn=side * 50, about=(0, -57)):
            canvas.ellipse((0, -66), (4, 9), RUIN[1:4])
    canvas.ellipse((0, -38), (21, 20), RUIN[1:], light=-0.1, edge=RUIN[0])
    for side in (-1, 1):
        canvas.ellipse((side * 11, -20), (7, 3), RUIN[:4], edge=RUIN[0])
        canvas.line([(side * 4, -40), (side * 6, -37), (side * 10, -37), (side * 12, -40)], RUIN[0])
    canvas.line([(-3, -31), (-1, -29), (1, -29), (3, -31)], RUIN[0])
    canvas.line([(9, -56), (7, -50), (11, -47), (10, -43)], RUIN[0])
    return overgrown(canvas, 9)


def bush(variant):
    canvas = Canvas(76, 48, "bottom")
    for degrees in (-125, -95, -60) if variant % 2 else ():
        draw_frond(canvas, (4, -6), degrees, 32, 60, [HAZE[3]] * 3)
    canvas.stamp(leafy_mass(28 + 3 * variant, 30 - 5 * (variant % 3), variant, SHRUB))
    return canvas


def eave(variant):
    canvas = Canvas(76, 36, "top")
    canvas.stamp(leafy_mass(42 - 3 * variant, 14 + 7 * (variant % 3), variant, (HAZE[1], HAZE[1], HAZE[2]), True))
    return canvas


def sprites():
    yield "jungle/back/pillar", [on_floor(pillar(variant), 2) for variant in range(3)]
    yield "jungle/back/arch", on_floor(arch(), 4)
    yield "jungle/back/gate", [on_floor(round_gate(), 4), on_floor(idol_gate(), 4)]
    yield "jungle/back/statue", on_floor(statue(), 3)
    yield "jungle/heap/floor", [on_floor(bush(variant)) for variant in range(4)]
    yield "jungle/heap/ceiling", [on_ceiling(eave(variant)) for variant in range(4)]
    yield "jungle/beam", on_ceiling(light_beam(LEAF[4], 0.2, slant=0.3))
