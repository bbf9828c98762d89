"""Doors three cells high that slide up into their lintel: gold for switches, blue for keys, green for one way."""
from sprites.kit import Canvas
from sprites.palette import EARTH, FIRE, GOLD, IRON, LEAF, OUTLINE, SKY, STONE, WHITE

HEIGHT = 48
LINTEL = 7
LIFTS = (0, 9, 18, 26, 32, 37, 40, 42)

KEYHOLE = """
.##.
####
####
.##.
.##.
"""
ARROW = """
33...
443..
.443.
..443
.332.
332..
22...
"""


def door(draw_slab, lift, lamp):
    canvas = Canvas(24, HEIGHT + 2, "bottom")
    slab = Canvas(24, HEIGHT + 2, "bottom")
    draw_slab(slab)
    canvas.stamp(slab.outline(), (0, -lift), clip=canvas.y > LINTEL - HEIGHT - 1)
    canvas.box((-9, -HEIGHT), (18, LINTEL), IRON[1:], rounding=1.5, bevel=1.5, light=0.1, edge=OUTLINE)
    canvas.box((-3, 2 - HEIGHT), (6, 3), lamp, edge=OUTLINE)
    return canvas.outline()


def draw_stone_slab(canvas):
    for x in (-6, -2, 2):
        canvas.polygon([(x, -5), (x + 4, -5), (x + 2, 1)], STONE[2:], light=0.1)
    face = canvas.box((-6, -44), (12, 40), STONE[:4], bevel=2, light=0.12)
    for y in (-38, -10):
        canvas.box((-6, y), (12, 3), GOLD[:4], light=0.15, edge=OUTLINE, clip=face)
    canvas.line([(0, -34), (0, -12)], STONE[0])
    canvas.polygon([(0, -30), (5.5, -23), (0, -16), (-5.5, -23)], GOLD[1:], edge=OUTLINE, light=0.1)
    canvas.box((-1, -25), (2, 4), GOLD[0])


def key_slab(locks, plate=GOLD[1:], nudge=0, size=1.0):
    def draw(canvas):
        canvas.box((-7, -44), (14, 43), GOLD[:4], bevel=1.5)
        canvas.box((-5, -42), (10, 39), SKY[:3], bevel=2, light=-0.05)
        for index in range(locks):
            y = -22 + 12 * index - 6 * (locks - 1)
            if size <= 0:
                canvas.ellipse((0, y), 2.5, SKY[3:], edge=SKY[0])
                continue
            canvas.ellipse((nudge, y), 5 * size, plate, light=0.15, edge=OUTLINE)
            if size == 1:
                canvas.grid((nudge, y), KEYHOLE)

    return draw


def draw_wooden_slab(canvas):
    for x in (-4, 0):
        canvas.box((x, -44), (4, 43), EARTH[1:], bevel=1.2, light=0.05 * x / 4)
    for y in (-40, -6):
        canvas.box((-5, y), (10, 3), IRON[1:], light=0.2, edge=OUTLINE)
    canvas.box((-5, -33), (10, 22), LEAF[0], rounding=2, edge=OUTLINE)
    for y in (-27, -17):
        canvas.grid((0, y), ARROW, LEAF)


def key_door_sprites(locks):
    name = f"door/key{locks}"
    yield f"{name}_locked", door(key_slab(locks), 0, SKY[2])
    yield f"{name}_refuse", [door(key_slab(locks, FIRE[1:4], nudge), 0, FIRE[2]) for nudge in (-1, 1)]
    yield f"{name}_unlock", [door(key_slab(locks, (GOLD[4], WHITE), size=size), 0, WHITE) for size in (1, 1.35, 0.7, 0)]
    yield f"{name}_rise", [door(key_slab(locks, size=0), lift, SKY[3]) for lift in LIFTS]


def sprites():
    yield "door/toggle", [door(draw_stone_slab, lift, GOLD[4] if lift else GOLD[1]) for lift in LIFTS]
    yield "door/one_way", [door(draw_wooden_slab, lift, LEAF[4] if lift else LEAF[2]) for lift in LIFTS[::2] + LIFTS[-1:]]
    for locks in (1, 2, 3):
        yield from key_door_sprites(locks)
