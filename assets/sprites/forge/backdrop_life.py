"""What moves in the forge's distance: lava falls, buckets on a cable, gears and small moths. Each distance has its
figures on its own page, so that it is drawn in one call: the others draw their own moths and gears from here."""
import numpy as np

from sprites.kit import Canvas, noise, phases, wave

from .machinery import SMOULDER, gear

PAGE = "forge_works"
FALL_HEIGHT = 128


def lava_fall(phase):
    """It hangs from its pivot, and ends in the lake."""
    canvas = Canvas(28, FALL_HEIGHT + 4, "top")
    flow = np.tile(noise((48, canvas.width), (2, 16), seed=3), (4, 1))
    streaks = np.roll(flow, round(48 * phase), 0)[:canvas.height]
    across = abs(canvas.x) / (2.6 + canvas.y / 60 + streaks)
    canvas.gradient((across < 1) & (canvas.y < FALL_HEIGHT), SMOULDER[7:], 0.5 * (1 - across) + 0.6 * streaks)
    for index, x in enumerate((-8, 8, -4, 4, 0)):
        swell = 3.4 + wave(phase + index * 0.4)
        canvas.ellipse((x, FALL_HEIGHT), swell, SMOULDER[8:], clip=canvas.y < FALL_HEIGHT + 1)
    return canvas


def bucket(phase):
    canvas = Canvas(20, 24, (10, 2))
    canvas.box((-2, -1), (4, 3), SMOULDER[3])
    with canvas.posed(turn=5 * wave(phase)):
        canvas.line([(-5, 10), (0, 2), (4, 10)], SMOULDER[3])
        canvas.ellipse((0, 10), (4.5, 1.8), SMOULDER[9])
        canvas.ellipse((0, 10), (6, 8), SMOULDER[2:5], clip=canvas.local()[1] > 10)
    return canvas


def moths(phase):
    canvas = Canvas(48, 32)
    for index, (x, y) in enumerate(((-15, 4), (2, -7), (14, 6))):
        own = phase + index / 3
        with canvas.posed(move=(x + 3 * wave(own), y + 3 * wave(own + 0.3))):
            for side in (-1, 1):
                canvas.capsule((0, 0), (3 * side, -2 * wave(3 * own)), (0.7, 1.4), SMOULDER[9])
    return canvas


def flock():
    return map(moths, phases(12))


def large_gear():
    # Each has as many spokes as teeth, so a turn by one tooth closes the loop.
    return [gear(26, 10, SMOULDER[2:5], turn, spokes=10) for turn in phases(4)]


def sprites():
    yield "forge/backdrop/fall", map(lava_fall, phases(6))
    yield "forge/backdrop/bucket", map(bucket, phases(4))
    yield "forge/backdrop/large_gear", large_gear()
    yield "forge/backdrop/small_gear", [gear(16, 6, SMOULDER[2:5], 0.5 - turn) for turn in phases(4)]
