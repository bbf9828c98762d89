"""The teleporter pad: a ring of rune stones whose leaves part on a whirl of light.

The hero shrinks to a seed in it, is spun round faster and faster, and shoots off upward.
"""
import numpy as np

from sprites.kit import Canvas, lerp, noise, phases, polar, wave
from sprites.palette import CLEAR, GOLD, LEAF, OUTLINE, PLUM, STONE, TEAL, WHITE, faded

from ..effects.puffs import draw_star

CENTER = (0, -18)
INNER_RADIUS, OUTER_RADIUS = 14.5, 21
RUNE_DEGREES = (160, 197, 233, 270, 307, 343, 20)
RUNES = (".0. 000 .0.", "0.0 .0. 0.0", "00. .0. .00", "000 0.0 000")
FPS = 12
HERO_VANISHES, SEED_LEAVES, LENGTH = 0.78, 2.75, 3.75


def distance_and_angle(canvas):
    x, y = canvas.x - CENTER[0], canvas.y - CENTER[1]
    return np.hypot(x, y), np.degrees(np.arctan2(y, x))


def pad(opening, spin=0.0, lit=()):
    """`opening` goes from 0 (leaves shut) to 1; `lit` holds the numbers of the runes that shine."""
    canvas = Canvas(64, 112, pivot="bottom")
    draw_whirl(canvas, spin)
    draw_leaves(canvas, opening)
    draw_ring(canvas, lit)
    canvas.polygon([(-22, 0), (-20, -3), (20, -3), (22, 0)], STONE[:4], bevel=1, light=0.2, edge=OUTLINE)
    canvas.line([(-9, -3), (8, -3)], TEAL[4] if opening > 0.5 else GOLD[3])
    return canvas.outline()


def draw_whirl(canvas, spin):
    distance, angle = distance_and_angle(canvas)
    arms = np.sin(np.radians(3 * angle) + 0.55 * distance - spin * 2 * np.pi)
    canvas.gradient(distance < INNER_RADIUS + 1, (*TEAL[1:], WHITE), 1.02 - distance / 17 + 0.2 * arms)


def draw_leaves(canvas, opening):
    distance, angle = distance_and_angle(canvas)
    across = (angle + 3.2 * distance + 70 * opening) % 60 / 60
    leaves = (distance < INNER_RADIUS + 1) & (distance > opening * (INNER_RADIUS + 3) - 2.5 * across)
    canvas.gradient(leaves, LEAF[:4], 0.15 + 0.75 * across - (canvas.x + canvas.y - CENTER[1]) / 90)


def draw_ring(canvas, lit):
    distance, angle = distance_and_angle(canvas)
    ring = (distance >= INNER_RADIUS) & (distance < OUTER_RADIUS)
    outward = (distance - INNER_RADIUS) / (OUTER_RADIUS - INNER_RADIUS) - 0.5
    facing = np.cos(np.radians(angle + 130))
    canvas.gradient(ring, STONE[:4], 0.55 + 0.12 * facing + 1.6 * outward**3 * facing * 2, edge=OUTLINE)
    for index, degrees in enumerate(RUNE_DEGREES):
        joint = [polar(degrees + 18, radius, CENTER) for radius in (INNER_RADIUS, OUTER_RADIUS)]
        canvas.line(joint, STONE[0], clip=ring)
        canvas.grid(polar(degrees, 17.8, CENTER), RUNES[index % 4], [TEAL[4] if index in lit else STONE[0]])
    moss = ring & (distance > 18.2 + 3 * noise(canvas.shape, 3, 5)) & (canvas.y < -29)
    canvas.gradient(moss, LEAF[1:4], 0.6 - canvas.x / 30)


def waiting(index, count=14):
    return pad(0.24 + 0.07 * wave(index / count), index / count, lit={index // 2})


def ceremony(seconds):
    opening = np.interp(seconds, (0, 0.5, SEED_LEAVES + 0.4, LENGTH - 0.1), (0.24, 1, 1, 0))
    runes_lit = 0 if seconds > SEED_LEAVES + 0.5 else 1 + int(7 * seconds / (SEED_LEAVES - 0.3))
    canvas = pad(opening, 0.6 * seconds + 0.35 * seconds**2, lit=range(runes_lit))
    if HERO_VANISHES - 0.15 < seconds < HERO_VANISHES + 0.2:
        draw_flash(canvas, (seconds - HERO_VANISHES + 0.15) / 0.35)
    if HERO_VANISHES < seconds < SEED_LEAVES:
        draw_seed(canvas, (seconds - HERO_VANISHES) / (SEED_LEAVES - HERO_VANISHES))
    if SEED_LEAVES <= seconds < SEED_LEAVES + 0.6:
        draw_beam(canvas, (seconds - SEED_LEAVES) / 0.6)
    return canvas


def draw_flash(canvas, part):
    canvas.ellipse((0, -14), 15 - 9 * abs(2 * part - 0.8), WHITE)
    draw_star(canvas, (0, -14), round(26 - 18 * abs(2 * part - 0.8)), (TEAL[4], WHITE))


def draw_seed(canvas, part):
    def place(at):
        return polar(90 + 200 * at + 900 * at**2, 10 * np.sin(np.pi * min(1, 0.12 + 0.88 * at)), CENTER)

    for lag in (3, 2, 1):
        canvas.ellipse(place(max(0, part - 0.014 * lag)), 3.2 - 0.6 * lag, PLUM[5 - lag - 1])
    x, y = place(part)
    canvas.ellipse((x, y), lerp(5, 3, part), PLUM[1:], edge=OUTLINE)
    canvas.line([(x, y - lerp(6, 4, part)), (x + 1, y - lerp(7, 5, part))], LEAF[3])


def draw_beam(canvas, part):
    beam = Canvas(64, 112, pivot="bottom")
    half_width = 7 * (1 - part) ** 1.5 + 0.6
    for extra, color in ((3, faded(TEAL[3], 0.5)), (1, TEAL[4]), (-1, WHITE)):
        beam.capsule(CENTER, (0, -140), max(0.1, half_width + extra), color)
    beam.dissolve((-beam.y - 70) / 40)
    beam.ellipse((0, lerp(-30, -150, part)), (2.5, 6), PLUM[1:], edge=CLEAR)
    canvas.stamp(beam)


def arrival(part):
    canvas = pad(lerp(1, 0.24, max(0, 2 * part - 1)), 3 * part, lit=range(round(7 * (1 - part))))
    if part < 0.2:
        draw_flash(canvas, 0.4 + 3 * part)
    return canvas


def sprites():
    yield "pad/wait", map(waiting, range(14))
    yield "pad/open", [ceremony(frame / FPS) for frame in range(int(LENGTH * FPS))]
    yield "pad/close", map(arrival, phases(18))
