"""The chest: it rattles now and then, and when it opens its lid flies back on a column of green light."""
from sprites.kit import Canvas, polar, squash, wave
from sprites.palette import EARTH, GOLD, LEAF, OUTLINE, WHITE, faded

from ..effects.puffs import draw_star

HALF_WIDTH = 11
RIM_Y = -10
LIGHT_SOURCE = (0, -2)
RAYS = ((236, 24), (253, 34), (270, 40), (287, 34), (304, 24))  # Degrees and length.


def chest(lid=0.0, flat=0.0, light=0.0, glint=0):
    """`lid` goes from 0 (shut) through a gap to 1 (thrown back); `light` is how much the hoard shines."""
    canvas = Canvas(44, 56, pivot="bottom")
    with canvas.posed(scale=squash(flat)):
        if lid > 0.5:
            draw_open_lid(canvas, lid)
        draw_banded(canvas, RIM_Y, -RIM_Y, rounding=0.5)
        if lid <= 0.5:
            draw_shut_lid(canvas, gap=round(8 * lid))
    canvas.outline()
    if light:
        draw_light(canvas, light)
    if glint:
        draw_star(canvas, (-7, -16), glint, (GOLD[4], WHITE))
    return canvas


def draw_banded(canvas, top, height, rounding):
    wood = canvas.box((-HALF_WIDTH, top), (2 * HALF_WIDTH, height), EARTH[:4], rounding=rounding, bevel=2, light=0.05)
    canvas.line([(-HALF_WIDTH, top + height // 2), (HALF_WIDTH, top + height // 2)], EARTH[1], clip=wood)
    for left in (-9, 6):
        canvas.box((left, top - 1), (3, height + 2), GOLD[1:], clip=wood)
    canvas.box((-HALF_WIDTH, RIM_Y), (2 * HALF_WIDTH, 2), GOLD[2], clip=wood)


def draw_shut_lid(canvas, gap):
    canvas.box((-HALF_WIDTH + 1, RIM_Y - gap), (2 * HALF_WIDTH - 2, gap), LEAF[4])
    with canvas.posed(move=(0, -gap)):
        draw_banded(canvas, RIM_Y - 8, 8, rounding=3)
        canvas.line([(-HALF_WIDTH, RIM_Y - 1), (HALF_WIDTH - 1, RIM_Y - 1)], OUTLINE)
        canvas.box((-2, RIM_Y - 3), (4, 6), LEAF[2:], rounding=1.2, edge=OUTLINE)


def draw_open_lid(canvas, lid):
    height = 11 * lid
    canvas.box((-HALF_WIDTH, RIM_Y - height), (2 * HALF_WIDTH, height + 3), GOLD[:4], rounding=3)
    canvas.box((-HALF_WIDTH + 2, RIM_Y - height + 2), (2 * HALF_WIDTH - 4, height), EARTH[0], rounding=2)
    canvas.box((-HALF_WIDTH + 1, RIM_Y - 2), (2 * HALF_WIDTH - 2, 2), OUTLINE)


def draw_light(canvas, light):
    for degrees, length in RAYS:
        for reach, half_angle, color in ((1, 6, faded(LEAF[4], 0.35)), (0.62, 4, faded(LEAF[4], 0.8))):
            tips = [polar(degrees + side * half_angle, 10 + length * reach * light, LIGHT_SOURCE) for side in (-1, 1)]
            canvas.polygon([LIGHT_SOURCE, *tips], color, clip=canvas.y < RIM_Y, behind=reach == 1)
    canvas.ellipse((0, RIM_Y), (9, 1 + 5 * light), LEAF[3:], light=0.3, clip=canvas.y < RIM_Y)


def idle():
    rattle = [chest(flat=0.08), chest(lid=0.15, flat=-0.06), chest(flat=0.05), chest(lid=0.12)]
    return [chest()] * 10 + [chest(glint=size) for size in (1, 3, 2)] + [chest()] * 7 + rattle


def opening():
    """Lasts until the gems have flown."""
    struggle = [chest(lid=0.12 * (index % 2) + 0.03 * index, flat=0.1 * wave(index / 4 + 0.25)) for index in range(8)]
    burst = [chest(0.7, -0.18, 0.5), chest(1.15, -0.08, 0.9), chest(1, 0.1, 0.85)]
    shining = [chest(1, 0, 0.72 + 0.08 * wave(index / 4)) for index in range(22)]
    return struggle + burst + shining + [chest(1, 0, light) for light in (0.5, 0.3, 0.15, 0)]


def sprites():
    yield "chest/closed", chest()
    yield "chest/opened", chest(lid=1)
    yield "chest/idle", idle()
    yield "chest/open", opening()
