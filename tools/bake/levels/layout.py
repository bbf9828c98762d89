"""Puts the rooms of a group in their places and checks that they fit together."""
from itertools import combinations, groupby

from .drawing import PLACEMENTS
from .errors import RoomError

OUTWARD = {"left": (-1, 0), "right": (1, 0), "top": (0, -1), "bottom": (0, 1)}

# For each placement: the side of the other room, and the side of the placed room, that meet.
MEETING_SIDES = {"right_of": ("right", "left"), "left_of": ("left", "right"),
                 "above": ("top", "bottom"), "below": ("bottom", "top")}

# A death puts the hero on the start nearest to where it came in, so every opening has one within this many cells.
START_REACH = 12

HERO_CELLS = 2  # The gap that the hero needs, either way.


class Layout:
    """`origins` maps each drawing, the first room first, to its top-left cell in the group. Rows count downward."""

    def __init__(self, origins):
        self.origins = origins

    def room_at(self, cell):
        """The drawing that covers a cell of the group and that cell in its own terms, or (None, None)."""
        for drawing, (left, top) in self.origins.items():
            if drawing.holds((cell[0] - left, cell[1] - top)):
                return drawing, (cell[0] - left, cell[1] - top)
        return None, None

    def beyond(self, drawing, cell):
        """`room_at` for a cell counted from a drawing's corner."""
        left, top = self.origins[drawing]
        return self.room_at((left + cell[0], top + cell[1]))


def lay_out(drawings):
    unplaced = [drawing for drawing in drawings if not drawing.all(*PLACEMENTS)]
    if len(unplaced) != 1:
        names = ", ".join(drawing.name for drawing in unplaced) or "none"
        raise RoomError(drawings[0].file, f"a group has one room without a placement, its first; here: {names}")
    origins = {unplaced[0]: (0, 0)}
    while len(origins) < len(drawings):
        waiting = [drawing for drawing in drawings if drawing not in origins]
        places = ((drawing, _origin(drawing, origins)) for drawing in waiting)
        drawing, origin = next((place for place in places if place[1]), (waiting[0], None))
        if not origin:
            raise RoomError(drawing.all(*PLACEMENTS)[0].where, "this leads to no placed room of the group")
        origins[drawing] = origin
    layout = Layout(origins)
    _check_overlaps(origins)
    for drawing in drawings:
        for side in OUTWARD:
            if side not in drawing.words("open"):
                _check_openings(layout, drawing, side)
    return layout


def border(drawing, side):
    """The cells along one side, from the top or the left."""
    if side in ("left", "right"):
        return [(0 if side == "left" else drawing.width - 1, row) for row in range(drawing.height)]
    return [(column, 0 if side == "top" else drawing.height - 1) for column in range(drawing.width)]


def _origin(drawing, origins):
    """None while the room that it is placed against has no place itself."""
    setting, *others = drawing.all(*PLACEMENTS)
    if others:
        raise RoomError(others[0].where, "a room has one placement")
    if setting.key == "at":
        return tuple(map(setting.number, setting.expect("COLUMN ROW", 2, 2)))
    name, *given = setting.expect("ROOM [SHIFT]", 1, 2)
    other = next((placed for placed in origins if placed.name == name), None)
    if not other:
        return None
    shift = setting.number(given[0]) if given else _shift_that_joins(other, drawing, setting)
    dx, dy = {"right_of": (other.width, shift), "left_of": (-drawing.width, shift),
              "above": (shift, -drawing.height), "below": (shift, other.height)}[setting.key]
    return origins[other][0] + dx, origins[other][1] + dy


def _openings(drawing, side, walls):
    """The start and length of each gap in a side's wall."""
    runs = groupby(enumerate(border(drawing, side)), lambda entry: entry[1] in walls)
    gaps = [list(run) for is_wall, run in runs if not is_wall]
    return [(gap[0][0], len(gap)) for gap in gaps]


def _shift_that_joins(other, drawing, setting):
    their_side, own_side = MEETING_SIDES[setting.key]
    for their_start, their_length in _openings(other, their_side, other.walls):
        for own_start, own_length in _openings(drawing, own_side, drawing.walls):
            if their_length == own_length:
                return their_start - own_start
    raise RoomError(setting.where, f"no opening here is as large as one on the {their_side} of {other.name}")


def _check_overlaps(origins):
    for (first, (x1, y1)), (second, (x2, y2)) in combinations(origins.items(), 2):
        if -second.width < x2 - x1 < first.width and -second.height < y2 - y1 < first.height:
            raise RoomError(second.file, f"the room overlaps {first.name}")


def _check_openings(layout, drawing, side):
    dx, dy = OUTWARD[side]
    for first, length in _openings(drawing, side, drawing.solid_walls()):
        cells = border(drawing, side)[first:first + length]
        facing = [layout.beyond(drawing, (column + dx, row + dy)) for column, row in cells]
        opening = f"the opening at {cells[0][0]},{cells[0][1]} on the {side}"
        if not all(neighbour for neighbour, _ in facing):
            raise RoomError(drawing.file, f"{opening} leads nowhere")
        if sum(cell not in neighbour.solid_walls() for neighbour, cell in facing) < min(length, HERO_CELLS):
            raise RoomError(drawing.file, f"{opening} leads into a wall of {facing[0][0].name}")
        if not any(_is_near(start.cell, cell, side) for start in drawing.starts() for cell in cells):
            raise RoomError(drawing.file, f"{opening} has no start beside it")


def _is_near(start, opening, side):
    """Whoever comes in at the top falls, so any depth will do there."""
    return abs(start[0] - opening[0]) <= START_REACH and (side == "top" or abs(start[1] - opening[1]) <= START_REACH)
