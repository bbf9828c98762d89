"""Runs the sprite sources, each only when it or something it draws with has changed."""
import ast
import hashlib
import importlib
import os
import pickle
import re
import sys
import traceback
import types
from collections import Counter
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path
from typing import NamedTuple

import numpy as np

from .canvas import Canvas
from .palette import PALETTE_FILE

SOURCE_DIR = PALETTE_FILE.parent / "sprites"
DEFAULT_CACHE = PALETTE_FILE.parents[1] / "build" / "baked" / "cache" / "sprites"
KIT_FILES = [PALETTE_FILE, *sorted(Path(__file__).parent.glob("*.py"))]
MAX_WORKERS = 4

# The sources are imported as one package, so that they can share drawings through relative imports.
PACKAGE = "sprite_sources"

# Folders that are seldom on screen together get atlas pages of their own.
OWN_PAGES = {"jungle", "temple", "forge", "bosses", "title", "opening", "ending"}
SHARED_PAGE = "play"


class SpriteError(Exception):
    pass


class Sprite(NamedTuple):
    name: str
    page: str
    pixels: np.ndarray
    pivot: tuple


def fingerprints():
    """For each source, a hash of all that its pictures depend on."""
    kit = b"".join(path.read_bytes() for path in KIT_FILES)
    result = {}
    for source in sorted(SOURCE_DIR.glob("*/**/*.py")):
        texts = b"".join(path.read_bytes() for path in sorted(_with_imports(source, set())))
        result[source] = hashlib.sha1(kit + _module_name(source).encode() + texts).hexdigest()
    return result


def draw_all(cache_dir):
    """Every sprite of every source."""
    cache_dir.mkdir(parents=True, exist_ok=True)
    caches = {source: cache_dir / f"{digest}.pickle" for source, digest in fingerprints().items()}
    for outdated in set(cache_dir.glob("*.pickle")) - set(caches.values()):
        outdated.unlink()
    stale = {source: cache for source, cache in caches.items() if not cache.exists()}
    if stale:
        with ProcessPoolExecutor(min(MAX_WORKERS, len(stale))) as workers:
            list(workers.map(_draw_into_cache, stale, stale.values()))
    sprites = [sprite for cache in caches.values() for sprite in pickle.loads(cache.read_bytes())]
    repeated = [name for name, count in Counter(sprite.name for sprite in sprites).items() if count > 1]
    if repeated:
        raise SpriteError(f"more than one sprite is named {', '.join(repeated)}")
    return sprites


def _with_imports(source, found):
    """Adds the source and every source that it imports to `found`."""
    if source in found or not source.is_file():
        return found
    found.add(source)
    for node in ast.parse(source.read_bytes(), source).body:
        if isinstance(node, ast.ImportFrom) and node.level:
            base = source.parents[node.level - 1].joinpath(*(node.module or "").split("."))
            for module in [base, *(base / alias.name for alias in node.names)]:
                _with_imports(module.with_suffix(".py"), found)
    return found


def _module_name(source):
    return ".".join([PACKAGE, *source.relative_to(SOURCE_DIR).with_suffix("").parts])


def _draw_into_cache(source, cache):
    try:
        sprites = list(_draw(source))
    except Exception:
        raise SpriteError(f"{source} could not be drawn:\n{traceback.format_exc()}") from None
    unfinished = cache.with_suffix(f".{os.getpid()}")
    unfinished.write_bytes(pickle.dumps(sprites))
    unfinished.replace(cache)


def _draw(source):
    sys.modules.setdefault(PACKAGE, types.ModuleType(PACKAGE)).__path__ = [str(SOURCE_DIR)]
    module = importlib.import_module(_module_name(source))
    folder = source.relative_to(SOURCE_DIR).parts[0]
    page = getattr(module, "PAGE", folder if folder in OWN_PAGES else SHARED_PAGE)
    for name, drawing in getattr(module, "sprites", tuple)():
        if not re.fullmatch(r"[\w/]+", name):
            raise ValueError(f'"{name}" is no sprite name: use letters, digits, "_" and "/"')
        if isinstance(drawing, Canvas):
            yield Sprite(name, page, drawing.pixels, drawing.pivot)
        else:
            yield from (Sprite(f"{name}_{i}", page, frame.pixels, frame.pivot) for i, frame in enumerate(drawing))
