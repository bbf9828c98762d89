"""The jungle's plants again, on the title's own page: the title then needs no page of the jungle's beside its own."""
from ..jungle.plants import undergrowth


def sprites():
    yield from undergrowth("title")
