"""Burning sauce: a crock that a blast sets off. Blue sauce throws spikes; red sauce boils over."""
from sprites.kit import Canvas, lerp, phases, wave
from sprites.palette import CORAL, FIRE, IRON, OUTLINE, SKY, WHITE

SIDES = (0, 90, 180, 270)


def block(ramp, phase):
    canvas = Canvas(16, 16)
    canvas.box((-8, -8), (16, 16), OUTLINE)
    canvas.box((-7, -7), (14, 14), IRON[1:], bevel=1.5)
    for side in SIDES:
        with canvas.posed(turn=side):
            canvas.box((-3, -8), (6, 4), ramp[2])
            canvas.box((-2, -8), (4, 1), FIRE[3])
    pool = canvas.ellipse((0, 0), 5.4, ramp, light=0.06 * wave(phase))
    for x, offset in ((-1.5, 0), (2, 0.5)):
        canvas.ellipse((x, lerp(6, -6, (phase + offset) % 1)), 1.2, ramp[4], clip=pool)
    return canvas


def spikes(reach):
    canvas = Canvas(44, 44)
    for side in SIDES:
        with canvas.posed(turn=side):
            for x, share in ((-5, 0.7), (5, 0.7), (0, 1)):
                tip = 8 + reach * share
                spike = canvas.polygon([(x - 3.2, -7), (x * 1.1, -tip - 1), (x + 3.2, -7)], SKY[1:], bevel=3, light=0.15)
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
        bubbles(*pose) for pose in ((5, 0.9), (11, 1.1), (12, 1.15), (11, 1), (12, 0.9), (13, 0.6), (14, 0.4), (15, 0.25))]
