"""Turns the room drawings in assets/rooms into level files and the list of level groups."""
from .errors import RoomError
from .project import Project

__all__ = ["Project", "RoomError"]
