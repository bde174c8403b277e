"""Run with: cd tools && /usr/bin/python3 -m unittest baker.test_sound"""

import subprocess
import tempfile
import unittest

import numpy as np

from . import dsp, mp3, score, synth
from .project import ART

HEADER = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"


def decode(data):
    with tempfile.NamedTemporaryFile(suffix=".mp3") as file:
        file.write(data)
        file.flush()
        command = ["ffmpeg", "-v", "error", "-i", file.name, "-f", "f32le", "-"]
        return np.frombuffer(subprocess.run(command, capture_output=True, check=True).stdout, "<f4")


class SoundTest(unittest.TestCase):
    def test_a_loop_survives_encoding_to_its_very_edges(self):
        hum = 0.5 * np.cos(np.linspace(0, 2 * np.pi * 100, 30000, endpoint=False))
        np.testing.assert_allclose(decode(mp3.encode(hum, loop=True)), hum, atol=0.03)

    def test_a_looped_score_keeps_its_closing_rest_and_rings_on_into_its_start(self):
        music = score.render(HEADER + "V:1\nz4 | z2 c z |]\n", loop=True)
        self.assertEqual(len(music), 4 * dsp.RATE)
        self.assertGreater(np.abs(music[:2000]).max(), 1e-4)

    def test_faulty_scores_are_refused(self):
        for fault, voices in {
            "short bar": "V:1\nc4 | c3 | c4 | c4 |]\n",
            "missing bar": "V:1\nc4 | c4 |]\nV:2\nC4 |]\n",
            "misspelt setting": "V:1\n%%mix levle=-3\nc4 |]\n",
        }.items():
            with self.subTest(fault), self.assertRaises(score.ScoreError):
                score.render(HEADER + voices, loop=True)

    def test_every_effect_starts_at_once_and_ends_without_a_click(self):
        recipes = synth.load_recipes(ART / "sound")
        self.assertTrue(recipes)
        for name, recipe in recipes.items():
            with self.subTest(name):
                sound = synth.render(recipe)
                self.assertGreater(np.abs(sound[: dsp.samples(0.01)]).max(), 0.03 * np.abs(sound).max())
                next_sample = sound[0] if "loop" in recipe else 0
                steepest = np.abs(np.diff(sound[-500:])).max()
                self.assertLessEqual(abs(next_sample - sound[-1]), 1.5 * steepest)
