"""Spikes for the four sides of a cell. The first frame is at rest; the others are the glint."""
from sprites.kit import Canvas, from_grid
from sprites.palette import FIRE, STONE, WHITE

# Lit from the left, and from above once it lies on its side.
BLADE = """
...#....
..#o#...
..#o#...
..#oO#..
.#oOr#..
.#4Or#..
.#4421#.
#44421#.
#44321#.
#443221#
#433211#
#111100#
"""
SPARKLES = ("w", ".w. www .w.", "..w.. ..w.. wwwww ..w.. ..w..", ".w. w.w .w.")
GLINT_FRAMES = 8
TIP = (3, 6)


def pointing_up(frame):
    canvas = Canvas(16, 16, pivot="top_left")
    blade = from_grid(BLADE, STONE, {"o": FIRE[3], "O": FIRE[2], "r": FIRE[1]}, pivot="top_left")
    for x in (0, 8):
        canvas.stamp(blade, (x, 4))
    if 1 <= frame <= 4:
        steel = canvas.pixels[..., 0] > 60
        canvas.fill(steel & (abs(canvas.y + canvas.x / 4 - 19 + 3 * frame) < 1.5), WHITE)
    if frame >= 4:
        canvas.grid(TIP, SPARKLES[frame - 4])
    return canvas


def turned(canvas, side):
    if side in ("down", "right"):
        canvas.pixels = canvas.pixels[::-1]
    if side in ("left", "right"):
        canvas.pixels = canvas.pixels.swapaxes(0, 1)
    canvas.pixels = canvas.pixels.copy()
    return canvas


def sprites():
    for side in ("up", "down", "left", "right"):
        yield f"hazards/spikes/{side}", [turned(pointing_up(frame), side) for frame in (*range(GLINT_FRAMES), 0)]
