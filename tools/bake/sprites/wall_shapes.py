"""The shapes that a wall cell can take. The sprite bake draws them all, and the room bake picks among them."""
from itertools import product
from typing import NamedTuple

CELL = 16

# A world's stonework repeats after this many cells.
PATTERN_COLUMNS, PATTERN_ROWS = 4, 3

# A corner this many cells from the nearest air lies in pure ink.
INK_DEPTH = 2

# The sizes, in cells and largest first, of the plain blocks that fill the depths of a wall.
INK_BLOCKS = sorted(product((8, 4, 2, 1), repeat=2), key=lambda size: -size[0] * size[1])

SIDES = {"t": (0, -1), "r": (1, 0), "b": (0, 1), "l": (-1, 0)}


class WallShape(NamedTuple):
    depths: tuple  # Of the corners: top left, top right, bottom left, bottom right.
    open_sides: str

    @property
    def is_ink(self):
        return min(self.depths) == INK_DEPTH

    def sprite(self, world, column, row):
        place = column % PATTERN_COLUMNS + row % PATTERN_ROWS * PATTERN_COLUMNS
        return f"{world}/wall/{''.join(map(str, self.depths))}{self.open_sides}_{place}"


def shape_at(is_solid, column, row):
    def depth(x, y):
        for reach in range(1, INK_DEPTH + 1):
            if not all(is_solid(x + dx, y + dy) for dx, dy in product(range(-reach, reach), repeat=2)):
                return reach - 1
        return INK_DEPTH

    return WallShape(tuple(depth(column + dx, row + dy) for dy, dx in product((0, 1), repeat=2)),
                     "".join(side for side, (dx, dy) in SIDES.items() if not is_solid(column + dx, row + dy)))


def all_shapes():
    """Those of cells that touch the air, and those of the ring behind them."""
    around = [offset for offset in product((-1, 0, 1), repeat=2) if offset != (0, 0)]
    shapes = {WallShape(depths, "") for depths in product((1, INK_DEPTH), repeat=4)}
    for solids in product((False, True), repeat=len(around)):
        neighbours = dict(zip(around, solids))
        touching = shape_at(lambda x, y: neighbours.get((x, y), True), 0, 0)
        shapes.add(touching._replace(depths=tuple(min(depth, 1) for depth in touching.depths)))
    return sorted(shape for shape in shapes if not shape.is_ink)


def run_piece(goes_on_left, goes_on_right):
    """Which piece of a row (of caps, of ledges) a cell shows."""
    return (("single", "left"), ("right", "middle"))[goes_on_left][goes_on_right]
