"""The game's bitmap font: white letters with a dark outline and a small shadow, and their description."""

import itertools
import math
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from .packing import pack
from .pixels import bleed, encode_png, trim
from .project import SETS, BakeError, Output

TYPEFACE = Path("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf")
FACE_NAME = "GROBOLD"
CHARACTERS = [chr(code) for code in range(ord(" "), ord("~") + 1)]
LD_SIZE = 40  # The largest text in the game, in ld pixels.
INK = (29, 22, 48)

# Shares of the font size. A line is exactly one size high, since many text boxes are no higher.
EM = 0.91  # With the tracking, this lets "LOADING" fit its box.
TRACKING = 0.03
BASELINE = 0.8  # Centres capitals and digits in the line.
MAX_ADVANCE = 0.8  # The screens allow this much for each character; wider letters are condensed.
OUTLINE = 0.055
SHADOW_DROP = 0.035

OVERSAMPLING = 4
GAP = 2


@dataclass(frozen=True)
class Glyph:
    pixels: np.ndarray
    offset: tuple[int, int]  # From the pen, at the top of the line.
    advance: int


class Face:
    """The typeface at one font size."""

    def __init__(self, size: int):
        if not TYPEFACE.is_file():
            raise BakeError(f"the typeface {TYPEFACE.name} is not installed")
        self.size = size
        self.base = round(size * BASELINE)
        self._outlines = ImageFont.truetype(str(TYPEFACE), round(size * EM * OVERSAMPLING))

    def glyph(self, character: str) -> Glyph:
        natural = self._width(character) + TRACKING * self.size
        advance = min(round(natural), math.floor(MAX_ADVANCE * self.size))
        margin = self.size // 2
        cell = self._draw(character, margin)
        squeeze = min(1, advance / round(natural))
        cell = cell.resize((round(cell.width / OVERSAMPLING * squeeze), cell.height // OVERSAMPLING), Image.BOX)
        sprite = trim(np.array(cell))
        return Glyph(sprite.pixels, (sprite.offset[0] - round(margin * squeeze), sprite.offset[1] - margin), advance)

    def kerning(self, first: str, second: str) -> int:
        return round(self._width(first + second) - self._width(first) - self._width(second))

    def _width(self, text: str) -> float:
        return self._outlines.getlength(text, features=["-liga", "-calt"]) / OVERSAMPLING

    def _draw(self, character: str, margin: int) -> Image.Image:
        """The character, oversampled, in a square of the font size with a margin all round."""
        unit = self.size * OVERSAMPLING
        side = unit + 2 * margin * OVERSAMPLING
        x, y = margin * OVERSAMPLING + round(TRACKING / 2 * unit), (margin + self.base) * OVERSAMPLING
        style = {"font": self._outlines, "anchor": "ls", "stroke_width": round(OUTLINE * unit), "stroke_fill": INK}
        cell = Image.new("RGBA", (side, side), (*INK, 0))
        pen = ImageDraw.Draw(cell)
        pen.text((x, y + round(SHADOW_DROP * unit)), character, fill=INK, **style)
        pen.text((x, y), character, fill="white", **style)
        return cell


def build_font(size: int) -> tuple[bytes, bytes]:
    """Returns the font's page as a PNG, and its description."""
    face = Face(size)
    glyphs = [face.glyph(character) for character in CHARACTERS]
    (width, height), corners = pack([(glyph.pixels.shape[1] + GAP, glyph.pixels.shape[0] + GAP) for glyph in glyphs])

    page = np.zeros((height, width, 4), np.uint8)
    chars = []
    for character, glyph, (x, y) in zip(CHARACTERS, glyphs, corners):
        rows, columns = glyph.pixels.shape[:2]
        page[y : y + rows, x : x + columns] = glyph.pixels
        chars.append(
            f'    <char id="{ord(character)}" x="{x}" y="{y}" width="{columns}" height="{rows}"'
            f' xoffset="{glyph.offset[0]}" yoffset="{glyph.offset[1]}" xadvance="{glyph.advance}" page="0"/>'
        )
    kernings = [
        f'    <kerning first="{ord(first)}" second="{ord(second)}" amount="{amount}"/>'
        for first, second in itertools.product(CHARACTERS, repeat=2)
        if (amount := face.kerning(first, second))
    ]
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        "<font>",
        f'  <info face="{FACE_NAME}" size="{size}"/>',
        f'  <common lineHeight="{size}" base="{face.base}" scaleW="{width}" scaleH="{height}" pages="1"/>',
        '  <pages><page id="0" file="Font.png"/></pages>',
        f'  <chars count="{len(chars)}">',
        *chars,
        "  </chars>",
        f'  <kernings count="{len(kernings)}">',
        *kernings,
        "  </kernings>",
        "</font>",
        "",
    ]
    return encode_png(bleed(page)), "\n".join(lines).encode()


def bake(output: Output) -> None:
    for name, factor in SETS.items():
        page, description = build_font(LD_SIZE * factor)
        output.write(f"assets/bmpfonts/{name}/Font.png", page)
        output.write(f"assets/builtin/{name}/font.xml", description)
