"""A bomb's blast: a flash, a fireball as wide as the hero's death reaches, then smoke that breaks up.

Whatever looks hot stays inside DEATH_REACH, and the flash's rim marks it, so that a hero standing just outside is seen
to be just outside. Only cooled smoke drifts further."""
from random import Random

import numpy as np

from sprites.kit import Canvas, phases, polar
from sprites.palette import CLEAR, FIRE, INK, STONE, WHITE

from .puffs import ease_out, spikes

SIZE = 88
# The hero dies when its middle is within 22 of the blast (`m_DieRange` in data/templates/player/hero.yaml); two cells
# away, its near side is 22 from the blast.
DEATH_REACH = 21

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
    core.polygon(spikes(4, 6, DEATH_REACH - 2), WHITE)
    core.ellipse((0, 0), 10, WHITE)
    burst.polygon(spikes(10, DEATH_REACH - 5, DEATH_REACH, 8), FIRE[3])
    burst.ellipse((0, 0), DEATH_REACH - 3, FIRE[4])
    burst.ellipse((0, 0), DEATH_REACH - 6, WHITE)
    draw_rim(burst, 1)
    return [core, burst]


def draw_rim(canvas, strength):
    """A thin ring on the edge of the danger, which fades as the fire does."""
    if strength > 0:
        canvas.fill(abs(np.hypot(canvas.x, canvas.y) - DEATH_REACH + 0.5) < 0.5 * strength + 0.1, FIRE[4])


def billows(age):
    canvas, random = Canvas(SIZE, SIZE), Random(5)
    reach = ease_out(age)
    # Smoke spreads and rises once it has cooled; while it is fire it keeps within the reach.
    drift = 14 * max(0, age - 0.3)
    for count, distance, size, warmth in ((11, 12, 6.5, 0), (7, 7, 7, 1), (3, 2, 6.5, 2)):
        for index in range(count):
            x, y = polar((index + random.random() * 0.6) * 360 / count,
                         distance + reach * random.uniform(1.5, 3) + drift * distance / 12)
            wear = min(1, age * random.uniform(0.95, 1.3))
            radius = size * random.uniform(0.8, 1.1) * (1 - wear**1.8)
            heat = HEATS[int(np.clip(1.6 + 11 * age - warmth * (1 - age), 0, len(HEATS) - 1))]
            if radius > 1:
                canvas.ellipse((x, y - 12 * age**2), radius, heat, dither=0.25)
    canvas.ellipse((0, 2), max(0, age - 0.3) * 20, CLEAR)
    canvas.dissolve(1.6 * (age - 0.5))
    draw_rim(canvas, 1 - age / 0.2)
    draw_embers(canvas, age)
    return canvas


def draw_embers(canvas, age):
    """Sparks that die on the edge of the danger."""
    for index in range(9 if age < 0.4 else 0):
        degrees, distance = index * 40 + 13 * (index % 3), 12 + (5 + 2 * (index % 3)) * ease_out(age / 0.4)
        canvas.line([polar(degrees, distance - 5 * (0.4 - age)), polar(degrees, distance)], FIRE[4 - int(age * 6)])


def sprites():
    yield "effects/explosion", [*flash(), *map(billows, phases(12))]
