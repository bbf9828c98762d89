"""The Cindermoth's wings, trunk and coils. They are darker than its head, so that the fight reads against them: the
wings fill the hall behind everything, so they are darkest of all, low in contrast, and smoulder rather than shine."""
from functools import cache

import numpy as np
from sprites.kit import Canvas, grown, noise, phases, polar, shifted, wave
from sprites.palette import CORAL, FIRE, GLOW, GOLD, INK, IRON, OUTLINE, PLUM, SAND, STONE, faded

VELVET = (INK[0], INK[1], PLUM[0], CORAL[0])
EMBERS = (GLOW[1], GLOW[2], GLOW[3], GLOW[4])  # The wings' smouldering edge and eyes, dimmer than any fire that hurts.
ARMOUR = (INK[0], INK[1], INK[2], STONE[0], STONE[1])
PELT = (INK[1], SAND[0], SAND[1], SAND[2])

# The right wings, from the shoulder.
FOREWING = [(0, -6), (30, -30), (70, -47), (115, -55), (146, -50), (152, -40), (142, -20), (130, 2), (112, 16),
            (60, 15), (0, 8)]
HINDWING = [(0, 4), (60, 8), (108, 14), (120, 32), (110, 52), (96, 68), (58, 56), (24, 42), (0, 20)]
EYESPOT = (98, -22)


def wing_canvas():
    return Canvas(164, 170, pivot=(4, 88))


def _draw_wing_blade(canvas, outline, seed):
    """Velvet between ribs, with bands that follow a scalloped, smouldering edge."""
    x, y = canvas.local()
    bearing, reach = np.degrees(np.arctan2(y, x + 14)), np.hypot(x + 14, y)
    margin = np.array([point for point in outline if point[0] >= 86]) + (14, 0)
    edge = np.interp(bearing, np.degrees(np.arctan2(margin[:, 1], margin[:, 0])), np.hypot(*margin.T))
    rib = bearing / 6.5 % 1
    from_edge = edge - reach - 5 * (1 - (2 * rib - 1)**2)
    blade = canvas.polygon(outline, OUTLINE, edge=OUTLINE, clip=from_edge > -2)
    dust = noise(canvas.shape, (6, 3), seed) * 0.2
    canvas.gradient(blade, VELVET, 0.1 + x / 170 + dust - 0.3 * (2 * rib - 1)**2, dither=0.7)
    for near, far, color in ((0, 15, INK[1]), (14, 16.5, GLOW[2]), (16.5, 18, INK[0]), (58, 61, PLUM[0])):
        canvas.fill(blade & (from_edge > near) & (from_edge < far), color)
    canvas.fill(blade & (np.hypot(from_edge - 8, (rib - 0.5) * 16) < 2.4), GLOW[3])
    canvas.gradient(blade & (from_edge < 3), EMBERS, 0.6 - from_edge / 5, dither=0.6)
    canvas.fill(blade & (rib * reach < 9), INK[1])


def _draw_eyespot(canvas, center, size):
    for radius, paint in ((1.25, INK[0]), (1.08, GLOW[3]), (0.88, GLOW[1]), (0.66, EMBERS[1:])):
        canvas.ellipse(center, (size * radius * 1.15, size * radius), paint)
    canvas.ellipse(center, (size * 0.2, size * 0.55), OUTLINE)


def wing(beat, flutter=0.0):
    """`beat` runs from -1, pressed down, to 1, raised."""
    canvas = wing_canvas()
    with canvas.posed(turn=-7 * beat + flutter, scale=(1 - 0.1 * abs(beat), 1)):
        _draw_wing_blade(canvas, HINDWING, seed=5)
        _draw_eyespot(canvas, (74, 33), 7)
    with canvas.posed(turn=-13 * beat, scale=(1 - 0.14 * abs(beat), 1)):
        _draw_wing_blade(canvas, FOREWING, seed=6)
        _draw_eyespot(canvas, EYESPOT, 12)
        for index, (start, end) in enumerate(zip(FOREWING[:5], FOREWING[1:6])):
            canvas.capsule(start, end, (4.5 - 0.7 * index, 3.8 - 0.7 * index), IRON[:3])
        for joint in FOREWING[1:4]:
            canvas.ellipse(joint, 3.6, GOLD[:2], edge=INK[0])
    return canvas.outline()


def wing_eye(opened):
    """A wing's eyespot alone, to shine in the dark before the wing is seen."""
    canvas = Canvas(48, 44)
    lids = np.abs(canvas.y) < 14 * opened * (1 - (canvas.x / 17)**2)
    canvas.ellipse((0, 0), (20 * opened, 17 * opened), faded(FIRE[2], 0.25))
    canvas.gradient(lids, FIRE[1:], 1.1 - np.hypot(canvas.x, canvas.y) / 15)
    canvas.ellipse((0, 0), (2.4, 6.6), OUTLINE, clip=lids)
    return canvas


def _draw_ring(canvas, center, radii, heat):
    """One plate of armour, lying over the last, with fire showing in the seam between them."""
    plate = canvas.ellipse(center, radii, ARMOUR, dither=0.5, light=0.05)
    under = canvas.mask & ~plate
    canvas.fill(grown(grown(plate)) & under, INK[0])
    seams = (GLOW[1], GLOW[2], GLOW[4], FIRE[1])  # Dull, so that what moves in front of the coils stands out.
    canvas.gradient(grown(plate) & under, seams, heat + (noise(canvas.shape, 7, seed=1) - 0.5) * 0.7)


def coil(height, phase):
    """A loop of the body that rises from the lava and sinks again. Its pivot is level with the walkway."""
    canvas = Canvas(104, 112, pivot=(52, 96))
    center = (0, 44 - height)
    legs = range(16, center[1], -11)
    rings = [((20, y), 0) for y in legs]
    rings += [(polar(-degrees, 20, center), -degrees) for degrees in range(0, 181, 20)]
    rings += [((-20, y), -180) for y in reversed(legs)]
    for index, (at, degrees) in enumerate(rings):
        with canvas.posed(move=at, turn=degrees):
            if index % 2 and at[1] < 0:
                canvas.capsule((18, 0), (30, -3), (4, 0.6), PELT, behind=True)
            _draw_ring(canvas, (0, 0), (22 + 0.6 * wave(phase - index / 9), 11), 0.4 + 0.3 * wave(phase - index / 9))
            canvas.ellipse((13, 2), 1.6, GOLD[:3])
    canvas.capsule(center, (0, 16), (2, 3.5), INK[0])
    canvas.fill(canvas.mask & ~shifted(canvas.mask, 0, 1), GLOW[4])
    return canvas.outline().outline()


@cache
def _mantle():
    canvas = Canvas(120, 80)
    for row, half_width in ((16, 22), (4, 34), (-8, 42), (-14, 30)):
        for x in sorted(np.linspace(-half_width, half_width, half_width // 5 + 2), key=abs, reverse=True):
            root, tip = (x * 0.8, row - 8 + x**2 / 150), (x * 1.15, row + 17 - abs(x) / 4)
            canvas.capsule(root, tip, (7.5, 1), PELT, edge=INK[1])
    return canvas


def trunk(phase):
    canvas = Canvas(130, 160, pivot=(65, 144))
    for index, y in enumerate(range(14, -76, -12)):
        _draw_ring(canvas, (0, y), (24 + index * 1.4, 13), 0.5 + 0.25 * wave(phase + index / 6))
        canvas.polygon([(-5, y + 5), (5, y + 5), (0, y + 14)], GOLD[:3], edge=INK[0])
    for side in (-1, 1):
        for index, shoulder_y in enumerate((-58, -74)):
            flex = 1.5 * wave(phase + index / 3)
            elbow, claw = (side * (44 + 9 * index), shoulder_y + 8 + flex), (side * (30 + 9 * index), shoulder_y + 30)
            canvas.capsule((side * 22, shoulder_y), elbow, (5, 3.5), IRON, edge=OUTLINE)
            canvas.capsule(elbow, claw, (3.8, 0.7), IRON, edge=OUTLINE)
            canvas.ellipse(elbow, 3.4, GOLD[:4], edge=INK[1])
    canvas.stamp(_mantle(), (0, -92), edge=OUTLINE)
    return canvas.outline()


def vein(age):
    """Fire that runs through a crack in the armour and dies down."""
    canvas = Canvas(40, 32)
    forks = ([(0, 0), (-5, -3), (-8, -2), (-14, -7)], [(0, 0), (4, -5), (9, -6), (12, -12)],
             [(0, 0), (5, 4), (10, 3), (16, 7)], [(0, 0), (-3, 6), (-9, 9)], [(4, -5), (2, -11)])
    reached = np.abs(np.hypot(canvas.x, canvas.y) - 20 * age) < 7
    for fork in forks:
        crack = canvas.line(fork, FIRE[4 if age < 0.5 else 3], clip=reached)
        canvas.fill(shifted(crack, 0, 1), FIRE[1], behind=True)
    return canvas


def sprites():
    yield "cindermoth/wing_idle", [wing(0.16 * wave(phase), wave(phase + 0.25)) for phase in phases(6)]
    yield "cindermoth/wing_flap", [wing(beat, flutter) for beat, flutter in
                                   ((0.5, 2), (1, 3), (0.3, -4), (-0.7, -5), (-1, 0), (-0.5, 3))]
    yield "cindermoth/wing_eye", [wing_eye(opened) for opened in (0.12, 0.3, 0.6, 1)]
    yield "cindermoth/coil_high", [coil(82, phase) for phase in phases(4)]
    yield "cindermoth/coil_low", [coil(62, phase) for phase in phases(4)]
    yield "cindermoth/trunk", [trunk(phase) for phase in phases(4)]
    yield "cindermoth/vein", [vein(age) for age in phases(7)]
