"""What moves in the jungle's distance: birds over the valley, and leaves that fall between the trees."""
from sprites.kit import Canvas, phases, wave

from .foliage import HAZE

BIRDS = ((18, 0), (7, -5), (4, 5), (-7, -9), (-11, 8), (-22, 12))


def flock(phase):
    canvas = Canvas(56, 36)
    for index, (x, y) in enumerate(BIRDS):
        beat = wave(phase + index * 0.3)
        canvas.line([(x - 3, y - 2 * beat), (x - 1, y - 1), (x, y), (x + 1, y - 1), (x + 3, y - 2 * beat)], HAZE[5])
    return canvas


def falling_leaf(phase):
    canvas = Canvas(24, 12)
    with canvas.posed(move=(7 * wave(phase), wave(2 * phase + 0.25)), turn=-35 * wave(phase)):
        canvas.ellipse((0, 0), (3, 1.3), HAZE[7:10])
    return canvas


def sprites():
    yield "jungle/backdrop/flock", map(flock, phases(6))
    yield "jungle/backdrop/leaf", map(falling_leaf, phases(16))
