"""Keyframes: tracks of values over time, and the easing between their keys."""

import math
import re
from dataclasses import dataclass, replace

from .project import BakeError


def _back(t: float) -> float:
    return 1 + 2.70158 * (t - 1) ** 3 + 1.70158 * (t - 1) ** 2


EASINGS = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 2,
    "inOut": lambda t: (1 - math.cos(math.pi * t)) / 2,
    "back": _back,
    "anticipate": lambda t: 1 - _back(1 - t),
    "elastic": lambda t: 1 - (1 - t) * 2 ** (-5 * t) * math.cos(5 * math.pi * t),
    "bounce": lambda t: 1 - (1 - t) ** 1.5 * abs(math.cos(2.5 * math.pi * t**1.3)),
    "hold": lambda t: 0,
}

_NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
_COLOUR = re.compile(r"#(?:[0-9a-fA-F]{3}){1,2}")


def number_text(value: float) -> str:
    """A number for an SVG attribute, rounded so that equal poses give equal text."""
    return f"{round(value, 4) + 0.0:.10g}"


def _channels(colour: str) -> bytes:
    digits = colour[1:]
    return bytes.fromhex(digits if len(digits) == 6 else "".join(digit * 2 for digit in digits))


def _skeleton(text: str) -> str:
    return re.sub(r"[\s,]", "", _NUMBER.sub("#", text))


def _blend_text(start: str, end: str, amount: float) -> str:
    if _COLOUR.fullmatch(start) and _COLOUR.fullmatch(end):
        mixed = (round(blend(a, b, amount)) for a, b in zip(_channels(start), _channels(end)))
        return "#" + bytes(min(255, max(0, channel)) for channel in mixed).hex()
    if "#" in start or _skeleton(start) != _skeleton(end):
        return start
    targets = map(float, _NUMBER.findall(end))

    def blend_number(match: re.Match) -> str:
        # Path data may run numbers together ("1-2", ".5.5"), which blended numbers cannot.
        gap = " " if start[: match.start()][-1:] in tuple("0123456789.") else ""
        return gap + number_text(blend(float(match[0]), next(targets), amount))

    return _NUMBER.sub(blend_number, start)


def blend(start, end, amount: float):
    """The value `amount` of the way from start to end; start itself if the two cannot be blended."""
    if isinstance(start, str) and isinstance(end, str):
        return _blend_text(start, end, amount)
    if type(start) in (int, float) and type(end) in (int, float):
        return start + (end - start) * amount
    return start


@dataclass(frozen=True)
class Key:
    time: float
    value: object
    easing: str


@dataclass(frozen=True)
class Track:
    keys: tuple[Key, ...]
    delay: float = 0
    period: float | None = None

    def at(self, time: float):
        time -= self.delay
        if self.period:
            time = (time - self.keys[0].time) % self.period + self.keys[0].time
        if time <= self.keys[0].time:
            return self.keys[0].value
        for before, after in zip(self.keys, self.keys[1:]):
            if time < after.time:
                progress = (time - before.time) / (after.time - before.time)
                return blend(before.value, after.value, EASINGS[after.easing](progress))
        return self.keys[-1].value


def flatten(table: dict) -> dict:
    """Undoes TOML's nesting of dotted names: {"arm": {"x": 1}} becomes {"arm.x": 1}."""
    flat = {}
    for name, value in table.items():
        if isinstance(value, dict) and not {"keys", "like"} & value.keys():
            flat.update({f"{name}.{inner}": item for inner, item in flatten(value).items()})
        else:
            flat[name] = value
    return flat


def _read_keys(name: str, rows, easing: str, period: float | None) -> tuple[Key, ...]:
    if not rows or not isinstance(rows, list) or not all(isinstance(r, list) and len(r) in (2, 3) for r in rows):
        raise BakeError(f"{name}: a track is a list of [frame, value] or [frame, value, easing]")
    keys = [Key(row[0], row[1], row[2] if len(row) == 3 else easing) for row in rows]
    for key in keys:
        if key.easing not in EASINGS:
            raise BakeError(f"{name}: there is no easing '{key.easing}'")
    if any(after.time < before.time for before, after in zip(keys, keys[1:])):
        raise BakeError(f"{name}: the keys are out of order")
    if period and keys[-1].time < period:
        keys.append(replace(keys[0], time=keys[0].time + period))
    return tuple(keys)


def read_tracks(table: dict, easing: str = "inOut", period: float | None = None, stepwise=()) -> dict[str, Track]:
    """Reads a `keys` table. With a period the tracks loop; those named in `stepwise` are never blended."""
    written = flatten(table)

    def read(name: str, followed: tuple[str, ...]) -> Track:
        if name not in written or name in followed:
            raise BakeError(f"{followed[-1]}: cannot be like '{name}'")
        entry = written[name] if isinstance(written[name], dict) else {"keys": written[name]}
        if "like" in entry:
            track = read(entry["like"], (*followed, name))
        else:
            track = Track(_read_keys(name, entry["keys"], easing, period), period=period)
        keys = tuple(replace(key, easing="hold") for key in track.keys) if name in stepwise else track.keys
        return replace(track, keys=keys, delay=track.delay + entry.get("delay", 0))

    return {name: read(name, ()) for name in written}
