"""The giant saw: a blade eight cells across, on an arm that reaches in from behind, with an idol's mask for a hub."""
import numpy as np

from sprites.kit import Canvas, phases, polar, wave
from sprites.palette import CLEAR, FIRE, GOLD, INK, IRON, OUTLINE, STONE, WHITE, faded

PAGE = "temple"
TEETH = 18
ARM_LENGTH = 400


def blade():
    canvas = Canvas(132, 132)
    radius = np.hypot(canvas.x, canvas.y)
    turn = np.arctan2(canvas.y, canvas.x) / (2 * np.pi)
    along_tooth = (turn * TEETH - radius / 40) % 1
    rim = 52 + 12 * along_tooth
    steel = radius < rim
    canvas.gradient(steel, STONE[1:], 0.52 + 0.25 * np.sin(turn * 6 * np.pi + radius / 14), dither=0.5)
    canvas.fill(steel & (radius > 49), FIRE[1])
    canvas.fill(steel & (radius > 52), FIRE[2])
    canvas.fill(steel & (radius > 52) & (radius > rim - 2.5), FIRE[3])
    canvas.fill(steel & (radius > 60), FIRE[4])
    for groove, color in ((48.5, INK[2]), (47.5, WHITE), (29.5, STONE[1]), (28.5, STONE[3])):
        canvas.fill(abs(radius - groove) < 0.55, color)
    for angle in range(0, 360, 60):
        canvas.capsule(polar(angle, 36), polar(angle + 18, 41), (3.5, 2), CLEAR)
    return canvas.outline()


def draw_mask(canvas, glare):
    canvas.ellipse((0, 0), 24, IRON, edge=OUTLINE)
    for angle in range(15, 360, 30):
        canvas.ellipse(polar(angle, 21.5), 1.4, GOLD[2:])
    canvas.ellipse((0, 0), 18, GOLD, edge=OUTLINE, dither=0.3)
    for side in (-1, 1):
        with canvas.posed(move=(2, 0), scale=(side, 1)):
            canvas.polygon([(2, -3), (13, -9), (12, -1), (4, 0)], FIRE[glare], edge=OUTLINE)
            canvas.ellipse((8, -3), 1.6, WHITE if glare > 1 else FIRE[2])
            canvas.capsule((2, -6), (12, -12), 1.6, GOLD[:3])
    mouth = canvas.box((-8, 5), (20, 7), OUTLINE, rounding=2)
    for x in range(-7, 11, 4):
        canvas.polygon([(x, 6), (x + 4, 6), (x + 2, 10.5)], WHITE, clip=mouth)


def hub(glare):
    canvas = Canvas(52, 52)
    draw_mask(canvas, glare)
    return canvas.outline()


def arm():
    canvas = Canvas(ARM_LENGTH, 60, pivot=(ARM_LENGTH, 40))
    for x in (-118, -102):
        canvas.box((x, -32), (8, 16), IRON, bevel=3)
        canvas.box((x - 2, -35), (12, 4), GOLD[:4], edge=OUTLINE)
    canvas.box((-ARM_LENGTH, -7), (ARM_LENGTH, 14), STONE[:4], bevel=7)
    for x in range(-ARM_LENGTH + 4, -130, 32):
        canvas.box((x, -10), (6, 20), IRON, bevel=2, edge=OUTLINE)
    engine = canvas.box((-128, -18), (60, 36), IRON, rounding=4, bevel=3, edge=OUTLINE, light=0.1)
    stripes = engine & (canvas.y > 7) & (canvas.y < 14)
    canvas.fill(stripes, np.where(((canvas.x + canvas.y) % 10 < 5)[..., None], GOLD[3], OUTLINE))
    for x in range(-120, -92, 6):
        canvas.box((x, -11), (3, 13), FIRE[1:4], edge=OUTLINE)
    canvas.ellipse((-81, -5), 6, STONE[2:], edge=OUTLINE)
    canvas.line([(-81, -5), (-78, -8)], FIRE[1])
    return canvas.outline()


def siren(phase=None):
    canvas = Canvas(64, 36, pivot=(32, 24))
    dome = canvas.capsule((0, -3), (0, -7), 5, FIRE[:3] if phase is None else FIRE[1:4])
    canvas.box((-7, -2), (14, 4), IRON[1:], edge=OUTLINE)
    canvas.outline()
    if phase is not None:
        reach = 30 * wave(phase)
        canvas.ellipse((4 * wave(phase), -7), (2, 3), FIRE[4], clip=dome)
        canvas.polygon([(0, -7), (reach, -17), (reach, 3)], faded(FIRE[3], 0.45), behind=True)
    return canvas


def scrap(points, ramp):
    canvas = Canvas(16, 16)
    canvas.polygon(points, ramp)
    return canvas.outline()


def sprites():
    yield "hazards/big_saw/blade", blade()
    yield "hazards/big_saw/hub", [hub(glare) for glare in (0, 2, 3)]
    yield "hazards/big_saw/arm", arm()
    yield "hazards/big_saw/siren_off", siren()
    yield "hazards/big_saw/siren", [siren(p) for p in phases(8)]
    yield "hazards/big_saw/tooth", scrap([(-6, 5), (5, -6), (4, 5)], FIRE[1:])
    yield "hazards/big_saw/scrap", scrap([(-5, -3), (2, -5), (6, 1), (0, 2), (-2, 5)], STONE[1:])
