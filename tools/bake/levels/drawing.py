"""Reads a room drawing: settings, one to a line, and text grids."""
from itertools import takewhile
from typing import NamedTuple

import yaml

from .errors import RoomError
from .legend import STARTS, Symbol, read_symbol

GRIDS = ("map", "layer", "decor")
PLACEMENTS = ("right_of", "left_of", "above", "below", "at")
SETTINGS = ("group", "look", "backdrop", "links", "legend", "connect", "path", "open", "without", *PLACEMENTS)
BLANK = "."


class Setting(NamedTuple):
    key: str
    words: list
    where: str

    def expect(self, usage, least, most=None):
        """The words, when there are as many as `usage` shows."""
        if not least <= len(self.words) <= (most or len(self.words)):
            raise RoomError(self.where, f'write "{self.key} {usage}"')
        return self.words

    def number(self, text):
        try:
            return int(text)
        except ValueError:
            raise RoomError(self.where, f'"{text}" is no whole number') from None


class Mark(NamedTuple):
    """One symbol in a grid."""
    cell: tuple
    letter: str
    symbol: Symbol
    is_decor: bool
    where: str

    @property
    def tile_cell(self):
        return self.cell[0] + self.symbol.shift[0], self.cell[1] + self.symbol.shift[1]


class Drawing:
    def __init__(self, file, legend, decor_legend):
        self.file, self.name = file, file.stem
        self.settings, self.marks = [], []
        self.walls, self.ledges = set(), set()
        self.width = self.height = 0
        self._own_legend = {}
        lines = ((f"{file}:{number}", line.rstrip()) for number, line in enumerate(file.read_text().splitlines(), 1))
        for where, line in lines:
            if line in GRIDS:
                rows = list(takewhile(lambda row: row[1], lines))
                self._read_grid(where, rows, decor_legend if line == "decor" else legend, line == "decor")
            elif line and not line.startswith("//"):
                self._read_setting(where, line)
        if not self.height:
            raise RoomError(file, 'there is no "map"')
        self.group = self.word("group")
        self.look = self.word("look") or file.parent.name

    def all(self, *keys):
        return [setting for setting in self.settings if setting.key in keys]

    def words(self, key):
        return [word for setting in self.all(key) for word in setting.words]

    def word(self, key):
        return next((setting.expect("NAME", 1, 1)[0] for setting in self.all(key)), None)

    def holds(self, cell):
        return 0 <= cell[0] < self.width and 0 <= cell[1] < self.height

    def cells(self):
        return [(column, row) for row in range(self.height) for column in range(self.width)]

    def starts(self):
        return [mark for mark in self.marks if mark.symbol.tile in STARTS]

    def solid_walls(self):
        """The walls that stop the hero: a false one has no tile."""
        return {mark.cell for mark in self.marks if mark.symbol.terrain == "wall" and mark.symbol.tile}

    def find(self, word, setting):
        """The cells that a setting's word means: "column,row", or every place of a symbol."""
        if len(word) > 1 and word.count(",") == 1:
            cell = tuple(map(setting.number, word.split(",")))
            if not self.holds(cell):
                raise RoomError(setting.where, f"{word} is outside the room")
            return [cell]
        cells = [mark.tile_cell for mark in self.marks if mark.letter == word and not mark.is_decor]
        if not cells:
            raise RoomError(setting.where, f'the room has no "{word}"')
        return cells

    def _read_setting(self, where, line):
        key, *words = line.split(" //")[0].split()
        setting = Setting(key, words, where)
        if key not in SETTINGS:
            raise RoomError(where, f'"{key}" is none of {", ".join(SETTINGS + GRIDS)}')
        if key == "legend":
            letter, *entry = setting.expect("LETTER [TILE]", 1)
            try:
                self._own_legend[letter] = read_symbol(yaml.safe_load(" ".join(entry)), where)
            except yaml.YAMLError:
                raise RoomError(where, "a symbol is a tile's name or {tile: ..., layer: ...}") from None
        self.settings.append(setting)

    def _read_grid(self, where, rows, shared_legend, is_decor):
        if rows and not self.height:
            self.width, self.height = len(rows[0][1]), len(rows)
        if len(rows) != self.height:
            raise RoomError(where, f"this grid has {len(rows)} rows, the first has {self.height}")
        legend = {**shared_legend, **self._own_legend}
        for row, (row_where, text) in enumerate(rows):
            if len(text) != self.width:
                raise RoomError(row_where, f"this row has {len(text)} cells, the first has {self.width}")
            for column, letter in enumerate(text):
                # Later grids may repeat the walls, as a guide for the eye.
                if letter == BLANK or (letter == "#" and (column, row) in self.walls):
                    continue
                if letter not in legend:
                    raise RoomError(row_where, f'"{letter}" in column {column} is in no legend')
                self._add(Mark((column, row), letter, legend[letter], is_decor, row_where))

    def _add(self, mark):
        self.marks.append(mark)
        if mark.symbol.terrain:
            (self.walls if mark.symbol.terrain == "wall" else self.ledges).add(mark.cell)
