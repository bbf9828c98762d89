"""Atlas packing: whatever is drawn must come back from its page unchanged."""

import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bake"))
from sprites import SpriteError
from sprites.atlas import PAGE_SIZE, Page, pack
from sprites.sources import Sprite


def speckled(name, width, height, margin=0):
    pixels = np.random.RandomState(width + height).randint(1, 256, (height, width, 4), np.uint8)
    return Sprite(name, "play", np.pad(pixels, [(margin, 0), (margin, 1), (0, 0)]), (0, 0))


class AtlasTest(unittest.TestCase):
    def test_sprites_survive_trimming_and_spilling_onto_further_pages(self):
        sprites = [speckled(f"large_{index}", 900 + index, 800, margin=index) for index in range(6)]
        sprites += [speckled("small", 3, 5, margin=2), Sprite("empty", "play", np.zeros((4, 4, 4), np.uint8), (0, 0))]
        pages, index = pack(sprites)
        pixels, entries = {page.name: page.pixels for page in pages}, {entry[0]: entry[1:10] for entry in index}
        self.assertEqual(list(pixels), ["play", "play_1"])
        for sprite in sprites:
            page, x, y, width, height, left, top, full_width, full_height = entries[sprite.name]
            frame = np.zeros((full_height, full_width, 4), np.uint8)
            frame[top:top + height, left:left + width] = pixels[page][y:y + height, x:x + width]
            self.assertTrue(np.array_equal(frame, sprite.pixels), sprite.name)
            self.assertTrue(np.array_equal(pixels[page][y - 1, x - 1], pixels[page][y, x]), "the edge is repeated")

    def test_a_page_is_saved_exactly_with_a_palette_where_asked_and_its_colours_allow_and_as_wide_as_a_power_of_two(self):
        colors = np.random.RandomState(1).randint(0, 256, (40, 4), np.uint8)
        few = colors[np.random.RandomState(2).randint(0, len(colors), (30, 50))]
        many = np.random.RandomState(3).randint(0, 256, (30, 50, 4), np.uint8)
        for pixels, paletted, mode in ((few, True, "P"), (many, True, "RGBA"), (few, False, "RGBA")):
            page = Page("page", paletted)
            page.place(pixels)
            with tempfile.TemporaryDirectory() as folder:
                page.save(Path(folder))
                saved = Image.open(Path(folder) / "page.png")
                self.assertEqual(saved.mode, mode)
                self.assertEqual(saved.size, (64, 32))
                self.assertTrue(np.array_equal(np.array(saved.convert("RGBA"))[:32, :64], page.pixels[:32, :64]))

    def test_a_picture_goes_lower_down_rather_than_make_the_page_wider(self):
        page = Page("page")
        for width, height in ((30, 60), (14, 20)):
            page.place(np.full((height, width, 4), 255, np.uint8))
        self.assertEqual(page.place(np.full((30, 30, 4), 255, np.uint8)), (33, 23), "beside the second, under its top")
        with tempfile.TemporaryDirectory() as folder:
            page.save(Path(folder))
            self.assertEqual(Image.open(Path(folder) / "page.png").size, (64, 62))

    def test_a_sprite_larger_than_a_page_is_named(self):
        self.assertRaisesRegex(SpriteError, "banner", pack, [speckled("banner", PAGE_SIZE, 2)])


if __name__ == "__main__":
    unittest.main()
