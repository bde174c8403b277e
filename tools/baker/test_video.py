"""The video stage's timing, posing and compositing, and that every storyboard can be read."""

import tempfile
import unittest
from pathlib import Path

from .project import BakeError
from .video import storyboard
from .video.acting import Performance, find_drawing
from .video.timing import FRAME_RATE, route

_CAMERA = "camera = { at = [0, 0], width = 1280 }"


def _read(text: str) -> storyboard.Storyboard:
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "test.toml")
        path.write_text(text, encoding="utf-8")
        return storyboard.read(path)


def _grey(board: storyboard.Storyboard, frame: int, x: int = 640, y: int = 360) -> int:
    surface = board.draw(frame)
    return surface.get_data()[y * surface.get_stride() + x * 4 + 1]


class VideoTest(unittest.TestCase):
    def test_a_hop_peaks_halfway_and_rests_at_both_ends(self):
        hop = route([[1, 0, 100], [3, 40, 100, 30]])
        self.assertEqual([hop(0), hop(2), hop(9)], [(0, 100), (20, 70), (40, 100)])

    def test_a_pose_eases_back_to_the_drawing_while_the_mouth_changes_at_once(self):
        poses = {"lean": {"body": {"rotate": 20}, "mouth": "mouth-oh"}, "sad": {"mouth": "mouth-sad"}}
        performance = Performance(find_drawing("bulb"), {"poses": poses, "act": [[0, "lean"], [1, "sad", 1]]})
        halfway = performance.at(1.5).values
        self.assertAlmostEqual(halfway["body.rotate"], 10)
        self.assertEqual(halfway["mouth"], "mouth-sad")

    def test_a_dissolve_overlaps_the_shot_before(self):
        board = _read(f"""
            [[shot]]\nseconds = 2\n{_CAMERA}
            [[shot]]\nseconds = 2\ndissolve = 1\n{_CAMERA}\nwhite = {{ kind = "wash", colour = "#fff" }}
        """)
        self.assertEqual(board.frame_count, 3 * FRAME_RATE)
        for frame, grey in ((23, 0), (36, 133), (48, 255)):
            self.assertAlmostEqual(_grey(board, frame), grey, delta=2)

    def test_a_far_layer_and_what_it_carries_lag_behind_the_camera(self):
        board = _read("""
            [[shot]]
            seconds = 2
            camera = { at = [[0, 0, 0], [1, 400, 0]], width = 1280 }
            far = { kind = "glow", opacity = 0, scale = 2, parallax = 0.5 }
            spot = { kind = "glow", on = "far", at = [10, 0], radius = 8, colour = "#fff" }
        """)
        self.assertGreater(_grey(board, FRAME_RATE, x=640 + 20 - 200), 200)

    def test_a_misspelt_setting_is_refused_with_its_place(self):
        with self.assertRaisesRegex(BakeError, "shot 1: bulb: .*'sqash'"):
            _read(f"[[shot]]\nseconds = 1\n{_CAMERA}\nbulb = {{ sqash = 2 }}")

    def test_every_storyboard_has_a_cue_and_lasts_12_to_25_seconds(self):
        for path in storyboard.paths():
            with self.subTest(path.name):
                self.assertTrue(path.with_suffix(".abc").is_file())
                self.assertTrue(12 <= storyboard.read(path).frame_count / FRAME_RATE <= 25)
