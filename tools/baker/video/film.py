"""Encoding a storyboard as an MP4 file."""

import subprocess
import sys
import tempfile
from pathlib import Path

from .. import dsp
from ..project import BakeError
from . import soundtrack, storyboard
from .camera import HEIGHT, WIDTH
from .timing import FRAME_RATE

_CAIRO_PIXELS = "bgr0" if sys.byteorder == "little" else "0rgb"

# The rate's cap keeps nine videos within 20 MB, and a fixed number of threads keeps their bytes the same everywhere.
_ENCODING = """
    -vf scale=out_color_matrix=bt709 -pix_fmt yuv420p -colorspace bt709 -color_primaries bt709 -color_trc bt709
    -c:v libx264 -preset medium -crf 23 -maxrate 950k -bufsize 2400k -aq-mode 3 -threads 1
    -c:a aac -b:a 96k -movflags +faststart -fflags +bitexact
""".split()


def destination(path: Path) -> str:
    return f"video/{path.stem}.mp4"


def encode(path: Path) -> bytes:
    board = storyboard.read(path)
    with tempfile.TemporaryDirectory() as folder:
        sound, result = Path(folder, "sound.raw"), Path(folder, "film.mp4")
        soundtrack.mix(board).astype("<f4").tofile(sound)
        command = ["ffmpeg", "-v", "error", "-f", "rawvideo", "-pix_fmt", _CAIRO_PIXELS]
        command += ["-s", f"{WIDTH}x{HEIGHT}", "-r", str(FRAME_RATE), "-i", "-"]
        command += ["-f", "f32le", "-ar", str(dsp.RATE), "-ac", "2", "-i", sound, *_ENCODING, result]
        with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
            for frame in range(board.frame_count):
                encoder.stdin.write(board.draw(frame).get_data())
        if encoder.returncode:
            raise BakeError(f"{path.name}: ffmpeg failed")
        return result.read_bytes()
