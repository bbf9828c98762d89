"""The game's name in hot gold on an arch, with the plumkin's sprout on its first letter and a fuse on its last."""
from functools import cache

import numpy as np
from sprites.kit import Canvas, grown, noise, phases, shifted
from sprites.palette import CORAL, EARTH, FIRE, GOLD, LEAF, OUTLINE, PLUM, SAND, WHITE, faded

from ..jungle.foliage import draw_leaf
from .lettering import HEIGHT, draw_letter

SMALL = 0.6  # The logo on the menu and in the credits, against the title's.
FACE = (FIRE[2], FIRE[2], FIRE[3], FIRE[3], GOLD[3], FIRE[4], GOLD[4])
# Each letter's middle, its tilt in degrees and its size.
ARCH = {"S": (-113, 4, -6, 1.22), "K": (-72, 1, -3, 1), "A": (-33, -2, -1, 1), "R": (6, -3, 0, 1),
        "V": (41, -2, 2, 1), "E": (77, 1, 4, 1), "L": (112, 3, 6, 1.1)}


def new_canvas():
    return Canvas(300, 112)


def draw_face(canvas, letter, size):
    x, y, tilt, scale = ARCH[letter]
    with canvas.posed(scale=size), canvas.posed(move=(x, y), turn=tilt, scale=scale):
        face = draw_letter(canvas, letter, WHITE)
        across, down = canvas.local()
    molten = 0.05 * np.sin(across / 3.5 + x)
    canvas.gradient(face, FACE, 0.5 - down / HEIGHT + molten, dither=0.5)
    pits = face & (noise(canvas.shape, 2.5, seed=abs(x)) > 0.9) & (down > -8)
    canvas.fill(pits, FIRE[2])
    rim = max(1, round(2 * size))
    canvas.fill(face & ~(shifted(face, -rim, 0) & shifted(face, 0, -rim)), FIRE[2])
    canvas.fill(face & ~shifted(face, 0, -1), FIRE[1])
    canvas.fill(face & ~shifted(face, 1, 0), GOLD[4])
    canvas.fill(face & ~shifted(face, 0, rim), WHITE)


@cache
def faces(size):
    canvas = new_canvas()
    for letter in ARCH:
        draw_face(canvas, letter, size)
    return canvas


def draw_depth(canvas, depth):
    face = canvas.mask
    canvas.outline(FIRE[0], corners=True)
    for step in range(1, depth + 1):
        canvas.fill(shifted(grown(face, corners=True), 0, step), CORAL[1] if step < depth / 2 else PLUM[1], behind=True)


def draw_sprout(canvas):
    canvas.capsule((-114, -22), (-116, -31), (2, 1.3), EARTH[1:4], behind=True)
    draw_leaf(canvas, (-116, -30), -160, 21, LEAF[1:], width=0.3)
    draw_leaf(canvas, (-116, -30), -35, 15, LEAF[1:], width=0.3)
    canvas.line([(-117, -31), (-129, -35)], LEAF[1])


def draw_fuse(canvas):
    cord = [(105, -21), (106, -28), (110, -32), (116, -32), (120, -28), (125, -26), (129, -29)]
    for start, end in zip(cord, cord[1:]):
        rope = canvas.capsule(start, end, 1.7, SAND[4], behind=True)
        canvas.fill((canvas.x + canvas.y) % 4 < 1.5, SAND[2], clip=rope)


def logo(size=1.0):
    canvas = new_canvas()
    canvas.stamp(faces(size))
    draw_depth(canvas, round(6 * size))
    with canvas.posed(scale=size):
        draw_sprout(canvas)
        draw_fuse(canvas)
    canvas.outline(OUTLINE, corners=True)
    canvas.fill(shifted(canvas.mask, 0, round(3 * size)), faded(OUTLINE, 0.4), behind=True)
    return canvas


def glint(phase):
    canvas = new_canvas()
    across = canvas.x + 0.6 * canvas.y - (290 * phase - 135)
    canvas.fill((abs(across) < 6) | (abs(across + 12) < 1.5), faded(WHITE, 0.85), clip=faces(1.0).mask)
    return canvas


def sprites():
    yield "title/logo", logo()
    yield "title/logo_small", logo(SMALL)
    yield "title/logo_glint", map(glint, phases(22))
