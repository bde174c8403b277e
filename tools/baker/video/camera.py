"""The camera: what part of a set is on the screen, at each depth."""

import math

import cairo

from .timing import FRAME_RATE, check_names, curve, route

WIDTH, HEIGHT = 1280, 720


class Camera:
    def __init__(self, settings: dict, seconds: float):
        check_names(settings, ("at", "width", "roll", "shake"))
        self._at = route(settings["at"])
        self._width = curve("width", settings["width"])
        self._roll = curve("roll", settings.get("roll", 0))
        self._shake = curve("shake", settings.get("shake", 0))
        self.times = [frame / FRAME_RATE for frame in range(round(seconds * FRAME_RATE))]
        self._widest = max(self.times, key=self._width)

    def view(self, time: float, parallax: float) -> cairo.Matrix:
        """From the set to the screen. Layers of any parallax line up as drawn when the view is at its widest."""
        home, home_width = self._at(self._widest), self._width(self._widest)
        x, y = (start + (now - start) * parallax for start, now in zip(home, self._at(time)))
        zoom = WIDTH / home_width * (home_width / self._width(time)) ** parallax
        shake = self._shake(time)
        matrix = cairo.Matrix(x0=WIDTH / 2 + shake * math.sin(time * 61), y0=HEIGHT / 2 + shake * math.sin(time * 47 + 1))
        matrix.rotate(math.radians(self._roll(time)))
        matrix.scale(zoom, zoom)
        matrix.translate(-x, -y)
        return matrix
