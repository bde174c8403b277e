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
    **{f"chapter{n}": f"chapters/chapter{n}/common/levelCommons.png" for n in range(1, 8)},
}

# Frames that only some of the screens showing a sheet need, moved onto sheets of their own in its folder, so that
# a screen decodes no more than it shows. Each entry names the new sheet's file and the frames it takes: a name, or
# the start of names when it ends in "*". In the description, a frame on such a sheet names its file.
SPLITS = {
    "common/common.png": {
        # The spider: 14 of the levels.
        "commonSpider.png": ("Ragno_*",),
        # The caterpillar: one level.
        "commonCaterpillar.png": ("caterpillar*",),
    },
    "ui/menu/ui.png": {
        # What a level shows: its HUD, pause menu (with the menus' pipes and shadows), end screens, tutorials and
        # power-ups, and the loading cover's bulb. The rest only the menus show.
        "uiLevel.png": (
            *("0", "1", "2", "3", "0_Game", "1_Game", "2_Game", "3_Game"),
            *("BulbTriste", "CS_*", "LevelSelect", "Menu_ingame", "audio_ingameOff", "audio_ingameOn", "cuore"),
            *("cursorNo", "cursorOk", "finger", "fingerPu", "pUpActive", "pUpFx_*", "pUpInactive"),
            *("replay", "replay_ingame", "superpower_ingameOn", "SupBloccato"),
            # The pause menu, on the menus' pipes and shadows.
            *("TubiOrizz", "TubiVert", "giunto1", "TuboCurvo1", "play", "options", "exit"),
            *("bulbShadow", "bulbettaShadow", "caterpillarShadow", "pescePallaShadow", "ragnoShadow", "teslaShadow"),
            # The bulb that hangs on the loading cover, which is drawn while a level opens.
            *("bulbAppeso", "filo", "aggancio"),
        ),
    },
    "chapters/chapter7/common/levelCommons.png": {
        # The coil and its orbit, which five of the levels show, and the rain's drop, which falls in every one: all
        # that the boss level shows of the sheet.
        "levelCommonsCoil.png": ("bobina*", "cerchio*", "goccia*"),
    },
}

# Small sheets that repeat a few frames of an atlas, for screens that need no more of it: the menus show one
# coin of the common atlas, and would otherwise hold the whole sheet. Each is an atlas of its own.
PAGES = {
    "commonMenu": ("common", "common/commonMenu.png", ("coin0003",)),
}

# Each region's outermost pixels are repeated this far round it, so that a stretched frame keeps hard ends.
PADDING = 1


def build_sheet(
    sheet: str, atlases: dict[str, dict[str, Sprite]], splits: dict[str, tuple[str, ...]]
) -> tuple[dict[str, list[bytes]], dict[str, bytes]]:
    """Packs the atlases that share a sheet, and the sheets split off it (its entry of SPLITS). Returns the PNGs of
    each sheet's pieces, and each atlas's description."""
    main = PurePosixPath(sheet)
    homes = {(atlas, name): _home(sheet, splits, name) for atlas, frames in atlases.items() for name in frames}
    for part, patterns in splits.items():
        for pattern in patterns:
            if not any(_takes(pattern, name) for _, name in homes):
                raise BakeError(f"{sheet}: {part} asks for '{pattern}', which no frame is")
    for atlas, frames in atlases.items():
        if main.name not in (homes[atlas, name] for name in frames):
            raise BakeError(f"{sheet}: the splits leave nothing of {atlas} on it")

    pieces, regions = {}, {}
    for part in [main.name, *splits]:
        sprites = [atlases[atlas][name] for (atlas, name), home in homes.items() if home == part]
        path = str(main.with_name(part))
        pieces[path], regions[part] = _pack(path, sprites)
    descriptions = {atlas: _describe(main.name, atlas, frames, homes, regions) for atlas, frames in atlases.items()}
    return pieces, descriptions


def _home(sheet: str, splits: dict[str, tuple[str, ...]], name: str) -> str:
    """The file name of the sheet that a frame lies on: the split's that takes it, else the sheet's own."""
    takers = [part for part, patterns in splits.items() if any(_takes(p, name) for p in patterns)]
    if len(takers) > 1:
        raise BakeError(f"{sheet}: both {takers[0]} and {takers[1]} take '{name}'")
    return takers[0] if takers else PurePosixPath(sheet).name


def _takes(pattern: str, name: str) -> bool:
    return name.startswith(pattern[:-1]) if pattern.endswith("*") else name == pattern


def _pack(sheet: str, sprites: list[Sprite]) -> tuple[list[bytes], dict]:
    distinct = {_identity(sprite): sprite.pixels for sprite in sprites}
    cells = [_cell(pixels) for pixels in distinct.values()]
    try:
        (width, height), corners = pack([(cell.shape[1], cell.shape[0]) for cell in cells])
    except BakeError as error:
        raise BakeError(f"{sheet}: {error}") from None

    picture = np.zeros((height, width, 4), np.uint8)
    for cell, (x, y) in zip(cells, corners):
        picture[y : y + cell.shape[0], x : x + cell.shape[1]] = cell
    regions = {identity: (x + PADDING, y + PADDING) for identity, (x, y) in zip(distinct, corners)}
    return encode_sheet_pieces(picture), regions


def _cell(pixels: np.ndarray) -> np.ndarray:
    return np.pad(bleed(coarsen(pixels)), [(PADDING, PADDING), (PADDING, PADDING), (0, 0)], "edge")


def _identity(sprite: Sprite) -> tuple:
    return sprite.pixels.shape, sprite.pixels.tobytes()


def _describe(main: str, atlas: str, frames: dict[str, Sprite], homes: dict, regions: dict) -> bytes:
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', f'<TextureAtlas imagePath="{main}">']
    for name, sprite in sorted(frames.items()):
        home = homes[atlas, name]
        x, y = regions[home][_identity(sprite)]
        height, width = sprite.pixels.shape[:2]
        elsewhere = "" if home == main else f" imagePath={quoteattr(home)}"
        lines.append(
            f'  <SubTexture name={quoteattr(name)}{elsewhere} x="{x}" y="{y}" width="{width}" height="{height}"'
            f' frameX="{-sprite.offset[0]}" frameY="{-sprite.offset[1]}"'
            f' frameWidth="{sprite.frame_size[0]}" frameHeight="{sprite.frame_size[1]}"/>'
        )
    return "\n".join([*lines, "</TextureAtlas>", ""]).encode()
