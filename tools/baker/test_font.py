"""Run with: cd tools && /usr/bin/python3 -m unittest baker.test_font"""

import itertools
import unittest

from lxml import etree

from .font import LD_SIZE, build_font
from .project import SETS


class FontTest(unittest.TestCase):
    def test_texts_fit_the_boxes_that_the_screens_give_them(self):
        for name, factor in SETS.items():
            size = LD_SIZE * factor
            font = etree.fromstring(build_font(size)[1])
            advances = {chr(int(char.get("id"))): int(char.get("xadvance")) for char in font.iter("char")}
            kernings = {
                (chr(int(pair.get("first"))), chr(int(pair.get("second")))): int(pair.get("amount"))
                for pair in font.iter("kerning")
            }
            self.assertLess(kernings["A", "V"], 0)
            for text, box_in_sizes in [("LOADING", 220 / 50), ("TRY AGAIN !!!", 300 / 35), ("WWW", 3 * 0.8)]:
                with self.subTest(set=name, text=text):
                    width = sum(map(advances.get, text)) + sum(kernings.get(p, 0) for p in itertools.pairwise(text))
                    self.assertLessEqual(width / size, box_in_sizes)
