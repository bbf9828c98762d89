"""A firefly and the light around it."""
from sprites.kit import Canvas, from_grid, phases, wave
from sprites.palette import INK, LEAF, SKY, faded

WINGBEATS = ("s.s. .dd. 44d. 44..", ".... sdds 44d. 44..")


def light(phase):
    canvas = Canvas(22, 22)
    for radius, opacity in ((8, 0.08), (5, 0.18), (2.6, 0.4)):
        canvas.ellipse((-1, 1), radius * (1 + 0.25 * wave(phase)), faded(LEAF[4], opacity))
    return canvas


def sprites():
    yield "wildlife/firefly/fly", [from_grid(rows, LEAF, {"s": SKY[4], "d": INK[2]}) for rows in WINGBEATS]
    yield "wildlife/firefly/light", [light(p) for p in phases(8)]
