"""Reading a storyboard into shots, and drawing its frames."""

import contextlib
import tomllib
from dataclasses import dataclass
from pathlib import Path

import cairo

from ..motion import flatten
from ..project import ART, BakeError
from .camera import HEIGHT, WIDTH, Camera
from .effects import Bolt, Glow, Sparks, Wash
from .layer import Layer
from .picture import Picture
from .timing import FRAME_RATE, check_names

FOLDER = ART / "video"

_KINDS = {"picture": Picture, "glow": Glow, "wash": Wash, "sparks": Sparks, "bolt": Bolt}
_SHOT_SETTINGS = ("seconds", "camera", "sounds", "dissolve", "fade-in", "fade-out")


@contextlib.contextmanager
def _blaming(place: str):
    """Says where in a storyboard a fault lies."""
    try:
        yield
    except KeyError as error:
        raise BakeError(f"{place}: {error} is missing or unknown") from None
    except (BakeError, tomllib.TOMLDecodeError) as error:
        raise BakeError(f"{place}: {error}") from None


@dataclass(frozen=True)
class Shot:
    first_frame: int
    camera: Camera
    layers: dict[str, Layer]
    sounds: list[list]
    dissolve: float
    fade_in: float
    fade_out: float

    @property
    def frames(self) -> range:
        return range(self.first_frame, self.first_frame + len(self.camera.times))

    def draw(self, frame: int) -> cairo.ImageSurface:
        time = self.camera.times[frame - self.first_frame]
        surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
        for name, layer in self.layers.items():
            with _blaming(name):
                layer.draw(surface, time)
        fades = ((time, self.fade_in), (self.camera.times[-1] - time, self.fade_out))
        cairo.Context(surface).paint_with_alpha(max([0, *(1 - away / length for away, length in fades if length)]))
        return surface


@dataclass(frozen=True)
class Storyboard:
    path: Path
    shots: list[Shot]

    @property
    def frame_count(self) -> int:
        return self.shots[-1].frames.stop

    def draw(self, frame: int) -> cairo.ImageSurface:
        with _blaming(f"{self.path.name} at {frame / FRAME_RATE:.2f} s"):
            shot, *incoming = (shot for shot in self.shots if frame in shot.frames)
            surface = shot.draw(frame)
            for shot in incoming:
                context = cairo.Context(surface)
                context.set_source_surface(shot.draw(frame))
                context.paint_with_alpha((frame - shot.first_frame + 0.5) / FRAME_RATE / shot.dissolve)
        surface.flush()
        return surface


def paths() -> list[Path]:
    return sorted(FOLDER.glob("video*.toml"))


def read(path: Path) -> Storyboard:
    library = {}
    for shelf in sorted((FOLDER / "library").glob("*.toml")):
        with _blaming(shelf.name):
            library |= tomllib.loads(shelf.read_text(encoding="utf-8"))
    with _blaming(path.name):
        document = tomllib.loads(path.read_text(encoding="utf-8"))
        check_names(document, ("library", "shot"))
        for name, settings in document.get("library", {}).items():
            library[name] = _inherit(name, settings, library)
        shots = []
        for number, settings in enumerate(document["shot"], 1):
            with _blaming(f"shot {number}"):
                shots.append(_shot(settings, shots[-1].frames.stop if shots else 0, library))
    return Storyboard(path, shots)


def _inherit(name: str, settings: dict, library: dict) -> dict:
    """Lays a layer's settings over those of the library entry that it is `like`, or that has its name."""
    base = library[settings["like"]] if "like" in settings else library.get(name, {})
    if "like" in base:
        base = _inherit("", base, library)
    merged = base | {key: value for key, value in settings.items() if key != "like"}
    for key in base.keys() & settings.keys() & {"poses", "pivots"}:
        merged[key] = base[key] | settings[key]
    if "pose" in base and "pose" in settings:
        merged["pose"] = flatten(base["pose"]) | flatten(settings["pose"])
    return merged


def _shot(settings: dict, free_frame: int, library: dict) -> Shot:
    camera = Camera(settings["camera"], settings["seconds"])
    layers = {}
    for name, written in settings.items():
        if name in _SHOT_SETTINGS:
            continue
        with _blaming(name):
            if not isinstance(written, dict):
                raise BakeError("a shot has no such setting")
            merged = _inherit(name, written, library)
            layers[name] = _KINDS[merged.get("kind", "picture")](name, merged, camera, layers)
    dissolve, fade_in, fade_out = (settings.get(name, 0) for name in ("dissolve", "fade-in", "fade-out"))
    first_frame = free_frame - round(dissolve * FRAME_RATE)
    return Shot(first_frame, camera, layers, settings.get("sounds", []), dissolve, fade_in, fade_out)
