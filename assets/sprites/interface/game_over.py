"""The picture of the game-over dialog: a flattened plumkin in a shaft of light, seeing stars."""
import numpy as np

from sprites.kit import Canvas, phases, wave
from sprites.palette import FIRE, INK, STONE, WHITE

from ..bombs.bomb import shard
from ..effects.puffs import draw_star
from ..hero.body import plumkin

SPRAWLED = ((-11, 1, 35), (11, 1, -35))
STAR_COUNT = 3


def shaft_of_light():
    canvas = Canvas(180, 200, pivot=(90, 170))
    across = abs(canvas.x) / np.maximum(58 + canvas.y * 0.24, 1)
    glow = np.clip(1.25 - across**2, 0, 1) * np.clip(1 + canvas.y / 175, 0, 1)
    canvas.gradient((glow > 0) & (canvas.y < 0), (INK[0], INK[1], INK[2]), glow * 0.8, dither=0.7)
    pool = np.hypot(canvas.x / 68, canvas.y / 13)
    canvas.gradient(pool < 1, (INK[1], INK[2], STONE[0], STONE[1]), 1 - pool**2, dither=0.6)
    canvas.ellipse((0, 1), (21, 4), INK[2])
    canvas.stamp(shard([(-3, -2), (3, -3), (0, 3)], STONE[:4]), (-36, 2))
    canvas.stamp(shard([(-3, 0), (0, -2), (3, 1), (-1, 2)], STONE[:4]), (33, -3))
    canvas.stamp(shard([(-2, -1), (2, -2), (2, 1), (-2, 2)], STONE), (43, 4))
    return canvas


def dazed(phase):
    canvas = Canvas(56, 56, pivot=(28, 48))
    body = plumkin(flat=0.2 + 0.04 * wave(2 * phase), rise=-2, feet=SPRAWLED, face="dazed", sprout=-50 + 6 * wave(phase))
    canvas.stamp(body)
    for index in range(STAR_COUNT):
        turn = (phase + index) / STAR_COUNT
        nearness = wave(turn + 0.25)
        draw_star(canvas, (13 * wave(turn), -27 + 3 * nearness), 2 if nearness > -0.3 else 1, (FIRE[4], WHITE))
    return canvas


def sprites():
    yield "game_over/light", shaft_of_light()
    yield "game_over/dazed", map(dazed, phases(12))
