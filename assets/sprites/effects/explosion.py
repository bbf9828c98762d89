"""A bomb's blast: a flash, a fireball as wide as the blast reaches, then smoke that breaks up."""
from random import Random

import numpy as np

from sprites.kit import Canvas, phases, polar
from sprites.palette import CLEAR, FIRE, INK, STONE, WHITE

from .puffs import ease_out, spikes

SIZE = 88
BLAST_RADIUS = 26

# What a billow cools through, hottest first.
HEATS = [
    (FIRE[3], FIRE[4], FIRE[4], WHITE, WHITE),
    (FIRE[2], FIRE[3], FIRE[4], FIRE[4], WHITE),
    (FIRE[2], FIRE[3], FIRE[3], FIRE[4], FIRE[4]),
    (FIRE[1], FIRE[2], FIRE[2], FIRE[3], FIRE[3]),
    (FIRE[2], FIRE[1], INK[2], STONE[0], STONE[0]),
    # Smoke is shaded flatly, so that its billows run together and do not look like pebbles.
    (STONE[1], STONE[1], STONE[2], STONE[2], STONE[2]),
    (STONE[2], STONE[2], STONE[3], STONE[3], STONE[3]),
]


def flash():
    core, burst = Canvas(SIZE, SIZE), Canvas(SIZE, SIZE)
    core.polygon(spikes(4, 9, 34), WHITE)
    core.ellipse((0, 0), 15, WHITE)
    burst.polygon(spikes(10, 21, 35, 8), FIRE[3])
    burst.ellipse((0, 0), BLAST_RADIUS - 1, FIRE[4])
    burst.ellipse((0, 0), BLAST_RADIUS - 4, WHITE)
    return [core, burst]


def billows(age):
    canvas, random = Canvas(SIZE, SIZE), Random(5)
    reach = ease_out(age)
    for count, distance, size, warmth in ((11, 17, 8.5, 0), (7, 10, 9, 1), (3, 3, 8, 2)):
        for index in range(count):
            x, y = polar((index + random.random() * 0.6) * 360 / count, distance + reach * random.uniform(5, 11))
            wear = min(1, age * random.uniform(0.95, 1.3))
            radius = size * random.uniform(0.8, 1.1) * (1 - wear**1.8)
            heat = HEATS[int(np.clip(1.6 + 11 * age - warmth * (1 - age), 0, len(HEATS) - 1))]
            if radius > 1:
                canvas.ellipse((x, y - 9 * age**2), radius, heat, dither=0.25)
    canvas.ellipse((0, 2), max(0, age - 0.3) * 26, CLEAR)
    canvas.dissolve(1.6 * (age - 0.5))
    draw_embers(canvas, age)
    return canvas


def draw_embers(canvas, age):
    if age < 0.15:
        canvas.fill(abs(np.hypot(canvas.x, canvas.y) - 32 - 60 * age) < 0.9 - 4 * age, FIRE[4])
    for index in range(9 if age < 0.6 else 0):
        degrees, distance = index * 40 + 13 * (index % 3), 24 + (14 + 3 * (index % 3)) * ease_out(age / 0.6)
        canvas.line([polar(degrees, distance - 8 * (0.6 - age)), polar(degrees, distance)], FIRE[4 - int(age * 4)])


def sprites():
    yield "effects/explosion", [*flash(), *map(billows, phases(12))]
