"""The barrel: it stands on its end until it is kicked, then rolls with its lid to the viewer."""
import numpy as np

from sprites.kit import Canvas, phases, polar
from sprites.palette import EARTH, STONE

from .bomb import shard

HOOP = STONE[:4]


def standing():
    canvas = Canvas(20, 20, pivot="bottom")
    bulge = 7.4 - 2 * ((canvas.y + 8) / 7)**2
    body = (abs(canvas.y + 8) < 7) & (abs(canvas.x) < bulge)
    across = canvas.x / np.maximum(bulge, 1)
    light = 0.8 - 0.42 * abs(across + 0.4)
    canvas.gradient(body, EARTH, light)
    canvas.gradient(body & (abs(abs(across) - 0.3) < 0.08), EARTH, light - 0.3)
    canvas.gradient(body & (abs(abs(canvas.y + 8) - 4) < 1), HOOP, light + 0.12 * (canvas.y % 2 < 1))
    canvas.fill(body & (canvas.y < -14), EARTH[4])
    return canvas.outline()


def rolling(phase):
    canvas = Canvas(20, 20, pivot="bottom")
    canvas.ellipse((0, -8), 7.3, HOOP, light=0.2)
    lid = canvas.ellipse((0, -8), 5.6, EARTH[2:])
    with canvas.posed(move=(0, -8), turn=360 * phase):
        canvas.fill(abs(abs(canvas.local()[0]) - 2) < 0.5, EARTH[1], clip=lid)
        canvas.ellipse(polar(90, 3), 1.2, EARTH[0])
    return canvas.outline()


def sprites():
    yield "barrel/idle", standing()
    yield "barrel/roll", map(rolling, phases(8))
    yield "barrel/debris", [shard([(-4, -1), (4, -2), (3, 1), (-4, 2)], EARTH),
                            shard([(-1, -4), (2, -3), (1, 4), (-2, 2)], EARTH),
                            shard([(-3, -2), (3, 0), (-2, 2)], EARTH),
                            shard([(-4, 2), (-2, -2), (2, -2), (4, 2), (0, -0.5)], HOOP)]
