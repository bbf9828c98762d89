"""The colours of assets/palette.gpl. Each ramp is a constant of this module, darkest first: PLUM[2] is "plum2"."""
from pathlib import Path

PALETTE_FILE = Path(__file__).resolve().parents[3] / "assets" / "palette.gpl"


def _read_colors():
    rows = (line.split() for line in PALETTE_FILE.read_text().splitlines())
    return {row[3]: (*map(int, row[:3]), 255) for row in rows if len(row) == 4 and row[0].isdigit()}


def _group_into_ramps(colors):
    ramps = {}
    for name, color in colors.items():
        ramps.setdefault(name.rstrip("0123456789").upper(), []).append(color)
    return {name: tuple(ramp) for name, ramp in ramps.items()}


def faded(color, opacity):
    """The colour with an opacity from 0 to 1."""
    return (*color[:3], round(255 * opacity))


COLORS = _read_colors()
globals().update(_group_into_ramps(COLORS))

CLEAR = (0, 0, 0, 0)
OUTLINE = COLORS["ink0"]
WHITE = COLORS["stone4"]
PURE_WHITE = (255, 255, 255, 255)  # For sprites that the game tints.
