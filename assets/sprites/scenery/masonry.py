"""Cuts a world's repeating stonework into every wall cell. Stones fade into the ink whole, one by one."""
from itertools import accumulate, product

import numpy as np

from sprites.kit import Canvas, lerp
from sprites.palette import CLEAR, INK, OUTLINE
from sprites.wall_shapes import CELL, PATTERN_COLUMNS, PATTERN_ROWS, all_shapes, run_piece

from .stamps import as_stamp

WIDTH, HEIGHT = PATTERN_COLUMNS * CELL, PATTERN_ROWS * CELL

# A stone deeper in the wall than each of these, in cells, takes the next amount of ink.
FADE_DEPTHS = (0.42, 0.85, 1.25, 1.62)
FADE_INK = np.array([0, 0.3, 0.58, 0.8, 1])
FADE_JITTER = 0.2


class Stonework:
    """A picture that wraps at its edges, and for each pixel the number of the stone that it belongs to."""

    def __init__(self, stones):
        self.stones = stones
        self.canvas = Canvas(WIDTH, HEIGHT, "top_left")
        self.luck = np.random.RandomState(3).random_sample(stones.max() + 1)[stones]  # From 0 to 1, for each stone.
        self.joints = self.ends_within(1, 0) | self.ends_within(0, 1)

    def ends_within(self, dx, dy):
        """Where the pixel so far away belongs to another stone."""
        return self.stones != np.roll(self.stones, (-dy, -dx), (0, 1))

    def carve(self, ramp, mask=True):
        """Paints stones with five shades: joint, shadow, two faces, light."""
        self.canvas.gradient(mask, ramp[2:4], self.luck)
        self.canvas.fill(self.ends_within(2, 0) | self.ends_within(0, 2), ramp[1], clip=mask)
        self.canvas.fill(self.ends_within(0, -1) | (self.ends_within(-1, 0) & (self.luck > 0.5)), ramp[4], clip=mask)
        at_side = self.ends_within(-1, 0) | self.ends_within(2, 0)
        self.canvas.fill(at_side & (self.ends_within(0, -1) | self.ends_within(0, 2)), ramp[1], clip=mask)
        self.canvas.fill(self.joints, ramp[0], clip=mask)

    def anchors(self, axis):
        """For each pixel, where along an axis its stone's depth is measured.

        A stone that lies in two cells is measured on the line between them, where both cells agree.
        """
        position = np.indices(self.stones.shape)[axis]
        period, result = self.stones.shape[axis], np.zeros(self.stones.shape)
        for stone in np.unique(self.stones):
            own = position[self.stones == stone]
            unwrapped = (own - own[0] + period // 2) % period - period // 2 + own[0]
            middle = (unwrapped.min() + unwrapped.max() + 1) / 2
            if unwrapped.min() // CELL != unwrapped.max() // CELL:
                middle = round(middle / CELL) * CELL
            result[self.stones == stone] = middle + own - unwrapped
        return result


def coursed(courses):
    """Stones in rows, from (height, offset, widths) for each row."""
    rows, first = [], 0
    for height, offset, widths in courses:
        row = np.searchsorted(list(accumulate(widths)), (np.arange(WIDTH) - offset) % WIDTH, side="right")
        rows += [first + row] * height
        first += len(widths)
    return Stonework(np.array(rows))


def cobbled(centers):
    """Each pixel belongs to the nearest centre."""
    y, x = np.indices((HEIGHT, WIDTH))
    distances = [np.hypot((x - cx + WIDTH / 2) % WIDTH - WIDTH / 2, (y - cy + HEIGHT / 2) % HEIGHT - HEIGHT / 2)
                 for cx, cy in centers]
    return Stonework(np.argmin(distances, axis=0))


def wall_sprites(world, stonework, rim_light, rim_shadow):
    anchors_y, anchors_x = stonework.anchors(0), stonework.anchors(1)
    for shape, row, column in product(all_shapes(), range(PATTERN_ROWS), range(PATTERN_COLUMNS)):
        window = np.s_[row * CELL:(row + 1) * CELL, column * CELL:(column + 1) * CELL]
        across, down = (anchors_x[window] / CELL - column).clip(0, 1), (anchors_y[window] / CELL - row).clip(0, 1)
        depth = lerp(lerp(*shape.depths[:2], across), lerp(*shape.depths[2:], across), down)
        ink = FADE_INK[np.digitize(depth + FADE_JITTER * (2 * stonework.luck[window] - 1), FADE_DEPTHS)]
        cell = Canvas(CELL, CELL, "top_left")
        cell.fill(True, np.rint(lerp(stonework.canvas.pixels[window].astype(float), np.array(INK[1]), ink[..., None])))
        draw_rims(cell, shape, ~stonework.joints[window], rim_light, rim_shadow)
        yield shape.sprite(world, column, row), as_stamp(cell)


def draw_rims(cell, shape, faces, light, shadow):
    inset = {"t": cell.y - 0.5, "l": cell.x - 0.5, "b": CELL - 0.5 - cell.y, "r": CELL - 0.5 - cell.x}
    for side in shape.open_sides:
        cell.fill(inset[side] == 1, light if side in "tl" else shadow, clip=faces)
    for side in shape.open_sides:
        cell.fill(inset[side] == 0, OUTLINE)
    for (first, second), depth in zip(("tl", "tr", "bl", "br"), shape.depths):
        from_corner = inset[first] + inset[second]
        if first in shape.open_sides and second in shape.open_sides:
            cell.fill(from_corner <= 2, OUTLINE)
            cell.fill(from_corner <= 1, CLEAR)
        elif depth == 0:
            cell.fill(from_corner == 0, OUTLINE)


def cap_sprites(world, draw_cap):
    """`draw_cap(canvas, along, body, from_end)` covers the top of a wall, with the pivot on the cell's corner.

    `along` is the pixel's column in the pattern, `body` the columns to draw, `from_end` the distance to a free end.
    """
    for goes_on_left, goes_on_right in product((False, True), repeat=2):
        pieces = []
        for column in range(PATTERN_COLUMNS):
            canvas = Canvas(CELL + 4, 2 * CELL, (2, CELL // 2))
            from_end = np.minimum(canvas.x + goes_on_left * WIDTH, CELL - canvas.x + goes_on_right * WIDTH)
            body = (canvas.x > -1 + goes_on_left) & (canvas.x < CELL + 1 - goes_on_right)
            draw_cap(canvas, np.floor(canvas.x + column * CELL).astype(int) % WIDTH, body, from_end)
            pieces.append(as_stamp(canvas))
        yield f"{world}/cap/{run_piece(goes_on_left, goes_on_right)}", pieces


def trim_joined_ends(canvas, free_ends):
    """Cuts a ledge's piece at the sides where the next piece goes on."""
    for end, beyond in ((-1, canvas.x < 0), (1, canvas.x > CELL)):
        canvas.fill(beyond & (end not in free_ends), CLEAR)


def ledge_sprites(world, draw_ledge):
    """`draw_ledge(canvas, variant, free_ends)` draws one cell; an end is -1 for the left and 1 for the right."""
    for goes_on_left, goes_on_right in product((False, True), repeat=2):
        free_ends = [end for end, goes_on in ((-1, goes_on_left), (1, goes_on_right)) if not goes_on]
        pieces = [Canvas(CELL + 4, CELL + 4, (2, 4)) for _ in range(2)]
        for variant, canvas in enumerate(pieces):
            draw_ledge(canvas, variant, free_ends)
        yield f"{world}/ledge/{run_piece(goes_on_left, goes_on_right)}", map(as_stamp, pieces)
