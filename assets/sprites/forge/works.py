"""What stands in the forge's shadow, just behind the play: boilers, a furnace, a crucible and slag."""
from random import Random

from sprites.kit import Canvas
from sprites.palette import FIRE, IRON

from ..scenery.backdrops import light_beam
from ..scenery.stamps import on_ceiling, on_floor
from ..scenery.tones import veiled
from .machinery import SMOULDER, draw_pipe, gear

SOOT = veiled(IRON, SMOULDER[2], 0.35)
SLAG = SMOULDER[1:4]


def draw_rivets(canvas, y, mask):
    canvas.fill(abs(canvas.y - y) < 1.5, SOOT[1], clip=mask)
    canvas.fill((abs(canvas.y - y - 0.1) < 0.5) & (canvas.x % 4 < 1), SOOT[4], clip=mask)


def boiler(variant):
    canvas, height = Canvas(44, 68, "bottom"), (44, 24, 34)[variant]
    draw_pipe(canvas, [(0, -height), (0, -height - 15), (16, -height - 15), (16, 2)], 2, SOOT[:4])
    tank = canvas.capsule((0, -height + 2), (0, 0), 10, SOOT[:4], edge=SOOT[0])
    for y in range(-6, -height, -15):
        draw_rivets(canvas, y, tank)
    canvas.ellipse((-1, 10 - height), 3.6, SMOULDER[7], edge=SOOT[0])
    canvas.line([(-1, 10 - height), (1, 8 - height)], SOOT[0])
    return canvas.outline(SOOT[0])


def furnace():
    canvas = Canvas(72, 84, "bottom")
    canvas.box((-9, -78), (18, 30), SOOT[:4], bevel=4)
    canvas.box((-12, -80), (24, 5), SOOT, edge=SOOT[0])
    profile = [(-31, 1), (-28, -38), (-13, -56), (13, -56), (28, -38), (31, 1)]
    body = canvas.polygon(profile, SOOT, bevel=3, edge=SOOT[0])
    canvas.fill((canvas.y % 6 < 1) | ((canvas.x + canvas.y // 6 * 6) % 12 < 1), SOOT[1], clip=body)
    draw_rivets(canvas, -40, body)
    mouth = canvas.capsule((0, -20), (0, -8), 12, SOOT[0], clip=canvas.y < -6, edge=SOOT[3])
    canvas.gradient(mouth, SMOULDER[4:], 1.25 + canvas.y / 28, dither=0.6)
    canvas.fill((canvas.x + 1) % 6 < 2, SOOT[0], clip=mouth)
    return canvas.outline(SOOT[0])


def crucible():
    canvas = Canvas(60, 84, "bottom")
    for side in (-1, 1):
        canvas.polygon([(side * 20 - 6, 1), (side * 20 - 2, -66), (side * 20 + 2, -66), (side * 20 + 6, 1)], SOOT[:4])
        canvas.line([(side * 14, -42), (side * 3, -64)], SOOT[3])
    canvas.box((-26, -70), (52, 6), SOOT, edge=SOOT[0])
    pot = canvas.ellipse((0, -40), (15, 24), SOOT[:4], light=0.15, clip=canvas.y > -42, edge=SOOT[0])
    draw_rivets(canvas, -33, pot)
    canvas.ellipse((0, -43), (13, 3), SMOULDER[8:])
    canvas.box((-17, -43), (34, 4), SOOT, rounding=1)
    canvas.capsule((6, -43), (6, -35), (1.6, 1), SMOULDER[9])
    canvas.stamp(gear(8, 8, SOOT[1:4]), (20, -50), edge=SOOT[0])
    return canvas.outline(SOOT[0])


def slag(variant):
    canvas, random = Canvas(52, 40, "bottom"), Random(variant)
    if variant % 2:
        canvas.stamp(gear(9 + 2 * variant, 9, SLAG), (3, -8))
    for x in random.sample(range(-14, 15, 7), 5):
        height = random.uniform(7, 20) * (1 - abs(x) / 28)
        canvas.polygon([(x - 8, 2), (x - 4, -height), (x + 2, -height - 2), (x + 8, 2)], SLAG, light=-0.1)
    return canvas


def ductwork(variant):
    canvas, drop = Canvas(52, 32, "top"), 7 + 4 * variant
    if variant == 2:
        canvas.stamp(gear(17, 10, SLAG))
    else:
        draw_pipe(canvas, [(-15, -6), (-15, drop), (15, drop), (15, -6)], 3 - variant % 2, SLAG)
    return canvas


def sprites():
    yield "forge/back/pillar", [on_floor(boiler(variant), 2) for variant in range(3)]
    yield "forge/back/arch", on_floor(furnace(), 4)
    yield "forge/back/statue", on_floor(crucible(), 3)
    yield "forge/heap/floor", [on_floor(slag(variant)) for variant in range(4)]
    yield "forge/heap/ceiling", [on_ceiling(ductwork(variant)) for variant in range(4)]
    yield "forge/beam", on_ceiling(light_beam(FIRE[3], 0.14, slant=0.2))
