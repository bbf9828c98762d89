"""The land of Skarvel from above the trees: the sea with its sunken temple, and the volcano. At three times of day."""
from dataclasses import dataclass
from random import Random

import numpy as np
from sprites.kit import Canvas, grown, noise, phases, shifted
from sprites.palette import CORAL, DEEP, FIRE, GOLD, INK, PLUM, SKY, STONE, TEAL, WHITE

from ..scenery.tones import finer, mixed

HORIZON = 44
CRATER = (118, -12)
SUN = (-126, 14)


@dataclass(frozen=True)
class Hour:
    sky: tuple  # From overhead down to the horizon.
    sun: tuple
    sun_radius: float
    rock: tuple  # In shadow, and lit.
    sea: tuple
    cloud: tuple
    stars: int = 0
    erupting: bool = False

    def hazed(self, color, part):
        return mixed(color, self.sky[-3], part)


DUSK = Hour((INK[1], PLUM[0], mixed(PLUM[1], CORAL[0]), CORAL[1], CORAL[2], CORAL[3], FIRE[4]), GOLD[4], 33,
            (mixed(INK[1], PLUM[0]), mixed(PLUM[1], CORAL[1])), (PLUM[0], PLUM[1], CORAL[1], CORAL[2]),
            (mixed(PLUM[1], CORAL[1], 0.4), CORAL[2], CORAL[3]), stars=150, erupting=True)
DAWN = Hour((SKY[1], SKY[1], SKY[2], SKY[3], mixed(SKY[3], CORAL[4]), CORAL[4], GOLD[4]), WHITE, 24,
            (mixed(STONE[0], SKY[1], 0.3), mixed(STONE[2], CORAL[3], 0.4)), (SKY[1], SKY[2], TEAL[3], SKY[4]),
            (mixed(SKY[3], PLUM[4]), CORAL[4], WHITE))
NIGHT = Hour((INK[0], DEEP[0], DEEP[1], DEEP[2], mixed(DEEP[3], PLUM[1], 0.3), DEEP[3], DEEP[4]), SKY[4], 19,
             (DEEP[0], DEEP[2]), (DEEP[0], DEEP[1], DEEP[2], DEEP[3]), (DEEP[2], DEEP[3], DEEP[4]), stars=420)


def draw_sky(canvas, hour):
    from_sun = np.hypot(canvas.x - SUN[0], canvas.y - SUN[1])
    streaks = 0.05 * noise(canvas.shape, (120, 5), seed=2)
    level = 0.8 * np.clip((canvas.y + 150) / (150 + HORIZON), 0, 1)**1.5 + 0.26 * np.exp(-(from_sun / 85)**2) + streaks
    canvas.gradient(True, finer(hour.sky), level, dither=0.6)

    random = np.random.RandomState(4)
    luck = random.random_sample(canvas.shape) * canvas.x.size / max(hour.stars, 1e-9) * level.clip(0.08) * 2
    canvas.fill((luck < 1) & (level < 0.42), mixed(hour.sky[3], WHITE, 0.45))
    bright = (luck < 0.14) & (level < 0.3)
    canvas.fill(grown(bright), mixed(hour.sky[2], WHITE, 0.3))
    canvas.fill(bright, WHITE)

    canvas.ellipse(SUN, hour.sun_radius + 3, mixed(hour.sky[-1], hour.sun, 0.3))
    canvas.ellipse(SUN, hour.sun_radius, hour.sun)


def draw_far_range(canvas, hour):
    for seed, height, haze in ((7, 44, 0.75), (11, 26, 0.55)):
        peaks = 1 - abs(2 * noise((1, canvas.width), 60, seed, octaves=3) - 1)
        clear_of_sun = np.clip(abs(canvas.x - SUN[0]) / 110 - 0.2, 0, 1)
        canvas.fill(canvas.y > HORIZON - height * peaks**2 * clear_of_sun, hour.hazed(hour.rock[0], haze))


def draw_sea(canvas, hour):
    depth = (canvas.y - HORIZON) / 50
    ripples = noise(canvas.shape, (16, 1.4), seed=3)
    sea = canvas.gradient(depth > 0, finer(hour.sea), 0.85 - depth + 0.35 * (ripples - 0.5))
    path = abs(canvas.x - SUN[0]) / (hour.sun_radius * (1 + depth.clip(0)))
    canvas.fill(sea & (ripples > 0.3 + 0.45 * path), hour.sky[-2])
    canvas.fill(sea & (ripples > 0.4 + 0.6 * path), hour.sun)


def draw_volcano(canvas, hour):
    across, down = canvas.x - CRATER[0], canvas.y - CRATER[1]
    crags = 5 * noise((1, canvas.width), 9, seed=6, octaves=2)
    slope = 84 * (1 - np.exp(-(abs(across) - 14).clip(0) / 58)) + 3 * np.exp(-(across / 9)**2)
    cone = (down > slope + crags - 3) & (down < 74 + 4 * noise((1, canvas.width), 30, seed=8))
    # Gullies fan out from a point above the crater.
    fan = across / (down.clip(0) + 16)**1.25 * 2.6 + 0.22 * noise(canvas.shape, (9, 7), seed=5)
    gullies = abs(fan * 2.6 % 1 - 0.5) * 2
    light = 0.42 - 0.3 * fan.clip(-1.2, 1.2) + 0.34 * (fan * 2.6 % 1 < 0.45) - down / 210
    canvas.gradient(cone, finer(finer(hour.rock)), light, dither=0.3)
    canvas.fill(cone & ~shifted(cone, 1, 1) & (across < 0), hour.hazed(hour.rock[1], 0.7))
    if not hour.erupting:
        return
    reach = 22 + 36 * (np.sin(np.floor(fan * 2.6) * 4.1 + 1) > 0)
    flow = cone & (gullies < 0.3 * (1 - down / reach) + 0.04) & (abs(fan) < 0.75) & (down < reach)
    lava = flow | cone & ~shifted(cone, 0, 2) & (abs(across) < 14)
    canvas.fill(grown(lava) & cone, FIRE[0])
    canvas.gradient(lava, FIRE[1:], 1 - down / 45, dither=0.5)


def sunken_temple(hour):
    canvas = Canvas(120, 70, (60, 50))
    stone = hour.hazed(hour.rock[0], 0.12)
    with canvas.posed(turn=-7):
        canvas.ellipse((0, -22), (13, 12), stone, clip=canvas.y < -20)
        canvas.capsule((0, -33), (0, -40), (1.5, 0.4), stone)
        canvas.box((-20, -22), (40, 5), stone)
        for x in range(-17, 17, 6):
            canvas.box((x, -18), (3.5, 24), stone)
        canvas.box((-24, -4), (48, 10), stone)
    for x, height, lean in ((-40, 13, -2), (-31, 7, 0), (33, 17, 3), (42, 9, 1)):
        canvas.capsule((x, 2), (x + lean, -height), 2, stone)
    canvas.fill(canvas.mask & ~shifted(canvas.mask, 1, 0), hour.hazed(hour.rock[1], 0.8))
    canvas.dissolve(canvas.y > 0)
    canvas.fill(canvas.flipped(vertical=True).cropped((-60, -50), (120, 70), (60, 50)).mask & (canvas.y % 2 < 1)
                & (canvas.y < 13), hour.sea[1])
    return canvas


def vista(hour):
    canvas = Canvas(768, 320)
    draw_sky(canvas, hour)
    draw_far_range(canvas, hour)
    draw_sea(canvas, hour)
    draw_volcano(canvas, hour)
    canvas.stamp(sunken_temple(hour), (-34, HORIZON + 10))
    return canvas


def cloud(width, seed, hour):
    """A long bank, lit from below by the low sun."""
    canvas, random = Canvas(width + 30, 44, ((width + 30) // 2, 34)), Random(seed)
    shade, middle, lit = hour.cloud
    for x in range(-width // 2, width // 2, 11):
        radius = 2 + random.uniform(0.35, 1) * width / 9 * (1 - abs(2 * x / width))
        canvas.ellipse((x, -radius * 0.35), (radius * 1.3, radius), shade, clip=canvas.y < 0)
    canvas.fill(canvas.mask & (canvas.y > -1 - 6 * noise(canvas.shape, (14, 4), seed)), middle)
    for y, share in ((0, 0.55), (3, 0.25)):
        middle_x = random.uniform(-8, 8)
        canvas.capsule((middle_x - width * share, y), (middle_x + width * share, y), 1, middle)
    canvas.fill(canvas.mask & ~shifted(canvas.mask, 1, -1) & (canvas.y > -2), lit)
    return canvas


def plume(phase):
    """Smoke that leans away on the wind, glowing where it leaves the crater."""
    canvas = Canvas(150, 130, (34, 124))
    for index in reversed(range(12)):
        for side in (-1, 1):
            age = (index + phase) / 12
            radius = (4 + 15 * age) * min(1, (1 - age) * 4)
            center = (88 * age**2 + side * (2 + 9 * age) + 4 * np.sin(age * 17), -104 * age + side * 3)
            ember = FIRE[2] if age < 0.14 else CORAL[1] if age < 0.45 else mixed(PLUM[1], CORAL[0])
            puff = canvas.ellipse(center, radius + 0.1, ember)
            canvas.ellipse((center[0] + 1.5, center[1] - 2), radius + 0.1, mixed(INK[2], PLUM[0]), clip=puff)
    return canvas


def sky(folder, hour):
    yield f"{folder}/vista", vista(hour)
    yield f"{folder}/cloud", [cloud(width, width, hour) for width in (120, 84, 56)]


def sprites():
    yield from sky("title/dusk", DUSK)
    yield "title/plume", map(plume, phases(10))
