"""Reading the recipes that lie beside the drawings. art/README.md describes their format."""

import re
import tomllib
from dataclasses import dataclass, field, replace
from pathlib import Path

from . import drawing
from .atlas import SHEETS
from .drawing import Pose
from .motion import Track, flatten, read_tracks
from .project import ART, SETS, BakeError
from .render import Shot

PICTURES = ART / "pictures"

_COMMON = {"unit", "box", "scale", "only", "show", "hide", "pose", "pivots", "choices", "cut"}
_SETTINGS = {
    "still": _COMMON | {"name", "atlas", "trim"},
    "clip": _COMMON | {"name", "atlas", "trim", "frames", "first", "loop", "ease", "step", "keys"},
    "file": _COMMON | {"path", "size", "align", "quality"},
}
_DIGITS = re.compile("#+")


@dataclass(frozen=True)
class Animation:
    """A pose with tracks laid over it. A still is an animation without tracks."""

    rest: Pose
    tracks: dict[str, Track] = field(default_factory=dict)

    def at(self, frame: float) -> Pose:
        moving = {name: track.at(frame) for name, track in self.tracks.items()}
        return replace(self.rest, values=self.rest.values | moving)


@dataclass(frozen=True)
class Sequence:
    """A still or a clip: frames for one or more atlases."""

    title: str
    source: Path
    atlases: tuple[str, ...]
    names: tuple[str, ...]
    animation: Animation
    step: int
    box: tuple[float, float, float, float]
    ld_size: tuple[int, int]
    cut: bool
    trim: bool

    def shots(self, picture_set: str) -> dict[str, Shot]:
        size = tuple(side * SETS[picture_set] for side in self.ld_size)
        return {
            name: Shot(self.source, self.animation.at(index - index % self.step), self.box, size)
            for index, name in enumerate(self.names)
        }


@dataclass(frozen=True)
class WholeFile:
    """A picture that is a file of its own. `picture_set` is None if it serves all sets."""

    path: str
    picture_set: str | None
    shot: Shot
    quality: int


@dataclass(frozen=True)
class Recipe:
    sequences: list[Sequence]
    files: list[WholeFile]


def recipe_paths(folder: Path = PICTURES) -> list[Path]:
    return sorted(folder.rglob("*.toml"))


def read_recipe(path: Path) -> Recipe:
    try:
        document = tomllib.loads(path.read_text(encoding="utf-8"))
        defaults = {name: value for name, value in document.items() if name not in _SETTINGS}
        _check_names(defaults, set().union(*_SETTINGS.values()))
        source = path.with_suffix(".svg")

        def entries(kind: str) -> list[dict]:
            return [_with_defaults(entry, defaults, kind) for entry in document.get(kind, [])]

        return Recipe(
            [_sequence(entry, source, kind) for kind in ("still", "clip") for entry in entries(kind)],
            [file for entry in entries("file") for file in _files(entry, source)],
        )
    except KeyError as error:
        raise BakeError(f"{path.name}: an entry lacks the setting {error}") from None
    except (BakeError, tomllib.TOMLDecodeError) as error:
        raise BakeError(f"{path.name}: {error}") from None


def _check_names(settings: dict, known: set[str]) -> None:
    if unknown := sorted(settings.keys() - known):
        raise BakeError(f"the setting '{unknown[0]}' does not belong here")


def _values(settings: dict) -> dict:
    shown = {f"{name}.visible": True for name in settings.get("show", ())}
    hidden = {f"{name}.visible": False for name in settings.get("hide", ())}
    return shown | hidden | flatten(settings.get("pose", {}))


def _with_defaults(entry: dict, defaults: dict, kind: str) -> dict:
    _check_names(entry, _SETTINGS[kind])
    layered = {name: defaults.get(name, {}) | entry.get(name, {}) for name in ("pivots", "choices")}
    return defaults | entry | layered | {"pose": _values(defaults) | _values(entry)}


def _pose(entry: dict) -> Pose:
    return Pose(entry["pose"], entry["pivots"], entry["choices"], tuple(entry.get("only", ())))


def _box(entry: dict, source: Path) -> tuple[float, float, float, float]:
    return tuple(entry.get("box") or drawing.load(source).view_box)


def _ld_extent(entry: dict, box) -> list[float]:
    if entry["unit"] not in SETS:
        raise BakeError(f"there is no unit '{entry['unit']}'")
    return [side * entry.get("scale", 1) / SETS[entry["unit"]] for side in box[2:]]


def _frame_names(entry: dict) -> tuple[str, ...]:
    digits = _DIGITS.search(entry["name"])
    if not digits:
        raise BakeError(f"the clip '{entry['name']}' needs #s in its name for the frame number")
    first = entry.get("first", 1)
    numbers = range(first, first + entry["frames"])
    return tuple(_DIGITS.sub(str(number).zfill(len(digits[0])), entry["name"]) for number in numbers)


def _sequence(entry: dict, source: Path, kind: str) -> Sequence:
    atlases = [entry["atlas"]] if isinstance(entry["atlas"], str) else entry["atlas"]
    if unknown := [name for name in atlases if name not in SHEETS]:
        raise BakeError(f"there is no atlas '{unknown[0]}'")

    box = _box(entry, source)
    extent = _ld_extent(entry, box)
    if any(abs(side - round(side)) > 0.05 for side in extent):
        raise BakeError(f"'{entry['name']}' would measure {extent[0]:g} x {extent[1]:g} ld pixels, which is not whole")

    names, tracks = (entry["name"],), {}
    if kind == "clip":
        names = _frame_names(entry)
        period = entry["frames"] if entry.get("loop") else None
        tracks = read_tracks(entry.get("keys", {}), entry.get("ease", "inOut"), period, entry["choices"])
    return Sequence(
        title=re.sub("_?#+", "", entry["name"]),
        source=source,
        atlases=tuple(atlases),
        names=names,
        animation=Animation(_pose(entry), tracks),
        step=entry.get("step", 1),
        box=box,
        ld_size=tuple(map(round, extent)),
        cut=entry.get("cut", False),
        trim=entry.get("trim", True),
    )


def _covering(box, size, align) -> tuple[float, float, float, float]:
    """The largest part of the box that has the shape of `size`."""
    x, y, width, height = box
    units_per_pixel = min(width / size[0], height / size[1])
    kept_width, kept_height = size[0] * units_per_pixel, size[1] * units_per_pixel
    return x + (width - kept_width) * align[0], y + (height - kept_height) * align[1], kept_width, kept_height


def _files(entry: dict, source: Path) -> list[WholeFile]:
    box = _box(entry, source)
    files = []
    for picture_set in SETS if "{set}" in entry["path"] else [None]:
        size = entry.get("size")
        if picture_set is None and not isinstance(size, list):
            raise BakeError(f"'{entry['path']}' serves all sets, so it needs one size = [width, height]")
        if isinstance(size, dict):
            size = size[picture_set]
        elif size is None:
            size = [round(side) * SETS[picture_set] for side in _ld_extent(entry, box)]
        shot = Shot(source, _pose(entry), _covering(box, size, entry.get("align", (0.5, 0.5))), tuple(size))
        files.append(WholeFile(entry["path"].format(set=picture_set), picture_set, shot, entry.get("quality", 90)))
    return files
