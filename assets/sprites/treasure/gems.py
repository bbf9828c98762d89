"""Green gems: floating, being taken, and locked in a boulder that a blast breaks."""
import math

from sprites.kit import Canvas, phases, polar, wave
from sprites.palette import EARTH, LEAF, OUTLINE, WHITE

from ..bombs.bomb import shard
from ..effects.puffs import draw_star

TABLE_Y, GIRDLE_Y, TIP_Y = -5, -2, 6
TABLE_RADIUS, GIRDLE_RADIUS = 3.2, 6
FACETS = 6


def gem(turn=0.5, size=1.0, glint=0):
    """A cut stone that turns about its tip; `turn` counts in facets."""
    canvas = Canvas(20, 20)
    with canvas.posed(scale=size):
        for facet in range(-FACETS // 2, FACETS // 2):
            left, right = (max(-90, min(90, (facet + turn + side) * 360 / FACETS)) for side in (0, 1))
            if left < right:
                draw_facet(canvas, math.sin(math.radians(left)), math.sin(math.radians(right)))
    canvas.outline()
    if glint:
        draw_star(canvas, (-3, -4), glint, (LEAF[4], WHITE))
    return canvas


def draw_facet(canvas, left, right):
    middle = (left + right) / 2
    shade = 3 if middle < -0.3 else 2 if middle < 0.45 else 1
    girdle = [(GIRDLE_RADIUS * right, GIRDLE_Y), (GIRDLE_RADIUS * left, GIRDLE_Y)]
    canvas.polygon([*girdle, (0, TIP_Y + 0.8)], LEAF[shade])
    canvas.polygon([(TABLE_RADIUS * left, TABLE_Y), (TABLE_RADIUS * right, TABLE_Y), *girdle],
                   WHITE if -0.62 < middle < -0.3 else LEAF[shade + 1])


def floating(index, count=16):
    canvas = Canvas(20, 24)
    glint = {2: 1, 3: 3, 4: 2}.get(index, 0)
    canvas.stamp(gem(turn=index / 8 % 1, glint=glint), (0, round(1.2 * wave(index / count))))
    return canvas


def pop(phase, ramp):
    """The flash that a pick-up leaves behind."""
    canvas = Canvas(40, 40)
    radius = 4 + 12 * phase**0.6
    ring = abs((canvas.x**2 + canvas.y**2) ** 0.5 - radius) < 1.4 * (1 - phase)
    canvas.fill(ring, ramp[4] if phase < 0.4 else ramp[3])
    if phase < 0.3:
        draw_star(canvas, (0, 0), 8 - round(12 * phase), (ramp[4], WHITE))
    for index in range(5):
        draw_star(canvas, polar(72 * index - 90, radius + 1), 2 if phase < 0.6 else 1, (ramp[3], WHITE))
    return canvas


def boulder():
    """Cracked, so that it reads as breakable, with a hollow that the gem shows through."""
    canvas = Canvas(18, 18)
    rock = canvas.polygon([(-8, -4), (-5, -8), (4, -8), (8, -5), (8, 6), (6, 8), (-7, 8), (-8, 5)], EARTH, bevel=2.5)
    for crack in ([(-2, -8), (-1, -5)], [(7, -2), (4, -1)], [(-8, 2), (-5, 1), (-3, 2)], [(3, 7), (2, 4)]):
        canvas.line(crack, EARTH[0], clip=rock)
    canvas.ellipse((0, 0), (5, 4.6), EARTH[0])
    return canvas.outline(OUTLINE)


def sprites():
    yield "gem/float", map(floating, range(16))
    yield "gem/small", gem(size=0.72)
    yield "gem/embedded", [gem(size=0.72, glint={1: 1, 2: 3, 3: 2}.get(index, 0)) for index in range(12)]
    yield "gem/get", [pop(phase, LEAF) for phase in phases(7)]
    yield "gem/boulder", boulder()
    yield "gem/rubble", [shard([(-3, -2), (3, -3), (1, 3)], EARTH), shard([(-2, -2), (2, -1), (1, 2), (-2, 2)], EARTH),
                         shard([(-3, 0), (0, -3), (3, 1), (-1, 2)], EARTH)]
