"""On the phone's hints a finger drags to either side of the screen, and the arrow that says which way stands clear of
both the finger and the screen's rim, so that it never reads as part of the hand."""
import importlib
import sys
import unittest
from pathlib import Path

import yaml

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "bake"))
from sprites import sources
from sprites.fields import grown
from sprites.kit import Canvas


def hints_module():
    source = sources.SOURCE_DIR / "interface/hints.py"
    list(sources._draw(source))  # Registers the package that the sources import from.
    return importlib.import_module(sources._module_name(source))


def bubble_finger_drags():
    """How far the bubble's own finger stands from the screen's middle at each end of its walking drag."""
    states = yaml.safe_load((ROOT / "data/animators/hints.yaml").read_text())["hint_finger"]["states"]
    hints = hints_module()
    return {x - hints.PHONE_X for x in states["tutorial_mobile_move_finger"]["keys"]["x"].values()} - {0}


class HintFingerTest(unittest.TestCase):
    def setUp(self):
        self.hints = hints_module()

    def drawn(self, draw):
        canvas = Canvas(self.hints.WIDTH, self.hints.HEIGHT)
        draw(canvas)
        return canvas

    def test_the_bubbles_finger_drags_as_far_as_the_pictures_finger(self):
        self.assertEqual(bubble_finger_drags(), {self.hints.FINGER_DRAG, -self.hints.FINGER_DRAG})

    def test_the_arrow_stands_clear_of_the_finger_and_of_the_rim(self):
        hints = self.hints
        phone = self.drawn(hints.draw_phone).pixels
        screen = self.drawn(lambda canvas: canvas.box((hints.PHONE_X - 15, -9), (30, 18), (0, 0, 0, 255))).mask
        for going in (-1, 1):
            with self.subTest(going=going):
                controls = self.drawn(lambda canvas: hints.draw_controls(canvas, True, going)).pixels
                arrow = (controls != phone).any(axis=2)
                hand = self.drawn(lambda canvas: hints.draw_hand(canvas, hints.FINGER_DRAG * going, False)).mask
                around = grown(arrow, corners=True)
                self.assertTrue(arrow.any())
                self.assertFalse((around & hand).any(), "the arrow touches the finger")
                self.assertFalse((around & ~screen).any(), "the arrow touches the screen's rim")


if __name__ == "__main__":
    unittest.main()
