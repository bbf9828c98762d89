"""The sanctuary's stonework: moonlit marble, floored with a band of gold."""
from sprites.kit import grown, noise
from sprites.palette import DEEP, GOLD, INK, OUTLINE, PLUM, STONE

from ..scenery.footings import HEIGHT, fade_to_ink, new_footing
from ..scenery.masonry import cap_sprites, coursed, wall_sprites
from ..scenery.tones import finer, mixed, veiled

PAGE = "sanctuary"
MARBLE = veiled(finer((INK[2], *STONE)), mixed(DEEP[3], PLUM[2]), 0.2)
ROOM_WIDTH = 368


def stonework():
    work = coursed([(16, 0, (32, 32)), (16, 16, (32, 32)), (16, 0, (32, 32))])
    work.carve((INK[1], MARBLE[2], MARBLE[3], MARBLE[4], MARBLE[6]))
    veins = abs(noise(work.canvas.shape, (14, 9), seed=4, octaves=2) - 0.5) < 0.015
    work.canvas.fill(veins, MARBLE[5], clip=~grown(work.joints))
    return work


def draw_floor(canvas, along, body, from_end):
    slab = body & (canvas.y > -1) & (canvas.y < 11)
    canvas.fill(slab, OUTLINE)
    canvas.gradient(slab & (canvas.y > 0) & (canvas.y < 4), MARBLE[6:], 1.1 - canvas.y / 4)
    band = canvas.fill(slab & (canvas.y > 4) & (canvas.y < 10), DEEP[1])
    canvas.fill(abs(along % 8 - 4) + abs(canvas.y - 7.5) == 2, GOLD[2], clip=band)


def arcade():
    """The vaults that the floor rests on."""
    canvas = new_footing(ROOM_WIDTH)
    across = (canvas.x + 23) % 46 - 23
    reach = (across**2 + (canvas.y - 25).clip(None, 0)**2)**0.5
    canvas.fill(True, MARBLE[2])
    canvas.fill((canvas.y % 6 < 1) | ((canvas.x + canvas.y // 6 * 6) % 12 < 1), MARBLE[0])
    canvas.gradient(reach < 21, MARBLE[2:6], 0.5 - across / 50)
    canvas.fill(reach < 18, INK[1])
    return fade_to_ink(canvas, 0.15 + canvas.y / HEIGHT * 0.85)


def sprites():
    yield from wall_sprites("sanctuary", stonework(), rim_light=MARBLE[8], rim_shadow=MARBLE[2])
    yield from cap_sprites("sanctuary", draw_floor)
    yield "sanctuary/footing", arcade()
