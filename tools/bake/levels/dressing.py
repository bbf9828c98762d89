"""Scatters a look's plants, ruins and lights over a room, the same way every time."""
from dataclasses import dataclass
from itertools import product
from random import Random

import yaml

from .errors import RoomError

# For each kind of place: the way from the thing to the rock that holds it.
HOLDS = {"floor": (0, 1), "ceiling": (0, -1), "left_wall": (-1, 0), "right_wall": (1, 0), "air": None}

# Cells around a symbol that stay clear, as (left, right, up, down): most things are larger than their one cell.
ELBOW_ROOM = (1, 2, 1, 1)


@dataclass
class Rule:
    name: str
    place: str
    tile: str
    chance: float
    variants: int = 0  # The tile's name then ends in "_0", "_1" and so on.
    size: tuple = (1, 1)  # The free cells that it needs. The tile goes in the left one of those against the rock.
    overhang: int = 0  # Cells on each side that the picture spreads over: they may be wall, but no drop.
    spacing: int = 0  # Cells between two of this rule.
    layer: str = "props"  # Things of one layer do not overlap.
    shy: bool = True  # Keeps away from what the designer placed.


class Dressing:
    """The rules of assets/rooms/dressing.yaml: the shared ones, with a look's changes and then a group's."""

    def __init__(self, file):
        document = yaml.safe_load(file.read_text())
        self.shared, self.looks, self.groups = document["rules"], document["looks"], document.get("groups", {})
        for group, settings in self.groups.items():
            for name in settings.get("rules", {}):
                if name not in self.shared:
                    raise RoomError(file, f'group {group} changes "{name}", which is no rule')

    def rules(self, look, group):
        changes = (self.looks[look], self.groups.get(group, {}).get("rules", {}))
        return [Rule(name, **{**rule, **changes[0].get(name, {}), **changes[1].get(name, {})})
                for name, rule in self.shared.items()]

    def backdrop(self, group):
        """The group's own backdrop, if it has one, for the rooms that name none."""
        return self.groups.get(group, {}).get("backdrop")


def dress(drawing, rules):
    """Yields (layer, cell, tile)."""
    left, right, up, down = ELBOW_ROOM
    things = [mark.cell for mark in drawing.marks if mark.symbol.tile and not mark.symbol.terrain]
    busy = {(x + dx, y + dy) for x, y in things for dx in range(-left, right + 1) for dy in range(-up, down + 1)}
    taken = {}
    for rule in rules:
        if {rule.name, "dressing"} & set(drawing.words("without")):
            continue
        blocked = taken.setdefault(rule.layer, set())
        for cell, tile in _scatter(drawing, rule, blocked, busy | drawing.ledges if rule.shy else set()):
            yield rule.layer, cell, tile


def _scatter(drawing, rule, taken, avoided):
    placed = [mark.cell for mark in drawing.marks if (mark.symbol.tile or "").startswith(rule.tile)]
    for cell in drawing.cells():
        area = _area(rule, cell)
        if not _fits(drawing, rule, area) or area & taken or area & avoided:
            continue
        # Dice of its own for each cell: an edit to a room changes its dressing only nearby.
        dice = Random(f"{drawing.name} {rule.name} {cell}")
        crowded = any(max(abs(cell[0] - x), abs(cell[1] - y)) <= rule.spacing for x, y in placed)
        if dice.random() < rule.chance and not crowded:
            placed.append(cell)
            taken |= area
            yield cell, f"{rule.tile}_{int(dice.random() * rule.variants)}" if rule.variants else rule.tile


def _area(rule, cell):
    width, height = rule.size
    top = cell[1] - height + 1 if rule.place == "floor" else cell[1]
    return set(product(range(cell[0], cell[0] + width), range(top, top + height)))


def _fits(drawing, rule, area):
    if area & drawing.walls or not all(map(drawing.holds, area)):
        return False
    hold = HOLDS[rule.place]
    spread = {(x + dx, y) for x, y in area for dx in range(-rule.overhang, rule.overhang + 1)} - drawing.walls
    return not hold or {(x + hold[0], y + hold[1]) for x, y in spread} - spread <= drawing.walls
