"""The jungle's transport pipes: hollow trunks bound in roots. The bark is thin enough to show the hero inside, and
a carved stone in each collar lights up with the way that the pipe blows."""
import numpy as np

from sprites.kit import Canvas, bayer
from sprites.palette import CLEAR, EARTH, LEAF, MIST, OUTLINE, faded

from ..mechanisms.pipes import CHEVRON, WIDTH, tile

WALL = 7  # Each side of bark, in pixels.


def draw_trunk(canvas):
    """Bark on both sides, lit from the left, around a split through which the hollow shows."""
    x, y = canvas.x, canvas.y
    edge = WALL + 1.2 * np.sin(y / 16 * np.pi * 2 + 1) + 0.8 * np.sin(y / 16 * np.pi * 6)
    canvas.gradient((x > 0) & (x < WIDTH), EARTH[:4], 0.75 - x / WIDTH * 0.6, dither=0.5)
    canvas.fill((x > 0) & (x < WIDTH) & ((x * 7 + 3) % 5 < 1) & ((y + x * 3) % 16 < 11), EARTH[0])  # Furrows.
    split = (x > edge) & (x < WIDTH - edge)
    canvas.fill(split, CLEAR)
    canvas.fill(split, faded(EARTH[0], 0.72))
    canvas.fill(split & (x > WIDTH / 2 + 2), faded(EARTH[1], 0.6))  # The far side of the hollow takes the light.
    canvas.fill(split & ~(x - 1 > edge), EARTH[3])  # The lit lip of the split.
    canvas.fill(split & ~(x + 1 < WIDTH - edge), EARTH[0])
    canvas.fill((x > 0) & (x < 1), OUTLINE)
    canvas.fill((x > WIDTH - 1) & (x < WIDTH), OUTLINE)


def draw_root(canvas, top, bottom, thickness, ramp=EARTH[2:]):
    """A root that wraps the trunk at a slant, sagging as it goes."""
    parts = (0, 0.35, 0.7, 1)
    points = [(-2 + (WIDTH + 3) * part, top + (bottom - top) * part + 2 * np.sin(part * np.pi)) for part in parts]
    for start, end, part in zip(points, points[1:], parts[1:]):
        width = thickness * (1.15 - 0.45 * part)
        canvas.capsule(start, end, (width, width), ramp, light=-0.1)


def shaft():
    canvas = tile()
    draw_trunk(canvas)
    # No root here: one in every cell would read as a coiled spring. The collars hold the roots.
    canvas.ellipse((WIDTH - 4, 11), (1.2, 2), EARTH[0])  # A knot in the bark.
    canvas.dot((3.5, 5.5), LEAF[2])
    canvas.dot((4.5, 5.5), LEAF[3])
    return canvas.outline()


def collar(canvas, top, lit, signs, is_top):
    """The thick of roots round the mouth, with the carved stone that shows the way."""
    canvas.box((-2, top), (WIDTH + 4, 12), EARTH[:3], rounding=5, bevel=3, edge=OUTLINE)
    for start, end in ((top + 1, top + 5), (top + 10, top + 6)):
        draw_root(canvas, start, end, 1.5)
    canvas.box((6, top + 3), (20, 6), MIST[:2] if not lit else MIST[2:], rounding=1, edge=OUTLINE)
    rows = CHEVRON.split() if is_top else CHEVRON.split()[::-1]
    glyphs = (*LEAF[:3], LEAF[4], LEAF[4]) if lit else (*MIST[:3], MIST[0], MIST[3])
    for x in (11, 20) if signs else ():
        canvas.grid((x, top + 6), "\n".join(rows), glyphs)


def mouth(is_top, lit, signs=True):
    canvas = tile()
    draw_trunk(canvas)
    top = 0 if is_top else 4
    if is_top:
        canvas.ellipse((WIDTH / 2, 1), (WIDTH / 2 - 3, 2.5), EARTH[0])  # The hollow, seen from just above.
    collar(canvas, top, lit, signs, is_top)
    if is_top:  # Moss on the rim, as on the ledges around it.
        tufts = np.sin(canvas.x * 1.3) + np.sin(canvas.x * 0.5) > canvas.y - 0.6
        canvas.fill((canvas.y < 2.5) & tufts & canvas.mask, LEAF[2])
        canvas.fill((canvas.y < 1) & canvas.mask, LEAF[3])
    return canvas.outline()


def sprites():
    yield "jungle/pipe/shaft", shaft()
    for name, is_top in (("top", True), ("bottom", False)):
        yield f"jungle/pipe/{name}", mouth(is_top, False)
        yield f"jungle/pipe/{name}_lit", mouth(is_top, True)
    yield "jungle/pipe/outlet", mouth(False, False, signs=False)
