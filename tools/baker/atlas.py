"""Sheets of sprites and their descriptions."""

from pathlib import PurePosixPath
from xml.sax.saxutils import quoteattr

import numpy as np

from .packing import pack
from .pixels import Sprite, bleed, coarsen, encode_sheet_pieces
from .project import BakeError

# The picture that holds each atlas, under assets/graphics/<set>/.
SHEETS = {
    "common": "common/common.png",
    "ui": "ui/menu/ui.png",
    # The won level's gauge and happy bulb: held only from the win to the end of the level.
    "win": "ui/menu/win.png",
    "map": "ui/map/map.png",
    "tesla": "tesla/tesla.png",
    "bulbetta": "chapters/chapter2/level14/bulbetta.png",
    **{f"chapter{n}": f"chapters/chapter{min(n, 6)}/common/levelCommons.png" for n in range(1, 8)},
}

# Small sheets that repeat a few frames of an atlas, for screens that need no more of it: the menus show one
# coin of the common atlas, and would otherwise hold the whole sheet. Each is an atlas of its own.
PAGES = {
    "commonMenu": ("common", "common/commonMenu.png", ("coin0003",)),
}

# Each region's outermost pixels are repeated this far round it, so that a stretched frame keeps hard ends.
PADDING = 1


def build_sheet(sheet: str, atlases: dict[str, dict[str, Sprite]]) -> tuple[list[bytes], dict[str, bytes]]:
    """Packs the atlases that share a sheet. Returns the picture as PNGs of its pieces, and each atlas's
    description."""
    distinct = {_identity(sprite): sprite.pixels for frames in atlases.values() for sprite in frames.values()}
    cells = [_cell(pixels) for pixels in distinct.values()]
    try:
        (width, height), corners = pack([(cell.shape[1], cell.shape[0]) for cell in cells])
    except BakeError as error:
        raise BakeError(f"{sheet}: {error}") from None

    picture = np.zeros((height, width, 4), np.uint8)
    for cell, (x, y) in zip(cells, corners):
        picture[y : y + cell.shape[0], x : x + cell.shape[1]] = cell
    regions = {identity: (x + PADDING, y + PADDING) for identity, (x, y) in zip(distinct, corners)}
    return encode_sheet_pieces(picture), {name: _describe(sheet, frames, regions) for name, frames in atlases.items()}


def _cell(pixels: np.ndarray) -> np.ndarray:
    return np.pad(bleed(coarsen(pixels)), [(PADDING, PADDING), (PADDING, PADDING), (0, 0)], "edge")


def _identity(sprite: Sprite) -> tuple:
    return sprite.pixels.shape, sprite.pixels.tobytes()


def _describe(sheet: str, frames: dict[str, Sprite], regions: dict) -> bytes:
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', f'<TextureAtlas imagePath="{PurePosixPath(sheet).name}">']
    for name, sprite in sorted(frames.items()):
        x, y = regions[_identity(sprite)]
        height, width = sprite.pixels.shape[:2]
        lines.append(
            f'  <SubTexture name={quoteattr(name)} x="{x}" y="{y}" width="{width}" height="{height}"'
            f' frameX="{-sprite.offset[0]}" frameY="{-sprite.offset[1]}"'
            f' frameWidth="{sprite.frame_size[0]}" frameHeight="{sprite.frame_size[1]}"/>'
        )
    return "\n".join([*lines, "</TextureAtlas>", ""]).encode()
