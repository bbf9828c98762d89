"""The forge's tools and fittings, in full colour."""
from random import Random

from sprites.kit import Canvas, from_grid, phases, wave
from sprites.palette import EARTH, FIRE, GOLD, INK, IRON, TEAL

from ..scenery.chains import draw_chain
from ..scenery.stamps import on_ceiling, on_floor, side_trims
from .machinery import draw_pipe, gear
from .walls import CHAIN

SHADE = INK[1]
BRASS = GOLD[:3]
HOOK = ".21.. .21.. ..21. ...21 2..21 21.10 .100."


def gearbox(phase):
    canvas = Canvas(36, 28, "bottom")
    canvas.stamp(gear(9, 8, IRON[1:4], phase), (-5, -12))
    canvas.stamp(gear(6, 6, EARTH[1:4], -phase), (8, -8), edge=SHADE)
    canvas.polygon([(-10, 0), (-6, -14), (-4, -14), (0, 0)], IRON[:4], edge=SHADE)
    canvas.box((-14, -4), (29, 5), IRON[:4], edge=SHADE)
    return canvas.outline(SHADE)


def brazier(phase):
    """It stands tall, so that nobody takes its flame for a hazard on the floor."""
    canvas = Canvas(24, 40, "bottom")
    canvas.box((-1, -16), (2, 16), IRON[2])
    canvas.polygon([(-5, 0), (0, -5), (5, 0)], IRON[:4])
    canvas.ellipse((0, -18), (6, 5), BRASS, clip=canvas.y > -18, light=0.3)
    canvas.outline(SHADE)
    for color, size in ((FIRE[4], 0.5), (FIRE[3], 0.8), (FIRE[2], 1)):
        tip = (2 * size * wave(phase), -19 - size * (9 + 2 * wave(2 * phase + size)))
        canvas.capsule((0, -20), tip, (4 * size, 0.5), color, behind=True, clip=canvas.y < -18)
    return canvas


def caged_lamp(phase):
    canvas = Canvas(24, 44, "top")
    x, y = draw_chain(canvas, 0, 24, CHAIN, 1.2 * wave(phase))
    glass = canvas.box((x - 4, y + 2), (8, 9), GOLD[2:], rounding=2, bevel=3, light=0.15 + 0.15 * wave(3 * phase))
    canvas.fill(abs(abs(canvas.x - x) - 1.5) < 0.5, GOLD[1], clip=glass)
    canvas.polygon([(x - 6, y + 3), (x - 2, y - 1), (x + 2, y - 1), (x + 6, y + 3)], IRON)
    canvas.box((x - 3, y + 11), (6, 2), IRON[2])
    return canvas


def chains(strands, sway=0.0):
    canvas = Canvas(28, 64, "top")
    for x, length in strands:
        end_x, end_y = draw_chain(canvas, x, length, CHAIN, sway)
        if length > 16:
            canvas.grid((end_x, end_y + 4), HOOK, CHAIN)
    return canvas


def anvil():
    canvas = Canvas(32, 24, "bottom")
    canvas.box((-7, -5), (14, 6), EARTH[:3])
    profile = [(-6, -5), (-3, -9), (-6, -11), (-13, -15), (10, -15), (10, -12), (3, -9), (6, -5)]
    canvas.polygon(profile, IRON, edge=SHADE)
    return canvas.outline(SHADE)


def ore_cart():
    canvas = Canvas(32, 26, "bottom")
    for x, y in ((-6, -15), (5, -15), (0, -17)):
        canvas.ellipse((x, y), (4.5, 3.5), IRON[:3], edge=SHADE)
        canvas.dot((x, y - 1), GOLD[3])
    canvas.polygon([(-11, -14), (11, -14), (9, -4), (-9, -4)], EARTH[:4], light=-0.1, edge=SHADE)
    canvas.box((-12, -15), (24, 2), IRON[3])
    for x in (-5, 5):
        canvas.ellipse((x, -3), 3, IRON, edge=SHADE)
    return canvas.outline(SHADE)


def valve():
    canvas = Canvas(36, 28, "bottom")
    draw_pipe(canvas, [(-10, 4), (-10, -11), (10, -11), (10, 4)], 2, GOLD[:3])
    canvas.box((-1, -19), (2, 6), IRON[2])
    canvas.box((-5, -21), (10, 3), TEAL[:3], rounding=1)
    return canvas.outline(SHADE)


def quench_tub():
    canvas = Canvas(32, 30, "bottom")
    canvas.line([(3, -10), (10, -24)], IRON[3])
    canvas.line([(6, -10), (7, -25)], IRON[4])
    tub = canvas.polygon([(-13, -10), (13, -10), (11, 0), (-11, 0)], TEAL[:3], light=-0.1)
    canvas.fill(canvas.x % 5 < 1, TEAL[0], clip=tub)
    canvas.box((-14, -12), (28, 3), BRASS, rounding=1, edge=SHADE)
    return canvas.outline(SHADE)


def tool_rack():
    canvas = Canvas(32, 32, "bottom")
    for x in (-13, 10):
        canvas.box((x, -28), (3, 29), EARTH[1:4])
    canvas.box((-14, -26), (28, 3), EARTH[1:], edge=SHADE)
    for x, length, head in ((-6, 12, (6, 4)), (0, 16, (4, 5)), (6, 9, (4, 3))):
        canvas.box((x - 1, -24), (2, length), TEAL[1])
        canvas.box((x - head[0] // 2, length - 24), head, IRON[2:], edge=SHADE)
    return canvas.outline(SHADE)


def bellows():
    canvas = Canvas(36, 26, "bottom")
    canvas.capsule((6, -7), (15, -7), (2.5, 1), BRASS)
    bag = canvas.polygon([(-11, -18), (7, -9), (7, -4), (-11, -3), (-14, -10)], TEAL[:3])
    canvas.fill((canvas.y + 7) / (abs(9 - canvas.x) + 1) * 6 % 1 < 0.3, TEAL[0], clip=bag)
    canvas.capsule((-15, -21), (7, -9), 1.3, EARTH[1:], edge=SHADE)
    canvas.box((-15, -4), (24, 5), EARTH[:4], edge=SHADE)
    return canvas.outline(SHADE)


def banner(length, cloth):
    canvas = Canvas(20, 64, "top")
    for x in (-5, 4):
        canvas.box((x, 0), (1, 7), IRON[3])
    hem = 7 + length
    sheet = canvas.polygon([(-6, 7), (6, 7), (6, hem), (0, hem - 5), (-6, hem)], cloth)
    canvas.fill(abs(abs(canvas.x) - 4.5) < 0.5, GOLD[1], clip=sheet)
    canvas.stamp(gear(4, 6, BRASS), (0, 16))
    canvas.box((-8, 6), (16, 2), BRASS)
    return canvas.outline(SHADE)


def ingots():
    canvas = Canvas(20, 12, "bottom")
    for x, y in ((-4, 0), (4, 0), (0, -4)):
        canvas.polygon([(x - 4, y), (x - 3, y - 3), (x + 3, y - 3), (x + 4, y)], IRON[1:], edge=SHADE)
    return canvas.outline(SHADE)


def coals(seed):
    canvas, random = Canvas(20, 12, "bottom"), Random(seed)
    for x in (0, -4, 4):
        canvas.ellipse((x, -1 - 2 * (x == 0)), random.uniform(2, 3.2), IRON[:3], edge=FIRE[1 + seed % 2])
    return canvas.outline(SHADE)


def hammer():
    canvas = Canvas(20, 20, "bottom")
    with canvas.posed(turn=14):
        canvas.box((-1, -14), (2, 10), EARTH[2])
        canvas.box((-4, -5), (8, 5), IRON)
    return canvas.outline(SHADE)


def bracket(width):
    canvas = Canvas(20, 12)
    canvas.box((-width / 2, -3), (width, 5), IRON[:4])
    canvas.fill((abs(canvas.y + 0.5) < 0.5) & (abs(abs(canvas.x) - width / 2 + 2.5) < 0.5), GOLD[2])
    return canvas.outline(SHADE)


def wall_pipe(variant):
    canvas, length = Canvas(24, 36, (14, 2)), 14 + 5 * variant
    canvas.capsule((-4, 4), (-4, 4 + length), 2, (EARTH[:4], IRON[:4])[variant % 2], light=0.1)
    for y in (5, length + 1):
        canvas.box((-7, y), (6, 2), IRON[3], edge=SHADE)
    return canvas.outline(SHADE)


def sprites():
    yield "forge/ember", [from_grid(rows, FIRE) for rows in ("4 3", "4", "3", "3", "2")]
    yield "forge/plant", map(gearbox, phases(4))
    yield "forge/hanging", [chains([(0, 48)], 2.5 * wave(phase)) for phase in phases(10)]
    yield "forge/lantern", map(caged_lamp, phases(8))
    yield "forge/lamp", map(brazier, phases(6))
    lost_gear = Canvas(16, 12, "bottom")
    lost_gear.stamp(gear(6, 6, BRASS), (0, -3))
    small = [ingots(), hammer(), lost_gear.outline(SHADE), coals(1), coals(2), coals(4)]
    hanging = [chains(strands) for strands in ([(-2, 16)], [(-4, 32), (3, 16)], [(3, 24)], [(2, 8)])]
    hanging += [banner(34, TEAL[:2]), banner(24, TEAL[:2])]
    large = [anvil(), ore_cart(), valve(), quench_tub(), tool_rack(), bellows()]
    yield "forge/prop/large", [on_floor(prop, 2) for prop in large]
    yield "forge/prop/small", map(on_floor, small)
    yield "forge/prop/hanging", map(on_ceiling, hanging)
    yield "forge/trim/ceiling", [on_ceiling(bracket(width)) for width in (8, 10, 12, 14)]
    yield from side_trims("forge", [wall_pipe(variant) for variant in range(3)])
