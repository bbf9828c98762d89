"""The title's forest at dawn and by night, which only the ending shows, and so on the ending's page."""
from ..title.forest import DAWN_LEAVES, NIGHT_LEAVES, treetops
from ..title.vista import DAWN, NIGHT, sky


def sprites():
    yield from sky("ending/dawn", DAWN)
    yield "ending/dawn/treetops", treetops(DAWN_LEAVES)
    yield from sky("ending/night", NIGHT)
    yield "ending/night/treetops", treetops(NIGHT_LEAVES)
