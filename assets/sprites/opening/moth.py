"""The Cindermoth far away over its crater: the boss's own pictures, put together and made small."""
import numpy as np

from sprites.kit import Canvas, phases, wave
from sprites.palette import COLORS

from ..bosses.cindermoth_body import ARMOUR, wing
from ..bosses.cindermoth_head import Pose, draw_head

WING_SHRINK, HEAD_SHRINK = 2.6, 2.2  # The head stays larger, so that its face can be read.
PALETTE = np.array(list(COLORS.values()))


def shrunk(canvas, factor):
    """Each pixel takes the palette's nearest colour to the mean of those that it stands for."""
    result = Canvas(int(canvas.width / factor), int(canvas.height / factor),
                    tuple(round(part / factor) for part in canvas.pivot))
    sums = canvas.pixels * canvas.mask[..., None].astype(float)
    for axis, length in enumerate(result.shape):
        sums = np.add.reduceat(sums, (np.arange(length) * factor).astype(int), axis)
    covered = sums[..., 3] / 255
    means = sums / np.maximum(covered, 1)[..., None]
    nearest = np.argmin(((means[..., None, :] - PALETTE)**2).sum(-1), -1)
    result.fill(covered > factor**2 / 2, PALETTE[nearest])
    return result


def far_moth(phase):
    canvas = Canvas(132, 92, (66, 42))
    right_wing = shrunk(wing(wave(phase), 3 * wave(phase + 0.25)), WING_SHRINK)
    canvas.stamp(right_wing, (4, 0))
    canvas.stamp(right_wing.flipped(), (-4, 0))
    for ring in range(6, 0, -1):
        sway = 0.25 * ring * wave(phase - ring / 8)
        canvas.ellipse((sway, 7 + 4 * ring), (11 - 1.3 * ring, 4), ARMOUR, edge=ARMOUR[0])
    canvas.stamp(shrunk(draw_head(Pose(jaw=0.5, eyes="blazing", ruffle=phase)), HEAD_SHRINK).outline(), (0, -2))
    return canvas.outline()


def sprites():
    yield "opening/moth", map(far_moth, phases(6))
