"""Pictures of the title's that the ending and the credits show too, drawn again on the ending's page: these scenes then
read neither the title's page nor the jungle's, each much larger than all that they borrow from it."""
from sprites.kit import phases

from ..jungle.plants import fern
from ..title.cast import cheering
from ..title.forest import forest_floor
from ..title.logo import SMALL, logo


def sprites():
    yield from forest_floor("ending/forest")
    yield "ending/forest/plant", map(fern, phases(8))
    yield "ending/hero_cheer", map(cheering, phases(6))
    yield "ending/logo_small", logo(SMALL)
