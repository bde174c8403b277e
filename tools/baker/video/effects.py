"""Layers made of light and shade."""

import functools
import math
import random

import cairo

from .layer import Layer, magnification, rgb
from .timing import FRAME_RATE


def _paint_glow(context: cairo.Context, radius: float, colour, opacity: float) -> None:
    gradient = cairo.RadialGradient(0, 0, 0, 0, 0, radius)
    for step in range(9):
        gradient.add_color_stop_rgba(step / 8, *colour, opacity * (1 - step / 8) ** 2)
    context.set_source(gradient)
    context.arc(0, 0, radius, 0, math.tau)
    context.fill()


class Glow(Layer):
    """A soft disc: a halo, light falling on the set, or a shadow."""

    KEYED = {"radius": 60, "colour": "#ffc860"}
    BLEND = "screen"

    def paint(self, context, time, opacity):
        if (radius := self.value("radius", time)) > 0:
            _paint_glow(context, radius, rgb(self.value("colour", time)), opacity)


class Wash(Layer):
    """Colour over the whole screen, but for a hole if it has a radius: a fade, a flash, a pool of light, an iris."""

    KEYED = {"colour": "#000", "radius": 0, "soft": 0.7}

    def paint(self, context, time, opacity):
        colour, radius = rgb(self.value("colour", time)), self.value("radius", time)
        if radius > 0.01:
            gradient = cairo.RadialGradient(0, 0, radius * (1 - max(self.value("soft", time), 0.01)), 0, 0, radius)
            for step in range(9):
                gradient.add_color_stop_rgba(step / 8, *colour, opacity * math.sin(step / 16 * math.pi) ** 2)
            context.set_source(gradient)
        else:
            context.set_source_rgba(*colour, opacity)
        context.paint()


class Sparks(Layer):
    """Particles. They stay behind where they were born, so a moving source leaves a trail."""

    KEYED = {"rate": 0, "colour": "#ffd970", "size": 3, "speed": 20, "angle": -90, "spread": 360, "life": 1}
    FIXED = ("bursts", "area", "gravity", "drag", "shape")
    BLEND = "add"

    _LEAD_IN = 4
    _STEP = 1 / 240

    @functools.cached_property
    def _births(self) -> list[float]:
        births = [time for time, count in self.settings.get("bursts", ()) for _ in range(count)]
        due = 0
        for step in range(round(-self._LEAD_IN / self._STEP), round(self.camera.times[-1] / self._STEP)):
            due += self.value("rate", step * self._STEP) * self._STEP
            births += [step * self._STEP] * int(due)
            due %= 1
        return births

    def paint(self, context, time, opacity):
        width, height = self.settings.get("area", (0, 0))
        drag = max(self.settings.get("drag", 0), 1e-3)
        for index, birth in enumerate(self._births):
            chance = random.Random(f"{self.name} {index}").uniform
            age, life = time - birth, self.value("life", birth) * chance(0.6, 1)
            if not 0 <= age < life:
                continue
            x, y = self.placement(birth).transform_point(width * chance(-0.5, 0.5), height * chance(-0.5, 0.5))
            angle = math.radians(self.value("angle", birth) + self.value("spread", birth) * chance(-0.5, 0.5))
            way = self.value("speed", birth) * chance(0.3, 1) * (1 - math.exp(-drag * age)) / drag
            fall = self.settings.get("gravity", 0) * age**2 / 2
            size = self.value("size", birth) * chance(0.5, 1)
            strength = opacity * min(1, 0.3 + age * 8, 2.5 * (1 - age / life))
            context.set_matrix(self.view(time))
            context.translate(x + way * math.cos(angle), y + way * math.sin(angle) + fall)
            self._paint_one(context, size, rgb(self.value("colour", birth)), strength, age * 11 + index)

    def _paint_one(self, context: cairo.Context, size: float, colour, strength: float, phase: float) -> None:
        shape = self.settings.get("shape", "star")
        if shape == "bubble":
            context.set_source_rgba(*colour, strength)
            context.set_line_width(size / 6)
            context.arc(0, 0, size, 0, math.tau)
            context.new_sub_path()
            context.arc(0, 0, size * 0.6, 3.5, 4.4)
            context.stroke()
            return
        _paint_glow(context, size * 2, colour, strength * 0.8)
        if shape == "star":
            reach = size * (1 + 0.3 * math.sin(phase))
            context.move_to(0, -reach)
            for x, y in ((1, 0), (0, 1), (-1, 0), (0, -1)):
                context.curve_to(0, 0, 0, 0, x * reach, y * reach)
            context.set_source_rgba(*((1 + channel) / 2 for channel in colour), strength)
            context.fill()


class Bolt(Layer):
    """Lightning from the layer's place to a point of the set, or to another layer."""

    KEYED = {"colour": "#b070ff", "width": 2, "jag": 8}
    FIXED = ("to",)
    BLEND = "add"

    def paint(self, context, time, opacity):
        view, target = self.view(time), self.settings["to"]
        x0, y0 = context.user_to_device(0, 0)
        if isinstance(target, str):
            x1, y1 = self.neighbour(target).placement(time).transform_point(0, 0)
        else:
            x1, y1 = target
        x1, y1 = view.transform_point(x1, y1)
        zoom = magnification(view)
        jag = self.value("jag", time) * zoom
        chance = random.Random(f"{self.name} {round(time * FRAME_RATE) // 2}").uniform
        joints = max(3, round(math.hypot(x1 - x0, y1 - y0) / (1.6 * jag + 1)))
        context.identity_matrix()
        context.move_to(x0, y0)
        for along in (joint / joints for joint in range(1, joints)):
            context.line_to(x0 + (x1 - x0) * along + chance(-jag, jag), y0 + (y1 - y0) * along + chance(-jag, jag))
        context.line_to(x1, y1)
        context.set_line_join(cairo.LINE_JOIN_ROUND)
        context.set_line_cap(cairo.LINE_CAP_ROUND)
        colour = rgb(self.value("colour", time))
        for width, paint, strength in ((6, colour, 0.1), (3.5, colour, 0.2), (1.6, colour, 0.8), (0.6, (1, 1, 1), 1)):
            context.set_line_width(width * self.value("width", time) * zoom)
            context.set_source_rgba(*paint, strength * opacity)
            context.stroke_preserve()
