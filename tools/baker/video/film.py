"""Encoding a storyboard as an MP4 file."""

import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

from .. import dsp, score
from ..project import BakeError
from . import soundtrack, storyboard
from .camera import HEIGHT, WIDTH
from .timing import FRAME_RATE

_CAIRO_PIXELS = "bgr0" if sys.byteorder == "little" else "0rgb"

# Nine videos share 20 MB. Two passes spend each one's part where the picture needs it.
_BYTES = 2_120_000
# The ending is too long for an equal part, and takes what is left over.
_ENDING_BYTES = 2_700_000
_SOUND_RATE = 80_000

_MASTER = "-vf scale=out_color_matrix=bt709 -pix_fmt yuv420p -c:v libx264 -preset ultrafast -qp 0".split()
_COLOURS = "-colorspace bt709 -color_primaries bt709 -color_trc bt709".split()
# One thread gives the same bytes on every run.
_PICTURE = "-c:v libx264 -preset slow -tune animation -aq-mode 3 -level 4.0 -threads 1".split()
_FFMPEG = ["ffmpeg", "-v", "error"]


def destination(path: Path) -> str:
    return f"video/{path.stem}.mp4"


def encode(path: Path) -> bytes:
    board = storyboard.read(path)
    size = _ENDING_BYTES if path == storyboard.paths()[-1] else _BYTES
    rate = round(size * 8 * FRAME_RATE / board.frame_count) - _SOUND_RATE
    picture = [*_PICTURE, *_COLOURS, "-b:v", str(rate)]
    passes = (
        [*picture, "-pass", "1", "-f", "null", "-"],
        ["-i", "sound.m4a", "-c:a", "copy", *picture, "-pass", "2", "-movflags", "+faststart", "-fflags", "+bitexact"]
        + ["film.mp4"],
    )
    with tempfile.TemporaryDirectory() as folder:
        # The sound is encoded first, alone, so that it can be measured as a player will hear it.
        sound = dsp.encoded_at(
            soundtrack.mix(board), score.LOUDNESS, score.HIGHEST_TRUE_PEAK, _encoded_sound, _decoded_sound
        )
        if sound is None:
            raise BakeError(f"{path.name}: a true peak passes {score.HIGHEST_TRUE_PEAK} dBTP once encoded")
        Path(folder, "sound.m4a").write_bytes(sound)
        _write_master(board, Path(folder, "master.mp4"))
        for options in passes:
            if subprocess.run([*_FFMPEG, "-nostdin", "-i", "master.mp4", *options], cwd=folder).returncode:
                raise BakeError(f"{path.name}: ffmpeg failed")
        return Path(folder, "film.mp4").read_bytes()


def _encoded_sound(sound: np.ndarray) -> bytes:
    raw = ["-f", "f32le", "-ar", str(dsp.RATE), "-ac", "2", "-i", "-"]
    encoding = ["-c:a", "aac", "-b:a", str(_SOUND_RATE), "-fflags", "+bitexact", "-flags", "+bitexact", "sound.m4a"]
    with tempfile.TemporaryDirectory() as folder:  # Not a pipe: the file's index is written last.
        subprocess.run([*_FFMPEG, *raw, *encoding], input=sound.astype("<f4").tobytes(), cwd=folder, check=True)
        return Path(folder, "sound.m4a").read_bytes()


def _decoded_sound(data: bytes) -> np.ndarray:
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "sound.m4a").write_bytes(data)
        command = [*_FFMPEG, "-i", "sound.m4a", "-f", "f32le", "-"]
        decoded = subprocess.run(command, cwd=folder, capture_output=True, check=True).stdout
    return np.frombuffer(decoded, "<f4").reshape(-1, 2).astype(float)


def _write_master(board: storyboard.Storyboard, target: Path) -> None:
    """Draws every frame into a lossless file."""
    frames = ["-f", "rawvideo", "-pix_fmt", _CAIRO_PIXELS, "-s", f"{WIDTH}x{HEIGHT}", "-r", str(FRAME_RATE), "-i", "-"]
    with subprocess.Popen([*_FFMPEG, *frames, *_MASTER, *_COLOURS, target], stdin=subprocess.PIPE) as encoder:
        for frame in range(board.frame_count):
            encoder.stdin.write(board.draw(frame).get_data())
    if encoder.returncode:
        raise BakeError(f"{board.path.name}: ffmpeg failed")
