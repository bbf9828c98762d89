"""The soil under the jungle's floor: roots, pebbles and old stones."""
from random import Random

from sprites.kit import noise, polar
from sprites.palette import EARTH, INK, STONE

from ..scenery.footings import HEIGHT, WIDTH, fade_to_ink, new_footing
from ..scenery.tones import mixed

SOIL = (mixed(EARTH[0], INK[1]), EARTH[0], mixed(EARTH[0], EARTH[1], 0.4))
RUBBLE = (INK[1], INK[2], STONE[0], STONE[1])


def draw_root(canvas, start, degrees, radius, random):
    end = polar(degrees, random.uniform(5, 9), start)
    canvas.capsule(start, end, (radius, radius * 0.75), EARTH[:3])
    for turn in random.sample((-38, -10, 14, 40), random.choice((1, 2))) if radius > 0.9 else ():
        draw_root(canvas, end, degrees + turn, radius * 0.72, random)


def soil():
    canvas, random = new_footing(), Random(4)
    canvas.gradient(True, SOIL, noise(canvas.shape, (26, 4), seed=2, octaves=2), dither=0.6)
    for _ in range(46):
        at, size = (random.uniform(-WIDTH / 2, WIDTH / 2), random.uniform(4, 26)), random.choice((1.4, 1.4, 2, 3.5))
        canvas.ellipse(at, (size * 1.4, size), RUBBLE, edge=SOIL[0])
    for x in (-146, -131, -122, -108, -52, 8, 71, 118, 160):
        draw_root(canvas, (x, -2), random.uniform(62, 118), random.uniform(1.8, 3), random)
    for x in range(-WIDTH // 2, WIDTH // 2, 16):
        canvas.box((x + random.randint(0, 3), -3), (13, random.choice((3, 7, 9))), RUBBLE[:3], rounding=1, edge=INK[1])
    ragged = 0.3 * noise(canvas.shape, 9, seed=6)
    return fade_to_ink(canvas, canvas.y / HEIGHT * 0.85 + ragged - 0.15)


def sprites():
    yield "jungle/footing", soil()
