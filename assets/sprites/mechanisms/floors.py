"""Tiles that give way or move: the conveyor, the crumbling ledge and the block that bombs break."""
from random import Random

from sprites.kit import Canvas, polar
from sprites.palette import EARTH, FIRE, GOLD, INK, IRON, LEAF, OUTLINE, SKY, STONE, WHITE

BELT_PERIOD = 8
CHEVRON = ((0, 0), (1, 1), (2, 2), (1, 3), (0, 4))
# The chunks of a crumbling ledge: left edge, width, depth.
CHUNKS = ((0, 6, 7), (6, 5, 5), (11, 5, 8))
CRACKS = ([(8, 1), (7, 4), (9, 7), (6, 10), (8, 14)], [(9, 7), (12, 6), (14, 8)], [(1, 9), (3, 8), (6, 10)])
# Other faces for the same block, so that a mass of them shows no grid. The bake picks one for each cell.
SPLIT = ([(1, 5), (5, 6), (8, 4), (11, 6), (14, 5)], [(8, 4), (7, 1)], [(5, 6), (6, 11), (4, 14)])
PEBBLED = ([(3, 1), (5, 4), (4, 7)], [(14, 10), (11, 11), (10, 14)])
PEBBLES = (((10.5, 5.5), 1.8), ((5, 11), 1.3), ((12, 12.5), 1))


def conveyor(frame, direction, ramp):
    canvas = Canvas(16, 16, "top_left")
    canvas.box((0, 0), (16, 16), OUTLINE)
    canvas.box((0, 8), (16, 7), IRON[1])
    canvas.box((0, 1), (16, 6), INK[2])
    canvas.line([(0, 1), (15, 1)], IRON[4])
    for start in range(-BELT_PERIOD, 24, BELT_PERIOD):
        for x, y in CHEVRON:
            for thickness, color in enumerate(ramp):
                canvas.dot((start + direction * (frame + x + thickness), 2 + y), color)
    for x in (4, 12):
        canvas.ellipse((x, 11.5), 3.4, IRON[2:], edge=OUTLINE, light=0.1)
        canvas.line([(x, 11.5), polar(direction * frame * 360 / BELT_PERIOD, 2.2, (x, 11.5))], OUTLINE)
    return canvas


def crumbling_ledge(drops=(0, 0, 0), worn=0.0):
    canvas = Canvas(20, 40, pivot=(2, 2))
    for (x, width, depth), drop in zip(CHUNKS, drops):
        with canvas.posed(move=(0, drop)):
            canvas.box((x, 0), (width, depth), STONE[1:], rounding=1.5, bevel=1.5, light=0.05, edge=STONE[0])
            canvas.line([(x + 1, depth - 2), (x + 3, depth - 4)], STONE[1])
    canvas.outline()
    canvas.dissolve(worn)
    return canvas


def ghost_of_ledge():
    """Shows where the ledge will come back."""
    canvas = Canvas(20, 40, pivot=(2, 2))
    for x in range(1, 16, 4):
        canvas.line([(x, 1), (x + 1, 1)], STONE[3])
    return canvas


def block(ramp=EARTH, cracks=EARTH[0], lines=CRACKS, pebbles=(), moss=False):
    canvas = Canvas(16, 16, "top_left")
    canvas.box((0, 0), (16, 16), OUTLINE, rounding=2)
    canvas.box((1, 1), (14, 14), ramp[1:], rounding=1.5, bevel=2.2, light=0.12)
    for center, radius in pebbles:
        canvas.ellipse(center, radius, ramp[:3], edge=ramp[0])
    for crack in lines:
        canvas.line([(x + 1, y) for x, y in crack[1:-1]], ramp[4])
        canvas.line(crack, cracks)
    if moss:  # On a block with nothing above it, as on the walls around it.
        canvas.box((1, 1), (14, 2), LEAF[2])
        for x, length in ((1, 4), (2, 3), (4, 3), (6, 5), (7, 4), (10, 3), (12, 4), (13, 3)):
            canvas.line([(x, 3), (x, length)], LEAF[1])
        canvas.line([(2, 1), (13, 1)], LEAF[3])
    return canvas


def rubble(seed):
    random = Random(seed)
    canvas = Canvas(10, 10)
    canvas.polygon([polar(corner * 72, random.uniform(2.2, 4)) for corner in range(5)], EARTH[1:], light=0.1)
    return canvas.outline()


def sprites():
    yield "conveyor/right", [conveyor(frame, 1, GOLD[2:]) for frame in range(BELT_PERIOD)]
    yield "conveyor/left", [conveyor(frame, -1, SKY[2:]) for frame in range(BELT_PERIOD)]
    yield "crumble/idle", crumbling_ledge()
    yield "crumble/wobble", [crumbling_ledge(drops) for drops in ((1, 0, 1), (0, 1, 0), (0, 0, 1), (1, 1, 0))]
    falling = [crumbling_ledge((step * step * 0.6 + step, step * step + step, step * step * 0.4), step / 6)
               for step in range(5)]
    yield "crumble/fall", [*falling, ghost_of_ledge()]
    yield "block/whole", block()
    yield "block/split", block(lines=SPLIT)
    yield "block/pebbled", block(lines=PEBBLED, pebbles=PEBBLES)
    yield "block/mossy", block(lines=SPLIT[1:], moss=True)
    yield "block/stone", block(STONE, INK[1])
    yield "block/hot", [block(EARTH, FIRE[4]), block(FIRE, WHITE)]
    yield "block/rubble", [rubble(seed) for seed in range(3)]
