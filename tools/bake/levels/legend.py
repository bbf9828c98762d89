"""What the symbols of a drawing stand for."""
from dataclasses import dataclass

import yaml

from .errors import RoomError

LINK_LAYER = "a"  # Connections and paths find their tiles here.
STARTS = ("PlayerSpawn", "AltSpawn")
TERRAINS = (None, "wall", "ledge")


@dataclass(frozen=True)
class Symbol:
    tile: str = None  # Without one, the symbol only marks a cell.
    layer: str = LINK_LAYER
    terrain: str = None  # The bake adds the looks of a wall or a ledge.
    shift: tuple = (0, 0)  # The tile goes this many columns right of the symbol, and rows below it.


def read_symbol(entry, where):
    """From a tile's name, nothing, or a map of Symbol's fields."""
    try:
        symbol = Symbol(**entry) if isinstance(entry, dict) else Symbol(entry)
    except TypeError:
        raise RoomError(where, "a symbol has only tile, layer, terrain and shift") from None
    if not isinstance(symbol.tile or "", str) or set(symbol.tile or "") & set("-:, "):
        raise RoomError(where, f"{symbol.tile} cannot be a tile's name")
    if symbol.terrain not in TERRAINS:
        raise RoomError(where, f'there is no terrain "{symbol.terrain}"')
    return symbol


def read_legend(files):
    legend, owners = {}, {}
    for file in files:
        for letter, entry in (yaml.safe_load(file.read_text()) or {}).items():
            letter = str(letter)
            if letter in owners:
                raise RoomError(file, f'"{letter}" is taken by {owners[letter].name}')
            legend[letter], owners[letter] = read_symbol(entry, file), file
    return legend
