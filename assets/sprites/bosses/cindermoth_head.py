"""The head of the Cindermoth, the last boss: a moth in a furnace-door mask, which cracks with every hit."""
from dataclasses import dataclass, replace
from functools import cache

import numpy as np
from sprites.kit import Canvas, grown, lerp, noise, phases, polar, shifted, wave
from sprites.palette import CORAL, FIRE, GOLD, INK, LEAF, OUTLINE, SAND, SKY, STONE, TEAL, WHITE, faded

FUR = (CORAL[0], SAND[2], SAND[3], SAND[4], WHITE)
STEEL = (INK[1], *STONE[:4])
EYE_X, EYE_Y = 14, -3
MOUTH_Y = 17

CRACKS = (
    [],
    [[(6, -28), (9, -21), (5, -17), (8, -11)], [(9, -21), (15, -19), (18, -14)], [(-26, 6), (-20, 9), (-19, 14)]],
    [[(-9, -28), (-6, -20), (-11, -16), (-8, -10)], [(8, -11), (3, -5), (5, 2), (1, 8)],
     [(25, 7), (19, 9), (17, 15)], [(-11, -16), (-18, -17), (-22, -12)]],
)


@dataclass
class Pose:
    damage: int = 0
    pitch: float = 0  # -1 looks up, 1 down.
    roll: float = 0
    jaw: float = 0  # 0 shut, 1 wide open.
    eyes: str = "lit"  # lit, blazing or out.
    feelers: float = 0  # Degrees that they droop.
    ruffle: float = 0  # Phase of the fur's stir.
    mask_gap: float = 0  # How far the halves of the mask have parted; from 1 on they are gone.


def new_canvas():
    return Canvas(150, 124, pivot=(75, 72))


def draw_head(pose):
    canvas = new_canvas()
    with canvas.posed(turn=pose.roll):
        canvas.stamp(_ruff(pose.ruffle, pose.jaw > 0.9), warp=True)
        for side in (-1, 1):
            with canvas.posed(scale=(side, 1), move=(0, pose.pitch * 2)):
                canvas.stamp(_feeler(round(pose.feelers + 3 * wave(pose.ruffle))), warp=True)
        if pose.mask_gap:
            _draw_bare_face(canvas, pose)
            _draw_parting_mask(canvas, pose)
        else:
            _draw_mask(canvas, pose)
    return canvas.outline()


@cache
def _ruff(ruffle, bristling):
    canvas = Canvas(112, 96)
    for radius, step, light in ((39, 15, -0.15), (33, 18, 0.05)):
        for degrees in sorted(range(-90, 270, step), key=lambda angle: abs(angle - 90)):
            length = radius + 2.5 * wave(degrees / 50) + wave(ruffle + degrees / 120) + 3 * bristling
            root, tip = polar(degrees, 20), polar(degrees + 6 * np.cos(np.radians(degrees)), length)
            canvas.capsule((root[0] * 1.1, root[1]), (tip[0] * 1.12, tip[1] * 0.88 + 2), (9, 1.8), FUR, light=light,
                           edge=CORAL[0])
    return canvas


@cache
def _feeler(droop):
    """A plume: a curved quill with barbs on both sides."""
    canvas = Canvas(75, 76, pivot=(0, 72))
    with canvas.posed(turn=droop, about=(10, -24)):
        quill = [(10 + 40 * part**1.3, -24 - 44 * part + 20 * part**2) for part in np.linspace(0, 1, 12)]
        for index, point in enumerate(quill[2:]):
            length = 3 + 7.5 * wave((index + 1.5) / 24)
            for degrees in (-125 + 7 * index, -5 + 7 * index):
                canvas.capsule(point, polar(degrees, length, point), (1.7, 0.6), FIRE[1:], light=index / 30 - 0.1)
        for start, end in zip(quill, quill[1:]):
            canvas.capsule(start, end, 1.2, GOLD[2:])
    return canvas


def _draw_mask(canvas, pose):
    x, y = canvas.local()
    dents = (noise(canvas.shape, 5, seed=3, octaves=2) - 0.5) * 0.2
    outline = [(0, -29), (13, -27), (24, -19), (29, -6), (27, 7), (19, 17), (12, 23)]
    plate = canvas.polygon(outline + [(-px, py) for px, py in outline[:0:-1]], STEEL, bevel=15, light=dents + 0.06,
                           dither=0.4, edge=OUTLINE)
    border = plate & grown(grown(~plate))
    canvas.gradient(border, GOLD[:4], 0.55 - x / 90 - y / 70)
    with canvas.posed(move=(0, pose.pitch * 5)):
        _draw_cracks(canvas, pose.damage, plate)
        _draw_mouth(canvas, pose.jaw)
        for side in (-1, 1):
            with canvas.posed(scale=(side, 1)):
                _draw_eye(canvas, pose.eyes)
                for rivet in ((22, -15), (22, 9), (13, -22)):
                    canvas.ellipse(rivet, 1.5, GOLD[1:], clip=plate & ~border)
        canvas.polygon([(0, -35), (5, -24), (2.5, -8), (0, 6), (-2.5, -8), (-5, -24)], GOLD, bevel=3, edge=INK[1])
        canvas.ellipse((0, -22), (2.2, 3.2), SKY[1:], edge=GOLD[0])


def _draw_cracks(canvas, damage, plate):
    if damage == 2:
        canvas.polygon([(11, -30), (9, -21), (15, -19), (18, -14), (25, -13), (30, -17), (24, -28)], FIRE[1:][::-1],
                       bevel=4, clip=plate, edge=OUTLINE)
    for crack in (crack for stage in CRACKS[:damage + 1] for crack in stage):
        line = canvas.line(crack, FIRE[4], clip=plate)
        canvas.fill(shifted(line, 1, 0) & ~line & plate, FIRE[2])
        canvas.fill(shifted(line, -1, 0) & ~line & plate, OUTLINE)


def eye_mask(canvas):
    """The right eye: a round lens under a scowling brow."""
    x, y = canvas.local()
    return (np.hypot(x - EYE_X, (y - EYE_Y) * 1.1) < 9) & (y > EYE_Y - 4 - (x - EYE_X) * 0.5)


def _draw_eye(canvas, look):
    x, y = canvas.local()
    lens = eye_mask(canvas)
    canvas.fill(grown(grown(lens)), GOLD[1])
    facets = np.where((canvas.x + canvas.y * 2) % 4 < 1, -0.16, 0)
    heat = 1 - np.hypot(x - EYE_X + 1, y - EYE_Y - 1) / 11 + facets
    ramp = {"lit": FIRE, "blazing": (*FIRE[2:], WHITE), "out": (*INK, STONE[0])}[look]
    canvas.gradient(lens, ramp, heat + 0.1, edge=OUTLINE)
    if look == "out":
        canvas.fill(lens & (np.abs(np.abs(x - EYE_X) - np.abs(y - EYE_Y - 1)) < 1) & (np.abs(x - EYE_X) < 4), SKY[3])
    canvas.capsule((4, EYE_Y - 1), (24, EYE_Y - 11), (1.4, 2.2), GOLD[1:], edge=INK[1])


def _draw_mouth(canvas, jaw):
    """A grate with the fire behind it, whose lower half drops."""
    x, y = canvas.local()
    drop = 11 * jaw
    canvas.box((-13, MOUTH_Y - 8), (26, 17 + drop), STEEL, rounding=6, bevel=3, edge=OUTLINE)
    hole = canvas.box((-10, MOUTH_Y - 6), (20, 11 + drop), OUTLINE, rounding=4)
    heat = 0.75 + 0.45 * jaw - np.hypot(x, y - MOUTH_Y - drop / 2) / 15
    canvas.gradient(hole & ~grown(~hole), (*FIRE, GOLD[4]), heat, dither=0.6)
    for root_y, length, columns in ((MOUTH_Y - 7, 7, (-7.5, -2.5, 2.5, 7.5)), (MOUTH_Y + 6 + drop, -6, (-5, 0, 5))):
        for column in columns:
            canvas.polygon([(column - 2, root_y), (column + 2, root_y), (column, root_y + length)], INK[1], clip=hole)
    for side in (-1, 1):
        with canvas.posed(scale=(side, 1)), canvas.posed(turn=-38 * jaw, about=(16, 13)):
            canvas.polygon([(13, 11), (20, 12), (22, 21), (17, 30), (8, 35), (14, 26), (15, 19)], GOLD, bevel=3,
                           edge=OUTLINE)


def _draw_bare_face(canvas, pose):
    """Under the mask it is soft, wide-eyed and much less sure of itself."""
    for degrees in range(0, 360, 24):
        canvas.capsule(polar(degrees, 14), polar(degrees, 25), (6, 1), TEAL[:4], edge=TEAL[0])
    fluff = (noise(canvas.shape, (2, 4), seed=8) - 0.5) * 0.3
    canvas.polygon([(-21, -14), (0, -20), (21, -14), (17, 8), (0, 21), (-17, 8)], TEAL, bevel=14, light=fluff + 0.15)
    for side in (-1, 1):
        canvas.ellipse((side * 14, -3), 9, GOLD[1:], edge=OUTLINE, light=0.1)
        canvas.ellipse((side * 12 + wave(pose.ruffle), -3), 2.2, OUTLINE)
        canvas.capsule((side * 5, -17), (side * 19, -14), (1.6, 0.8), WHITE, edge=TEAL[1])
    tongue = [polar(step * 40, 6 - step * 0.4, (0, 17 + 3 * pose.jaw)) for step in range(-2, 11)]
    for start, end in zip([(0, 8), *tongue], tongue):
        canvas.capsule(start, end, 1.2, CORAL[:3])


def _draw_parting_mask(canvas, pose):
    if pose.mask_gap >= 1:
        return
    for side in (-1, 1):
        half = new_canvas()
        _draw_mask(half, pose)
        half.dissolve((half.x + 3 * np.sin(half.y / 3)) * side < 0)
        with canvas.posed(move=(side * 34 * pose.mask_gap, 14 * pose.mask_gap**2), turn=side * 35 * pose.mask_gap):
            canvas.stamp(half, warp=True, edge=OUTLINE)


def poses_at(damage):
    rest = Pose(damage)
    yield "straight", [replace(rest, ruffle=phase, jaw=0.06 + 0.06 * wave(phase)) for phase in phases(4)]
    yield "rear", [replace(rest, pitch=-part, jaw=0.7 * part, feelers=-10 * part) for part in (0.3, 0.7, 1)]
    yield "down", [replace(rest, pitch=part, jaw=part, eyes="blazing", feelers=14 * part) for part in (0.5, 1)]
    yield "stunned", [replace(rest, pitch=-0.6, jaw=0.3, eyes="out", feelers=48, ruffle=phase, roll=4 * wave(phase))
                      for phase in phases(4)]
    yield "hit", [replace(rest, roll=-roll, jaw=0.8, eyes="out", feelers=roll) for roll in (20, 13)]
    yield "screech", [replace(rest, jaw=1.1 + 0.1 * wave(phase), eyes="blazing", feelers=-14, ruffle=phase,
                              pitch=-0.4, roll=2 * wave(phase)) for phase in phases(3)]


def eye_light(ramp, reach):
    """Both eyes alone, to lay over the mask, with a halo."""
    canvas = Canvas(72, 44)
    for side in (-1, 1):
        with canvas.posed(scale=(side, 1)):
            x, y = canvas.local()
            distance = np.hypot(x - EYE_X, y - EYE_Y - 1)
            slit = np.abs(y - EYE_Y - 1 + (x - EYE_X) * 0.3) < 10 * reach
            canvas.fill((distance < 13 * reach) & slit, faded(ramp[1], 0.3), behind=True)
            canvas.gradient(eye_mask(canvas) & slit, ramp, 1.1 - distance / 11)
    return canvas


def sprites():
    for damage in range(3):
        for name, poses in poses_at(damage):
            yield f"cindermoth/head{damage + 1}_{name}", [draw_head(pose) for pose in poses]
    yield "cindermoth/head_flash", draw_head(Pose(roll=-20, jaw=0.8, feelers=20)).silhouette()
    broken = Pose(damage=2, eyes="out", feelers=20, jaw=0.4)
    yield "cindermoth/head_reveal", [draw_head(replace(broken, mask_gap=gap)) for gap in (0.05, 0.2, 0.45, 0.75, 1)]
    yield "cindermoth/head_bare", [draw_head(replace(broken, mask_gap=1, ruffle=phase, jaw=1, roll=3 * wave(phase)))
                                   for phase in phases(4)]
    yield "cindermoth/eyes_opening", [eye_light(FIRE[1:], lerp(0.08, 1, part**2)) for part in (0, 0.3, 0.55, 0.8, 1)]
    yield "cindermoth/eyes_flare", eye_light((*GOLD[2:], WHITE), 1)
    yield "cindermoth/eye_tracking", eye_light((*LEAF[2:], WHITE), 1).cropped((0, -22), (28, 40))
