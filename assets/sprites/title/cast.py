"""Who and what moves on the title screen."""
import math

from sprites.kit import Canvas, phases, wave
from sprites.palette import FIRE, INK, PLUM

from ..bombs.bomb import bomb
from ..hero.body import plumkin
from ..scenery.tones import mixed

TOWER_BOMBS = 29
BOMB_HEIGHT = 15
AGAINST_THE_SKY = mixed(INK[1], PLUM[0])


def tower(phase):
    """The stack that has carried the plumkin above the trees. It sways between two still ends."""
    canvas = Canvas(56, TOWER_BOMBS * BOMB_HEIGHT + 24, "bottom")
    for index in range(TOWER_BOMBS):
        along = index / (TOWER_BOMBS - 1)
        sway = min(1, 5 * math.sin(math.pi * along) / 2) * (4 * wave(2.5 * along) + 2 * wave(phase + 1.5 * along))
        canvas.stamp(bomb(flicker=(index + round(phase * 16)) % 4), (round(sway), -index * BOMB_HEIGHT))
    return canvas


def teetering(phase):
    swing = wave(phase)
    feet = ((-5, max(0, 4 * swing), 25 * swing), (5, max(0, -4 * swing), 25 * swing))
    return plumkin(lean=18 * swing, feet=feet, sprout=-30 * swing, face="alarmed")


def cheering(phase):
    bounce = wave(phase)
    return plumkin(flat=-0.12 * bounce, rise=max(0, 2 * bounce), sprout=20 * wave(phase + 0.25), face="glad")


def bird(phase):
    canvas = Canvas(12, 10)
    tip = -2.5 * wave(phase)
    canvas.line([(-4, tip), (-2, tip / 2 - 1), (0, 0), (2, tip / 2 - 1), (4, tip)], AGAINST_THE_SKY)
    return canvas


def far_moth(phase):
    """The Cindermoth, as yet only a shape with burning eyes."""
    canvas = Canvas(40, 28)
    for side in (-1, 1):
        with canvas.posed(scale=(side, 1)), canvas.posed(turn=-22 * wave(phase)):
            canvas.polygon([(0, -1), (8, -7), (16, -7), (12, 1), (9, 2), (10, 7), (1, 4)], INK[0])
            canvas.ellipse((10, -3), 1.3, FIRE[2])
    canvas.capsule((0, -2), (0, 7), (3, 1), INK[0])
    for x in (-2, 1):
        canvas.dot((x, -2), FIRE[4])
    return canvas


def sprites():
    yield "title/tower", map(tower, phases(16))
    yield "title/hero_teeter", map(teetering, phases(8))
    yield "title/hero_cheer", map(cheering, phases(6))
    yield "title/bird", map(bird, phases(6))
    yield "title/far_moth", map(far_moth, phases(6))
