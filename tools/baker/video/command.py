"""`tools/bake film`: baking one video, or looking at it."""

import argparse
import io
import math
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

from ..project import ROOT, BakeError, Output, write_whole
from . import film, storyboard
from .camera import HEIGHT, WIDTH
from .timing import FRAME_RATE

_STRIP_WIDTH = 1920
_CAIRO_PIXELS = "BGRX" if sys.byteorder == "little" else "XRGB"


def _strip(board: storyboard.Storyboard, frames: list[int]) -> bytes:
    columns = min(4, math.ceil(math.sqrt(len(frames))))
    width = min(WIDTH, _STRIP_WIDTH // columns)
    height = width * HEIGHT // WIDTH
    sheet = Image.new("RGB", (columns * width, math.ceil(len(frames) / columns) * height))
    for index, frame in enumerate(frames):
        pixels = bytes(board.draw(frame).get_data())
        cell = Image.frombytes("RGB", (WIDTH, HEIGHT), pixels, "raw", _CAIRO_PIXELS).resize((width, height), Image.LANCZOS)
        number, shot = [(number, shot) for number, shot in enumerate(board.shots, 1) if frame in shot.frames][-1]
        label = f"{frame / FRAME_RATE:.2f} s   shot {number} + {(frame - shot.first_frame) / FRAME_RATE:.2f}"
        ImageDraw.Draw(cell).text((4, 2), label)
        sheet.paste(cell, (index % columns * width, index // columns * height))
    data = io.BytesIO()
    sheet.save(data, "PNG", compress_level=1)
    return data.getvalue()


def _chosen_frames(board: storyboard.Storyboard, options: argparse.Namespace) -> list[int]:
    if options.at:
        return [min(round(time * FRAME_RATE), board.frame_count - 1) for time in options.at]
    frames = board.shots[options.shot - 1].frames if options.shot else range(board.frame_count)
    return [int(part[len(part) // 2]) for part in np.array_split(frames, min(options.strip or 12, len(frames)))]


def main(arguments: list[str]) -> None:
    parser = argparse.ArgumentParser(prog="tools/bake film", description="Bakes one video, or previews it.")
    parser.add_argument("number", type=int, help="which video")
    parser.add_argument("--strip", type=int, nargs="?", const=20, metavar="N", help="preview N frames (20)")
    parser.add_argument("--shot", type=int, metavar="N", help="preview this shot only; the first is 1")
    parser.add_argument("--at", type=float, nargs="+", metavar="SECONDS", help="preview these moments")
    parser.add_argument("--out", type=Path, metavar="DIR", help="write here instead of into the project")
    options = parser.parse_args(arguments)
    path = storyboard.FOLDER / f"video{options.number}.toml"
    if not path.is_file():
        raise BakeError(f"there is no storyboard {path.name}")

    if options.strip or options.shot or options.at:
        board = storyboard.read(path)
        target = (options.out or ROOT / "build" / "preview") / f"{path.stem}.png"
        write_whole(target, _strip(board, _chosen_frames(board, options)))
        starts = ", ".join(f"{shot.first_frame / FRAME_RATE:.2f}" for shot in board.shots)
        print(f"{target}: {board.frame_count / FRAME_RATE:.2f} s, shots at {starts}")
    else:
        output = Output(options.out or ROOT)
        output.write(film.destination(path), film.encode(path))
        print(f"{path.stem}: {output.summary()}")
