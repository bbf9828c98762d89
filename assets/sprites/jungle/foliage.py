"""Leaves, fronds and leafy masses, for the jungle's props and backdrop alike."""
import math
from random import Random

from sprites.kit import Canvas, polar
from sprites.palette import LEAF, MIST

from ..scenery.tones import finer, mixed

HAZE = (*finer(MIST), mixed(MIST[4], LEAF[4], 0.22), mixed(MIST[4], LEAF[4], 0.45))


def draw_leaf(canvas, stem, degrees, length, paint, width=0.26, **options):
    with canvas.posed(move=stem, turn=degrees, scale=length):
        outline = [(0, 0), (0.25, -width), (0.6, -width * 0.85), (1, 0), (0.6, width * 0.85), (0.25, width)]
        return canvas.polygon(outline, paint, bevel=width * 1.5 + 0.4, **options)


def arc(start, degrees, length, droop, steps):
    """The points and headings of a stalk that bends towards the ground."""
    point = start
    for _ in range(steps):
        point = polar(degrees, length / steps, point)
        yield point, degrees
        degrees += droop / steps * math.copysign(1, math.cos(math.radians(degrees)))


def draw_frond(canvas, start, degrees, length, droop, shades):
    spine = list(arc(start, degrees, length, droop, steps=max(4, int(length / 3.2))))
    for index, (point, heading) in enumerate(spine):
        reach = 1.2 + length * 0.17 * math.sin(math.pi * (index + 1.5) / (len(spine) + 1))
        for side in (-42, 42):
            tip = polar(heading + side, reach, point)
            canvas.capsule(point, tip, (1.2, 0.45), shades[1] if tip[1] < point[1] else shades[0])
    canvas.line([start, *(point for point, _ in spine)], shades[2])


def leafy_mass(width, height, seed, shades, hanging=False):
    """A bush around the pivot, in a dark, a middle and a lit shade."""
    canvas, random = Canvas(width + 24, height + 24), Random(seed)
    canvas.ellipse((0, 0), (width / 2 - 2, height / 2 - 2), shades[0])
    for shade, share, lift in zip(shades, (1, 0.72, 0.42), (0, 0.1, 0.22)):
        for _ in range(int((width + height) * 0.5 * share**1.5)):
            degrees = random.uniform(0, 360)
            x, y = polar(degrees, share * (random.uniform(0.75, 1) if share == 1 else random.random()**0.5))
            stem = (x - lift) * (width / 2 - 3), (y - lift) * (height / 2 - 3)
            heading = 90 - 60 * x if hanging else degrees
            draw_leaf(canvas, stem, heading + random.uniform(-30, 30), random.uniform(6, 10), shade)
    return canvas
