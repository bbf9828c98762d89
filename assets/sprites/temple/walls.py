"""The sunken temple's stonework: carved sandstone with a band of sea-green tiles, under drifts of sand."""
import numpy as np

from sprites.kit import Canvas, grown, noise
from sprites.palette import CORAL, DEEP, GOLD, SAND, TEAL, WHITE

from ..scenery.chains import chain_support
from ..scenery.masonry import WIDTH, cap_sprites, coursed, ledge_sprites, trim_joined_ends, wall_sprites
from ..scenery.stamps import as_stamp
from ..scenery.tones import finer, mixed, veiled

OCHRES = veiled(finer(SAND), DEEP[2], 0.14)
SANDSTONE = (OCHRES[0], OCHRES[2], OCHRES[3], OCHRES[4], OCHRES[5])
TILES = (OCHRES[0], TEAL[0], TEAL[1], mixed(TEAL[1], TEAL[2], 0.4), mixed(TEAL[1], TEAL[3], 0.5))
BRONZE = (TEAL[0], GOLD[1], GOLD[2])
COURSES = [(11, 8, (16, 20, 12, 16)), (5, 4, (8,) * 8), (16, 0, (16, 22, 10, 16)), (8, 6, (20, 14, 16, 14)),
           (8, 12, (10, 16, 20, 18))]

DRIFTS = noise((1, WIDTH), 11, seed=2)[0]
SHELLS = {9: CORAL[3], 10: CORAL[4], 37: WHITE, 52: TEAL[2]}


def stonework():
    work = coursed(COURSES)
    canvas = work.canvas
    work.carve(SANDSTONE)
    canvas.fill(noise(canvas.shape, (4, 1), seed=5) > 0.9, SANDSTONE[1], clip=~grown(work.joints))
    work.carve(TILES, (canvas.y > 11) & (canvas.y < 16))
    return work


def draw_sand(canvas, along, body, from_end):
    depth = 3.2 + 3.5 * DRIFTS[along] + np.clip(4 - from_end, 0, 3) * 1.5
    top = np.clip(2.5 - from_end, 0, 2) - 1 - ((DRIFTS[(along + 20) % WIDTH] > 0.6) & (from_end > 4))
    sand = body & (from_end > 0) & (canvas.y > top) & (canvas.y < depth)
    canvas.fill(body & (from_end > 0) & (canvas.y > 2) & (canvas.y < depth + 1), OCHRES[1])
    canvas.gradient(sand, finer(SAND)[5:], 1.05 - (canvas.y - top) / (depth - top), dither=0.7)
    for column, color in SHELLS.items():
        canvas.fill((along == column) & (abs(canvas.y - 1.5) < 0.5), color, clip=sand)


def draw_slab(canvas, variant, free_ends):
    left, right = (1 if -1 in free_ends else -4), (15 if 1 in free_ends else 20)
    canvas.box((left + 1, 3), (right - left - 2, 4), TEAL[1], bevel=0)
    canvas.fill(((canvas.x + abs(canvas.y - 5.5)) % 4 < 2) & (canvas.y > 4), TEAL[2], clip=canvas.mask)
    canvas.box((left, 0), (right - left, 3), SAND[2:] + SAND[4:], light=-0.1)
    canvas.dot((3 + 8 * variant, 1), SAND[2])
    trim_joined_ends(canvas.outline(), free_ends)


def post():
    canvas = Canvas(16, 16, "top_left")
    for x, shade in enumerate((0, 4, 3, 2, 3, 1, 0), 4):
        canvas.line([(x, 0), (x, 15)], mixed(OCHRES[shade], DEEP[1], 0.35))
    return canvas


def sprites():
    yield from wall_sprites("temple", stonework(), rim_light=OCHRES[6], rim_shadow=OCHRES[2])
    yield from cap_sprites("temple", draw_sand)
    yield from ledge_sprites("temple", draw_slab)
    yield "temple/support/line", as_stamp(chain_support(BRONZE))
    yield "temple/support/post", as_stamp(post())
