"""Trimming, bleeding and encoding rendered pixels."""

import io
import struct
import zlib
from dataclasses import dataclass

import numpy as np
from PIL import Image
from scipy import ndimage

# Alpha up to this cannot be seen; dropping it keeps the tails of glows from swelling their regions.
FAINT = 2
BLEED_REACH = 3


@dataclass(frozen=True)
class Sprite:
    """The part of a frame that has something in it, and where in the frame that lies."""

    pixels: np.ndarray
    offset: tuple[int, int]
    frame_size: tuple[int, int]


def trim(pixels: np.ndarray) -> Sprite:
    """Cuts off the empty margins, all but one pixel, which keeps the edges smooth when the sprite is turned."""
    height, width = pixels.shape[:2]
    seen = pixels[..., 3] > FAINT
    if not seen.any():
        return Sprite(np.zeros((1, 1, 4), np.uint8), (0, 0), (width, height))
    columns, rows = np.flatnonzero(seen.any(axis=0)), np.flatnonzero(seen.any(axis=1))
    left, top = max(int(columns[0]) - 1, 0), max(int(rows[0]) - 1, 0)
    region = np.s_[top : rows[-1] + 2, left : columns[-1] + 2]
    return Sprite(pixels[region] * seen[region][..., None], (left, top), (width, height))


def bleed(pixels: np.ndarray) -> np.ndarray:
    """Gives transparent pixels their nearest visible neighbour's colour, so that filtering leaves no dark fringe."""
    clear = pixels[..., 3] == 0
    if clear.all() or not clear.any():
        return pixels
    distance, (rows, columns) = ndimage.distance_transform_edt(clear, return_indices=True)
    bled = pixels[rows, columns]
    bled[distance > BLEED_REACH] = 0
    bled[..., 3] = pixels[..., 3]
    return bled


def coarsen(pixels: np.ndarray) -> np.ndarray:
    """Rounds colours, the fainter the more, by at most two levels as drawn, so that a sheet compresses better."""
    alpha = pixels[..., 3:]
    step = np.select([alpha < 16, alpha < 48, alpha < 128], [51, 17, 8], 5)
    colour = np.minimum((pixels[..., :3] + step // 2) // step * step, 255)
    return np.dstack([colour.astype(np.uint8), alpha])


def encode_png(pixels: np.ndarray) -> bytes:
    data = io.BytesIO()
    Image.fromarray(pixels).save(data, "PNG", compress_level=7)
    return data.getvalue()


# A sheet is cut into pieces of this many rows, each a PNG of its own, so that the game can decode the pieces
# of a large sheet on several threads at once. The first piece has the sheet's name; the others follow it as
# name.2.png, name.3.png, ...
PIECE_ROWS = 128


def piece_names(name: str, count: int) -> list[str]:
    """The files of a sheet of `count` pieces, the first of which is `name`."""
    stem = name.removesuffix(".png")
    return [name, *(f"{stem}.{number}.png" for number in range(2, count + 1))]


def encode_sheet_pieces(pixels: np.ndarray) -> list[bytes]:
    """PNGs of unfiltered rows, top to bottom. Pillow always filters, which hides the repeats between the frames
    of a clip."""

    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    def piece(rows: np.ndarray) -> bytes:
        header = struct.pack(">IIBBBBB", rows.shape[1], rows.shape[0], 8, 6, 0, 0, 0)  # 8-bit RGBA, not interlaced
        lines = b"".join(b"\0" + row.tobytes() for row in rows)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(lines, 8)) + chunk(b"IEND", b"")

    return [piece(pixels[first : first + PIECE_ROWS]) for first in range(0, pixels.shape[0], PIECE_ROWS)]


def encode_jpeg(pixels: np.ndarray, quality: int) -> bytes:
    data = io.BytesIO()
    Image.fromarray(pixels).convert("RGB").save(data, "JPEG", quality=quality, subsampling=0, optimize=True)
    return data.getvalue()
