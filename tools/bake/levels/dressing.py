"""Scatters a look's plants, ruins and lights over a room, the same way every time."""
from dataclasses import dataclass
from itertools import product
from random import Random

import yaml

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


def read_looks(file):
    """The rules of each look: the shared ones, with the look's own changes."""
    document = yaml.safe_load(file.read_text())
    return {look: [Rule(name, **{**rule, **changes.get(name, {})}) for name, rule in document["rules"].items()]
            for look, changes in document["looks"].items()}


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
