"""Packs sprites onto pages and writes the index that the game finds them by."""
import sys
from pathlib import Path

import numpy as np
from PIL import Image

from .sources import SpriteError, draw_all, fingerprints

PAGE_SIZE = 2048
PALETTE_SIZE = 256
# What these pages hold is small on the screen, so the game keeps them as an index a pixel into a palette: a quarter of
# the memory. Some are held all through the game; gnarlnut's is a boss's. Scenery covers the screen, which the
# software renderer draws a third faster from full colour, so the other pages keep theirs.
PALETTE_PAGES = {"play", "sanctuary", "touch", "gnarlnut"}
BORDER = 1  # Each picture's edge is repeated this far outward, so that no neighbour bleeds in.


class Page:
    """Each picture goes as high up as it can, unless it fits lower down within the page as it would be saved. That
    leaves little unused when they arrive tallest first."""

    def __init__(self, name, paletted=False):
        self.name = name
        self.paletted = paletted
        self.pixels = np.zeros((PAGE_SIZE, PAGE_SIZE, 4), np.uint8)
        self.filled = np.zeros(PAGE_SIZE, int)  # For each column, how many rows are taken.

    def place(self, picture):
        """Where the picture went, or None when it does not fit."""
        padded = np.pad(picture, [(BORDER, BORDER), (BORDER, BORDER), (0, 0)], mode="edge")
        height, width = padded.shape[:2]
        steps = np.flatnonzero(np.diff(self.filled[:PAGE_SIZE - width + 1], prepend=-1)).tolist()
        places = [(int(self.filled[x:x + width].max()), x) for x in steps]
        saved_width, saved_height = self._saved_size()
        inside = [(y, x) for y, x in places if x + width <= saved_width and y + height <= saved_height]
        y, x = min(inside or places)
        if y + height > PAGE_SIZE:
            return None
        self.pixels[y:y + height, x:x + width] = padded
        self.filled[x:x + width] = y + height
        return x + BORDER, y + BORDER

    def _saved_size(self):
        """As few rows as its pictures take, and the fewest columns that are a power of two, which drivers sample as
        they do the widest pages."""
        taken = np.flatnonzero(self.filled)
        return (1 << int(taken.max()).bit_length() if len(taken) else 0), int(self.filled.max())

    def save(self, folder):
        width, height = self._saved_size()
        _save_page(self.pixels[:height, :width], folder / f"{self.name}.png", self.paletted)


def _save_page(pixels, path, paletted):
    """With a palette where that is asked for and its colours are few enough, so that the game holds one byte a pixel,
    exactly."""
    if paletted:
        colors, indices = np.unique(pixels.reshape(-1, 4), axis=0, return_inverse=True)
        if len(colors) > PALETTE_SIZE:
            print(f"warning: the page {path.stem} has {len(colors)} colours, more than a palette holds, and is held in "
                  "full colour, at four times the memory", file=sys.stderr)
            paletted = False
    if not paletted:
        Image.fromarray(pixels).save(path, compress_level=3)
        return
    page = Image.fromarray(indices.reshape(pixels.shape[:2]).astype(np.uint8), "P")
    page.putpalette(colors[:, :3].tobytes())
    page.save(path, compress_level=3, bits=8, transparency=colors[:, 3].tobytes())


class PageSet:
    """As many pages of one name as its pictures need. Equal pictures share a place."""

    def __init__(self, name):
        self.name = name
        self.paletted = name in PALETTE_PAGES
        self.pages = [Page(name, self.paletted)]
        self.places = {}

    def place(self, picture):
        key = (picture.shape, picture.tobytes())
        if key not in self.places:
            corner = self.pages[-1].place(picture)
            if corner is None:
                self.pages.append(Page(f"{self.name}_{len(self.pages)}", self.paletted))
                corner = self.pages[-1].place(picture)
            self.places[key] = (self.pages[-1].name, *corner)
        return self.places[key]


def bake_sprites(out_dir):
    folder, cache_dir = Path(out_dir) / "sprites", Path(out_dir) / "cache" / "sprites"
    index_file, packed_file = folder / "index.txt", cache_dir / "packed.txt"
    state = "\n".join(fingerprints().values())
    if index_file.exists() and packed_file.exists() and packed_file.read_text() == state:
        return
    pages, index = pack(draw_all(cache_dir))
    packed_file.unlink(missing_ok=True)
    folder.mkdir(parents=True, exist_ok=True)
    for old_page in folder.glob("*.png"):
        old_page.unlink()
    for page in pages:
        page.save(folder)
    index_file.write_text("".join(" ".join(map(str, entry)) + "\n" for entry in index))
    packed_file.write_text(state)


def pack(sprites):
    """The pages, and for each sprite: name page x y w h left top full_w full_h pivot_x pivot_y."""
    page_sets, index = {}, []
    trimmed = [(sprite, *_trim(sprite.pixels)) for sprite in sprites]
    for sprite, picture, left, top in sorted(trimmed, key=lambda entry: -len(entry[1])):
        if max(picture.shape) + 2 * BORDER > PAGE_SIZE:
            raise SpriteError(f"{sprite.name} is larger than a page")
        if sprite.page not in page_sets:
            page_sets[sprite.page] = PageSet(sprite.page)
        place = page_sets[sprite.page].place(picture)
        index.append((sprite.name, *place, *_size(picture), left, top, *_size(sprite.pixels), *sprite.pivot))
    return [page for page_set in page_sets.values() for page in page_set.pages], sorted(index)


def _size(pixels):
    return pixels.shape[1], pixels.shape[0]


def _trim(pixels):
    """The smallest box that holds all that is drawn, with its left and top."""
    rows, columns = np.nonzero(pixels[..., 3])
    if not len(rows):
        return pixels[:1, :1], 0, 0
    return pixels[rows.min():rows.max() + 1, columns.min():columns.max() + 1], columns.min(), rows.min()
