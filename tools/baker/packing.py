"""Fitting rectangles into a sheet."""

import math

import numpy as np

from .project import BakeError

MAX_SIDE = 4096

Size = tuple[int, int]
Point = tuple[int, int]


def pack(sizes: list[Size]) -> tuple[Size, list[Point]]:
    """Returns the size of a small, roughly square sheet, and each rectangle's top-left corner in it."""
    side = math.sqrt(sum(width * height for width, height in sizes))
    widest = max(width for width, _ in sizes)
    widths = sorted({min(MAX_SIDE, max(widest, math.ceil(side * slack))) for slack in (1, 1.06, 1.15, 1.3)})
    layouts = [layout for width in widths if (layout := _fill(sizes, width))] or [_fill(sizes, MAX_SIDE)]
    if not layouts[0]:
        raise BakeError(f"the frames do not fit in {MAX_SIDE} x {MAX_SIDE} pixels")
    return min(layouts, key=lambda layout: math.prod(layout[0]))


def _fill(sizes: list[Size], sheet_width: int) -> tuple[Size, list[Point]] | None:
    """Places the tallest first, each as high as it will go. `free` holds the maximal empty rectangles."""
    free = np.array([[0, 0, sheet_width, MAX_SIDE]])
    corners = [(0, 0)] * len(sizes)
    used_width = used_height = 0
    for index in sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0])):
        width, height = sizes[index]
        roomy = free[(free[:, 2] - free[:, 0] >= width) & (free[:, 3] - free[:, 1] >= height)]
        if len(roomy) == 0:
            return None
        y, x = min(roomy[:, [1, 0]].tolist())
        corners[index] = (x, y)
        used_width, used_height = max(used_width, x + width), max(used_height, y + height)
        free = _occupy(free, x, y, x + width, y + height)
    return (used_width, used_height), corners


def _occupy(free: np.ndarray, left: int, top: int, right: int, bottom: int) -> np.ndarray:
    hit = (free[:, 0] < right) & (free[:, 2] > left) & (free[:, 1] < bottom) & (free[:, 3] > top)
    pieces = {
        piece
        for x0, y0, x1, y1 in free[hit].tolist()
        for piece in ((x0, y0, left, y1), (right, y0, x1, y1), (x0, y0, x1, top), (x0, bottom, x1, y1))
        if piece[0] < piece[2] and piece[1] < piece[3]
    }
    fresh = np.array(sorted(pieces), dtype=free.dtype).reshape(-1, 4)
    every = np.concatenate([free[~hit], fresh])
    inside = (fresh[:, None, :2] >= every[:, :2]).all(axis=2) & (fresh[:, None, 2:] <= every[:, 2:]).all(axis=2)
    return np.concatenate([free[~hit], fresh[inside.sum(axis=1) == 1]])
