"""Everything that a sprite source draws with, but for the colours, which are in `palette`."""
import math

from .canvas import Canvas, from_grid
from .fields import bayer, grown, noise, shifted

__all__ = ["Canvas", "bayer", "from_grid", "grown", "lerp", "noise", "phases", "polar", "shifted", "squash", "wave"]


def phases(count):
    """Where each of `count` frames lies in its animation, from 0 to just under 1."""
    return [index / count for index in range(count)]


def wave(phase):
    """A sine that goes round once as the phase goes from 0 to 1."""
    return math.sin(phase * math.tau)


def polar(degrees, radius, center=(0, 0)):
    """The point at an angle, clockwise from the right."""
    return center[0] + radius * math.cos(math.radians(degrees)), center[1] + radius * math.sin(math.radians(degrees))


def lerp(start, end, part):
    return start + (end - start) * part


def squash(amount):
    """A scale that flattens by `amount` (stretches, when negative) and keeps the area."""
    return 1 + amount, 1 / (1 + amount)
