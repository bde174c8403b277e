"""Posing a drawing over a shot: named poses and the game's clips, eased into one another."""

import functools
import tomllib
from collections.abc import Callable
from pathlib import Path

from .. import drawing, recipe
from ..motion import EASINGS, blend
from ..project import ART, BakeError
from .timing import FRAME_RATE, curves

_CHANGE_SECONDS = 0.16

Values = Callable[[float], dict]


@functools.cache
def find_drawing(name: str) -> Path:
    """The SVG file called `name`, which may begin with its folder where two share a name."""
    found = sorted(ART.rglob(f"{name}.svg"))
    if len(found) != 1:
        raise BakeError(f"{len(found)} drawings are called '{name}'")
    return found[0]


def _keyed(table: dict) -> Values:
    tracks = curves(table)
    return lambda time: {target: track(time) for target, track in tracks.items()}


def _played(sequence: recipe.Sequence) -> Values:
    return lambda time: sequence.animation.at(time * FRAME_RATE).values


class Performance:
    """What a layer's `act`, `pose`, `show`, `hide` and `only` make of its drawing."""

    def __init__(self, source: Path, settings: dict):
        self._drawing = drawing.load(source)
        self._repertoire: dict[str, Values] = {}
        rig = {}
        if (recipe_path := source.with_suffix(".toml")).is_file():
            rig = tomllib.loads(recipe_path.read_text(encoding="utf-8"))
            self._repertoire = {clip.title: _played(clip) for clip in recipe.read_recipe(recipe_path).sequences}
        self._repertoire |= {name: _keyed(table) for name, table in settings.get("poses", {}).items()}
        self._pivots = rig.get("pivots", {}) | settings.get("pivots", {})
        self._choices = rig.get("choices", {})
        self._only = tuple(settings.get("only", ()))
        self._visibility = {f"{name}.visible": key == "show" for key in ("show", "hide") for name in settings.get(key, ())}
        self._own = _keyed(settings.get("pose", {}))

        act = settings.get("act", "")
        self._beats = [[0, act]] if isinstance(act, str) else act
        for name in (name for beat in self._beats for name in beat[1].split()):
            if name not in self._repertoire:
                raise BakeError(f"there is no pose or clip '{name}'; there are {', '.join(self._repertoire)}")

    def at(self, time: float) -> drawing.Pose:
        index = max(0, sum(beat[0] <= time for beat in self._beats) - 1)
        values = self._visibility | self._eased(index, time) | self._own(time)
        return drawing.Pose(values, self._pivots, self._choices, self._only)

    def _eased(self, index: int, time: float) -> dict:
        start, names, *given = self._beats[index]
        values = {}
        for name in names.split():
            values |= self._repertoire[name](time - start)
        seconds = given[0] if given else _CHANGE_SECONDS
        if index == 0 or time >= start + seconds:
            return values

        # Blending backwards lets whatever cannot be blended, such as a mouth, change at once.
        before = self._eased(index - 1, time)
        remaining = 1 - EASINGS["inOut"]((time - start) / seconds)
        for target in sorted((values.keys() | before.keys()) - self._choices.keys()):
            rest = self._drawing.at_rest(target)
            if (value := values.get(target, rest)) is not None:
                values[target] = blend(value, before.get(target, rest), remaining)
        return values
