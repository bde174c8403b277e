"""Signal helpers shared by effects and music.

A signal is a float array at RATE: of shape (samples,) when mono, (samples, 2) when stereo.
"""

import numpy as np
from scipy import signal

RATE = 44100

# The K-weighting of ITU-R BS.1770 at RATE: a high shelf, then a high pass.
_K_WEIGHTING = [
    [1.53084123, -2.65097999, 1.16907908, 1.0, -1.66365511, 0.71259543],
    [1.0, -2.0, 1.0, 1.0, -1.98916967, 0.98919904],
]


def samples(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def stereo(mono, pan=0.0):
    """Places a mono signal between left (-1) and right (1) at constant power."""
    angle = (pan + 1) * np.pi / 4
    return np.outer(mono, [np.cos(angle), np.sin(angle)])


def mix(parts):
    """Sums (start in seconds, signal) pairs, which are all mono or all stereo."""
    placed = [(samples(start), part) for start, part in parts]
    length = max(start + len(part) for start, part in placed)
    total = np.zeros((length, *placed[0][1].shape[1:]))
    for start, part in placed:
        total[start : start + len(part)] += part
    return total


def wrap(sound, length):
    """Makes a loop of `length` samples: whatever rings on past its end sounds over its start."""
    loop = np.zeros((length, *sound.shape[1:]))
    for start in range(0, len(sound), length):
        lap = sound[start : start + length]
        loop[: len(lap)] += lap
    return loop


def fade(sound, attack, release):
    """Eases a signal in and out over the given seconds."""
    gain = np.ones(len(sound))
    rise, fall = (min(samples(seconds), len(sound)) for seconds in (attack, release))
    gain[:rise] *= np.sin(np.linspace(0, np.pi / 2, rise)) ** 2
    gain[len(sound) - fall :] *= np.cos(np.linspace(0, np.pi / 2, fall)) ** 2
    return (sound.T * gain).T


def trim_tail(sound, floor=-54):
    """Ends a signal smoothly where it has sunk for good to `floor` decibels below its peak."""
    level = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    end = np.flatnonzero(level > level.max() * amplitude(floor))[-1]
    return fade(sound[: end + 1], 0, 0.02)


def filtered(sound, kind, hertz):
    """Applies a second-order "lowpass" or "highpass"; the result is longer by the ring-out."""
    padded = np.concatenate([sound, np.zeros((samples(0.1), *sound.shape[1:]))])
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), padded, axis=0)


def reverb(mono, seconds, seed=0):
    """The echo alone of a wooden room that falls silent in `seconds`; each seed is another ear."""
    time = np.arange(samples(seconds)) / RATE
    noise = np.random.RandomState(seed).standard_normal(len(time))
    body, air = (filtered(noise, "lowpass", hertz)[: len(time)] for hertz in (2200, 7000))
    decay = amplitude(-60 * time / seconds)
    response = filtered(fade(body * decay + 0.5 * air * decay**2, 0.025, 0), "highpass", 220)
    # Unit gain in the middle register, where the notes are.
    response /= np.sqrt(np.sum(response**2) * 5)
    return signal.fftconvolve(mono, response)


def _block_powers(sound, window):
    weighted = signal.sosfilt(_K_WEIGHTING, sound.reshape(len(sound), -1), axis=0)
    size = samples(window)
    energy = np.cumsum(np.pad(np.sum(weighted**2, axis=1), (1, size)))
    return (energy[size:] - energy[:-size])[:: size // 4] / size


def _lufs(power):
    return -0.691 + 10 * np.log10(power)


def loudness(sound):
    """Integrated loudness in LUFS. Rests do not count."""
    powers = _block_powers(sound, 0.4)
    powers = powers[powers > powers.max() * 1e-5]
    return _lufs(powers[powers > powers.mean() / 10].mean())


def burst_loudness(sound):
    """Loudness in LUFS of the loudest tenth of a second, which is how a short sound is judged."""
    return _lufs(_block_powers(sound, 0.1).max())
