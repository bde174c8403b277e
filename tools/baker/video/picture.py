"""The layer that shows a drawing: a set, a prop or an actor.

Frames that share a pose share a plate: one cached render of as much of the drawing as they show. So scenery is
drawn once however the camera moves, and only what changes its pose is drawn for every frame.
"""

import functools
import math
from collections import defaultdict

import cairo

from .. import drawing, render
from .acting import Performance, find_drawing
from .camera import HEIGHT, WIDTH
from .layer import Layer, magnification, rgb

# Plates are cut on a grid of this many pixels, so that most changes of framing find theirs in the cache.
_GRID = 96


class Picture(Layer):
    KEYED = {"tint": "#fff"}
    FIXED = ("drawing", "box", "origin", "detail", "only", "show", "hide", "pose", "poses", "pivots", "act")

    def __init__(self, name, settings, camera, layers):
        super().__init__(name, settings, camera, layers)
        self._source = find_drawing(settings["drawing"])
        self._box = settings.get("box") or drawing.load(self._source).view_box
        self._origin = settings.get("origin", (0, 0))
        self._performance = Performance(self._source, settings)
        self._shown: tuple[render.Shot, cairo.ImageSurface] | None = None

    def to_screen(self, time):
        return cairo.Matrix(x0=-self._origin[0], y0=-self._origin[1]) * super().to_screen(time)

    def paint(self, context, time, opacity):
        if time not in self._plates:
            return
        plate, held = self._plates[time]
        if not self._shown or self._shown[0] is not plate:
            self._shown = plate, _develop(plate, held)
        surface = _tinted(self._shown[1], rgb(self.value("tint", time)))
        context.rectangle(*self._box)
        context.clip()
        x, y, width, height = plate.box
        context.translate(x, y)
        context.scale(width / plate.size[0], height / plate.size[1])
        context.set_source_surface(surface)
        context.get_source().set_filter(cairo.FILTER_BILINEAR)
        context.paint_with_alpha(opacity)

    @functools.cached_property
    def _plates(self) -> dict[float, tuple[render.Shot, bool]]:
        """For each time at which the drawing is in sight: its plate, and whether other frames share it."""
        views = {time: self.to_screen(time) for time in self.camera.times if self.value("opacity", time) > 0}
        seen = {time: part for time, view in views.items() if (part := self._part_in_sight(view))}
        if not seen:
            return {}
        if detail := self.settings.get("detail"):
            x, y, width, height = self._box
            seen = dict.fromkeys(seen, (x, y, x + width, y + height))
            densities = dict.fromkeys(seen, detail)
        else:
            densities = _densities({time: magnification(views[time]) for time in seen})
        poses = {time: self._performance.at(time) for time in seen}
        groups = defaultdict(list)
        for time in seen:
            groups[repr(poses[time].values), densities[time]].append(time)

        plates = {}
        for (_, density), times in groups.items():
            lefts, tops, rights, bottoms = zip(*(seen[time] for time in times))
            left, top = (math.floor(min(edges) * density / _GRID) * _GRID for edges in (lefts, tops))
            right, bottom = (math.ceil(max(edges) * density / _GRID) * _GRID for edges in (rights, bottoms))
            size = (right - left, bottom - top)
            box = tuple(pixels / density for pixels in (left, top, *size))
            plates |= dict.fromkeys(times, (render.Shot(self._source, poses[times[0]], box, size), len(times) > 1))
        return plates

    def _part_in_sight(self, view: cairo.Matrix) -> tuple[float, float, float, float] | None:
        inverse = cairo.Matrix(*view)
        inverse.invert()
        xs, ys = zip(*(inverse.transform_point(x, y) for x in (-2, WIDTH + 2) for y in (-2, HEIGHT + 2)))
        x, y, width, height = self._box
        left, top, right, bottom = max(x, min(xs)), max(y, min(ys)), min(x + width, max(xs)), min(y + height, max(ys))
        return (left, top, right, bottom) if left < right and top < bottom else None


def _densities(needed: dict[float, float]) -> dict[float, float]:
    """Rounds pixels per unit up to as few values as will do: a plate may be shown at down to half its size."""
    finest = 2 ** (math.ceil(4 * math.log2(max(needed.values()))) / 4)
    return {time: finest / 2 ** math.floor(math.log2(finest / need) + 1e-9) for time, need in needed.items()}


def _develop(plate: render.Shot, held: bool) -> cairo.ImageSurface:
    if held:
        return render.to_surface(render.render_overscanned(plate))
    document = render.framed(drawing.load(plate.source).posed(plate.pose), plate.box, plate.size)
    return render.rasterise(document, plate.size, plate.source)


def _tinted(surface: cairo.ImageSurface, colour: tuple[float, ...]) -> cairo.ImageSurface:
    if min(colour) == 1:
        return surface
    result = surface.create_similar_image(cairo.FORMAT_ARGB32, surface.get_width(), surface.get_height())
    context = cairo.Context(result)
    context.set_source_rgb(*colour)
    context.paint()
    context.set_source_surface(surface)
    for operator in (cairo.OPERATOR_MULTIPLY, cairo.OPERATOR_DEST_IN):
        context.set_operator(operator)
        context.paint()
    return result
