"""The Cindermoth's hall: the great furnace behind it, and the walkway over the lava."""
import numpy as np
from sprites.kit import Canvas, noise, phases, polar, wave
from sprites.palette import FIRE, GLOW, GOLD, INK, IRON, OUTLINE, faded

from ..scenery.footings import new_footing

HALL_WIDTH = 384
FURNACE_CENTER = (0, -92)
VENTS_X = range(-140, 141, 56)  # Where the lava balls of the boss's template come up.


def hall():
    """Its pivot is on the middle of the walkway."""
    canvas = Canvas(HALL_WIDTH, 192, pivot=(HALL_WIDTH // 2, 176))
    x, y = canvas.x, canvas.y
    distance = np.hypot(x - FURNACE_CENTER[0], y - FURNACE_CENTER[1])
    mortar = (y % 10 < 1) | ((x + y // 10 * 11) % 22 < 1)
    warmth = 0.62 - distance / 520 + np.clip(y + 50, 0, 70) / 150 + (noise(canvas.shape, 9, seed=2) - 0.5) * 0.16
    canvas.gradient(True, (INK[0], *GLOW[:4]), warmth - 0.16 * mortar - 0.12, dither=0.7)
    for degrees in range(0, 360, 12):
        corners = [polar(degrees + turn, radius, FURNACE_CENTER)
                   for turn, radius in ((0.6, 78), (0.6, 95), (11.4, 95), (11.4, 78))]
        canvas.polygon(corners, (INK[0], *GLOW[:4]), bevel=2, edge=INK[0])
    flames = noise(canvas.shape, (7, 26), seed=7, octaves=2) * 0.4
    canvas.gradient(distance < 77, (*GLOW[2:], FIRE[2], FIRE[3]), 0.95 - distance / 105 + flames - 0.1, dither=0.8)
    return canvas


def lava(phase):
    canvas = Canvas(HALL_WIDTH, 18, pivot=(HALL_WIDTH // 2, 2))
    x, y = canvas.x, canvas.y
    canvas.fill(y > 0, GLOW[3])
    surface = 8 + np.sin((x / 32 + phase) * 2 * np.pi) * 0.9 + np.sin((x / 12 - phase) * 2 * np.pi) * 0.5
    canvas.gradient(y > surface, FIRE[1:], 1 - (y - surface) / 8, dither=0.6)
    return canvas


def depths():
    """The lava under the walkway, which crusts over as it goes down."""
    canvas = new_footing()
    crust = abs(noise(canvas.shape, (16, 5), seed=3, octaves=2) - 0.5) * 2
    heat = 1 - canvas.y / 30 - crust * np.minimum(canvas.y / 9, 1) * 0.7
    canvas.gradient(True, (INK[1], GLOW[1], GLOW[2], FIRE[0], FIRE[1]), heat, dither=0.6)
    return canvas


def haze():
    """The lava's light on the coils, against which a dark bomb stands out."""
    canvas = Canvas(HALL_WIDTH, 72, pivot="bottom")
    ramp = [faded(GLOW[4], opacity) for opacity in np.linspace(0, 0.56, 9)]
    canvas.gradient(True, ramp, 1 + canvas.y / 72, dither=1)
    return canvas


def walkway():
    canvas = Canvas(HALL_WIDTH, 18, pivot=(HALL_WIDTH // 2, 2))
    for post_x in range(-168, 169, 56):
        canvas.polygon([(post_x - 11, 5), (post_x + 11, 5), (post_x + 3, 11), (post_x + 3, 17), (post_x - 3, 17),
                        (post_x - 3, 11)], IRON[:4], bevel=2)
    deck = canvas.box((-HALL_WIDTH // 2, 0), (HALL_WIDTH, 6), IRON, bevel=2, edge=OUTLINE)
    canvas.fill(deck & (canvas.y < 1), IRON[4])
    canvas.fill(deck & (canvas.x % 8 < 1) & (np.abs(canvas.y - 3) < 1), IRON[1])
    for vent_x in VENTS_X:
        canvas.box((vent_x - 9, 0), (18, 7), GOLD[:4], edge=OUTLINE)
        for slot in range(-6, 6, 5):
            canvas.box((vent_x + slot, 0), (2, 5), FIRE[3], edge=FIRE[0])
    return canvas.outline()


def vent_flare(phase):
    """Flames that lick out of a vent while a lava ball is on its way."""
    canvas = Canvas(24, 20, pivot="bottom")
    for index, x in enumerate((-5, 0, 5)):
        height = 8 + 3 * wave(phase + index / 3) + 3 * (x == 0)
        canvas.capsule((x, 0), (x + wave(phase + index / 2), -height), (3, 0.5), FIRE[2])
        canvas.capsule((x, 0), (x, -height / 2), (1.7, 0.5), FIRE[4])
    return canvas


def crash_mark(phase):
    """Arrows on the walkway where the head is about to come down."""
    canvas = Canvas(72, 24, pivot="bottom")
    for x in (-24, -8, 8, 24):
        tip = -2 - 3 * (1 - phase)
        canvas.polygon([(x - 6, tip - 9), (x, tip - 6), (x + 6, tip - 9), (x, tip)], FIRE[2 + (phase < 0.5)])
    return canvas.outline()


def portcullis():
    canvas = Canvas(18, 52, pivot="bottom")
    for x in (-5, 0, 5):
        canvas.polygon([(x - 1.6, -51), (x + 1.6, -51), (x + 1.6, -5), (x, 0), (x - 1.6, -5)], IRON)
    for y in (-42, -27, -12):
        canvas.box((-8, y), (16, 3), GOLD[:4], edge=OUTLINE)
    return canvas.outline()


def sprites():
    yield "cindermoth/crash_mark", [crash_mark(phase) for phase in phases(4)]
    yield "cindermoth/portcullis", portcullis()
    yield "cindermoth/hall", hall()
    yield "cindermoth/footing", depths()
    yield "cindermoth/haze", haze()
    yield "cindermoth/lava", [lava(phase) for phase in phases(6)]
    yield "cindermoth/walkway", walkway()
    yield "cindermoth/vent_flare", [vent_flare(phase) for phase in phases(4)]
