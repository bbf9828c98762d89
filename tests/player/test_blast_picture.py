"""A bomb's blast looks hot exactly as far as it kills the hero, so that a player can see where death ends."""
import sys
import unittest
from pathlib import Path

import numpy as np
import yaml

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "bake"))
from sprites.palette import FIRE, WHITE
from sprites.sources import SOURCE_DIR, _draw

HOT = [FIRE[step] for step in range(len(FIRE))] + [WHITE]


def die_range():
    """How near the blast the middle of the hero has to be to die."""
    hero = yaml.safe_load((ROOT / "data/templates/player/hero.yaml").read_text())
    return next(component["m_DieRange"] for component in hero["Player"]["components"].values()
                if isinstance(component, dict) and "m_DieRange" in component)


def hot_reaches():
    """For each frame of the blast, how far from its middle the furthest hot pixel lies; None for one without."""
    reaches = []
    for frame in _draw(SOURCE_DIR / "effects/explosion.py"):
        height, width = frame.pixels.shape[:2]
        x, y = np.meshgrid(np.arange(width) + 0.5 - frame.pivot[0], np.arange(height) + 0.5 - frame.pivot[1])
        hot = np.zeros((height, width), bool)
        for colour in HOT:
            hot |= np.all(frame.pixels == np.array(colour, np.uint8), axis=2)
        reaches.append(np.hypot(x, y)[hot].max() if hot.any() else None)
    return reaches


class BlastPictureTest(unittest.TestCase):
    def test_nothing_hot_is_drawn_beyond_the_reach_of_death_and_the_flash_reaches_it(self):
        reach = die_range()
        reaches = hot_reaches()
        for index, furthest in enumerate(reaches):
            if furthest is not None:
                self.assertLessEqual(furthest, reach, f"frame {index}")
        self.assertGreaterEqual(max(furthest for furthest in reaches if furthest is not None), reach - 2)


if __name__ == "__main__":
    unittest.main()
