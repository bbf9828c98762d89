"""Burning sauce: a vat that a blast sets off. Blue sauce throws spikes; red sauce boils over."""
import numpy as np

from sprites.kit import Canvas, lerp, phases
from sprites.palette import CORAL, FIRE, IRON, OUTLINE, SKY, WHITE

SIDES = (0, 90, 180, 270)


def block(ramp, phase):
    canvas = Canvas(20, 20)
    for side in SIDES:
        with canvas.posed(turn=side):
            canvas.polygon([(-3, -7), (0, -10.5), (3, -7)], FIRE[3])
    canvas.box((-8, -8), (16, 16), OUTLINE)
    canvas.box((-7, -7), (14, 14), IRON[1:], bevel=1.5, light=0.1)
    window = canvas.box((-5, -5), (10, 10), ramp[0], edge=OUTLINE)
    depth = canvas.y + 3 + np.sin(canvas.x / 2 + phase * np.pi * 2)
    pool = canvas.gradient(window & (depth > 0), ramp[1:4], 1 - depth / 7, dither=0.6)
    for x, offset in ((-2, 0), (2, 0.5)):
        canvas.ellipse((x, lerp(6, -4, (phase + offset) % 1)), 1.1, ramp[4], clip=pool)
    return canvas


def spikes(reach):
    canvas = Canvas(44, 44)
    for side in SIDES:
        with canvas.posed(turn=side):
            for x, share in ((-5, 0.7), (5, 0.7), (0, 1)):
                tip = 8 + reach * share
                corners = [(x - 3.2, -7), (x * 1.1, -tip - 1), (x + 3.2, -7)]
                spike = canvas.polygon(corners, SKY[1:], bevel=3, light=0.15)
                canvas.fill(spike & (canvas.local()[1] < 4 - tip), FIRE[3])
    return canvas.outline()


def bubbles(reach, heat):
    canvas = Canvas(44, 44)
    for side in SIDES:
        with canvas.posed(turn=side):
            for x, share, radius in ((-4, 0.3, 4), (4, 0.4, 3.6), (0, 0.75, 3.6)):
                canvas.ellipse((x, -7 - reach * share), radius * heat, FIRE[1:], light=0.1)
    return canvas.outline(FIRE[0])


def sprites():
    yield "hazards/sauce/blue", [block(SKY, p) for p in phases(8)]
    yield "hazards/sauce/red", [block(CORAL, p) for p in phases(8)]
    yield "hazards/sauce/spikes", [spikes(7).silhouette(WHITE), *(spikes(reach) for reach in (13, 11, 11, 11, 7, 4, 2))]
    yield "hazards/sauce/bubbles", [
        bubbles(*pose)
        for pose in ((5, 0.9), (11, 1.1), (12, 1.15), (11, 1), (12, 0.9), (13, 0.6), (14, 0.4), (15, 0.25))]
