"""Signal helpers shared by effects and music.

A signal is a float array at RATE: of shape (samples,) when mono, (samples, 2) when stereo.
"""

import numpy as np
from scipy import ndimage, signal

RATE = 44100

_OVERSAMPLING = 4
# The limiter leans into a peak and out of it over this time, too slowly to be heard as a distortion.
_LIMITER_SECONDS = 0.02
# Limiting lowers the loudness a little, so it is raised again and limited again.
_MASTERING_ROUNDS = 4
# An encoded file is measured as decoded and made again until it is this near its loudness, and its peaks
# are held this far under the ceiling where the encoder overshot it.
_ENCODING_ROUNDS = 6
_LOUDNESS_TOLERANCE = 0.1
_OVERSHOOT_MARGIN = 0.3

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
    """Integrated loudness in LUFS, gated as ITU-R BS.1770 does but for the absolute gate, which lies 50 dB under
    the loudest block rather than at -70 LUFS. Rests do not count; the last blocks run on into silence."""
    powers = _block_powers(sound, 0.4)
    powers = powers[powers > powers.max() * 1e-5]
    return _lufs(powers[powers > powers.mean() / 10].mean())


def true_peaks(sound):
    """Each sample's highest magnitude on any side, between the samples too (ITU-R BS.1770's fourfold look)."""
    level = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    between = np.abs(signal.resample_poly(sound, _OVERSAMPLING, 1, axis=0))
    between = between.reshape(len(sound), _OVERSAMPLING, -1).max(axis=(1, 2))
    return np.maximum(level, between)


def true_peak(sound):
    """The highest true peak in dBTP."""
    return 20 * np.log10(true_peaks(sound).max())


def _ducked(sound, allowed, loop):
    """Lowers a signal smoothly to no more than the gain allowed at each sample. A loop is ducked round its join."""
    window = samples(_LIMITER_SECONDS)
    edges = "wrap" if loop else "nearest"
    gain = ndimage.minimum_filter1d(allowed, 2 * window + 1, mode=edges)
    gain = ndimage.uniform_filter1d(gain, window, mode=edges)
    return (sound.T * gain).T


def _allowed(peaks, ceiling):
    return np.minimum(1, amplitude(ceiling) / np.maximum(peaks, 1e-9))


def limited(sound, ceiling, loop=False):
    """Ducks smoothly round the true peaks that would pass `ceiling` dBTP."""
    return _ducked(sound, _allowed(true_peaks(sound), ceiling), loop)


def mastered(sound, lufs, ceiling, loop=False):
    """Brought to `lufs` integrated, with no true peak above `ceiling` dBTP."""
    for _ in range(_MASTERING_ROUNDS):
        sound = limited(sound * amplitude(lufs - loudness(sound)), ceiling, loop)
    return sound


def encoded_at(sound, lufs, ceiling, encode, decode, loop=False):
    """Encodes a signal so that it decodes at `lufs`, with no true peak above `ceiling` dBTP. A lossy encoder
    takes a little loudness away, which is given back, and overshoots some peaks, round which the signal is
    ducked; then it is encoded again. None if that does not settle."""
    data = encode(sound)
    for _ in range(_ENCODING_ROUNDS):
        heard = decode(data)[: len(sound)]
        peaks = true_peaks(heard)
        correction = lufs - loudness(heard)
        if abs(correction) <= _LOUDNESS_TOLERANCE and peaks.max() <= amplitude(ceiling):
            return data
        sound = sound * amplitude(correction)
        sound = _ducked(sound, _allowed(peaks * amplitude(correction), ceiling - _OVERSHOOT_MARGIN), loop)
        data = encode(sound)
    return None


def burst_loudness(sound):
    """Loudness in LUFS of the loudest tenth of a second, which is how a short sound is judged."""
    return _lufs(_block_powers(sound, 0.1).max())
