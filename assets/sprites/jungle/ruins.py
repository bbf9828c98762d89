"""What stands in the jungle's shade, just behind the play: broken stonework, bushes and the canopy's edge."""
from sprites.kit import Canvas, noise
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
    yield "jungle/back/statue", on_floor(statue(), 3)
    yield "jungle/heap/floor", [on_floor(bush(variant)) for variant in range(4)]
    yield "jungle/heap/ceiling", [on_ceiling(eave(variant)) for variant in range(4)]
    yield "jungle/beam", on_ceiling(light_beam(LEAF[4], 0.2, slant=0.3))
