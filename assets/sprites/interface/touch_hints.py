"""The phone's hints, on a page of their own, which the desktop edition never reads."""
from .hints import pictures

PAGE = "touch"


def sprites():
    yield from pictures("_touch", touch=True)
