"""Encodes MP3 files that decode to exactly the samples' length, so that loops have no gap."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from . import dsp

_FRAME = 1152
# Offsets from the start of the encoder's name in the file's first frame, the LAME tag.
_TRIM_FIELD = 21
_CHECKSUM_FIELD = 34


def encode(sound, loop=False):
    """Returns a mono or stereo signal as the bytes of an MP3 file.

    An encoder takes a sound to begin and end in silence, which blurs both edges of a loop. A loop
    is therefore encoded with a frame of its other end on each side, which decoders are told to drop.
    """
    if loop:
        return _trimmed(encode(np.concatenate([sound[-_FRAME:], sound, sound[:_FRAME]])), _FRAME)
    with tempfile.TemporaryDirectory() as folder:
        target = Path(folder, "sound.mp3")  # Not a pipe: the tag is written last, by seeking back.
        command = ["ffmpeg", "-v", "error", "-f", "f32le", "-ar", str(dsp.RATE)]
        command += ["-ac", str(sound.ndim), "-i", "-", "-c:a", "libmp3lame", "-b:a", "160k"]
        command += ["-id3v2_version", "0", "-fflags", "+bitexact", "-flags", "+bitexact", target]
        subprocess.run(command, input=sound.astype("<f4").tobytes(), check=True)
        return target.read_bytes()


def decode(data, channels=2):
    """Returns the samples of an MP3 file as a decoder gives them, of shape (samples, channels)."""
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder, "sound.mp3")
        source.write_bytes(data)
        command = ["ffmpeg", "-v", "error", "-i", source, "-f", "f32le", "-"]
        decoded = subprocess.run(command, capture_output=True, check=True).stdout
    return np.frombuffer(decoded, "<f4").reshape(-1, channels).astype(float)


def _trimmed(mp3, count):
    """Raises the tag's two 12-bit counts of samples to drop, at the start and at the end."""
    data = bytearray(mp3)
    tag = data.index(b"Lavf")
    field = slice(tag + _TRIM_FIELD, tag + _TRIM_FIELD + 3)
    data[field] = (int.from_bytes(data[field], "big") + (count << 12) + count).to_bytes(3, "big")
    checksum = tag + _CHECKSUM_FIELD
    data[checksum : checksum + 2] = _crc16(data[:checksum]).to_bytes(2, "big")
    return bytes(data)


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc
