"""The Cindermoth's gems, spouts, shots and beam."""
import math

import numpy as np
from sprites.kit import Canvas, lerp, phases, polar, wave
from sprites.palette import FIRE, GLOW, GOLD, INK, IRON, LEAF, SKY, STONE, WHITE, faded

HOT = (*FIRE[2:], WHITE)


def _draw_gem(canvas, size, glint):
    corners = [polar(degrees, size) for degrees in range(-90, 270, 60)]
    stone = canvas.polygon(corners, SKY, bevel=size * 0.55, light=0.15, edge=SKY[0])
    canvas.fill(stone & (np.abs(canvas.x + canvas.y - lerp(-14, 30, glint)) < 1.6), WHITE)


def weak_point(size=1.0, opened=0.0, phase=0.0):
    """A gem in a gold setting, behind two shutters that the first blast blows open."""
    canvas = Canvas(44, 44)
    with canvas.posed(scale=size):
        for degrees in range(0, 360, 45):
            canvas.capsule(polar(degrees, 9), polar(degrees, 14.5), (2.6, 0.6), GOLD[1:])
        canvas.ellipse((0, 0), 11.5, GOLD)
        socket = canvas.ellipse((0, 0), 9, SKY[0], edge=GOLD[0])
        _draw_gem(canvas, 8 + opened * (2 + 0.6 * wave(phase)), phase)
        x, _ = canvas.local()
        canvas.ellipse((0, 0), 9, STONE, clip=socket & (np.abs(x) > 2.5 + 9 * opened), light=0.1, edge=SKY[0])
    canvas.outline()
    canvas.ellipse((0, 0), size * (16 + 3 * opened + wave(phase)), faded(SKY[3], 0.22), behind=True)
    return canvas


def gem_burst(age):
    canvas = Canvas(72, 72)
    reach = 8 + 24 * (1 - (1 - age)**2)
    distance = np.hypot(canvas.x, canvas.y)
    canvas.gradient((distance < reach) & (distance > reach * min(age * 2.4, 0.9)), SKY[2:], 1 - age)
    for degrees in range(20, 380, 45):
        canvas.capsule(polar(degrees, reach * age), polar(degrees, reach + 2), (1.6 * (1 - age), 0.6), WHITE)
    return canvas.dissolve(age * 2 - 1.1)


def shard(ramp, turn):
    canvas = Canvas(12, 12)
    canvas.polygon([polar(turn + degrees, radius) for degrees, radius in ((0, 5), (130, 3), (215, 4))], ramp)
    return canvas.outline()


def spout(opened, phase=0.0):
    """A valve on the body, which a hit on the head bursts."""
    canvas = Canvas(28, 44, pivot=(14, 40))
    if opened:
        height = 22 * opened + 3 * wave(phase)
        for width, share, color in ((4.5, 1, FIRE[2]), (3, 0.7, FIRE[3]), (1.8, 0.4, FIRE[4])):
            canvas.capsule((0, -10), (1.5 * wave(phase + share), -10 - height * share), (width, 0.6), color)
    canvas.polygon([(-6, 2), (-3.5, -8), (3.5, -8), (6, 2)], IRON, bevel=3)
    canvas.box((-5.5, -10), (11, 3), GOLD[:4], edge=INK[1])
    if not opened:
        canvas.ellipse((0, -10), (4, 3), IRON[1:], behind=True)
    return canvas.outline()


def slag(phase):
    """A glowing lump of slag with a broken crust: round and rough, so that nobody takes it for a gem or a star."""
    canvas = Canvas(22, 22)
    turn = 90 * phase
    lump = canvas.ellipse((0, 0), (6.2, 5.8), FIRE[2:], light=0.15)
    for degrees, size in ((30, 2.2), (150, 1.8), (250, 2.4), (320, 1.6)):
        lump = lump | canvas.ellipse(polar(degrees + turn, 5.2), size, FIRE[2:4])
    for degrees, size in ((60, 2.6), (190, 2.2), (290, 2)):
        canvas.ellipse(polar(degrees + turn, 4.2), size, (GLOW[2], GLOW[3], FIRE[0]), clip=lump)
    canvas.ellipse((-1.5, -1.5), 1.5, FIRE[4])
    return canvas.outline()


def glare(phase):
    """The shot that its eyes aim."""
    canvas = Canvas(24, 24)
    for degrees in range(0, 360, 90):
        canvas.capsule((0, 0), polar(degrees + 90 * phase, 10), (3.5, 0.5), FIRE[3])
    canvas.ellipse((0, 0), 5.8 + 0.6 * wave(phase), LEAF[3], edge=LEAF[1])
    canvas.ellipse((0, 0), 3.4 - 0.6 * wave(phase), WHITE)
    return canvas.outline()


def charge(size, phase):
    """Fire that gathers before an attack."""
    canvas = Canvas(52, 52)
    canvas.ellipse((0, 0), size * 1.8, faded(FIRE[3], 0.3))
    for degrees in range(0, 360, 60):
        reach = lerp(23, size, (phase + degrees / 120) % 1)
        canvas.line([polar(degrees + 15, reach), polar(degrees + 15, reach - 4)], FIRE[4])
    distance = np.hypot(canvas.x, canvas.y)
    canvas.gradient(distance < size, HOT, 1.35 - distance / size)
    return canvas


def beam(phase):
    """16 long; the game stretches it from its left end."""
    canvas = Canvas(16, 16, pivot=(0, 8))
    width = 5.5 + wave(phase)
    canvas.fill(np.abs(canvas.y) < width + 1.5, faded(GOLD[3], 0.35))
    canvas.gradient(np.abs(canvas.y) < width - 1, (*GOLD[3:], WHITE), 1.2 - np.abs(canvas.y) / width * 1.4)
    return canvas


def sprites():
    yield "cindermoth/gem_appear", [weak_point(size) for size in (0.2, 0.5, 0.85, 1.2, 1.1)]
    yield "cindermoth/gem_shut", [weak_point(phase=phase) for phase in phases(6)]
    yield "cindermoth/gem_opening", [weak_point(1.2).silhouette(),
                                     *(weak_point(1.1, opened) for opened in (0.1, 0.3, 0.5, 0.8))]
    yield "cindermoth/gem_open", [weak_point(opened=1, phase=phase) for phase in phases(6)]
    yield "cindermoth/gem_burst", [gem_burst(age) for age in phases(7)]
    yield "cindermoth/gem_shard", [shard(SKY[1:], turn) for turn in (0, 100)]
    yield "cindermoth/mask_shard", [shard(STONE, 40), shard(GOLD[1:], 160)]
    yield "cindermoth/spout_shut", spout(0)
    yield "cindermoth/spout_open", [spout(1, phase) for phase in phases(4)]
    yield "cindermoth/slag", [slag(phase) for phase in phases(4)]
    yield "cindermoth/glare", [glare(phase) for phase in phases(4)]
    yield "cindermoth/charging", [charge(2 + 6 * part, part * 2) for part in phases(8)]
    yield "cindermoth/charged", [charge(8 + wave(phase), phase) for phase in phases(4)]
    yield "cindermoth/beam", [beam(phase) for phase in phases(3)]
