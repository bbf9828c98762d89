"""The parts of Gnarlnut, the jungle's boss: a one-eyed thing that lives in a giant acorn.

Its mossy cap is soft and its thorny nut is not. Unlike other actors it faces left, as it does when it is met.
"""
import math
from dataclasses import dataclass

import numpy as np
from sprites.kit import Canvas, grown, noise, polar, shifted, squash, wave
from sprites.palette import CORAL, EARTH, FIRE, GOLD, INK, LEAF, OUTLINE, PLUM, SKY, STONE, WHITE

NUT = (EARTH[0], GOLD[0], GOLD[1], GOLD[2], GOLD[3])
FLESH = (INK[0], INK[1], PLUM[0], PLUM[1], PLUM[2])
EYELID = CORAL[:4]
EYEBALL = (STONE[2], STONE[3], WHITE, WHITE, WHITE)
IVORY = (EARTH[2], EARTH[4], WHITE)
THORN = FIRE[:4]

RIM_Y = -31
NUT_RADIUS = 37
CAP_RADII = (44, 27)
OPEN_LIFT = 28


@dataclass
class Pose:
    lift: float = 11  # Of the cap above the nut's rim.
    tilt: float = 0  # Of the cap, degrees; positive opens the front.
    lean: float = 0  # Of the whole shell.
    squash: float = 0
    sink: float = 0  # How far the shell hangs down between its legs.
    legs: float = 1  # 0 is drawn in, 1 stands, above that they dangle.
    spin: float = 0  # Turns about its upright axis.
    face_x: float = -15  # Where the eye is along the gap.
    eye: str = "glare"  # glare, wide, dizzy, shut, burr or none.
    swirl: float = 0  # Phase of a dizzy eye.
    bulge: float = 0  # How far the eye pushes out of the shell, 0 to 1.
    teeth: float = 4  # Their length.
    sway: float = 0  # Of the stem.


def new_canvas():
    return Canvas(136, 124, pivot=(68, 120))


def draw_gnarlnut(pose):
    canvas = new_canvas()
    _draw_legs(canvas, pose, (-14, 16), (INK[1], *EARTH[:2]))
    with canvas.posed(move=(0, pose.sink), turn=pose.lean, scale=squash(pose.squash)):
        if pose.lift > 0:
            _draw_flesh(canvas, pose)
        draw_nut(canvas, pose.spin, min(pose.teeth, pose.lift / 2), pose.face_x)
        with canvas.posed(move=(0, RIM_Y - pose.lift), turn=pose.tilt, about=(30, 0)):
            draw_cap(canvas, pose.spin, min(pose.teeth, pose.lift / 2), pose.sway, pose.face_x)
        if pose.lift > 0:
            _draw_face(canvas, pose)
    _draw_legs(canvas, pose, (-29, 30), EARTH[:4])
    return canvas.outline()


def draw_nut(canvas, spin=0.0, teeth=0.0, gap_x=99):
    _draw_teeth(canvas, RIM_Y + 1, -teeth, range(-32, 33, 8), gap_x)
    x, y = canvas.local()
    depth = np.clip((y - RIM_Y) / 27, 0, 0.99)
    longitude = np.arcsin(np.clip(x / (NUT_RADIUS * np.sqrt(1 - depth**2)), -1, 1)) / math.tau + spin
    grain = np.where(longitude * 24 % 1 < 0.17, -0.16, 0) + np.where(longitude * 6 % 1 < 0.3, 0.07, 0)
    canvas.polygon([(-13, -8), (13, -8), (2, 0), (-2, 0)], NUT[:4], bevel=4, edge=OUTLINE)
    bowl = canvas.ellipse((0, RIM_Y + 6), (NUT_RADIUS, 22.5), NUT, clip=y > RIM_Y - 1, light=grain + 0.1, dither=0.3)
    splinters = RIM_Y + 1.5 + np.abs(longitude * 24 % 1 - 0.5) * 5
    canvas.gradient(bowl & (y < splinters), EARTH[2:], 0.75 - x / 90, edge=GOLD[0])
    for index in range(12):
        _draw_thorn(canvas, (index / 12 - spin + 0.25) * math.tau)


def _draw_thorn(canvas, longitude):
    """One of the ring around the nut; those on the far side are hidden."""
    side, front = math.sin(longitude), math.cos(longitude)
    if front < -0.05:
        return
    root = (side * 33, RIM_Y + 11 + 5 * front)
    tip = (side * 46, RIM_Y + 8 + 16 * front)
    canvas.capsule(root, tip, (3.8, 0.5), THORN, edge=FIRE[0])
    canvas.dot(tip, WHITE)


def draw_cap(canvas, spin=0.0, teeth=0.0, sway=0.0, gap_x=99):
    """With the middle of its brim on the origin."""
    _draw_teeth(canvas, 0, teeth, range(-36, 37, 8), gap_x)
    x, y = canvas.local()
    height = np.clip(-y / CAP_RADII[1], 0, 0.99)
    longitude = np.arcsin(np.clip(x / (CAP_RADII[0] * np.sqrt(1 - height**2)), -1, 1)) / math.tau + spin
    dome = canvas.ellipse((0, -2), (CAP_RADII[0], CAP_RADII[1] - 1), EARTH, clip=y < 0,
                          light=_scales(longitude, y), edge=OUTLINE)
    canvas.capsule((-42, -1), (42, -1), 3, EARTH[:4], light=np.where((x + y) % 5 < 1.5, -0.25, 0.1), edge=EARTH[0])
    fringe = 2.2 * np.sin(longitude * 12 * math.tau) + 2.2 * np.sin(longitude * 6 * math.tau + 1)
    moss = grown(dome) & (y < -17 + fringe - x**2 / 900)
    canvas.fill(shifted(moss, 0, 1) & dome, EARTH[0])
    tufts = (noise(canvas.shape, (3, 2), seed=4) - 0.5) * 0.35
    canvas.ellipse((0, -8), (CAP_RADII[0], 22), LEAF, clip=moss, light=tufts - 0.04)
    _draw_stem(canvas, sway, math.cos(spin * 6 * math.tau))


def _scales(longitude, y):
    """Light for rows of overlapping scales: each has a dark lower edge and a bright tip above it."""
    row = np.floor(-y / 6)
    across = np.abs((longitude * 24 + row / 2) % 1 - 0.5) * 2
    above_edge = -y % 6 - 4.5 * across**2
    return np.select([above_edge < 0, above_edge < 1.2, above_edge < 3], [-0.16, -0.36, 0.14], 0)


def _draw_stem(canvas, sway, side):
    with canvas.posed(turn=sway, scale=(side or 0.1, 1), about=(0, -26)):
        canvas.capsule((1, -26), (3, -32), (3.6, 2.4), EARTH[1:], edge=LEAF[0])
        canvas.capsule((3, -32), (8, -35), (2.4, 2.6), EARTH[1:])
        with canvas.posed(turn=22 + sway, about=(0, -31)):
            for offset, size in ((-4, 2.2), (-8, 3.2), (-12, 2.6), (-15, 1.5)):
                canvas.ellipse((offset, -31), (2.6, size), LEAF[1:])
            canvas.line([(0, -31), (-13, -31)], LEAF[1])


def _draw_teeth(canvas, root_y, length, columns, gap_x):
    """A row that leaves room for the eye."""
    for x in columns:
        if length and abs(x - gap_x) > 10:
            size = length * (1.5 if x % 16 < 8 else 1.1)
            canvas.polygon([(x - 3, root_y), (x + 3, root_y), (x, root_y + size * 1.3)], IVORY, edge=INK[0])


def _draw_flesh(canvas, pose):
    """What holds the halves together: dark when they are near, stretched into folds when they are apart."""
    front_top = RIM_Y - pose.lift - 60 * math.sin(math.radians(pose.tilt))
    back_top = RIM_Y - pose.lift
    waist = 33 - 0.32 * pose.lift
    middle = RIM_Y - pose.lift / 2
    x, y = canvas.local()
    folds = np.where(np.sin(x / 2.1 + np.sin(y / 9)) > 0.55, -0.2, 0)
    in_shadow = np.where(y < np.interp(x, (-30, 30), (front_top, back_top)) + 9, -0.3, 0)
    outline = [(-34, RIM_Y + 2), (-waist, middle), (-34, front_top - 2), (34, back_top - 2), (waist, middle),
               (34, RIM_Y + 2)]
    canvas.polygon(outline, FLESH, bevel=12, light=folds + in_shadow + 0.2 - 0.5 * (1 - pose.lift / OPEN_LIFT))


def _draw_face(canvas, pose):
    gap = pose.lift + 45 * math.sin(math.radians(pose.tilt))
    center = (pose.face_x - 12 * pose.bulge, RIM_Y - gap / 2)
    radius = 10 + 4 * pose.bulge
    canvas.ellipse(center, (radius + 3.5, radius + 1.5), INK[0], edge=EARTH[3] if gap < 22 else PLUM[1])
    if pose.eye == "none":
        canvas.ellipse((center[0] + 1, center[1] + 7), (8, 3.5), CORAL[:3])
    elif pose.eye == "burr":
        draw_burr(canvas, center, radius - 4, pose.swirl * 40)
    else:
        draw_eye(canvas, center, radius, pose.eye, pose.swirl)


def draw_eye(canvas, center, radius, look, swirl=0.0):
    ball = canvas.ellipse(center, radius, EYELID if look == "shut" else EYEBALL, edge=OUTLINE)
    x, y = (axis - offset for axis, offset in zip(canvas.local(), center))
    if look == "shut":
        lid_y = y - 4 + x**2 / 26
        lashes = (np.abs(x % 5 - 2.5) < 0.6) & (lid_y > 0) & (lid_y < 3)
        canvas.fill(ball & ((np.abs(lid_y) < 0.9) | lashes), OUTLINE)
    elif look == "dizzy":
        distance = np.hypot(x + 2, y)
        turns = distance / 4.6 + np.arctan2(y, x + 2) / math.tau - swirl
        canvas.fill(ball & (distance < radius - 3.5) & (turns % 1 < 0.45), SKY[1])
    elif look == "dead":
        canvas.fill(ball & (np.abs(np.abs(x) - np.abs(y)) < 1.6) & (np.abs(x) < radius * 0.45), OUTLINE)
    else:
        _draw_iris(canvas, ball, (center[0] - 2.5, center[1] + 0.5), 3.6 if look == "wide" else 5)
    if look == "glare":
        canvas.fill(ball & (y < -3.5 - x * 0.33), EYELID[1])
        canvas.fill(ball & (np.abs(y + 3.5 + x * 0.33) < 0.8), OUTLINE)


def _draw_iris(canvas, ball, center, radius):
    canvas.ellipse(center, radius, FIRE[2:][::-1], clip=ball, edge=FIRE[0])
    canvas.ellipse(center, (radius * 0.34, radius * 0.75), OUTLINE)
    canvas.box((center[0] - 3, center[1] - 2), (2, 2), WHITE)


def draw_burr(canvas, center, radius, turn=0.0):
    for degrees in range(0, 360, 36):
        canvas.capsule(polar(degrees + turn, radius - 1, center), polar(degrees + turn, radius + 4.5, center),
                       (2.2, 0.5), THORN)
    canvas.ellipse(center, radius, (FIRE[0], *NUT[1:4]), edge=FIRE[0])
    for degrees in range(18, 360, 72):
        canvas.capsule(polar(degrees + turn, radius * 0.42, center), polar(degrees + turn, radius * 0.85, center),
                       (1.5, 0.5), FIRE[3:], edge=FIRE[0])


def _draw_legs(canvas, pose, hips, ramp):
    """Roots, which bend outwards at a knotty knee and taper to a point."""
    if pose.legs <= 0:
        return
    for hip_x in hips:
        side = math.copysign(1, hip_x)
        reach, dangle = min(pose.legs, 1), max(pose.legs - 1, 0)
        hip = np.array((hip_x * 0.72, -11 + pose.sink * 0.6))
        knee = hip + reach * np.array((side * (15 - 7 * dangle), -3 + 6 * dangle + wave(pose.sway / 90)))
        foot = hip + reach * np.array((side * (21 - 15 * dangle), 10 - pose.sink * 0.6 + 3 * dangle))
        canvas.capsule(hip, knee, (2.6, 3.8), ramp, edge=OUTLINE)
        canvas.capsule(knee, foot, (3.8, 0.9), ramp)
        canvas.capsule(knee, knee + reach * np.array((side * 6, -2)), (2, 0.5), ramp)
