"""The haze in which no bomb can be laid: a still mist that thins out where the zone ends, wisps that drift through
it, and a bomb that it has put out, which says what it means."""
import math

import numpy as np

from sprites.kit import Canvas, bayer, noise
from sprites.palette import EARTH, PLUM, STONE, faded

from ..bombs.bomb import CENTER, COLD, COLLAR_DEGREES, draw_ball
from ..scenery.stamps import as_stamp

CELL = 16
# How far the mist reaches past the zone's edge, in pixels. It is at half strength on the edge itself.
BLEED = 5
FADE = 2 * BLEED + 3
# The mist's pattern repeats every so many cells each way; the bake names the cell's place in it.
PERIOD = 2
# The sides that go on into haze or rock, as the bits of the sprite's first number: up, right, down, left.
SIDES = (1, 2, 4, 8)
# The inner corners where two such sides meet round an open cell, as the bits of its second number, with the two
# sides and the corner's place in the cell.
CORNERS = {1: (1, 8, (0, 0)), 2: (1, 2, (CELL, 0)), 4: (4, 2, (CELL, CELL)), 8: (4, 8, (0, CELL))}
DENSITY = noise((PERIOD * CELL, PERIOD * CELL), 14, seed=5, octaves=2)
DENSITY = (DENSITY - DENSITY.min()) / (DENSITY.max() - DENSITY.min())
# Opacities of the mist from thin to thick, and its colours: the thick of it is lit, so that it shows on a purple sky.
STRENGTHS = (0.16, 0.28, 0.34, 0.44)
TONES = (PLUM[2], PLUM[2], PLUM[3], PLUM[3])


def _taper(canvas, neighbours, corners):
    """1 inside the zone, falling to 0 past each side that has no haze beyond it, and round each inner corner."""
    x, y = canvas.x, canvas.y
    inside = {1: y, 2: CELL - x, 4: CELL - y, 8: x}
    taper = np.ones(canvas.shape)
    for bit, depth in inside.items():
        if not neighbours & bit:
            taper *= np.clip((depth + BLEED) / FADE, 0, 1)
        else:
            taper *= depth > 0  # The neighbour draws its own mist there.
    for bit, (_, _, (corner_x, corner_y)) in CORNERS.items():
        if corners & bit:
            taper *= np.clip((np.hypot(x - corner_x, y - corner_y) + BLEED) / FADE, 0, 1)
    return taper


def corner_sets(neighbours):
    """Every set of inner corners that can go with these sides."""
    possible = [bit for bit, (one, other, _) in CORNERS.items() if neighbours & one and neighbours & other]
    return sorted({sum(bit for index, bit in enumerate(possible) if chosen >> index & 1)
                   for chosen in range(2 ** len(possible))})


def mist(neighbours, corners, column, row):
    canvas = Canvas(CELL + 2 * BLEED, CELL + 2 * BLEED, (BLEED, BLEED))
    rows = (np.floor(canvas.y).astype(int) + row * CELL) % (PERIOD * CELL)
    columns = (np.floor(canvas.x).astype(int) + column * CELL) % (PERIOD * CELL)
    density = DENSITY[rows, columns]
    strength = _taper(canvas, neighbours, corners) * (0.62 + 0.38 * density)
    steps = np.clip(strength * len(STRENGTHS) + bayer(canvas.shape) - 0.5, 0, len(STRENGTHS)).astype(int)
    for step, (opacity, tone) in enumerate(zip(STRENGTHS, TONES), 1):
        canvas.fill(steps == step, faded(tone, opacity))
    return as_stamp(canvas)


def wisp(size):
    """A soft puff for the drifting wisps; the game fades it in and out."""
    canvas = Canvas(size * 2 + 2, size + 2)
    lumps = canvas.x**2 / (size**2) + canvas.y**2 / (size / 2) ** 2
    canvas.fill((lumps < 1) & (bayer(canvas.shape) < 1.2 - lumps), faded(PLUM[2], 0.45))
    return canvas


def doused_bomb():
    """A bomb that hangs in the haze gone cold: its wet cord droops and smokes instead of spitting, and the mist
    gathers round its foot."""
    scale = 0.85
    canvas = Canvas(28, 34, (14, 24))
    cord = [(0, -18), (1.5, -20), (3.5, -20), (5, -18.5)]
    with canvas.posed(scale=scale):
        with canvas.posed(turn=COLLAR_DEGREES, about=CENTER):
            canvas.box((-2.6, -17.6), (5.2, 4), STONE, bevel=1.2, light=0.1)
            canvas.line(cord, EARTH[2], behind=True)
        draw_ball(canvas, COLD)
        canvas.outline()
    turn = math.radians(COLLAR_DEGREES)
    offset = np.subtract(cord[-1], CENTER)
    ember = scale * (np.array([offset[0] * math.cos(turn) - offset[1] * math.sin(turn),
                               offset[0] * math.sin(turn) + offset[1] * math.cos(turn)]) + CENTER)
    for index, (x, y, radius) in enumerate(((1, -1.5, 1), (2, -4, 1.3), (1.5, -7, 1.5), (3, -9.5, 1.2))):
        tone = faded(STONE[3] if index < 2 else PLUM[3], 0.8 - 0.15 * index)
        canvas.ellipse(ember + (x, y), radius, tone, behind=True)
    foot = (canvas.y > -3) & (canvas.y < 6) & (np.abs(canvas.x) < 10 - canvas.y)
    canvas.fill(foot & (bayer(canvas.shape) < 0.6 - 0.08 * canvas.y), faded(PLUM[2], 0.55), behind=True)
    canvas.fill(foot & (canvas.y > -1) & (bayer(canvas.shape) < 0.22), faded(PLUM[2], 0.7))
    return canvas


def sprites():
    for neighbours in range(16):
        for corners in corner_sets(neighbours):
            for column in range(PERIOD):
                for row in range(PERIOD):
                    yield (f"hazards/blocking_zone/mist_{neighbours}_{corners}_{column}{row}",
                           mist(neighbours, corners, column, row))
    yield "hazards/blocking_zone/wisp", [wisp(size) for size in (6, 8, 10)]
    yield "hazards/blocking_zone/sign", doused_bomb()
