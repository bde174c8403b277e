"""Labelled contact sheets and film strips, for looking at pictures without running the game."""

import argparse
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image, ImageColor, ImageDraw, ImageFont

from .atlas import SHEETS
from .pixels import trim
from .project import ROOT, SETS, BakeError, in_parallel
from .recipe import Recipe, Sequence, read_recipe, recipe_paths
from .render import Shot, render

PAGE_WIDTH = 1800
PAGE_HEIGHT = 1800
GAP = 6
LABEL_HEIGHT = 13
PAPER = "#0c0f1c"

# A frame with more alpha than this on its border is taken to be cut by its box.
CUT_ALPHA = 24
# Frames larger than this many ld pixels are mostly empty (the map's), and are shown trimmed.
LARGE_FRAME = 400


@dataclass(frozen=True)
class Tile:
    label: str
    shot: Shot
    starts_row: bool = False
    may_be_cut: bool = True
    trimmed: bool = False


def main(arguments: list[str]) -> None:
    options = _parse(arguments)
    for subject in options.subjects:
        name, _, titles = subject.partition(":")
        recipe = _select(read_recipe(_find_recipe(name)), titles)
        _write(Path(name).stem, _tiles(recipe, options), options)
    for atlas in options.atlas:
        sequences = [s for path in recipe_paths() for s in read_recipe(path).sequences if atlas in s.atlases]
        _write(f"atlas-{atlas}", _tiles(Recipe(sequences, []), options), options)


def _parse(arguments: list[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(prog="tools/bake preview", description=__doc__)
    parser.add_argument("subjects", nargs="*", metavar="SUBJECT[:ENTRY,...]", help="a recipe's name, or group/name")
    parser.add_argument("--atlas", action="append", default=[], choices=SHEETS, help="show a whole atlas")
    parser.add_argument("--set", default="hd", choices=SETS)
    parser.add_argument("--zoom", type=float, default=1, help="magnify the pixels")
    parser.add_argument("--every", type=int, default=1, metavar="N", help="show every Nth frame of a clip")
    parser.add_argument("--backdrop", type=ImageColor.getrgb, default="#22385a", metavar="COLOUR")
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "preview", metavar="DIR")
    options = parser.parse_intermixed_args(arguments)
    if not options.subjects and not options.atlas:
        parser.error("name a subject or an atlas")
    return options


def _find_recipe(name: str) -> Path:
    matches = [path for path in recipe_paths() if path.match(str(Path(name).with_suffix(".toml")))]
    if len(matches) != 1:
        raise BakeError(f"'{name}' matches {len(matches)} recipes; name one as subject or group/subject")
    return matches[0]


def _select(recipe: Recipe, titles: str) -> Recipe:
    if not titles:
        return recipe
    wanted = titles.split(",")
    return Recipe(
        [sequence for sequence in recipe.sequences if sequence.title in wanted],
        [file for file in recipe.files if Path(file.path).stem in wanted],
    )


def _tiles(recipe: Recipe, options: argparse.Namespace) -> list[Tile]:
    stills_first = sorted(recipe.sequences, key=lambda sequence: len(sequence.names) > 1)
    files = [file for file in recipe.files if file.picture_set in (None, options.set)]
    return [
        *(Tile(Path(file.path).name, file.shot) for file in files),
        *(tile for sequence in stills_first for tile in _strip(sequence, options)),
    ]


def _strip(sequence: Sequence, options: argparse.Namespace) -> list[Tile]:
    shots = list(sequence.shots(options.set).values())
    large = max(sequence.ld_size) > LARGE_FRAME
    return [
        Tile(str(index) if index else sequence.title, shots[index], index == 0 and len(shots) > 1, sequence.cut, large)
        for index in range(0, len(shots), options.every)
    ]


def _is_cut(pixels: np.ndarray) -> bool:
    alpha = pixels[..., 3]
    return max(alpha[[0, -1]].max(), alpha[:, [0, -1]].max()) > CUT_ALPHA


def _card(tile: Tile, pixels: np.ndarray, options: argparse.Namespace) -> Image.Image:
    cut = not tile.may_be_cut and _is_cut(pixels)
    picture = Image.fromarray(trim(pixels).pixels if tile.trimmed else pixels)
    picture = Image.alpha_composite(Image.new("RGBA", picture.size, options.backdrop), picture)
    zoom = min(options.zoom, (PAGE_WIDTH - 2 * GAP) / picture.width)
    size = [max(1, round(side * zoom)) for side in picture.size]
    picture = picture.resize(size, Image.Resampling.NEAREST if zoom % 1 == 0 else Image.Resampling.LANCZOS)

    label = tile.label + (" CUT" if cut else "")
    font = ImageFont.load_default()
    card = Image.new("RGB", (max(picture.width, int(font.getlength(label))), picture.height + LABEL_HEIGHT), PAPER)
    card.paste(picture, (0, LABEL_HEIGHT))
    ImageDraw.Draw(card).text((0, 1), label, "#ff6655" if cut else "#d8dcec", font)
    return card


def _rows(tiles: list[Tile], cards: list[Image.Image]) -> list[list[Image.Image]]:
    rows, x = [], PAGE_WIDTH
    for tile, card in zip(tiles, cards):
        if tile.starts_row or x + card.width + GAP > PAGE_WIDTH:
            rows.append([])
            x = GAP
        rows[-1].append(card)
        x += card.width + GAP
    return rows


def _pages(rows: list[list[Image.Image]]) -> list[Image.Image]:
    placements, y = [[]], GAP
    for row in rows:
        height = max(card.height for card in row)
        if placements[-1] and y + height > PAGE_HEIGHT:
            placements.append([])
            y = GAP
        x = GAP
        for card in row:
            placements[-1].append((card, x, y))
            x += card.width + GAP
        y += height + GAP

    pages = []
    for placed in placements:
        size = max(x + card.width for card, x, _ in placed) + GAP, max(y + card.height for card, _, y in placed) + GAP
        pages.append(Image.new("RGB", size, PAPER))
        for card, x, y in placed:
            pages[-1].paste(card, (x, y))
    return pages


def _write(name: str, tiles: list[Tile], options: argparse.Namespace) -> None:
    if not tiles:
        raise BakeError(f"{name}: nothing to show")
    renders = in_parallel(render, [tile.shot for tile in tiles])
    if cut := sum(not tile.may_be_cut and _is_cut(pixels) for tile, pixels in zip(tiles, renders)):
        print(f"{name}: {cut} frames are cut by their box (marked CUT)")

    cards = [_card(tile, pixels, options) for tile, pixels in zip(tiles, renders)]
    options.out.mkdir(parents=True, exist_ok=True)
    for number, page in enumerate(_pages(_rows(tiles, cards)), 1):
        path = options.out / (f"{name}.png" if number == 1 else f"{name}-{number}.png")
        page.save(path, compress_level=1)
        print(path)
