"""Bakes sound recipes and scores into the clips that the game plays. See docs/sound.md."""

from .bank import bake_audio
from .programs import AudioError

__all__ = ["AudioError", "bake_audio"]
