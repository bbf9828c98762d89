"""The jungle's ruins: weathered grey masonry under moss, and log walkways."""
import numpy as np

from sprites.kit import Canvas, grown, noise
from sprites.palette import EARTH, INK, LEAF, MIST, OUTLINE, STONE

from ..scenery.masonry import WIDTH, cap_sprites, coursed, ledge_sprites, trim_joined_ends, wall_sprites
from ..scenery.stamps import as_stamp
from ..scenery.tones import finer, mixed, veiled

GREYS = finer(STONE)
MASONRY = (INK[1], GREYS[0], GREYS[1], GREYS[2], GREYS[4])
COURSES = [(9, 0, (16, 11, 21, 16)), (7, 7, (15, 18, 14, 17)), (8, 0, (11, 15, 17, 10, 11)),
           (8, 6, (14, 18, 16, 16)), (10, 11, (16, 16, 12, 20)), (6, 5, (11, 22, 10, 10, 11))]
CRACKS = [[(33, 1), (35, 3), (34, 5), (36, 7)], [(12, 25), (14, 28), (13, 30)], [(50, 33), (48, 36), (50, 39)]]
SPIRAL = """
11111
1...1
1.1.1
1.111
"""

DRIPS = noise((1, WIDTH), 3, seed=4)[0]
BLADES = np.random.RandomState(8).choice([0, 0, 0, 1, 1, 2, 3], WIDTH) * (np.arange(WIDTH) % 2)


def stonework():
    work = coursed(COURSES)
    canvas = work.canvas
    work.carve(MASONRY)
    work.carve(veiled(MASONRY, MIST[3], 0.2), work.luck * 7 % 1 < 0.22)
    faces = ~grown(work.joints)
    canvas.fill(noise(canvas.shape, (3, 1.5), seed=2) > 0.86, GREYS[0], clip=faces)
    canvas.fill(noise(canvas.shape, (2, 1), seed=6) > 0.95, GREYS[3], clip=faces)
    for crack in CRACKS:
        canvas.line(crack, INK[2])
    canvas.grid((18, 36), SPIRAL, MASONRY)
    canvas.fill(work.joints & (noise(canvas.shape, 9, seed=1) > 0.72), LEAF[0])
    return work


def draw_moss(canvas, along, body, from_end):
    depth = 3 + 5 * DRIPS[along]**1.5 + np.clip(5 - from_end, 0, 4) * 1.3
    top = np.clip(1.5 - from_end, 0, 2) - 1
    moss = body & (canvas.y > top) & (canvas.y < depth)
    canvas.fill(body & (canvas.y > 2) & (canvas.y < depth + 1) & (from_end > 0), INK[1])
    canvas.fill(moss, LEAF[1])
    canvas.fill(canvas.y < depth * 0.75 - 1, LEAF[2], clip=moss)
    canvas.fill(canvas.y < top + 1 + (DRIPS[(along + 9) % WIDTH] > 0.5), LEAF[3], clip=moss)
    canvas.fill(canvas.y > depth - 1, LEAF[0], clip=moss)
    blades = body & (from_end > 1) & (canvas.y < top) & (canvas.y > top - BLADES[along])
    canvas.fill(blades, LEAF[2])
    canvas.fill(BLADES[along] == 2, LEAF[3], clip=blades)


def draw_log(canvas, variant, free_ends):
    left, right = (0.5 if -1 in free_ends else -4), (15.5 if 1 in free_ends else 20)
    log = canvas.box((left, 0), (right - left, 6), EARTH[1:], rounding=1.5, bevel=2, light=-0.1)
    canvas.line([(2 + 7 * variant, 3), (6 + 7 * variant, 3)], EARTH[1], clip=log)
    canvas.line([(10 - 8 * variant, 2), (13 - 8 * variant, 2)], EARTH[3], clip=log)
    if free_ends or variant:
        canvas.box((6, -0.5), (4, 7), EARTH[3:], edge=EARTH[0])
        canvas.line([(8, 0), (7, 5)], EARTH[2])
    else:
        canvas.ellipse((6, 0.5), (4, 1.6), LEAF[1:4])
    trim_joined_ends(canvas.outline(), free_ends)


def rope():
    canvas = Canvas(16, 16, "top_left")
    canvas.box((7, 0), (2, 16), EARTH[2])
    canvas.fill((canvas.x + canvas.y) % 4 < 1.5, EARTH[1], clip=canvas.mask)
    return canvas


def post():
    canvas = Canvas(16, 16, "top_left")
    canvas.box((5, -4), (6, 24), mixed(OUTLINE, MIST[0]))
    canvas.box((6, -4), (4, 24), veiled(EARTH[:3], MIST[1], 0.3))
    canvas.line([(8, 4), (8, 9)], EARTH[0])
    return canvas


def sprites():
    yield from wall_sprites("jungle", stonework(), rim_light=GREYS[5], rim_shadow=GREYS[0])
    yield from cap_sprites("jungle", draw_moss)
    yield from ledge_sprites("jungle", draw_log)
    yield "jungle/support/line", as_stamp(rope())
    yield "jungle/support/post", as_stamp(post())
