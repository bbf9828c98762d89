"""The Cindermoth's young: an egg that swells on its body, and the small moth that hatches from it."""
from sprites.kit import Canvas, phases, squash, wave
from sprites.palette import CORAL, FIRE, GOLD, OUTLINE, SAND, WHITE

SHELL = (CORAL[0], SAND[2], SAND[3], SAND[4], WHITE)

FACE = """
##...##
4##.##4
44#.#44
.......
..w.w..
"""


def egg(size=1.0, rock=0.0, cracked=False):
    canvas = Canvas(32, 32)
    with canvas.posed(scale=size, turn=rock, about=(0, 6)):
        shell = canvas.ellipse((0, 0), (6.5, 8), SHELL)
        for spot in ((-3, 3), (3, -1), (-1, -5)):
            canvas.ellipse(spot, 1.7, FIRE[2], clip=shell)
        if cracked:
            canvas.line([(-6, -1), (-3, 1), (-1, -2), (2, 1), (6, -2)], FIRE[4], edge=FIRE[0])
    return canvas.outline()


def hanging_egg(phase):
    canvas = egg(rock=5 * wave(phase))
    canvas.line([(0, -16), (wave(phase), -8)], SAND[3], behind=True)
    return canvas


def moth(phase, span=1.0):
    canvas = Canvas(36, 32)
    beat = wave(phase)
    for side in (-1, 1):
        with canvas.posed(scale=(side * span, 1)), canvas.posed(turn=-32 * beat):
            canvas.ellipse((8, 3), (4.5, 3), FIRE[:3])
            canvas.polygon([(3, -1), (12, -8), (15, -3), (11, 2)], FIRE[1:], edge=FIRE[0])
            canvas.dot((11, -3), GOLD[4])
        canvas.line([(side * 2 - 0.5, -6), (side * 4 - 0.5, -10 - beat)], GOLD[3])
    with canvas.posed(scale=squash(-0.06 * beat)):
        canvas.capsule((0, 3), (0, 8), (3.5, 0.8), FIRE[1:4])
        canvas.ellipse((0, -1), (6.2, 5.8), SHELL, edge=OUTLINE)
    canvas.grid((0, -1), FACE, legend={"4": FIRE[2], "w": OUTLINE})
    return canvas.outline()


def hatching():
    rocking = [egg(rock=rock, cracked=index > 1) for index, rock in enumerate((-14, 14, -18, 18))]
    return [*rocking, egg(1.25).silhouette(), moth(0.25, 0.45), moth(0.25, 0.75), moth(0)]


def sprites():
    yield "cinderling/swell", [egg(size) for size in (0.25, 0.45, 0.4, 0.65, 0.6, 0.9, 0.8, 1.05)]
    yield "cinderling/wait", [hanging_egg(phase) for phase in phases(4)]
    yield "cinderling/hatch", hatching()
    yield "cinderling/fly", [moth(phase) for phase in phases(4)]
