"""The ghost: a drowned jellyfish that drifts through walls, trailing its stings."""
from sprites.kit import Canvas, phases, squash, wave
from sprites.palette import CORAL, FIRE, GOLD, PLUM, SKY, WHITE, faded

BELL = (SKY[2], SKY[3], SKY[4], WHITE)
HOLLOW_STARE = """
#......#.
###..###.
#3#..#3#.
#4#..#4#.
.#....#..
...##....
..####...
"""
DAZED = """
#.#..#.#
.#....#.
#.#..#.#
........
..#.#.#.
...#.#..
"""
STAR = """
.3.
343
.3.
"""


def draw_stings(canvas, phase, drift, tip):
    for index, x in enumerate((-6, -2, 2, 6)):
        reach = 10 if index % 2 else 8
        points = [(x - drift * step / 4 + step / 2.5 * wave(phase - step / 7 + index / 3), 3 + reach * step / 4)
                  for step in range(5)]
        for start, end in zip(points, points[1:]):
            canvas.capsule(start, end, 1.1, CORAL[3 + index % 2])
        canvas.ellipse(points[-1], 1.6, tip)


def ghost(phase, stunned=False):
    canvas = Canvas(34, 38)
    draw_stings(canvas, phase, 0 if stunned else 4, PLUM[2] if stunned else FIRE[2:])
    with canvas.posed(scale=squash(0.1 * wave(phase) + 0.1 * stunned), turn=10 * wave(phase) if stunned else 6):
        canvas.ellipse((0, -1), (9.5, 11), BELL, clip=canvas.local()[1] < 3, light=0.25)
        for x in (-7.5, -2.5, 2.5, 7.5):
            canvas.ellipse((x, 3), (2.9, 2.2), CORAL[2:], light=0.1)
        canvas.grid((2, -3), DAZED if stunned else HOLLOW_STARE, FIRE)
    canvas.outline()
    if stunned:
        for offset in phases(3):
            canvas.grid((10 * wave(phase / 3 + offset), -14 + 2 * wave(phase / 3 + offset + 0.25)), STAR, GOLD)
        return canvas
    return canvas.outline(faded(SKY[3], 0.3))


def sprites():
    yield "enemies/ghost/drift", [ghost(p) for p in phases(8)]
    yield "enemies/ghost/flash", ghost(0).silhouette()
    yield "enemies/ghost/stunned", [ghost(p, stunned=True) for p in phases(6)]
