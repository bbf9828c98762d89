"""Gnarlnut's animations."""
import math

from sprites.kit import from_grid, lerp, phases, polar, wave
from sprites.palette import FIRE, GOLD, SKY, WHITE

from .gnarlnut_body import OPEN_LIFT, Pose, draw_gnarlnut

PAGE = "gnarlnut"
STAR = """
...#...
..#3#..
###4###
#34443#
.#343#.
.#3#3#.
.##.##.
"""

SNORE = """
444444
...44.
..44..
.44...
444444
"""

ASLEEP = dict(eye="shut", legs=0.55, sink=3, lean=-3, teeth=3)
OPEN = dict(lift=OPEN_LIFT, bulge=1, sink=2)


def snore(phase):
    breath = wave(phase)
    canvas = draw_gnarlnut(Pose(lift=10 + 2.5 * breath, squash=-0.02 * breath, sway=8 * breath, **ASLEEP))
    for age in (phase / 2, (phase + 1) / 2):
        canvas.grid((-50 + 3 * wave(age * 1.5) - 8 * age, -44 - 36 * age), SNORE, SKY)
    return canvas


def wake_up():
    return [Pose(lift=10, **ASLEEP), Pose(lift=7, squash=0.05, **ASLEEP),
            Pose(lift=20, eye="wide", squash=-0.07, legs=0.8, sway=-20),
            Pose(lift=17, eye="wide", sway=14), Pose(lift=16, eye="wide", face_x=-4, sway=-6),
            Pose(lift=16, eye="wide", face_x=-4), Pose(lift=16, eye="wide", face_x=-19), Pose(lift=14), Pose()]


def roar(phase):
    shiver = wave(phase)
    return Pose(lift=15, tilt=13 + 2 * shiver, lean=1.5 * shiver, eye="wide", teeth=6, sway=18 * shiver, squash=-0.02)


def spin(phase):
    # Every pattern on the shell repeats after a sixth of a turn.
    canvas = draw_gnarlnut(Pose(lift=0, legs=0, spin=phase / 6, lean=-4 + 2 * wave(phase)))
    for height, radius, lag in ((-19, 51, 0), (-40, 49, 0.5), (-7, 30, 0.25)):
        start = 10 + 110 * ((phase + lag) % 1)
        arc = [polar(start + step, radius) for step in range(0, 56, 7)]
        canvas.line([(x, height + y / 7) for x, y in arc], WHITE if lag else FIRE[4])
    return canvas


def dizzy(phase):
    canvas = draw_gnarlnut(Pose(eye="dizzy", swirl=phase * 2, tilt=2.5 * wave(phase), lean=2 * wave(phase + 0.2),
                                sway=16 * wave(phase - 0.2), **OPEN))
    for star in range(3):
        angle = (phase + star) / 3 * math.tau
        canvas.stamp(from_grid(STAR, GOLD), (-4 + 40 * math.cos(angle), -90 + 7 * math.sin(angle)),
                     behind=math.sin(angle) < 0)
    return canvas


def opening(eye):
    return [Pose(lift=8, eye="shut", squash=0.05), Pose(lift=19, eye=eye, bulge=0.3, sway=-14),
            Pose(lift=32, eye=eye, bulge=0.8, squash=-0.04, sway=-20), Pose(eye=eye, sway=14, **OPEN)]


def cough():
    swell = [Pose(lift=lift, eye="shut", lean=lift / 2, squash=0.1 - lift / 70, sway=12 * (-1)**index)
             for index, lift in enumerate((9, 12, 10, 14, 11, 16))]
    spit = dict(eye="none", teeth=6, face_x=-18, sink=2)
    return [*swell, Pose(lift=9, tilt=22, lean=-17, sway=-25, **spit), Pose(lift=9, tilt=17, lean=-14, sway=15, **spit),
            Pose(lift=11, tilt=6, lean=-6, eye="shut"), Pose()]


def hurt(phase):
    return Pose(lift=24 + 3 * wave(phase), bulge=0.7, eye="shut", tilt=7, teeth=5, sway=25 * wave(phase), legs=1.3)


def death(phase, eye):
    shiver = wave(phase)
    return Pose(lift=OPEN_LIFT + 3 * shiver, bulge=eye != "none", eye=eye, tilt=4 * wave(phase + 0.25),
                lean=2 * shiver, teeth=6, sway=25 * shiver, legs=1.2 + 0.2 * shiver)


def posed_animations():
    yield "wake_up", wake_up()
    yield "roar", [roar(phase) for phase in phases(4)]
    yield "crouch", [Pose(lift=lerp(11, 9, part), sink=4 * part, squash=0.11 * part, sway=-14 * part)
                     for part in (0.3, 0.7, 1.1, 1)]
    yield "jump_up", [Pose(lift=9, sink=4, squash=0.17), Pose(lift=9, squash=-0.12, legs=2, sway=22),
                      Pose(lift=12, squash=-0.05, legs=1.7, sway=12), Pose(lift=14, legs=1.3)]
    yield "jump_down", [Pose(lift=18, eye="wide", legs=1.1, squash=-0.05, sway=sway) for sway in (-22, -12)]
    yield "turn", [Pose(face_x=face_x, spin=face_x / 400, lift=12) for face_x in (-9, 0, 9, 15)]
    yield "spin_start", [Pose(lift=lerp(11, 0, part), legs=1 - part, squash=0.08 * wave(part / 2), spin=part**2 / 6)
                         for part in (0.15, 0.4, 0.7, 0.9)]
    yield "spin_end", [Pose(lift=8 * part, legs=part, eye="shut", lean=11 * (1 - part) * wave(part * 2), spin=part / 6)
                       for part in (0.1, 0.25, 0.4, 0.55, 0.65, 0.85, 1)]
    yield "open_eye", opening("wide")
    yield "close_eye", [Pose(lift=21, eye="wide", bulge=0.4), Pose(lift=8, squash=0.06), Pose()]
    yield "burr_appear", opening("burr")
    yield "burr_ready", [Pose(eye="burr", swirl=phase, sway=6 * wave(phase), **OPEN) for phase in phases(3)]
    yield "burr_shot", [Pose(lift=30, eye="none", lean=5, sway=-20), Pose(lift=20, eye="none", squash=0.04, sway=14),
                        Pose(lift=23, eye="burr", bulge=0.3)]
    yield "cough", cough()
    yield "hurt", [hurt(phase) for phase in phases(3)]
    yield "death_throes", [death(phase, "wide") for phase in phases(3)]
    yield "death_empty", [death(phase, "none") for phase in phases(3)]


def sprites():
    for name, poses in posed_animations():
        yield f"gnarlnut/{name}", [draw_gnarlnut(pose) for pose in poses]
    yield "gnarlnut/flash", draw_gnarlnut(hurt(0)).silhouette()
    yield "gnarlnut/snore", [snore(phase) for phase in phases(8)]
    yield "gnarlnut/spin", [spin(phase) for phase in phases(6)]
    yield "gnarlnut/dizzy", [dizzy(phase) for phase in phases(8)]
