"""The temple's sea life and lost belongings, in full colour."""
from random import Random

from sprites.kit import Canvas, from_grid, phases, polar, wave
from sprites.palette import CORAL, DEEP, EARTH, GOLD, PLUM, SAND, SKY, STONE, TEAL, WHITE, faded
from sprites.wall_shapes import CELL

from ..scenery.chains import draw_chain
from ..scenery.stamps import as_stamp, on_ceiling, on_floor, side_trims
from ..scenery.tones import veiled
from .carvings import carved_block
from .reef import draw_coral, draw_kelp
from .walls import BRONZE

SHADE = DEEP[1]
PINKS = veiled(CORAL, DEEP[3], 0.18)
VIOLETS = veiled(PLUM, SKY[2], 0.35)
NACRE = veiled(STONE, TEAL[2], 0.35)  # A round violet shell would pass for the hero.


def kelp_bed(phase):
    canvas = Canvas(32, 36, "bottom")
    for x, length, shades in ((-7, 20, TEAL), (7, 25, TEAL), (0, 33, TEAL[1:])):
        draw_kelp(canvas, x, length, phase + x / 50, shades)
    return canvas.outline(SHADE)


def weed(strands, phase=0.0):
    canvas = Canvas(24, 52, "top")
    for x, length in strands:
        draw_kelp(canvas, x, length, phase + x / 9, TEAL[1:], upward=False)
    return canvas


def clam(phase):
    """It gapes around a pearl that gives light."""
    canvas = Canvas(28, 24, "bottom")
    with canvas.posed(scale=(1, 1 + 0.08 * wave(phase))):
        lid = canvas.ellipse((0, -9), (9, 8), NACRE[1:], light=-0.1)
        for degrees in range(-150, -29, 30):
            canvas.line([(0, -3), polar(degrees, 15, (0, -3))], NACRE[1], clip=lid)
    canvas.ellipse((0, -7), 3.6, (TEAL[3], TEAL[4], WHITE), light=0.1, edge=NACRE[1])
    canvas.ellipse((0, -4), (10, 4), NACRE[1:], clip=canvas.y > -4, light=0.3)
    return canvas.outline(SHADE)


def sea_lantern(phase):
    canvas = Canvas(24, 44, "top")
    x, y = draw_chain(canvas, 0, 24, BRONZE, 1.2 * wave(phase))
    canvas.ellipse((x, y + 7), 5, TEAL[2:], light=0.2 + 0.1 * wave(2 * phase), edge=SHADE)
    canvas.polygon([(x - 6, y + 4), (x - 2, y - 1), (x + 2, y - 1), (x + 6, y + 4)], GOLD[:4], edge=SHADE)
    canvas.polygon([(x - 3, y + 11), (x + 3, y + 11), (x, y + 15)], GOLD[:4])
    return canvas


def coral(ramp, length, seed):
    canvas = Canvas(40, 36, "bottom")
    draw_coral(canvas, (0, 1), -90, length, 0.6 + length / 5, ramp, Random(seed))
    return canvas.outline(SHADE)


def amphora():
    canvas = Canvas(36, 28, "bottom")
    with canvas.posed(turn=24, move=(-4, 2)):
        for side in (-1, 1):
            canvas.line([(side * 3, -20), (side * 6, -19), (side * 6, -14)], EARTH[2])
        canvas.box((-2.5, -21), (5, 6), EARTH[:4])
        canvas.box((-4, -23), (8, 2.4), EARTH[1:])
        jar = canvas.capsule((0, -11), (0, -3), (6.6, 3.5), EARTH[:4], light=0.1)
        canvas.box((-8, -12), (16, 2), TEAL[1], clip=jar)
    canvas.ellipse((-2, 1), (11, 4), SAND[2:])
    return canvas.outline(SHADE)


def sponges(tubes, ramp):
    canvas = Canvas(32, 26, "bottom")
    for x, height in tubes:
        canvas.capsule((x * 0.6, 0), (x, -height), (1.6, 3), ramp, edge=SHADE, clip=canvas.y > -height)
        canvas.ellipse((x, -height), (3.4, 1.8), ramp[-1])
        canvas.ellipse((x, -height), (2.2, 0.9), SHADE)
    return canvas.outline(SHADE)


def starfish():
    canvas = Canvas(16, 14, "bottom")
    for arm in range(5):
        canvas.capsule((0, -4), polar(-80 + 72 * arm, 4.4, (0, -4)), (1.7, 0.7), PINKS[2:])
    return canvas.outline(SHADE)


def sea_grass(seed):
    canvas, random = Canvas(20, 18, "bottom"), Random(seed)
    for x in (-4, 0, 4):
        draw_kelp(canvas, x, random.randint(7, 15), random.random(), TEAL[1:])
    return canvas


def barnacles(seed, spread):
    """A crust around the pivot, `spread` wide and high."""
    canvas, random = Canvas(32, 40, (14, 8)), Random(seed)
    for index in range(7):
        at = [random.uniform(low, high) for low, high in spread]
        canvas.ellipse(at, random.uniform(1.4, 2.6), (TEAL[:3], TEAL[:3], PINKS[:3])[index % 3], edge=SHADE)
    return canvas


def sprites():
    shimmer = (faded(SKY[3], 0.7), WHITE)
    yield "temple/bubble", [from_grid(rows, shimmer) for rows in ("0", ".0. 1.0 .0.", ".00. 1..0 0..0 .00.")]
    yield "temple/plant", map(kelp_bed, phases(10))
    yield "temple/hanging", [weed([(-3, 48), (4, 28)], phase) for phase in phases(10)]
    yield "temple/lantern", map(sea_lantern, phases(8))
    yield "temple/lamp", map(clam, phases(6))
    large = [coral(PINKS[1:], 9, 3), amphora(), sponges([(-7, 10), (6, 13), (-1, 18), (2, 6)], VIOLETS[:4])]
    scallop = from_grid("..####.. .#4343#. #434343# #324232# .#2332#. ..#22#..", PINKS, {"#": SHADE}, "bottom")
    small = [starfish(), scallop, coral(PINKS[1:], 4.6, 1), sea_grass(1), sea_grass(2),
             sponges([(-2, 6), (3, 3)], TEAL[1:4])]
    hanging = [[(-2, 16)], [(-4, 34), (3, 18)], [(3, 24)], [(-4, 10), (2, 20)]]
    yield "temple/prop/large", [on_floor(prop, 2) for prop in large]
    yield "temple/prop/small", map(on_floor, small)
    yield "temple/prop/hanging", [on_ceiling(weed(strands)) for strands in hanging]
    crusts = [on_ceiling(barnacles(seed, ((-6, 6), (-2, 1)))) for seed in range(2)]
    yield "temple/trim/ceiling", crusts + [as_stamp(carved_block(sign), (0, -CELL)) for sign in ("fish", "eye")]
    crusts = [barnacles(seed, ((-4, 1), (4, 22))) for seed in range(2)]
    yield from side_trims("temple", [*crusts, carved_block("spiral").flipped()])
