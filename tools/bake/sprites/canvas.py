"""The picture that a sprite source draws on."""
import copy
import math
from contextlib import contextmanager

import numpy as np

from . import shapes
from .fields import bayer, grown, through_ramp
from .palette import CLEAR, OUTLINE, WHITE

LIGHT = np.array([-0.48, -0.62, 0.62])  # From the upper left, y down.

# How a surface's facing towards the light maps to a ramp: a flat face takes the middle, a glint the top.
FACINGS = (-0.7, -0.22, 0.28, 0.69, 0.955, 1.0)
LEVELS = (0.0, 0.2, 0.4, 0.6, 0.8, 1.0)

PIVOTS = {"center": (0.5, 0.5), "bottom": (0.5, 1), "top": (0.5, 0), "top_left": (0, 0), "bottom_left": (0, 1)}


class Canvas:
    """Pixels with a pivot. All coordinates count from the pivot, x to the right and y down.

    A `paint` is a colour (flat), a ramp (shaded by the shape's normal) or CLEAR (erases). Shapes take the options
    of `fill` and `light`, `dither`; they return the mask of what they covered.
    """

    def __init__(self, width, height, pivot="center"):
        if isinstance(pivot, str):
            pivot = (int(width * PIVOTS[pivot][0]), int(height * PIVOTS[pivot][1]))
        self.width, self.height, self.pivot = width, height, pivot
        self.pixels = np.zeros((height, width, 4), np.uint8)
        self.x, self.y = np.meshgrid(np.arange(width) + 0.5 - pivot[0], np.arange(height) + 0.5 - pivot[1])
        self._pose = np.identity(3)

    @property
    def shape(self):
        return self.height, self.width

    @property
    def mask(self):
        """Where something is drawn."""
        return self.pixels[..., 3] > 0

    @contextmanager
    def posed(self, move=(0, 0), turn=0, scale=1, about=(0, 0)):
        """Scales, then turns (degrees, clockwise) about a point, then moves what the block draws. Poses nest."""
        scale_x, scale_y = np.broadcast_to(scale, 2)
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        pose = np.identity(3)
        pose[:2, :2] = [[cos * scale_x, -sin * scale_y], [sin * scale_x, cos * scale_y]]
        pose[:2, 2] = np.add(about, move) - pose[:2, :2] @ about
        outer, self._pose = self._pose, self._pose @ pose
        yield self
        self._pose = outer

    def local(self, window=np.s_[:, :]):
        """The x and y of every pixel's centre in the current pose, for masks that follow it."""
        back = np.linalg.inv(self._pose)
        return tuple(row[0] * self.x[window] + row[1] * self.y[window] + row[2] for row in back[:2])

    def ellipse(self, center, radii, paint, **options):
        window = self._window_around([center], np.max(radii))
        surface = shapes.ellipse(*self.local(window), center, np.broadcast_to(radii, 2))
        return self._shade(window, surface, paint, **options)

    def capsule(self, start, end, radii, paint, **options):
        """A limb; `radii` is one radius, or one for each end."""
        window = self._window_around([start, end], np.max(radii))
        surface = shapes.capsule(*self.local(window), start, end, *np.broadcast_to(radii, 2))
        return self._shade(window, surface, paint, **options)

    def polygon(self, points, paint, bevel=1.5, **options):
        points = list(points)
        window = self._window_around(points)
        return self._shade(window, shapes.polygon(*self.local(window), points, bevel), paint, **options)

    def box(self, corner, size, paint, rounding=0, bevel=1, **options):
        window = self._window_around([corner, np.add(corner, size)])
        return self._shade(window, shapes.box(*self.local(window), corner, size, rounding, bevel), paint, **options)

    def line(self, points, color, **options):
        """A line one pixel thick through the points."""
        mask = np.zeros(self.shape, bool)
        corners = [self._pixel_at(point) for point in points]
        for start, end in zip(corners, corners[1:] or corners):
            steps = max(abs(end[0] - start[0]), abs(end[1] - start[1])) + 1
            for column, row in np.rint(np.linspace(start, end, steps)).astype(int):
                if 0 <= column < self.width and 0 <= row < self.height:
                    mask[row, column] = True
        return self.fill(mask, color, **options)

    def dot(self, at, color, **options):
        return self.line([at], color, **options)

    def grid(self, at, text, ramp=(), legend=None, **options):
        """Pixels written as text, centred on `at`; see `from_grid`."""
        return self.stamp(from_grid(text, ramp, legend), at, **options)

    def stamp(self, other, at=(0, 0), warp=False, **options):
        """Draws another canvas with its pivot on `at`. The pose only moves it, unless `warp` is set."""
        if warp:
            x, y = (axis - offset for axis, offset in zip(self.local(), at))
        else:
            column, row = self._pixel_at(at)
            x, y = self.x + self.pivot[0] - column, self.y + self.pivot[1] - row
        columns, rows = np.floor(x + other.pivot[0]).astype(int), np.floor(y + other.pivot[1]).astype(int)
        within = (columns >= 0) & (columns < other.width) & (rows >= 0) & (rows < other.height)
        colors = other.pixels[rows.clip(0, other.height - 1), columns.clip(0, other.width - 1)]
        return self.fill(within & (colors[..., 3] > 0), colors, **options)

    def fill(self, mask, color, clip=None, behind=False, edge=None):
        """Sets the masked pixels to a colour, or to those of a picture-sized array of colours.

        `clip` is a mask to stay within, `behind` spares what is drawn already, and `edge` is the colour of a line
        that parts the new pixels from the old ones around them.
        """
        mask = np.broadcast_to(mask, self.shape)
        if clip is not None:
            mask = mask & clip
        if behind:
            mask = mask & ~self.mask
        if edge is not None:
            self.pixels[grown(mask) & self.mask] = edge
        self.pixels[mask] = np.broadcast_to(np.asarray(color, np.uint8), self.pixels.shape)[mask]
        return mask

    def gradient(self, mask, ramp, level, dither=0.0, **options):
        """Fills the mask through a ramp by a level from 0 to 1 for each pixel."""
        return self.fill(mask, through_ramp(ramp, np.broadcast_to(level, self.shape), dither), **options)

    def outline(self, color=OUTLINE, corners=False):
        """Draws a line around everything drawn so far."""
        self.fill(grown(self.mask, corners), color, behind=True)
        return self

    def dissolve(self, amount):
        """Erases a share of the pixels (a number, or one for each pixel) in a dither pattern."""
        self.fill(bayer(self.shape) < amount, CLEAR)
        return self

    def recolored(self, old, new):
        """A copy in which each colour of the ramp `old` is the matching one of `new`."""
        result = copy.deepcopy(self)
        for old_color, new_color in zip(old, new):
            result.fill((self.pixels == old_color).all(axis=2), new_color)
        return result

    def silhouette(self, color=WHITE):
        result = copy.deepcopy(self)
        result.fill(self.mask, color)
        return result

    def flipped(self, vertical=False):
        """A copy mirrored about the pivot."""
        x, y = self.pivot
        result = Canvas(self.width, self.height, (x, self.height - y) if vertical else (self.width - x, y))
        result.pixels[:] = np.flip(self.pixels, 0 if vertical else 1)
        return result

    def cropped(self, corner, size, pivot="center"):
        """A copy of the box that starts at `corner`, with a pivot of its own."""
        result = Canvas(*size, pivot)
        result.stamp(self, (-corner[0] - result.pivot[0], -corner[1] - result.pivot[1]))
        return result

    def _pixel_at(self, point):
        x, y, _ = self._pose @ (*point, 1)
        return math.floor(x + self.pivot[0] + shapes.EPSILON), math.floor(y + self.pivot[1] + shapes.EPSILON)

    def _window_around(self, points, margin=0):
        """The rows and columns that a shape can cover. Leaving out the rest makes large canvases quick to draw on."""
        low, high = np.min(points, axis=0) - margin, np.max(points, axis=0) + margin
        corners = np.array([self._pixel_at((x, y)) for x in (low[0], high[0]) for y in (low[1], high[1])])
        # Starting on a multiple of four keeps the dither pattern in step with the whole picture's.
        (left, top), (right, bottom) = np.maximum(corners.min(0) - 1, 0) // 4 * 4, np.maximum(corners.max(0) + 2, 0)
        return np.s_[top:bottom, left:right]

    def _shade(self, window, surface, paint, light=0.0, dither=0.0, **options):
        mask = np.zeros(self.shape, bool)
        mask[window] = surface.mask
        if np.ndim(paint) == 1:
            return self.fill(mask, paint, **options)
        # The light stays where it is while the shape turns.
        axes = self._pose[:2, :2] / np.linalg.norm(self._pose[:2, :2], axis=0)
        slope_x, slope_y = (row[0] * surface.slope_x + row[1] * surface.slope_y for row in axes)
        rise = np.sqrt(np.clip(1 - slope_x**2 - slope_y**2, 0, 1))
        facing = LIGHT[0] * slope_x + LIGHT[1] * slope_y + LIGHT[2] * rise
        level = np.interp(facing, FACINGS, LEVELS) + np.broadcast_to(light, self.shape)[window]
        colors = np.zeros_like(self.pixels)
        colors[window] = through_ramp(paint, level, dither)
        return self.fill(mask, colors, **options)


def from_grid(text, ramp=(), legend=None, pivot="center"):
    """A canvas from rows of letters, parted by white space.

    "." is nothing, "#" the outline's ink, "w" white and a digit a colour of `ramp`; `legend` adds other letters.
    """
    colors = {".": CLEAR, "#": OUTLINE, "w": WHITE, **{str(i): color for i, color in enumerate(ramp)}, **(legend or {})}
    rows = text.split()
    canvas = Canvas(max(map(len, rows)), len(rows), pivot)
    for y, row in enumerate(rows):
        canvas.pixels[y, :len(row)] = [colors[letter] for letter in row]
    return canvas
