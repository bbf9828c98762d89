"""The deep wood's far trees, on a page of their own: few rooms show them, and a group reads the page only if one
does."""
from .backdrop import strips, thicket

PAGE = "jungle_thicket"


def sprites():
    yield "jungle/thicket/far", strips(thicket())
