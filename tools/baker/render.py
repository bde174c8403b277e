"""Turning SVG documents into pixels: arrays of height x width x RGBA bytes, with straight alpha."""

import sys
import zlib
from dataclasses import dataclass, replace
from pathlib import Path

import cairo
import gi
import numpy as np
from lxml import etree

from . import drawing
from .motion import number_text
from .project import BakeError, cached

gi.require_version("Rsvg", "2.0")
from gi.repository import Gio, GLib, Rsvg  # noqa: E402

_RENDERER = f"rsvg {Rsvg.MAJOR_VERSION}.{Rsvg.MINOR_VERSION}.{Rsvg.MICRO_VERSION}".encode()
_RGBA_IN_CAIRO = [2, 1, 0, 3] if sys.byteorder == "little" else [1, 2, 3, 0]


@dataclass(frozen=True)
class Shot:
    """One picture to take: a box of a drawing in a pose, at a size in pixels."""

    source: Path
    pose: drawing.Pose
    box: tuple[float, float, float, float]
    size: tuple[int, int]


def framed(root: etree._Element, box, size) -> bytes:
    """The document's text, changed to show exactly `box` at `size`."""
    root.set("viewBox", " ".join(map(number_text, box)))
    root.set("width", str(size[0]))
    root.set("height", str(size[1]))
    root.set("preserveAspectRatio", "none")
    return etree.tostring(root)


def rasterise(document: bytes, size, source: Path) -> cairo.ImageSurface:
    """Draws a document, resolving its references to other files as if it lay at `source`."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = size
    stream = Gio.MemoryInputStream.new_from_bytes(GLib.Bytes.new(document))
    try:
        handle = Rsvg.Handle.new_from_stream_sync(stream, Gio.File.new_for_path(str(source)), 0, None)
        handle.render_document(cairo.Context(surface), viewport)
    except GLib.Error as error:
        raise BakeError(f"{source.name}: {error.message}") from None
    surface.flush()
    return surface


def straight_pixels(surface: cairo.ImageSurface) -> np.ndarray:
    shape = (surface.get_height(), surface.get_width(), 4)
    pixels = np.frombuffer(surface.get_data(), np.uint8).reshape(shape)[..., _RGBA_IN_CAIRO]
    partial = (pixels[..., 3] > 0) & (pixels[..., 3] < 255)
    edge = pixels[partial].astype(np.uint32)
    alpha = edge[:, 3:]
    edge[:, :3] = np.minimum((edge[:, :3] * 255 + alpha // 2) // alpha, 255)
    pixels[partial] = edge
    return pixels


def to_surface(pixels: np.ndarray) -> cairo.ImageSurface:
    """The reverse of `straight_pixels`."""
    premultiplied = pixels.copy()
    premultiplied[..., :3] = (pixels[..., :3] * pixels[..., 3:].astype(np.uint16) + 127) // 255
    data = np.ascontiguousarray(premultiplied[..., np.argsort(_RGBA_IN_CAIRO)])
    return cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, pixels.shape[1], pixels.shape[0])


def render(shot: Shot) -> np.ndarray:
    """The shot's pixels, from the cache if it has been taken before."""
    subject = drawing.load(shot.source)
    document = framed(subject.posed(shot.pose), shot.box, shot.size)

    def take() -> bytes:
        return zlib.compress(straight_pixels(rasterise(document, shot.size, shot.source)).tobytes(), 1)

    data = zlib.decompress(cached([_RENDERER, document, *subject.neighbours], take))
    return np.frombuffer(data, np.uint8).reshape(shot.size[1], shot.size[0], 4)


def render_overscanned(shot: Shot) -> np.ndarray:
    """Like `render`, but cut from a larger picture: filters see nothing beyond the canvas and would fray its edges."""
    margin = max(shot.size) // 50 + 1
    x, y, width, height = shot.box
    dx, dy = margin * width / shot.size[0], margin * height / shot.size[1]
    box = (x - dx, y - dy, width + 2 * dx, height + 2 * dy)
    size = (shot.size[0] + 2 * margin, shot.size[1] + 2 * margin)
    return render(replace(shot, box=box, size=size))[margin:-margin, margin:-margin]
