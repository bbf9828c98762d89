"""Chooses the pictures of a room's walls, ledges, lava, blocks and haze by their neighbours. Each function yields
(cell, sprite name), unless it says otherwise."""
from functools import cache
from itertools import product

from sprites.wall_shapes import INK_BLOCKS, PATTERN_COLUMNS, run_piece, shape_at

LONGEST_SUPPORT = 9  # Cells. A ledge further than this from any rock hangs free.
LAVA = ("Lava", "LavaDepths", "LavaDepths_deep")
BLOCKS = ("BreakableBlock", "BreakableBlock_slow")  # Kinds of breakable block: each joins into masses of its own kind.
HAZE = "BlockingMagic"
# The four neighbours of a cell, numbered as the pictures that join to them number them: up, right, down, left.
SIDES = {1: (0, -1), 2: (1, 0), 4: (0, 1), 8: (-1, 0)}
# The haze's inner corners, between two of those sides.
HAZE_CORNERS = {1: (1, 8), 2: (1, 2), 4: (4, 2), 8: (4, 8)}
HAZE_PATTERN = 2  # Cells each way before the mist's pattern repeats.
WISP_SPACING = 2  # Cells between two wisp emitters.


def solidity(drawing, layout):
    """Tells whether a cell is wall, beyond the room's edge too.

    An opening goes on as the next room has it. A closed wall goes on for ever, and so betrays no secret room.
    """
    @cache
    def is_solid(column, row):
        nearest = min(max(column, 0), drawing.width - 1), min(max(row, 0), drawing.height - 1)
        if nearest in drawing.walls or nearest == (column, row):
            return nearest in drawing.walls
        other, cell = layout.beyond(drawing, (column, row))
        return bool(other) and cell in other.walls

    return is_solid


def walls(drawing, is_solid):
    shapes = {cell: shape_at(is_solid, *cell) for cell in drawing.cells() if cell in drawing.walls}
    yield from ((cell, shape.sprite(drawing.look, *cell)) for cell, shape in shapes.items() if not shape.is_ink)
    yield from _ink_blocks([cell for cell, shape in shapes.items() if shape.is_ink])


def _ink_blocks(cells):
    bare = set(cells)
    for column, row in cells:
        for width, height in INK_BLOCKS if (column, row) in bare else ():
            block = set(product(range(column, column + width), range(row, row + height)))
            if block <= bare:
                bare -= block
                yield (column, row), f"scenery/ink/{width}x{height}"
                break


def caps(drawing, is_solid):
    for column, row in sorted(drawing.walls):
        if not is_solid(column, row - 1):
            piece = run_piece(is_solid(column - 1, row), is_solid(column + 1, row))
            yield (column, row), f"{drawing.look}/cap/{piece}_{column % PATTERN_COLUMNS}"


def drops(drawing):
    """The view shows ink below a room, which would read as a floor unless a hole darkens into it."""
    for column in range(drawing.width):
        if (column, drawing.height - 1) not in drawing.walls:
            yield (column, drawing.height - 1), "scenery/drop"


def ledges(drawing):
    for cell in sorted(drawing.ledges):
        yield cell, f"{drawing.look}/ledge/{_ledge_piece(drawing, *cell)}_{cell[0] % 2}"


def _ledge_piece(drawing, column, row):
    def goes_on(cell):
        return cell in drawing.ledges or cell in drawing.walls or not drawing.holds(cell)

    return run_piece(goes_on((column - 1, row)), goes_on((column + 1, row)))


def supports(drawing):
    """Each free end of a ledge stands on a post or hangs on a line, whichever is shorter."""
    def span(column, row, step):
        cells = []
        while len(cells) <= LONGEST_SUPPORT and drawing.holds((column, row := row + step)):
            if (column, row) in drawing.walls or (column, row) in drawing.ledges:
                return cells
            cells.append((column, row))
        return None

    for cell in sorted(drawing.ledges):
        if _ledge_piece(drawing, *cell) == "middle":
            continue
        above, below = span(*cell, -1), span(*cell, 1)
        if above is not None and (below is None or len(above) <= len(below)):
            yield from ((part, f"{drawing.look}/support/line") for part in above)
        elif below is not None:
            yield from ((part, f"{drawing.look}/support/post") for part in [cell, *below])


def lava_tile(tile, column, row, is_lava):
    """Lava under lava is its body, and under two rows of it the darkest depths."""
    if tile not in LAVA or not is_lava((column, row - 1)):
        return tile
    return "LavaDepths_deep" if is_lava((column, row - 2)) else "LavaDepths"


def haze(cells, walls):
    """The mist over a zone where no bomb can be laid, thinning out where the zone ends in the open."""
    filled = cells | walls
    for column, row in sorted(cells):
        sides = sum(bit for bit, (dx, dy) in SIDES.items() if (column + dx, row + dy) in filled)
        corners = sum(bit for bit, (one, other) in HAZE_CORNERS.items() if sides & one and sides & other
                      and (column + SIDES[one][0] + SIDES[other][0],
                           row + SIDES[one][1] + SIDES[other][1]) not in filled)
        place = f"{column % HAZE_PATTERN}{row % HAZE_PATTERN}"
        yield (column, row), f"hazards/blocking_zone/mist_{sides}_{corners}_{place}"


def wisps(cells):
    """Emitters of drifting wisps, a few to a zone, each with haze on both sides and above it."""
    emitters = []
    for column, row in sorted(cells, key=lambda cell: cell[::-1]):
        inside = {(column - 1, row), (column + 1, row), (column, row - 1)} <= cells
        if inside and all(max(abs(column - x), abs(row - y)) > WISP_SPACING for x, y in emitters):
            emitters.append((column, row))
            yield (column, row), "HazeWisps"


def block_tile(kind, look, sides, bare, dice):
    """A block of a mass of one of the BLOCKS, joined to the blocks beside it (`sides` numbers them as SIDES does). In
    the jungle, moss grows on those with open air above; the inside of a mass has two faces."""
    if look == "jungle" and bare:
        return f"{kind}_joined_{sides}_mossy"
    return f"{kind}_joined_{sides}" + ("_b" if sides == 15 and dice.random() < 0.5 else "")
