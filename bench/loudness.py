"""Measures the recordings of bench/loudness: loudness and true peaks, and each effect against the median."""

import sys
from pathlib import Path

import numpy as np

from baker import dsp

# Below this an effect's recording is silence; one that starts after half a second of it is the next.
_SILENCE = dsp.amplitude(-75)
_BLOCK = dsp.samples(0.01)
_GAP_BLOCKS = 50


def _recording(path):
    sound = np.fromfile(path, "<i2").reshape(-1, 2) / 32768
    marks = [line.split()[1:] for line in path.with_suffix(".marks").read_text().splitlines() if line.startswith("mark ")]
    return sound, [(name, float(seconds)) for name, seconds in marks]


def _between_marks(sound, marks):
    (_, start), (_, end) = marks[0], marks[-1]
    return sound[dsp.samples(start) : dsp.samples(end)]


def _onsets(sound):
    """Where each sound begins after a silence. The recording drifts from the game's clock, so marks will not do."""
    blocks = np.sqrt(np.mean(sound[: len(sound) // _BLOCK * _BLOCK].reshape(-1, _BLOCK * 2) ** 2, axis=1))
    onsets, quiet = [], _GAP_BLOCKS
    for index, sounding in enumerate(blocks > _SILENCE):
        if sounding and quiet >= _GAP_BLOCKS:
            onsets.append(index * _BLOCK)
        quiet = 0 if sounding else quiet + 1
    return onsets


def _volumes(path):
    """The groups' volumes as start-up set them, as the recording's first line gives them."""
    for line in path.with_suffix(".marks").read_text().splitlines():
        if line.startswith("volumes "):
            return [float(volume) for volume in line.split()[1:]]
    sys.exit(f"{path.stem} gave no volumes")


def _in_order_of_play(path):
    """The menu, the levels by number, then the video."""
    kind = path.stem.rstrip("0123456789")
    return ["menu", "level", "video", "effects"].index(kind), int(path.stem[len(kind) :] or 0)


def main(folder):
    music, effects = _volumes(folder / "menu.raw")
    print(f"group volumes at start-up: music {music:.3f}, effects {effects:.3f}")
    for path in sorted(folder.glob("*.raw"), key=_in_order_of_play):
        if path.stem == "effects":
            continue
        sound = _between_marks(*_recording(path))
        print(f"{path.stem:10} {len(sound) / dsp.RATE:5.1f} s  {dsp.loudness(sound):6.1f} LUFS  "
              f"true peak {dsp.true_peak(sound):6.1f} dBTP")

    sound, marks = _recording(folder / "effects.raw")
    names = [name for name, _ in marks[:-1]]
    # The menu's music may sound for a moment before it is stopped.
    onsets = _onsets(sound)[-len(names) :]
    if len(onsets) != len(names):
        sys.exit(f"{len(names)} effects played, but {len(onsets)} heard")
    bursts = {
        name: dsp.burst_loudness(sound[start:end]) for name, start, end in zip(names, onsets, [*onsets[1:], len(sound)])
    }
    median = np.median(list(bursts.values()))
    print(f"effects: the median loudest 0.1 s {median:.1f} LUFS; against it:")
    print("  " + ", ".join(f"{name} {burst - median:+.1f}" for name, burst in sorted(bursts.items(), key=lambda kv: kv[1])))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
