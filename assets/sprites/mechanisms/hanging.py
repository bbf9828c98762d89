"""The pieces of chains, vines and garlands, and the lamp that swings. A piece's pivot is the lower end of its link."""
from sprites.kit import Canvas, phases, wave
from sprites.palette import CLEAR, CORAL, EARTH, FIRE, GOLD, INK, IRON, LEAF, OUTLINE, SKY, STONE, TEAL

LINK = 8
LAMP_ARM = 26


def piece():
    return Canvas(20, 24, pivot=(10, 12))


def chain_link(ramp):
    canvas = piece()
    canvas.capsule((0, -LINK - 1), (0, -LINK + 2), 1, ramp[:3], light=0.2)
    canvas.ellipse((0, -3), (3, 4), ramp, light=0.1)
    canvas.box((-1, -5), (2, 4), CLEAR)
    return canvas


def chain_weight():
    canvas = piece()
    canvas.capsule((0, -LINK - 1), (0, -LINK + 3), 1, STONE[:3], light=0.2)
    canvas.polygon([(0, -7), (4.5, -2), (0, 5), (-4.5, -2)], GOLD[:4], light=0.1)
    return canvas


def vine(sides, flower=None):
    canvas = piece()
    canvas.capsule((0, -LINK), (0, 0), 1, LEAF[1:3])
    for index, side in enumerate(sides):
        canvas.capsule((side, -6 + 4 * index), (side * 4, -4 + 4 * index), (1, 1.7), LEAF[1:4], light=0.1)
    if flower:
        canvas.polygon([(0, -4), (4, 3), (1.5, 2), (0, 4), (-1.5, 2), (-4, 3)], flower[1:], light=0.2)
    return canvas.outline(LEAF[0])


def cord(flag=None):
    """A garland's links lie sideways, with their left side down, so that is where a flag hangs."""
    canvas = piece()
    if flag:
        canvas.polygon([(0, -7.5), (0, -0.5), (-9, -4)], flag[1:4], light=0.15)
        canvas.outline(INK[1])
    canvas.box((0, -LINK - 1), (1.4, LINK + 1), EARTH[3])
    return canvas


def hook():
    canvas = Canvas(12, 12)
    canvas.ellipse((0, 0), 3.2, GOLD[:4])
    canvas.ellipse((0, 0), 1.1, OUTLINE)
    return canvas.outline()


def lamp_mount():
    canvas = Canvas(24, 24)
    canvas.polygon([(0, -10), (10, 0), (0, 10), (-10, 0)], IRON[:4], bevel=2.5)
    for at in ((-7, -1), (6, -1), (-1, -7), (-1, 6)):
        canvas.dot(at, IRON[4])
    return canvas.outline(INK[1])


def lamp(phase):
    """The pivot is its hinge."""
    canvas = Canvas(20, 42, pivot=(10, 5))
    canvas.box((-1, 0), (2, LAMP_ARM - 6), GOLD[1:4])
    canvas.ellipse((0, 0), 3, GOLD[1:])
    with canvas.posed(move=(0, LAMP_ARM)):
        glass = canvas.ellipse((0, 0), (6, 6.5), FIRE[2:], light=0.2 + 0.1 * wave(phase))
        canvas.capsule((0, 2), (wave(phase), -2), (2.2, 0.8), STONE[4], clip=glass)
        canvas.polygon([(-7, -4), (-2, -9), (2, -9), (7, -4)], GOLD[:4], edge=OUTLINE)
        canvas.polygon([(-4, 5), (4, 5), (0, 10)], GOLD[:4], edge=OUTLINE)
    return canvas.outline()


def sprites():
    yield "chain/iron", chain_link(STONE[:4]).outline(INK[1])
    yield "chain/brass", chain_link(GOLD[:4]).outline(INK[1])
    yield "chain/weight", chain_weight().outline(INK[1])
    yield "chain/vine", [vine(sides) for sides in ((-1, 1), (1,), (-1,))]
    yield "chain/blossom", vine((), CORAL)
    yield "chain/cord", cord()
    yield "chain/flag", [cord(ramp) for ramp in (CORAL, GOLD, TEAL, SKY)]
    yield "chain/hook", hook()
    yield "lamp/mount", lamp_mount()
    yield "lamp/burn", map(lamp, phases(4))
