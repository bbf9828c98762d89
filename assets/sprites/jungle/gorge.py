"""The gorge's far falls, on a page of their own: few rooms show them, and a group reads the page only if one does."""
from .backdrop import gorge, strips

PAGE = "jungle_gorge"


def sprites():
    yield "jungle/gorge/far", strips(gorge())
