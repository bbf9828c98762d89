"""Turns the drawings in assets/sprites into atlas pages and their index."""
from .atlas import bake_sprites
from .sources import SpriteError

__all__ = ["SpriteError", "bake_sprites"]
