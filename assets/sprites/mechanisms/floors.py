"""Tiles that give way or move: the conveyor, the crumbling ledge and the block that bombs break."""
from random import Random

import numpy as np

from sprites.kit import Canvas, noise, polar
from sprites.palette import CLEAR, EARTH, FIRE, GOLD, INK, IRON, LEAF, OUTLINE, SKY, STONE, WHITE

BELT_PERIOD = 8
CHEVRON = ((0, 0), (1, 1), (2, 2), (1, 3), (0, 4))
# The chunks of a crumbling ledge: left edge, width, depth.
CHUNKS = ((0, 6, 7), (6, 5, 5), (11, 5, 8))
CRACKS = ([(8, 1), (7, 4), (9, 7), (6, 10), (8, 14)], [(9, 7), (12, 6), (14, 8)], [(1, 9), (3, 8), (6, 10)])
# The cracks of the blocks of a mass, which the bake draws as one with their neighbours so that it shows no grid.
JOINED_CRACKS = ([(3, 3), (6, 6), (5, 9), (8, 12)], [(9, 2), (11, 5), (10, 8)], [(4, 10), (7, 9), (10, 11), (12, 14)],
                 [(12, 3), (10, 6), (12, 9)], [(2, 6), (5, 7), (6, 5)], [(7, 11), (9, 13)])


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


def block(ramp=EARTH, cracks=EARTH[0]):
    canvas = Canvas(16, 16, "top_left")
    canvas.box((0, 0), (16, 16), OUTLINE, rounding=2)
    canvas.box((1, 1), (14, 14), ramp[1:], rounding=1.5, bevel=2.2, light=0.12)
    for crack in CRACKS:
        canvas.line([(x + 1, y) for x, y in crack[1:-1]], ramp[4])
        canvas.line(crack, cracks)
    return canvas


def joined_block(sides, face=0, moss=False):
    """A block of a mass, drawn as one with those beside it: `sides` has a bit for each neighbour, up 1, right 2,
    down 4 and left 8. Only the mass's own edge has an outline; between blocks a faint seam shows where each breaks."""
    canvas = Canvas(16, 16, "top_left")
    x, y = canvas.x, canvas.y
    open_up, open_right, open_down, open_left = (not sides & bit for bit in (1, 2, 4, 8))
    grain = noise((16, 16), (5, 3), seed=sides * 2 + face)
    canvas.gradient(True, EARTH[1:4], 0.62 + 0.3 * (grain - 0.5), dither=0.3)
    lit = (open_up & (y < 3)) | (open_left & (x < 3))
    shaded = (open_down & (y > 13)) | (open_right & (x > 13))
    canvas.fill(lit & ~shaded, EARTH[3])
    canvas.fill(shaded, EARTH[1])
    if not open_right:  # The seams to the next blocks.
        canvas.fill((x > 15) & ((y + 2) % 6 < 4), EARTH[1])
    if not open_down:
        canvas.fill((y > 15) & ((x + 3) % 6 < 4), EARTH[1])
    if not moss:  # The cracks say that bombs break it.
        crack = JOINED_CRACKS[(sides + face) % len(JOINED_CRACKS)]
        canvas.line([(cx + 1, cy) for cx, cy in crack[1:-1]], EARTH[4])
        canvas.line(crack, EARTH[0])
    if moss and open_up:  # On a block with nothing above it, as on the walls around it.
        canvas.box((0, 0), (16, 3), LEAF[2])
        for stem, length in ((0, 5), (1, 6), (3, 4), (5, 5), (6, 7), (8, 4), (10, 5), (11, 6), (13, 4), (15, 5)):
            canvas.line([(stem, 3), (stem, length)], LEAF[1])
        canvas.line([(0, 0), (15, 0)], LEAF[3])
        canvas.line([(2, 1), (4, 1)], LEAF[4])
    edge = (open_up & (y < 1)) | (open_down & (y > 15)) | (open_left & (x < 1)) | (open_right & (x > 15))
    canvas.fill(edge, OUTLINE)
    for open_a, open_b, (cx, cy) in ((open_up, open_left, (0, 0)), (open_up, open_right, (15, 0)),
                                     (open_down, open_right, (15, 15)), (open_down, open_left, (0, 15))):
        if open_a and open_b:  # A rounded corner of the mass.
            canvas.fill((np.floor(x) == cx) & (np.floor(y) == cy), CLEAR)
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
    for sides in range(16):
        for face in range(2 if sides == 15 else 1):
            yield f"block/joined_{sides}{'_b' if face else ''}", joined_block(sides, face)
        if not sides & 1:
            yield f"block/joined_{sides}_mossy", joined_block(sides, moss=True)
    yield "block/stone", block(STONE, INK[1])
    yield "block/hot", [block(EARTH, FIRE[4]), block(FIRE, WHITE)]
    yield "block/rubble", [rubble(seed) for seed in range(3)]
