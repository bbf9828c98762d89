"""A drawing made into what a level file holds: layers of tiles, connections and paths."""
from itertools import count, groupby, product
from random import Random
from xml.sax.saxutils import quoteattr

from . import terrain
from .dressing import dress
from .errors import RoomError
from .legend import LINK_LAYER

STAMP = "auto_"
EMPTY = "-"
AMBIENCE = "Ambience_$look"


class Room:
    def __init__(self, drawing, layout, dressing_rules, backdrop):
        self.drawing, self.origin = drawing, layout.origins[drawing]
        self.layers = {"t": {}, LINK_LAYER: {}}
        for mark in drawing.marks:
            self._place_mark(mark)
        self._check_starts()
        self._settle_lava()
        self._join_blocks()
        self._place_terrain(terrain.solidity(drawing, layout))
        self._place_haze()
        self._place_scenery(dressing_rules, backdrop)

    def tiles(self):
        """Yields (cell, tile) in the order of the file."""
        for tiles in self.layers.values():
            yield from sorted(tiles.items(), key=lambda entry: entry[0][::-1])

    def xml(self):
        drawing = self.drawing
        # A level file counts a room's place upward.
        root = {"w": drawing.width, "h": drawing.height, "x": self.origin[0], "y": -self.origin[1],
                "group": drawing.group or "0", "links": ",".join(drawing.words("links"))}
        attributes = " ".join(f"{key}={quoteattr(str(value))}" for key, value in root.items() if value != "")
        layers = [f"<{name}>{self._tokens(tiles)}</{name}>" for name, tiles in self.layers.items() if tiles]
        children = "".join(f"  {child}\n" for child in [*layers, *self._connections(), *self._paths()])
        return f"<level {attributes}>\n{children}</level>\n"

    def _place(self, layer, cell, tile):
        """A layer holds one tile to a cell, so a second goes to a spare layer."""
        for name in (f"{layer}{number if number > 1 else ''}" for number in count(1)):
            if cell not in self.layers.setdefault(name, {}):
                self.layers[name][cell] = tile.replace("$look", self.drawing.look)
                return

    def _place_mark(self, mark):
        if not self.drawing.holds(mark.tile_cell):
            raise RoomError(mark.where, f'the tile of "{mark.letter}" would lie outside the room')
        if mark.symbol.tile:
            self._place("decor" if mark.is_decor else mark.symbol.layer, mark.tile_cell, mark.symbol.tile)

    def _check_starts(self):
        if not self.drawing.starts():
            raise RoomError(self.drawing.file, "the room has no start")
        for start in self.drawing.starts():
            column, row = start.cell
            if {(column - 1, row), (column - 1, row - 1), (column, row - 1)} & self.drawing.solid_walls():
                raise RoomError(start.where, "a start needs free cells on its left and above")

    def _settle_lava(self):
        """Only the top of a pool shows the surface; beneath it the lava cools with depth."""
        lava = self.layers.get("lava", {})
        settled = {cell: terrain.lava_tile(tile, *cell, lambda cell: lava.get(cell) in terrain.LAVA)
                   for cell, tile in lava.items()}
        lava.update(settled)

    def _join_blocks(self):
        drawing = self.drawing
        for tiles, kind in product(self.layers.values(), terrain.BLOCKS):
            blocks = {cell for cell, tile in tiles.items() if tile == kind}
            for column, row in blocks:
                sides = sum(bit for bit, (dx, dy) in terrain.SIDES.items() if (column + dx, row + dy) in blocks)
                above = (column, row - 1)
                bare = drawing.holds(above) and above not in blocks and above not in drawing.walls
                dice = Random(f"{drawing.name} block {column},{row}")
                tiles[column, row] = terrain.block_tile(kind, drawing.look, sides, bare, dice)

    def _place_terrain(self, is_solid):
        drawing = self.drawing
        for layer, stamps in (("walls", terrain.walls(drawing, is_solid)), ("caps", terrain.caps(drawing, is_solid)),
                              ("ledges", terrain.ledges(drawing)), ("supports", terrain.supports(drawing)),
                              ("drops", terrain.drops(drawing))):
            for cell, sprite in stamps if layer not in drawing.words("without") else ():
                self._place(layer, cell, STAMP + sprite)

    def _place_haze(self):
        cells = {cell for tiles in list(self.layers.values()) for cell, tile in tiles.items()
                 if tile.startswith(terrain.HAZE)}
        for cell, sprite in terrain.haze(cells, self.drawing.walls):
            self._place("haze", cell, STAMP + sprite)
        for cell, tile in terrain.wisps(cells):
            self._place("wisps", cell, tile)

    def _place_scenery(self, dressing_rules, backdrop):
        if "backdrop" not in self.drawing.words("without"):
            self._place("backdrop", (0, 0), f"Backdrop_{backdrop}")
        if "ambience" not in self.drawing.words("without"):
            self._place("ambience", (1, 1), AMBIENCE)  # Off the corner, which counts as part of four rooms.
        for layer, cell, tile in dress(self.drawing, dressing_rules):
            self._place(layer, cell, tile)

    def _tokens(self, tiles):
        tokens = (tiles.get(cell, EMPTY) for cell in self.drawing.cells())
        runs = [(tile, len(list(run))) for tile, run in groupby(tokens)]
        return ",".join(tile if length == 1 else f"{tile}:{length}" for tile, length in runs)

    def _linkable(self, word, setting):
        cells = self.drawing.find(word, setting)
        for column, row in cells:
            if (column, row) not in self.layers[LINK_LAYER]:
                raise RoomError(setting.where, f'layer "{LINK_LAYER}" has no tile at {column},{row}')
        return cells

    def _connections(self):
        for setting in self.drawing.all("connect"):
            sender, *receivers = setting.expect("SENDER RECEIVER...", 2)
            # The tile at the second cell keeps one link for all its receivers.
            for mx, my in self._linkable(sender, setting):
                for sx, sy in (cell for word in receivers for cell in self._linkable(word, setting)):
                    yield f'<conn sx="{sx}" sy="{sy}" mx="{mx}" my="{my}"/>'

    def _paths(self):
        for setting in self.drawing.all("path"):
            follower, *waypoints = setting.expect("FOLLOWER WAYPOINT...", 2)
            points = self._linkable(follower, setting)
            points += [cell for word in waypoints for cell in self.drawing.find(word, setting)]
            if len(points) != len(setting.words):
                raise RoomError(setting.where, "each symbol of a path must stand in the room only once")
            text = "&gt;".join(f"[{column},{row}]" for column, row in points)
            yield f'<path x="{points[0][0]}" y="{points[0][1]}" pts="{text}"/>'
