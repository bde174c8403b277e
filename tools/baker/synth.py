"""Builds sound effects from the recipes in art/sound/, which art/README.md explains.

A recipe is a list of layers. A layer's `kind` names one of the sources below, and its other keys
are that source's arguments or those of `_layer`, which shapes and places it.
"""

import tomllib
import zlib
from pathlib import Path

import numpy as np
from scipy import signal

from . import dsp, score
from .project import BakeError

# The modes of a struck body: (frequency over the lowest, amplitude, share of the decay time).
MATERIALS = {
    "wood": [(1, 1, 1), (2.57, 0.55, 0.6), (4.1, 0.35, 0.4), (6.3, 0.18, 0.25)],
    "skin": [(1, 1, 1), (1.59, 0.6, 0.7), (2.14, 0.45, 0.5), (2.65, 0.3, 0.4), (3.5, 0.2, 0.3)],
    "tine": [(1, 1, 1), (2, 0.12, 0.6), (6.27, 0.2, 0.2)],
    "glass": [(1, 1, 1), (1.004, 0.45, 0.9), (2.32, 0.45, 0.55), (4.25, 0.2, 0.3), (6.63, 0.08, 0.2)],
    "bell": [(1, 1, 1), (2, 0.5, 0.7), (2.006, 0.3, 0.7), (3.01, 0.3, 0.5), (4.2, 0.2, 0.3), (5.43, 0.1, 0.2)],
    "iron": [
        (1, 0.8, 0.8), (1.47, 1, 1), (2.09, 0.8, 0.7), (2.56, 0.7, 0.9), (3.39, 0.6, 0.55),
        (4.33, 0.5, 0.6), (5.18, 0.4, 0.4), (6.71, 0.3, 0.35), (8.2, 0.2, 0.25), (10.9, 0.12, 0.2),
    ],
}  # fmt: skip

# The amplitude of a waveform's nth harmonic.
WAVES = {
    "round": lambda n: 0.25 ** (n - 1),
    "hollow": lambda n: n % 2 / n**1.3,
    "buzz": lambda n: 1 / n,
}

_HIGHEST_PARTIAL = 14000
_HARMONICS = 40


def _time(seconds):
    return np.arange(dsp.samples(seconds)) / dsp.RATE


def _curve(points, count):
    """A number, or a list of numbers spread evenly, as `count` values."""
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points)


def _glide(hertz, count):
    return np.exp(_curve(np.log(hertz), count))


def _cycle(hertz, count):
    """The phase of something that swings at a steady or gliding rate."""
    return 2 * np.pi * np.cumsum(_glide(hertz, count)) / dsp.RATE


def _strike(random, tune, material, pitch, length):
    """A struck body that rings for `length` seconds."""
    time = _time(length)
    ring = np.zeros(len(time))
    for ratio, weight, share in MATERIALS[material]:
        hertz = pitch * tune * ratio
        if hertz < _HIGHEST_PARTIAL:
            swing = np.sin(2 * np.pi * hertz * time) * random.choice([-1, 1])
            ring += weight * swing * dsp.amplitude(-60 * time / (length * share))
    return ring


def _noise(random, tune, pitch, length, width=1.0):
    """Noise in a band `width` octaves wide around a gliding pitch."""
    count, size = dsp.samples(length), 512
    hertz, _, spectrum = signal.stft(random.standard_normal(count + size), dsp.RATE, nperseg=size)
    octaves = np.log2(np.maximum(hertz, 1)[:, None] / (tune * _glide(pitch, spectrum.shape[1])))
    band = np.exp(-2 * (octaves / width) ** 2) / np.sqrt(np.maximum(hertz, 100))[:, None]
    return signal.istft(spectrum * band, dsp.RATE, nperseg=size)[1][:count]


def _crackle(random, tune, pitch, length, rate):
    """About `rate` sparks a second, each a tiny ping within an octave of the pitch."""
    time = _time(0.006)
    sparks = [(length, np.zeros(0))]
    for start in [0, *random.uniform(0, length, round(rate * length))]:
        hertz = pitch * tune * 2 ** random.uniform(-1, 1)
        ping = np.sin(2 * np.pi * hertz * time) * np.exp(-time / 0.001)
        sparks.append((start, ping * random.uniform(0.4, 1) ** 2))
    return dsp.mix(sparks)


def _tone(_random, tune, pitch, length, wave="round", vibrato=(1, 0), vowel=None):
    """A gliding tone. `vibrato` is (rate, semitones); `vowel` is a gliding resonance in hertz."""
    count = dsp.samples(length)
    hertz = tune * _glide(pitch, count) * 2 ** (vibrato[1] / 12 * np.sin(_cycle(vibrato[0], count)))
    phase = 2 * np.pi * np.cumsum(hertz) / dsp.RATE
    resonance = _glide(vowel, count) if vowel else None
    tone = np.zeros(count)
    for n in range(1, _HARMONICS + 1):
        weight = WAVES[wave](n) * np.clip(1 - n * hertz / _HIGHEST_PARTIAL, 0, 1)
        if vowel:
            weight *= 0.08 + np.exp(-3 * np.log2(n * hertz / resonance) ** 2)
        tone += weight * np.sin(n * phase)
    return tone


def _notes(_random, _tune, abc, program, tempo, length):
    """ABC notes on a sound font instrument, from their first sound for at most `length` seconds."""
    played = score.phrase(abc, program, tempo)
    onset = np.argmax(np.abs(played) > 0.02 * np.abs(played).max())
    return played[onset : onset + dsp.samples(length)]


SOURCES = {"strike": _strike, "noise": _noise, "crackle": _crackle, "tone": _tone, "notes": _notes}


def _layer(
    random, kind, at=0, gain=0, steps=0, fall=0, shape=1, decay=0, flutter=None, steady=False, **source
):
    """Yields (start, signal) for each time that a layer sounds."""
    starts = np.atleast_1d(at)
    for index, (start, step) in enumerate(zip(starts, np.resize(steps, len(starts)))):
        sound = SOURCES[kind](random, 2 ** (step / 12), **source)
        count = len(sound)
        sound = sound * _curve(shape, count) * dsp.amplitude(_curve([0, -decay], count))
        if flutter:
            rate, depth = flutter
            sound *= 1 - depth * (0.5 - 0.5 * np.cos(_cycle(rate, count)))
        if not steady:
            sound = dsp.fade(sound, 0.0007, 0.2 * count / dsp.RATE)
        yield start, sound * dsp.amplitude(gain - fall * index - dsp.burst_loudness(sound))


def render(recipe):
    """Returns a recipe as a mono signal at its loudness, its few highest peaks held down to the music's."""
    parts = []
    for layer in recipe["layers"]:
        # Seeded by its own contents, a layer keeps its sound when its neighbours are edited.
        random = np.random.RandomState(zlib.crc32(repr(sorted(layer.items())).encode()))
        parts += _layer(random, **layer)
    sound = dsp.mix(parts)
    if "room" in recipe:
        seconds, decibels = recipe["room"]
        sound = dsp.mix([(0, sound), (0, dsp.reverb(sound, seconds) * dsp.amplitude(decibels))])
    sound = dsp.filtered(dsp.filtered(sound, "highpass", 45), "lowpass", 11000)
    sound = dsp.wrap(sound, dsp.samples(recipe["loop"])) if "loop" in recipe else dsp.trim_tail(sound)
    as_heard = np.column_stack([sound, sound])
    sound = sound * dsp.amplitude(recipe["loudness"] - dsp.burst_loudness(as_heard))
    return dsp.limited(sound, score.TRUE_PEAK, loop="loop" in recipe)


def load_recipes(folder):
    """Returns the recipes of every TOML file in a folder, by effect name."""
    recipes = {}
    for path in sorted(Path(folder).glob("*.toml")):
        found = tomllib.loads(path.read_text(encoding="utf-8"))
        if repeated := found.keys() & recipes.keys():
            raise BakeError(f"{path}: effects defined twice: {sorted(repeated)}")
        recipes |= found
    return recipes
