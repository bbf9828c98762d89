"""Stamps are the still pictures that rooms place by cell."""
from sprites.kit import Canvas
from sprites.palette import INK, faded
from sprites.wall_shapes import CELL, INK_BLOCKS


def as_stamp(canvas, at=(0, 0)):
    """Makes the canvas's pivot land on `at`, counted from the cell's top-left corner.

    The game puts a stamp's pivot half the stamp's width to the right of that corner.
    """
    stamp = Canvas(canvas.width, canvas.height, (canvas.pivot[0] - at[0] + canvas.width / 2, canvas.pivot[1] - at[1]))
    stamp.pixels[:] = canvas.pixels
    return stamp


def on_floor(canvas, cells=1):
    """Stands the pivot on the floor, in the middle of so many cells."""
    return as_stamp(canvas, (cells * CELL // 2, CELL))


def on_ceiling(canvas):
    return as_stamp(canvas, (CELL // 2, 0))


def side_trims(world, trims):
    """Yields the stamps for both faces of a wall, from pictures whose pivot is on a face that looks to the right."""
    yield f"{world}/trim/left", [as_stamp(trim) for trim in trims]
    yield f"{world}/trim/right", [as_stamp(trim.flipped(), (CELL, 0)) for trim in trims]


def ink_block(columns, rows, pivot):
    canvas = Canvas(columns * CELL, rows * CELL, pivot)
    canvas.fill(True, INK[1])
    return canvas


def drop():
    canvas = Canvas(CELL, 2 * CELL, "bottom")
    canvas.gradient(True, [faded(INK[1], step / 6) for step in range(7)], (1 + canvas.y / canvas.height)**1.3, dither=1)
    return on_floor(canvas)


def sprites():
    yield "scenery/drop", drop()
    yield "scenery/outline", ink_block(1, 1, "top_left")
    for columns, rows in INK_BLOCKS:
        yield f"scenery/ink/{columns}x{rows}", ink_block(columns, rows, "top")
