"""Eyes and marks that several enemies share."""
from sprites.kit import from_grid
from sprites.palette import FIRE

GLARE = from_grid("""
##...
ww##.
ww#w.
.w#w.
""")
WIDE = from_grid("""
.www.
wwwww
ww#ww
wwwww
.www.
""")
SHUT = from_grid("""
#...
.###
""")
CROSSED = from_grid("""
w.w
.w.
w.w
""")
CROSSED_DARK = from_grid("""
#.#
.#.
#.#
""")
ALARM = from_grid("""
.###.
#443#
#432#
#432#
#322#
.#2#.
.###.
#432#
#322#
.###.
""", FIRE)
