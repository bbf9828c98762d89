"""Draws rooms as they stand before play begins, for reviewing them without the game."""
import re
from fnmatch import fnmatch
from itertools import product

import numpy as np
import yaml
from PIL import Image, ImageColor, ImageDraw

from sprites.palette import INK
from sprites.sources import DEFAULT_CACHE, draw_all
from sprites.wall_shapes import CELL

from .errors import RoomError
from .legend import STARTS
from .project import ROOT, read_templates
from .room import STAMP

DATA = ROOT / "data"
STAMP_LAYERS = {"BACKGROUND": "Background", "FOREGROUND": "ForegroundEnv", "INTERACTABLE_ENV": "InteractableEnv"}
DEPTHS = {"Backdrop": 0, "Background": 1, "InteractableEnv": 2, "ForegroundEnv": 4}
ACTOR_DEPTH = 3


class Painter:
    def __init__(self):
        self.sprites = {sprite.name: sprite for sprite in draw_all(DEFAULT_CACHE)}
        self.templates = read_templates(DATA / "templates")
        self.animators = read_templates(DATA / "animators")
        self.stamp_groups = [group for file in sorted(DATA.glob("tables/auto_tiles/*.yaml"))
                             for group in yaml.safe_load(file.read_text())]

    def paint_group(self, rooms, labelled):
        left, top = (min(room.origin[axis] for room in rooms) for axis in (0, 1))
        right = max(room.origin[0] + room.drawing.width for room in rooms)
        bottom = max(room.origin[1] + room.drawing.height for room in rooms)
        picture = Image.new("RGB", ((right - left) * CELL, (bottom - top) * CELL), INK[0])
        for room in rooms:
            corner = (room.origin[0] - left) * CELL, (room.origin[1] - top) * CELL
            picture.paste(self.paint_room(room), corner)
            if labelled:
                ImageDraw.Draw(picture).text((corner[0] + 2, corner[1]), room.drawing.name)
        return picture

    def paint_room(self, room):
        picture = Image.new("RGBA", (room.drawing.width * CELL, room.drawing.height * CELL), INK[1])
        parts = [part for cell, tile in room.tiles() for part in self._parts(room, tile, np.multiply(cell, CELL))]
        for _, sprite, (x, y), flipped, tint in sorted(parts, key=lambda part: part[0]):
            pixels = (sprite.pixels * np.divide(tint, 255)).astype(np.uint8)
            pivot_x = pixels.shape[1] - sprite.pivot[0] if flipped else sprite.pivot[0]
            image = Image.fromarray(pixels[:, ::-1] if flipped else pixels)
            picture.paste(image.convert("RGB"), (round(x - pivot_x), round(y - sprite.pivot[1])), image)
        return picture

    def _parts(self, room, tile, corner):
        """Yields (sorting key, sprite, where its pivot goes, whether it is flipped, tint)."""
        name, flipped = tile.replace("+", ""), "+" in tile
        if name.startswith(STAMP):
            name = name.removeprefix(STAMP)
            group = next((g for g in self.stamp_groups if any(fnmatch(name, p) for p in g["m_Sprites"])), None)
            if name not in self.sprites or not group:
                raise RoomError(room.drawing.file, f"there is no stamp {name}")
            sprite, key = self.sprites[name], (DEPTHS[STAMP_LAYERS[group["m_TileLayer"]]], group["m_SortingOrder"])
            yield key, sprite, corner + (sprite.pixels.shape[1] / 2, 0), flipped, 255
        elif name in STARTS:
            yield (ACTOR_DEPTH, 0), self.sprites["hero/idle_0"], corner, False, 255 if name == STARTS[0] else 130
        else:
            yield from self._object_parts(room, self.templates.get(name, {}), corner, flipped)

    def _object_parts(self, room, description, origin, flipped):
        description = self._with_base(description)
        if not description.get("active", True):
            return
        origin = origin + np.multiply(description.get("position", (0, 0))[:2], (1, -1))
        components = description.get("components") or {}
        if "Backdrop" in components:
            yield from self._backdrop_parts(room, components["Backdrop"]["m_Layers"])
        renderer = components.get("SpriteRenderer") or {}
        sprite = self._first_frame(renderer.get("sprite") or self._opening_frames(components.get("Animator") or {}))
        if sprite and renderer.get("enabled", True):
            color = renderer.get("color")
            tint = ImageColor.getcolor(color, "RGBA") if re.fullmatch("#[0-9a-fA-F]{6,8}", str(color)) else 255
            key = DEPTHS.get(renderer.get("layer"), ACTOR_DEPTH), renderer.get("order", 0)
            yield key, sprite, origin, flipped or renderer.get("flipX", False), tint
        for child in (description.get("children") or {}).values():
            yield from self._object_parts(room, child or {}, origin, flipped)

    def _backdrop_parts(self, room, layers):
        width, height = room.drawing.width * CELL, room.drawing.height * CELL
        for order, layer in enumerate(layers):
            strips = [sprite for name, sprite in self.sprites.items() if name.rpartition("_")[0] == layer["m_Strips"]]
            strip_height, strip_width = strips[0].pixels.shape[:2]
            left, top = (width + room.origin[0] * CELL - strip_width * len(strips)) // 2, (height - strip_height) // 2
            for x, y in product(range(left % strip_width - strip_width, width, strip_width),
                                range(top % strip_height - strip_height, height, strip_height)):
                yield (DEPTHS["Backdrop"], order), strips[(x - left) // strip_width % len(strips)], (x, y), False, 255

    def _with_base(self, description):
        base = self.templates.get(description.get("base"))
        return _merged(self._with_base(base), description) if base else description

    def _opening_frames(self, animator):
        states = self.animators.get(animator.get("controller"), {}).get("states") or {}
        return next((state.get("frames") for state in states.values() if state), None)

    def _first_frame(self, frames):
        name = frames[0] if isinstance(frames, list) else frames
        return self.sprites.get(name) or self.sprites.get(f"{name}_0")


def _merged(base, override):
    if not (isinstance(base, dict) and isinstance(override, dict)):
        return override
    return {**base, **{key: _merged(base.get(key), value) for key, value in override.items()}}
