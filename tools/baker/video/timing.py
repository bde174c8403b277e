"""A storyboard's values over time. Each reader returns a function of the seconds since a shot began."""

import math
from collections.abc import Callable

from ..motion import EASINGS, blend, flatten, read_tracks
from ..project import BakeError

FRAME_RATE = 24

Curve = Callable[[float], object]


def check_names(settings: dict, known) -> None:
    if unknown := sorted(settings.keys() - set(known)):
        raise BakeError(f"the setting '{unknown[0]}' does not belong here")


def curve(name: str, written) -> Curve:
    """A constant, a list of keys, or a table that loops, delays or sways either."""
    options = written if isinstance(written, dict) else {"keys": written}
    check_names(options, ("keys", "loop", "delay", "wave"))
    keys = options["keys"] if isinstance(options["keys"], list) else [[0, options["keys"]]]
    track = read_tracks({name: keys}, period=options.get("loop"))[name]
    delay = options.get("delay", 0)
    if "wave" not in options:
        return lambda time: track.at(time - delay)
    reach, period = options["wave"]
    return lambda time: track.at(time - delay) + reach * math.sin(math.tau * (time - delay) / period)


def curves(table: dict) -> dict[str, Curve]:
    return {name: curve(name, written) for name, written in flatten(table).items()}


def route(written: list) -> Curve:
    """One point, or stops [time, x, y]. A fourth item is the easing of the way there, or the height of a hop."""
    stops = written if isinstance(written[0], list) else [[0, *written]]
    if any(after[0] < before[0] for before, after in zip(stops, stops[1:])):
        raise BakeError("at: the stops are out of order")

    def at(time: float) -> tuple[float, float]:
        time = max(time, stops[0][0])
        for (start, x0, y0, *_), (end, x1, y1, *manner) in zip(stops, stops[1:]):
            if time < end:
                way = manner[0] if manner else "inOut"
                easing, height = (way, 0) if isinstance(way, str) else ("linear", way)
                amount = EASINGS[easing]((time - start) / (end - start))
                return blend(x0, x1, amount), blend(y0, y1, amount) - 4 * height * amount * (1 - amount)
        return tuple(stops[-1][1:3])

    return at
