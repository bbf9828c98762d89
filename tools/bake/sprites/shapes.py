"""Shapes as functions of sample points. Each gives the points it covers and its slope there.

The slope is the x and y of the surface's unit normal, y down: (0, 0) faces the viewer.
"""
from typing import NamedTuple

import numpy as np

EPSILON = 1e-6


class Surface(NamedTuple):
    mask: np.ndarray
    slope_x: np.ndarray
    slope_y: np.ndarray


def ellipse(x, y, center, radii):
    slope_x = (x - center[0]) / max(radii[0], EPSILON)
    slope_y = (y - center[1]) / max(radii[1], EPSILON)
    return Surface(slope_x**2 + slope_y**2 <= 1, slope_x, slope_y)


def capsule(x, y, start, end, start_radius, end_radius):
    along, away_x, away_y = _from_segment(x, y, start, end)
    radius = np.maximum(start_radius + (end_radius - start_radius) * along, EPSILON)
    return Surface(np.hypot(away_x, away_y) <= radius, away_x / radius, away_y / radius)


def polygon(x, y, points, bevel):
    inside = np.zeros(x.shape, bool)
    depth = np.full(x.shape, np.inf)
    inward_x, inward_y = np.zeros(x.shape), np.zeros(x.shape)
    for start, end in zip(points, [*points[1:], points[0]]):
        if start[1] != end[1]:
            crossing_x = start[0] + (y - start[1]) * (end[0] - start[0]) / (end[1] - start[1])
            inside ^= ((start[1] > y) != (end[1] > y)) & (x < crossing_x)
        _, away_x, away_y = _from_segment(x, y, start, end)
        distance = np.hypot(away_x, away_y)
        nearer = distance < depth
        depth[nearer], inward_x[nearer], inward_y[nearer] = distance[nearer], away_x[nearer], away_y[nearer]
    return _bevelled(inside, depth, -inward_x, -inward_y, bevel)


def box(x, y, corner, size, rounding, bevel):
    from_center_x, from_center_y = x - corner[0] - size[0] / 2, y - corner[1] - size[1] / 2
    over_x = np.abs(from_center_x) - size[0] / 2 + rounding
    over_y = np.abs(from_center_y) - size[1] / 2 + rounding
    in_corner = (over_x > 0) & (over_y > 0)
    depth = rounding - np.where(in_corner, np.hypot(over_x, over_y), np.maximum(over_x, over_y))
    out_x = np.sign(from_center_x) * np.where(in_corner, over_x, over_x > over_y)
    out_y = np.sign(from_center_y) * np.where(in_corner, over_y, over_x <= over_y)
    return _bevelled(depth >= 0, depth, out_x, out_y, bevel)


def _from_segment(x, y, start, end):
    """How far along the segment (0 to 1) each point's nearest point lies, and the way from there to the point."""
    run_x, run_y = end[0] - start[0], end[1] - start[1]
    along = np.clip(((x - start[0]) * run_x + (y - start[1]) * run_y) / (run_x**2 + run_y**2 + EPSILON), 0, 1)
    return along, x - start[0] - along * run_x, y - start[1] - along * run_y


def _bevelled(mask, depth, out_x, out_y, bevel):
    """A flat face whose outer `bevel` pixels round off towards the edge."""
    tilt = np.clip(1 - (depth - 0.4) / bevel, 0, 1) if bevel else 0
    scale = tilt / (np.hypot(out_x, out_y) + EPSILON)
    return Surface(mask, out_x * scale, out_y * scale)
