"""The sanctuary between the worlds: a colonnade above the clouds, with each world afloat in the night beyond it.

The sky and the colonnade have their pivot on the floor in the middle of the room.
"""
from random import Random

import numpy as np

from sprites.kit import Canvas, noise, shifted
from sprites.palette import CORAL, DEEP, EARTH, FIRE, GOLD, IRON, LEAF, MIST, PLUM, SAND, SKY, STONE, TEAL

from ..jungle.backdrop import palm, pyramid
from ..jungle.foliage import leafy_mass
from ..scenery.tones import finer, mixed, veiled
from ..temple.backdrop import domed_hall
from .walls import MARBLE, ROOM_WIDTH

PAGE = "sanctuary"
NIGHT = finer((DEEP[0], mixed(SKY[0], PLUM[0], 0.4), mixed(SKY[1], PLUM[1], 0.55), mixed(STONE[1], PLUM[2], 0.45),
               mixed(STONE[2], CORAL[3], 0.55)))
CLOUD = (NIGHT[5], NIGHT[6], NIGHT[7], NIGHT[8], mixed(NIGHT[8], CORAL[4]))
PILLAR = veiled(MARBLE[1:8], NIGHT[2], 0.25)
MOON_CENTER, MOON_RADIUS = (0, -76), 46


def hazed(ramp):
    return veiled(ramp, NIGHT[4], 0.3)


def draw_stars(canvas):
    random = Random(7)
    for _ in range(130):
        at = random.uniform(-ROOM_WIDTH / 2, ROOM_WIDTH / 2), random.triangular(-170, -36, -150)
        canvas.dot(at, random.choice((NIGHT[6], NIGHT[7], SKY[3], STONE[3])))


def draw_moon(canvas):
    reach = np.hypot(canvas.x - MOON_CENTER[0], canvas.y - MOON_CENTER[1])
    seas = noise(canvas.shape, 13, seed=5, octaves=2) > 0.58
    pale = (NIGHT[6], mixed(NIGHT[6], STONE[3], 0.3), mixed(NIGHT[6], STONE[3], 0.55))
    canvas.gradient(reach < MOON_RADIUS, pale, 0.75 - 0.3 * seas - canvas.x / 220, dither=0.4)


def draw_clouds(canvas):
    random = Random(2)
    for top, shades in ((-34, CLOUD[2:]), (-20, CLOUD[1:4]), (-6, CLOUD[:3])):
        bank = canvas.y > top
        for x in range(-190, 191, 17):
            radius = random.uniform(9, 16)
            bank |= np.hypot((canvas.x - x) / 1.4, canvas.y - top - random.uniform(3, 9)) < radius
        canvas.fill(bank, shades[0])
        canvas.fill(bank & ~shifted(bank, 2, 4), shades[1])
        canvas.fill(bank & ~shifted(bank, 0, 1), shades[2])


def sky():
    canvas = Canvas(ROOM_WIDTH, 176, "bottom")
    halo = np.exp(-(np.hypot(canvas.x - MOON_CENTER[0], canvas.y - MOON_CENTER[1]) / 70)**2)
    canvas.gradient(True, NIGHT, ((canvas.y + 176) / 150)**2 * 0.8 + 0.25 * halo + 0.08, dither=0.6)
    draw_stars(canvas)
    draw_moon(canvas)
    draw_clouds(canvas)
    draw_colonnade(canvas)
    return canvas


def draw_colonnade(canvas):
    """A wide arch over the idol and a narrow one over each pad."""
    across = abs(canvas.x)
    reach = np.minimum(np.hypot(across / 68, (canvas.y + 112).clip(None, 0) / 44),
                       np.hypot((across - 122) / 44, (canvas.y + 112).clip(None, 0) / 34))
    vault = canvas.fill((reach > 1) & (canvas.y < -112), PILLAR[1])
    canvas.fill((canvas.y % 8 < 1) | ((canvas.x + canvas.y // 8 * 8) % 16 < 1), PILLAR[0], clip=vault)
    canvas.gradient(vault & (reach < 1.12), PILLAR[2:6], (1.12 - reach) / 0.12)
    canvas.fill(vault & (abs(reach - 1.13) < 0.014), hazed(GOLD)[2])
    mouldings = ((-115, 9, PILLAR[1:]), (-111, 7, hazed(GOLD)[:4]), (-8, 7, PILLAR[1:]), (-4, 9, PILLAR[1:]))
    for x in (-171, -73, 73, 171):
        shaft = abs(canvas.x - x) < 5
        canvas.gradient(shaft & (canvas.y > -112), PILLAR[1:], 0.5 - (canvas.x - x) / 12 - 0.15 * (canvas.x % 3 < 1))
        for y, half, paint in mouldings:
            canvas.box((x - half, y), (2 * half, 4), paint)


def island(rock, top, seed):
    """Its pivot is on the middle of its ground."""
    canvas = Canvas(64, 84, (32, 52))
    depth = (1 - abs(canvas.x) / 25) * (14 + 18 * noise((1, canvas.width), 4, seed)) + 2
    underside = (canvas.y > 0) & (canvas.y < depth) & (abs(canvas.x) < 25)
    ridges = noise(canvas.shape, (3, 9), seed)
    canvas.gradient(underside, hazed(rock), 0.4 - canvas.x / 70 - canvas.y / 90 + 0.4 * ridges)
    canvas.box((-26, -1), (52, 4), hazed(top), rounding=2)
    return canvas


def jungle_island():
    canvas = island(EARTH[:3], LEAF[:4], seed=1)
    canvas.stamp(palm(24, -3, hazed(LEAF)[2]), (-9, 0), behind=True)
    with canvas.posed(scale=0.5):
        canvas.stamp(pyramid(3, hazed(MIST)[2:]), (8, -1), warp=True)
    for x in (-20, 20):
        canvas.stamp(leafy_mass(9, 6, x, hazed(LEAF)[1:4]), (x, -2))
    return canvas


def temple_island():
    canvas = island(SAND[:3], SAND[2:], seed=2)
    for x, half, height in ((-16, 5, 12), (16, 5, 16), (0, 11, 22)):
        canvas.stamp(domed_hall(half, height, hazed(TEAL)[1:4]), (x, -1))
    spill = (abs(canvas.x - 19) < 2) & (canvas.y > 0) & (noise(canvas.shape, (1, 5), seed=3) > canvas.y / 34)
    canvas.fill(spill, hazed(SKY)[3])
    return canvas


def forge_island():
    canvas = island(IRON[:3], IRON[1:4], seed=5)
    cone = canvas.polygon([(-22, 0), (-10, -14), (-5, -26), (5, -26), (11, -12), (22, 0)], hazed(IRON)[:4], bevel=9)
    for stream in ([(-4, -26), (4, -26)], [(-2, -25), (-4, -17), (-9, -10), (-8, -3)], [(2, -25), (5, -15), (3, -9)]):
        canvas.line(stream, FIRE[3], clip=cone)
    for index in range(4):
        canvas.ellipse((2.5 * index**1.3, -30 - 5 * index), 2.5 + index, hazed(STONE)[:3])
    return canvas


def sprites():
    yield "sanctuary/sky", sky()
    yield "sanctuary/jungle", jungle_island()
    yield "sanctuary/temple", temple_island()
    yield "sanctuary/forge", forge_island()
