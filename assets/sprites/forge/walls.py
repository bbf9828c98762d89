"""The forge's rock: basalt with fire in its seams, floored with riveted plate, and iron gratings."""
from sprites.kit import Canvas, grown, noise
from sprites.palette import FIRE, GLOW, GOLD, INK, IRON, OUTLINE, STONE

from ..scenery.chains import chain_support
from ..scenery.masonry import WIDTH, cap_sprites, cobbled, ledge_sprites, trim_joined_ends, wall_sprites
from ..scenery.stamps import as_stamp
from ..scenery.tones import finer, mixed

GREYS = finer(IRON)
BASALT = (INK[0], GREYS[2], GREYS[3], GREYS[4], GREYS[6])
STEEL = tuple(mixed(warm, cool, 0.4) for warm, cool in zip(IRON, STONE))
CHAIN = (IRON[0], IRON[2], IRON[3])
STONE_CENTERS = [(3, 3), (17, 1), (29, 5), (41, 1), (53, 4), (10, 13), (22, 14), (36, 15), (48, 13), (60, 15),
                 (2, 26), (15, 24), (28, 26), (42, 26), (54, 25), (8, 37), (21, 36), (34, 38), (47, 37), (59, 38)]

ASH = noise((1, WIDTH), 5, seed=6)[0]


def stonework():
    work = cobbled(STONE_CENTERS)
    canvas = work.canvas
    work.carve(BASALT)
    canvas.fill(noise(canvas.shape, 1.5, seed=3) > 0.9, GREYS[0], clip=~grown(work.joints))
    heat = noise(canvas.shape, 13, seed=11)
    canvas.fill(grown(work.joints) & (heat > 0.7), GLOW[2])
    canvas.gradient(work.joints & (heat > 0.56), (GLOW[2], GLOW[4], FIRE[2], FIRE[3]), (heat - 0.56) * 2.8)
    return work


def draw_plate(canvas, along, body, from_end):
    plate = body & (canvas.y > -1) & (canvas.y < 6 + 4 * (from_end < 4))
    canvas.fill(plate, OUTLINE)
    face = plate & (from_end > 0) & (canvas.y > 0) & (canvas.y < 5 + 4 * (from_end < 3))
    canvas.gradient(face, STEEL[1:], 0.62 - 0.4 * (canvas.y > 4) + 0.3 * (canvas.y < 1) - 0.2 * (canvas.y > 2))
    canvas.fill((along % 32 == 31) & (canvas.y > 1), STEEL[0], clip=face)
    canvas.fill((along % 8 == 3) & (abs(canvas.y - 2.5) < 0.5), GOLD[3], clip=face)
    canvas.fill((along % 8 == 3) & (abs(canvas.y - 3.5) < 0.5), GOLD[0], clip=face)
    cinders = body & (from_end > 3) & (canvas.y < 0) & (canvas.y > 4.2 - 7 * ASH[along])
    canvas.fill(cinders, GREYS[2])
    canvas.fill((along % 5 == 0) & (canvas.y > -1), FIRE[2], clip=cinders)


def draw_grating(canvas, variant, free_ends):
    left, right = (1 if -1 in free_ends else -4), (15 if 1 in free_ends else 20)
    canvas.box((left + 1, 3), (right - left - 2, 4), GOLD[1])
    canvas.fill((abs(canvas.y - 5) < 1) & ((canvas.x + 1) % 4 < 2), GOLD[0], clip=canvas.mask)
    canvas.box((left, 0), (right - left, 3), GOLD[:4], light=0.05)
    canvas.dot((4 + 7 * variant, 1), GOLD[0])
    trim_joined_ends(canvas.outline(), free_ends)


def post():
    canvas = Canvas(16, 16, "top_left")
    canvas.line([(5, 0), (10, 4), (5, 8), (10, 12), (5, 16)], IRON[1])
    for x, shade in ((4, 2), (5, 1), (10, 1), (11, 0)):
        canvas.line([(x, 0), (x, 15)], IRON[shade])
    return canvas


def sprites():
    yield from wall_sprites("forge", stonework(), rim_light=GREYS[7], rim_shadow=mixed(GREYS[2], GLOW[4], 0.6))
    yield from cap_sprites("forge", draw_plate)
    yield from ledge_sprites("forge", draw_grating)
    yield "forge/support/line", as_stamp(chain_support(CHAIN))
    yield "forge/support/post", as_stamp(post())
