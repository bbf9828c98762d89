"""All the drawings of the game, and the files that are baked from them."""
from pathlib import Path

import yaml

from .drawing import Drawing
from .dressing import Dressing
from .errors import RoomError
from .layout import Layout, lay_out
from .legend import read_legend
from .room import STAMP, Room

ROOT = Path(__file__).resolve().parents[3]
CHECKPOINT_GROUP = "-"
GROUPS_HEADER = "# Baked from assets/rooms by tools/bake/rooms.\n"

# Tokens that the importer knows without a template.
BUILT_IN_TILES = ("NoLookConnections",)


class Project:
    def __init__(self, drawings_dir=ROOT / "assets" / "rooms", levels_dir=ROOT / "data" / "levels", single_rooms=()):
        """Each drawing of `single_rooms` is baked on its own, into the file beside it."""
        self.drawings_dir, self.levels_dir, self.single_rooms = drawings_dir, levels_dir, single_rooms
        shared = ROOT / "assets" / "rooms"
        self.legend = read_legend(sorted(shared.glob("legends/*.yaml")))
        self.decor_legend = read_legend([shared / "decor.yaml"])
        self.dressing = Dressing(shared / "dressing.yaml")
        self.catalogue = read_templates(ROOT / "data" / "templates" / "tiles")

    def room(self, file):
        """One drawing on its own, with no neighbours."""
        drawing = self._read(file)
        return self._furnish(drawing, Layout({drawing: (0, 0)}))

    def groups(self):
        """The drawings of each group, by id in the order of play."""
        groups, names = {}, {}
        for drawing in map(self._read, sorted(self.drawings_dir.glob("*/*.room"))):
            if not drawing.group:
                raise RoomError(drawing.file, 'there is no "group"')
            if names.setdefault(drawing.name, drawing) is not drawing:
                raise RoomError(drawing.file, f"{names[drawing.name].file} has the same name")
            groups.setdefault(drawing.group, []).append(drawing)
        for setting in (setting for drawing in names.values() for setting in drawing.all("links")):
            for name in set(setting.words) - set(names):
                raise RoomError(setting.where, f'there is no room "{name}"')
        return dict(sorted(groups.items()))

    def rooms(self, drawings):
        """The rooms of one group, its first room first."""
        layout = lay_out(drawings)
        return [self._furnish(drawing, layout) for drawing in layout.origins]

    def changes(self):
        """Each baked file that is out of date, with its right text, or None when its drawing is gone."""
        worlds = {file.parent.name for file in self.drawings_dir.glob("*/*.room")}
        files = {file: None for world in worlds for file in (self.levels_dir / world).glob("*.xml")}
        records = []
        for group, drawings in self.groups().items():
            world, rooms = drawings[0].file.parent.name, self.rooms(drawings)
            files.update({self.levels_dir / world / f"{room.drawing.name}.xml": room.xml() for room in rooms})
            if group != CHECKPOINT_GROUP:
                records.append({"m_GroupID": group, "m_WorldID": world, "m_Xmls": [r.drawing.name for r in rooms]})
        files[self.levels_dir / "groups.yaml"] = GROUPS_HEADER + yaml.safe_dump({"m_Groups": records})
        files.update({file.with_suffix(".xml"): self.room(file).xml() for file in self.single_rooms})
        return {file: text for file, text in files.items() if not file.exists() or file.read_text() != text}

    def _read(self, file):
        return Drawing(file, self.legend, self.decor_legend)

    def _furnish(self, drawing, layout):
        if drawing.look not in self.dressing.looks:
            raise RoomError(drawing.file, f'add "look" with one of {", ".join(sorted(self.dressing.looks))}')
        for mark in drawing.marks:
            tile = (mark.symbol.tile or STAMP).replace("+", "").replace("$look", drawing.look)
            if tile not in self.catalogue and tile not in BUILT_IN_TILES and not tile.startswith(STAMP):
                raise RoomError(mark.where, f'"{mark.letter}" stands for {tile}, which data/templates/tiles lacks')
        backdrop = drawing.word("backdrop") or self.dressing.backdrop(drawing.group) or drawing.look
        if f"Backdrop_{backdrop}" not in self.catalogue:
            raise RoomError(drawing.file, f'there is no backdrop "{backdrop}"')
        return Room(drawing, layout, self.dressing.rules(drawing.look, drawing.group), backdrop)


def read_templates(folder):
    """Every template under the folder, by name."""
    documents = (yaml.load(file.read_text(), yaml.CSafeLoader) for file in sorted(folder.rglob("*.yaml")))
    return {name: template or {} for document in documents for name, template in (document or {}).items()}
