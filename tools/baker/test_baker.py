"""Run with: cd tools && /usr/bin/python3 -m unittest baker.test_baker"""

import io
import itertools
import random
import struct
import tempfile
import unittest
import zlib
from pathlib import Path
from unittest import mock

import numpy as np
from lxml import etree
from PIL import Image

from .motion import blend, read_tracks
from .atlas import PAGES, SHEETS, SPLITS
from .packing import MAX_SIDE, pack
from .pixels import PIECE_ROWS, encode_sheet_pieces
from .pictures import bake_recipes
from .project import SETS, BakeError, Output
from .recipe import read_recipe

DRAWING = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20">
  <rect id="wall" width="20" height="20" fill="#00f"/>
  <g transform="translate(2 0)"><rect id="block" x="2" y="8" width="4" height="2" fill="#f00" opacity=".5"/></g>
</svg>"""

CLIP = """
unit = "ld"
[[clip]]
name = "turn_##"
atlas = ["chapter6", "chapter7"]
only = ["block"]
frames = 3
pivots = { block = [2, 8] }
keys = { block.rotate = [[0, 0], [1, 90]] }
"""

LEVEL_COMMONS = "chapters/chapter6/common/levelCommons.png"


class MotionTest(unittest.TestCase):
    def test_blending(self):
        for start, end, halfway in [
            ("#000", "#fe0080", "#7f0040"),
            ("M0-2l.5.5", "M 4,6 l 1.5 -2.5", "M2 2l1 -1"),
            ("M0 0h4", "M0 0v8", "M0 0h4"),
            ("url(#glow1)", "url(#glow3)", "url(#glow1)"),
            (False, True, False),
        ]:
            with self.subTest(start):
                self.assertEqual(blend(start, end, 0.5), halfway)

    def test_a_looping_track_returns_to_its_first_key_and_delays_wrap_round(self):
        tracks = read_tracks({"a": {"x": [[0, 0], [2, 8]]}, "b.x": {"like": "a.x", "delay": 3}}, "linear", period=4)
        self.assertEqual([tracks["a.x"].at(frame) for frame in range(4)], [0, 4, 8, 4])
        self.assertEqual([tracks["b.x"].at(frame) for frame in range(4)], [4, 8, 4, 0])

    def test_numbered_alternatives_are_not_blended(self):
        track = read_tracks({"mouth": [[0, "mouth1"], [2, "mouth3"]]}, stepwise={"mouth"})["mouth"]
        self.assertEqual([track.at(frame) for frame in range(3)], ["mouth1", "mouth1", "mouth3"])


class PackingTest(unittest.TestCase):
    def test_rectangles_lie_apart_inside_a_well_filled_sheet(self):
        dice = random.Random(1)
        sizes = [(dice.randint(1, 90), dice.randint(1, 90)) for _ in range(200)]
        (width, height), corners = pack(sizes)
        boxes = [(x, y, x + w, y + h) for (x, y), (w, h) in zip(corners, sizes)]
        self.assertTrue(all(box[2] <= width and box[3] <= height for box in boxes))
        for a, b in itertools.combinations(boxes, 2):
            self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1])
        self.assertGreater(sum(w * h for w, h in sizes) / (width * height), 0.85)

    def test_too_much_for_one_sheet_is_refused(self):
        self.assertRaises(BakeError, pack, [(MAX_SIDE - 9, MAX_SIDE - 9), (10, 10)])


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "subject.svg").write_text(DRAWING)
        self.enterContext(mock.patch.dict(SPLITS, clear=True))
        # Two atlases share one sheet here.
        self.enterContext(mock.patch.dict(SHEETS, {"chapter7": LEVEL_COMMONS}))

    def bake(self, recipe: str) -> None:
        (self.folder / "subject.toml").write_text(recipe)
        bake_recipes([read_recipe(self.folder / "subject.toml")], Output(self.folder / "out"))

    def test_described_regions_put_the_posed_drawing_back_in_its_frame(self):
        self.bake(CLIP)
        assets = self.folder / "out/assets"
        for picture_set, factor in SETS.items():
            description = etree.parse(str(assets / f"builtin/{picture_set}/chapter7.xml")).getroot()
            frames = {entry.attrib.pop("name"): {k: int(v) for k, v in entry.items()} for entry in description}
            self.assertEqual(list(frames), ["turn_01", "turn_02", "turn_03"])
            self.assertEqual(frames["turn_02"], frames["turn_03"])

            turned = frames["turn_02"]
            self.assertEqual((turned["frameWidth"], turned["frameHeight"]), (20 * factor, 20 * factor))
            with Image.open(assets / f"graphics/{picture_set}/chapters/chapter6/common/levelCommons.png") as sheet:
                x, y = turned["x"], turned["y"]
                region = sheet.crop((x, y, x + turned["width"], y + turned["height"]))
            frame = Image.new("RGBA", (20 * factor, 20 * factor))
            frame.paste(region, (-turned["frameX"], -turned["frameY"]))
            self.assertEqual(frame.getchannel("A").getbbox(), (2 * factor, 8 * factor, 4 * factor, 12 * factor))
            self.assertEqual(set(region.getdata()), {(255, 0, 0, 128), (255, 0, 0, 0)}, "straight alpha, bled")

    def test_a_page_repeats_its_frames_of_the_atlas(self):
        with mock.patch.dict(PAGES, {"turnPage": ("chapter7", "turnPage.png", ("turn_02",))}, clear=True):
            self.bake(CLIP)
        assets = self.folder / "out/assets"
        for picture_set in SETS:
            crops = []
            for atlas, sheet in [("chapter7", "chapters/chapter6/common/levelCommons.png"), ("turnPage", "turnPage.png")]:
                description = etree.parse(str(assets / f"builtin/{picture_set}/{atlas}.xml")).getroot()
                frame = {entry.get("name"): entry for entry in description}["turn_02"]
                x, y, width, height = (int(frame.get(key)) for key in ("x", "y", "width", "height"))
                with Image.open(assets / f"graphics/{picture_set}/{sheet}") as picture:
                    crops.append(list(picture.crop((x, y, x + width, y + height)).getdata()))
            self.assertEqual(crops[0], crops[1])

    def test_split_frames_lie_on_their_own_sheet_and_say_so(self):
        # "block" is turn_01's very pixels, but on the other sheet, so each sheet must hold a copy.
        recipe = CLIP + '[[still]]\nname = "block"\natlas = ["chapter6", "chapter7"]\nonly = ["block"]\n'
        recipe += '[[still]]\nname = "wall"\natlas = "chapter7"\nonly = ["wall"]\n'
        SPLITS[LEVEL_COMMONS] = {"levelCommonsTurn.png": ("turn_*",)}
        self.bake(recipe)
        assets = self.folder / "out/assets"
        for picture_set in SETS:
            folder = assets / f"graphics/{picture_set}/chapters/chapter6/common"
            self.assertEqual(sorted(path.name for path in folder.iterdir()), ["levelCommons.png", "levelCommonsTurn.png"])
            description = etree.parse(str(assets / f"builtin/{picture_set}/chapter7.xml")).getroot()
            self.assertEqual(description.get("imagePath"), "levelCommons.png")
            frames = {entry.get("name"): entry for entry in description}
            self.assertEqual(
                {name: entry.get("imagePath") for name, entry in frames.items()},
                {"block": None, "wall": None, **{f"turn_0{n}": "levelCommonsTurn.png" for n in (1, 2, 3)}},
            )
            self.assertEqual(list(frames["turn_01"].keys())[:2], ["name", "imagePath"])

            crops = {}
            for name, entry in frames.items():
                x, y, width, height = (int(entry.get(key)) for key in ("x", "y", "width", "height"))
                with Image.open(folder / (entry.get("imagePath") or "levelCommons.png")) as sheet:
                    self.assertLessEqual((x + width, y + height), sheet.size)
                    crops[name] = np.asarray(sheet.crop((x, y, x + width, y + height)))
            np.testing.assert_array_equal(crops["turn_01"], crops["block"])
            self.assertTrue((crops["turn_02"][..., 3] > 0).any())
            with Image.open(folder / "levelCommonsTurn.png") as sheet:
                self.assertNotIn((0, 0, 255, 255), sheet.getdata(), "the wall stays on the first sheet")

    def test_mistakes_in_the_splits_are_named(self):
        for splits, complaint in [
            ({"a.png": ("turn_*",), "b.png": ("turn_02",)}, "both a.png and b.png take 'turn_02'"),
            ({"a.png": ("turn_01", "tunr_*")}, "a.png asks for 'tunr_\\*', which no frame is"),
            ({"a.png": ("turn_*",)}, "leave nothing of chapter6"),
        ]:
            with self.subTest(complaint), mock.patch.dict(SPLITS, {LEVEL_COMMONS: splits}):
                with self.assertRaisesRegex(BakeError, complaint):
                    self.bake(CLIP)

    def test_a_sheet_is_cut_into_plain_pngs_of_unfiltered_rows(self):
        pixels = np.random.default_rng(1).integers(0, 4, (2 * PIECE_ROWS + 5, 37, 4), np.uint8) * 60
        pieces = encode_sheet_pieces(pixels)
        self.assertEqual(len(pieces), 3)
        for number, data in enumerate(pieces):
            kinds, at = [], 8
            while at < len(data):
                (length,) = struct.unpack(">I", data[at : at + 4])
                kinds.append(data[at + 4 : at + 8])
                if kinds[-1] == b"IDAT":
                    lines = np.frombuffer(zlib.decompress(data[at + 8 : at + 8 + length]), np.uint8).reshape(-1, 1 + 37 * 4)
                    self.assertTrue((lines[:, 0] == 0).all(), "unfiltered")
                at += length + 12
            self.assertEqual(kinds, [b"IHDR", b"IDAT", b"IEND"], "no chunk of our own")
            with Image.open(io.BytesIO(data)) as picture:
                np.testing.assert_array_equal(np.asarray(picture), pixels[number * PIECE_ROWS : (number + 1) * PIECE_ROWS])

    def test_a_sheet_that_shrinks_leaves_no_piece_behind(self):
        sheet = self.folder / "out/assets/graphics/ld/chapters/chapter6/common"
        sheet.mkdir(parents=True)
        (sheet / "levelCommons.2.png").write_bytes(b"left from a taller sheet")
        self.bake(CLIP)
        self.assertEqual(sorted(path.name for path in sheet.iterdir()), ["levelCommons.png"])

    def test_a_second_bake_touches_nothing(self):
        def stamps() -> dict:
            return {path: path.stat().st_mtime_ns for path in (self.folder / "out").rglob("*.*")}

        self.bake(CLIP)
        before = stamps()
        self.bake(CLIP)
        self.assertEqual(stamps(), before)

    def test_mistakes_in_a_recipe_are_named(self):
        for recipe, complaint in [
            (CLIP.replace("block.rotate", "blok.rotate"), "no element 'blok'"),
            (CLIP.replace("only", "onyl"), "'onyl' does not belong"),
            (CLIP.replace('"ld"', '"sd"\nbox = [0, 0, 21, 20]'), "not whole"),
            (CLIP + '[[still]]\nname = "turn_02"\natlas = "chapter7"', "both give 'turn_02'"),
        ]:
            with self.subTest(complaint), self.assertRaisesRegex(BakeError, complaint):
                self.bake(recipe)
