"""What all layers of a shot share: their place, their opacity and how they mix with what lies behind."""

import math

import cairo

from ..project import BakeError
from .camera import Camera
from .timing import check_names, curve, route

_BLENDS = {
    "over": cairo.OPERATOR_OVER,
    "add": cairo.OPERATOR_ADD,
    "screen": cairo.OPERATOR_SCREEN,
    "multiply": cairo.OPERATOR_MULTIPLY,
    "light": cairo.OPERATOR_COLOR_DODGE,
}
_PLACEMENT = {"x": 0, "y": 0, "scale": 1, "squash": 1, "rotate": 0, "flip": False, "opacity": 1}


def rgb(colour: str) -> tuple[float, ...]:
    digits = colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:])
    return tuple(channel / 255 for channel in bytes.fromhex(digits))


def magnification(matrix: cairo.Matrix) -> float:
    return max(math.hypot(matrix.xx, matrix.yx), math.hypot(matrix.xy, matrix.yy))


class Layer:
    """A kind of layer names its animated settings with their defaults in KEYED, and its other ones in FIXED."""

    KEYED: dict = {}
    FIXED: tuple[str, ...] = ()
    BLEND = "over"

    def __init__(self, name: str, settings: dict, camera: Camera, layers: dict[str, "Layer"]):
        keyed = _PLACEMENT | self.KEYED
        check_names(settings, (*keyed, *self.FIXED, "kind", "at", "on", "parallax", "blend"))
        self.name = name
        self.settings = settings
        self.camera = camera
        self._layers = layers
        self._curves = {key: curve(key, settings.get(key, default)) for key, default in keyed.items()}
        self._route = route(settings.get("at", [0, 0]))
        self._operator = _BLENDS[settings.get("blend", self.BLEND)]

    def value(self, name: str, time: float):
        return self._curves[name](time)

    def placement(self, time: float) -> cairo.Matrix:
        """From the layer's own coordinates to the set's."""
        x, y = self._route(time)
        scale, squash = max(self.value("scale", time), 1e-3), self.value("squash", time)
        matrix = cairo.Matrix(x0=x + self.value("x", time), y0=y + self.value("y", time))
        matrix.rotate(math.radians(self.value("rotate", time)))
        matrix.scale(scale / math.sqrt(squash) * (-1 if self.value("flip", time) else 1), scale * squash)
        carrier = self._carrier()
        return matrix * carrier.placement(time) if carrier else matrix

    def view(self, time: float) -> cairo.Matrix:
        """From the set to the screen."""
        carrier = self._carrier()
        return carrier.view(time) if carrier else self.camera.view(time, self.settings.get("parallax", 1))

    def to_screen(self, time: float) -> cairo.Matrix:
        return self.placement(time) * self.view(time)

    def draw(self, surface: cairo.ImageSurface, time: float) -> None:
        if (opacity := min(self.value("opacity", time), 1)) > 0:
            context = cairo.Context(surface)
            context.set_operator(self._operator)
            context.set_matrix(self.to_screen(time))
            self.paint(context, time, opacity)

    def paint(self, context: cairo.Context, time: float, opacity: float) -> None:
        raise NotImplementedError

    def neighbour(self, name: str) -> "Layer":
        if name not in self._layers:
            raise BakeError(f"the shot has no layer '{name}'")
        return self._layers[name]

    def _carrier(self) -> "Layer | None":
        return self.neighbour(self.settings["on"]) if "on" in self.settings else None
