"""The jungle's living things, in full colour."""
from random import Random

from sprites.kit import Canvas, from_grid, phases, polar, wave
from sprites.palette import CORAL, EARTH, GOLD, LEAF, MIST, PLUM, SKY, STONE, TEAL, faded

from ..scenery.stamps import on_ceiling, on_floor, side_trims
from .foliage import arc, draw_frond, draw_leaf

SHADE = MIST[0]
GREENS = LEAF[:4]


def fern(phase):
    canvas = Canvas(52, 32, "bottom")
    for index, (degrees, length) in enumerate([(-96, 22), (-122, 22), (-62, 22), (-150, 15), (-30, 15)]):
        sway = wave(phase + index * 0.13)
        draw_frond(canvas, (0, 0), degrees + 2.5 * sway, length, 62 + 7 * sway, GREENS[index > 0:])
    return canvas.outline(SHADE)


def broadleaf(leaves):
    canvas = Canvas(48, 36, "bottom")
    for degrees, length, light in leaves:
        stalk = list(arc((0, 0), degrees, length, 30, steps=3))
        canvas.line([(0, 0), *(point for point, _ in stalk)], LEAF[1])
        stem, heading = stalk[-1][0], stalk[-1][1] + (degrees + 90) * 0.9
        leaf = draw_leaf(canvas, stem, heading, 14, LEAF[1:4], width=0.3, light=light, edge=LEAF[0])
        canvas.line([stem, polar(heading, 10, stem)], LEAF[1], clip=leaf)
    return canvas.outline(SHADE)


def boulder():
    canvas = Canvas(36, 20, "bottom")
    rock = canvas.polygon([(-12, 1), (-10, -8), (-4, -12), (4, -11), (9, -5), (10, 1)], STONE[:3], bevel=4, light=-0.1)
    canvas.ellipse((-3, -12), (9, 4), GREENS[1:], clip=rock)
    canvas.ellipse((11, -1), (5, 4), STONE[:3], edge=SHADE)
    return canvas.outline(SHADE)


def blooms(petals):
    canvas = Canvas(20, 20, "bottom")
    for x, height in ((-4, 7), (1, 11), (5, 5)):
        canvas.line([(x // 2, 0), (x, -height)], LEAF[1])
        canvas.grid((x, -height), ".0. 010 .0.", (petals, GOLD[3]))
    draw_leaf(canvas, (0, 0), -150, 7, LEAF[2])
    return canvas


def grass(seed):
    canvas, random = Canvas(24, 18, "bottom"), Random(seed)
    for blade in range(9):
        start = (blade - 4, 0)
        stalk = arc(start, -90 + (blade - 4) * 7, random.uniform(6, 13), 35, steps=3)
        canvas.line([start, *(point for point, _ in stalk)], LEAF[1 + blade % 2])
    return canvas


def gourds(places):
    """Gourds ripening on a creeping vine, under broad leaves."""
    canvas = Canvas(40, 24, "bottom")
    canvas.line([(-16, -1), (-6, -2), (4, -1), (15, -2)], LEAF[1])
    for x, radius in places:
        canvas.ellipse((x, -radius), (radius * 1.2, radius), GOLD[1:4], light=0.2, edge=SHADE)
        canvas.line([(x, -2 * radius), (x + 1, -2 * radius - 2)], EARTH[1])
        draw_leaf(canvas, (x - 3, -1), -150, 8, GREENS[1:], width=0.35)
    return canvas.outline(SHADE)


def bean_poles():
    """Three poles leant together, with beans climbing them."""
    canvas = Canvas(40, 48, "bottom")
    for foot in (-9, 0, 9):
        canvas.line([(foot, 0), (0, -38)], EARTH[2])
    for y in range(-34, -2, 5):
        for side in (-1, 1):
            x = side * (-y) * 0.22
            draw_leaf(canvas, (x, y), -90 + side * 60, 5, GREENS[1:], width=0.35)
    canvas.line([(-6, -12), (6, -12)], EARTH[1])
    return canvas.outline(SHADE)


def scarecrow():
    """A cross of sticks in a sack coat, with a gourd for a head."""
    canvas = Canvas(40, 44, "bottom")
    canvas.line([(0, 0), (0, -34)], EARTH[1])
    canvas.line([(-12, -24), (12, -26)], EARTH[1])
    canvas.polygon([(-9, -26), (9, -27), (7, -12), (0, -14), (-7, -11)], EARTH[2:], bevel=2)
    canvas.ellipse((0, -33), (5, 4.5), GOLD[1:4], light=0.15, edge=SHADE)
    canvas.grid((0, -33), "#.# ... .#.")
    canvas.polygon([(-7, -36), (0, -41), (7, -36)], EARTH[1:3])
    return canvas.outline(SHADE)


def basket():
    """Roots pulled and left in a basket."""
    canvas = Canvas(28, 20, "bottom")
    for x in (-5, 0, 4):
        canvas.ellipse((x, -9), (3, 2.6), PLUM[1:4], light=0.2, edge=SHADE)
        draw_leaf(canvas, (x, -11), -90 + 12 * x, 6, GREENS[1:], width=0.3)
    canvas.polygon([(-9, -9), (9, -9), (7, 0), (-7, 0)], GOLD[:3], bevel=2, light=-0.1)
    for y in (-6, -3):
        canvas.line([(-8, y), (8, y)], GOLD[0])
    return canvas.outline(SHADE)


def toadstools(caps, ramp):
    canvas = Canvas(28, 26, "bottom")
    for x, height, radius in caps:
        canvas.capsule((x * 0.6, 0), (x, -height), radius * 0.27, (STONE[2], STONE[3], ramp[-1]))
        cap = canvas.ellipse((x, -height), (radius, radius * 0.85), ramp, clip=canvas.y < 1 - height, edge=SHADE)
        for spot in (-140, -60):
            canvas.dot(polar(spot, radius * 0.5, (x, -height)), ramp[-1], clip=cap)
    return canvas.outline(SHADE)


def draw_vine(canvas, x, length, sway=0.0):
    points = [(x + 1.2 * wave(y / 26 + x) + sway * (y / length)**1.5, y) for y in range(0, length, 2)]
    canvas.line(points, LEAF[0])
    for index, point in enumerate(points[1::2]):
        draw_leaf(canvas, point, 140 if index % 2 else 40, 4.5, LEAF[2 if index % 3 == 0 else 1], width=0.3)
    return points[-1]


def vines(strands, sway=0.0):
    canvas = Canvas(28, 60, "top")
    for x, length in strands:
        draw_vine(canvas, x, length, sway)
    return canvas


def glow_pod(phase):
    canvas = Canvas(28, 44, "top")
    x, y = draw_vine(canvas, 0, 24, 1.5 * wave(phase))
    canvas.ellipse((x, y + 6), (3.8, 5), GOLD[2:], light=0.15 + 0.1 * wave(phase), edge=SHADE)
    for degrees in (35, 145):
        draw_leaf(canvas, (x, y), degrees, 7, LEAF[1])
    return canvas


def fringe(seed):
    """Moss and roots along the underside of a wall."""
    canvas, random = Canvas(20, 20, (10, 4)), Random(seed)
    for x in range(random.randint(-8, -4), random.randint(3, 8)):
        canvas.line([(x, -random.randint(1, 3)), (x, random.choice((0, 0, 1, 2, 4)))], LEAF[x % 3 == 0])
    if seed % 2:
        canvas.line([(2, 0), (3, 4), (1, 7), (2, 10)], EARTH[1], behind=True)
    return canvas


def ivy(seed):
    canvas, random = Canvas(28, 40, (16, 2)), Random(seed)
    length = random.randint(18, 30)
    canvas.line([(-2 + 2 * wave(y / 17), y) for y in range(0, length, 2)], LEAF[0])
    for y in range(1, length, 2):
        stem = (random.uniform(-6, 0) * wave(y / length / 2), y)
        draw_leaf(canvas, stem, random.choice((40, 70, 130)), 5, LEAF[random.choice((0, 1, 1, 2))], width=0.36)
    return canvas


def firefly(lit):
    return from_grid(".0. 010 .0." if lit else "1", (faded(LEAF[3], 0.5), LEAF[4]))


def undergrowth(folder):
    """The animated plants that the title's forest floor shares with the jungle."""
    yield f"{folder}/firefly", map(firefly, (False, True, False, False, True, True, False))
    yield f"{folder}/plant", map(fern, phases(8))
    yield f"{folder}/hanging", [vines([(-3, 52), (4, 30)], 3 * wave(phase)) for phase in phases(10)]
    clump = [(-6, 7, 4), (1, 13, 6.5), (7, 5, 3.5)]
    yield f"{folder}/lamp", [toadstools(clump, ramp) for ramp in (SKY[1:], SKY[1:], SKY[2:], SKY[2:])]


def sprites():
    yield from undergrowth("jungle")
    yield "jungle/lantern", map(glow_pod, phases(8))
    large = [broadleaf([(-95, 16, -0.2), (-120, 11, 0), (-62, 12, 0), (-140, 5, 0.1), (-40, 5, 0.1)]),
             broadleaf([(-108, 12, -0.1), (-70, 8, 0.1), (-135, 4, 0.1)]), boulder()]
    small = [blooms(CORAL[3]), toadstools([(-2, 5, 3.6), (3, 3, 2.6)], EARTH[1:]), grass(1), blooms(TEAL[4]), grass(2),
             grass(3)]
    hanging = [[(-2, 20)], [(-4, 40), (3, 22)], [(3, 30)], [(-4, 12), (2, 26)]]
    yield "jungle/prop/large", [on_floor(prop, 2) for prop in large]
    yield "jungle/prop/small", map(on_floor, small)
    yield "jungle/prop/hanging", [on_ceiling(vines(strands)) for strands in hanging]
    yield "jungle/prop/crop", [on_floor(gourds([(-9, 3.5), (2, 4.5), (11, 3)]), 2), on_floor(scarecrow(), 2),
                               on_floor(basket(), 2), on_floor(bean_poles(), 2)]
    yield "jungle/trim/ceiling", [on_ceiling(fringe(seed)) for seed in range(4)]
    yield from side_trims("jungle", [ivy(seed) for seed in range(3)])
