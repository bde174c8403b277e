"""Run with: cd tools && /usr/bin/python3 -m unittest baker.test_sound"""

import unittest

import numpy as np

from . import dsp, mp3, score, synth
from .project import ART

HEADER = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.recipes = synth.load_recipes(ART / "sound")
        cls.effects = {name: synth.render(recipe) for name, recipe in cls.recipes.items()}

    def test_a_loop_survives_encoding_to_its_very_edges(self):
        hum = 0.5 * np.cos(np.linspace(0, 2 * np.pi * 100, 30000, endpoint=False))
        np.testing.assert_allclose(mp3.decode(mp3.encode(hum, loop=True), 1)[:, 0], hum, atol=0.03)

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

    def test_a_mastered_loop_is_as_loud_as_asked_and_ducks_smoothly_round_its_join(self):
        time = np.arange(3 * dsp.RATE) / dsp.RATE
        hum = np.column_stack([np.sin(2 * np.pi * 220 * time)] * 2) * 0.1
        hum[-200:] *= 20  # A burst just before the join, which the limiter must lean into across it.
        mastered = dsp.mastered(hum, -16, -2, loop=True)
        self.assertAlmostEqual(dsp.loudness(mastered), -16, delta=0.05)
        self.assertLessEqual(dsp.true_peak(mastered), -2 + 0.01)
        gain = mastered[:, 0] / np.where(np.abs(hum[:, 0]) > 0.05, hum[:, 0], np.nan)
        first, last = np.nanmean(gain[:300]), np.nanmean(gain[-400:-300])
        self.assertLess(first, 0.9 * np.nanmedian(gain))
        self.assertAlmostEqual(first / last, 1, delta=0.05)

    def test_what_an_encoder_takes_away_and_overshoots_is_mended_before_the_file_is_kept(self):
        time = np.arange(4 * dsp.RATE) / dsp.RATE
        sound = dsp.mastered(np.column_stack([np.sin(2 * np.pi * 330 * time)] * 2) * 0.1, -16, -2)
        spot = slice(dsp.samples(2), dsp.samples(2.01))

        def lossy(signal):  # 0.5 dB quieter throughout, and a spot that rings 16 dB over what went in.
            heard = signal * dsp.amplitude(-0.5)
            heard[spot] *= dsp.amplitude(16)
            return heard

        heard = dsp.encoded_at(sound, -16, -1, lossy, lambda heard: heard)
        self.assertAlmostEqual(dsp.loudness(heard), -16, delta=0.1)
        self.assertLessEqual(dsp.true_peak(heard), -1)

    def test_every_effect_lies_within_6_db_of_the_median_and_the_players_own_above_it(self):
        bursts = {name: dsp.burst_loudness(np.column_stack([sound] * 2)) for name, sound in self.effects.items()}
        median = np.median(list(bursts.values()))
        for name, burst in bursts.items():
            with self.subTest(name):
                self.assertLessEqual(abs(burst - median), 6)
        for name in ("tocco", "lancio"):
            self.assertGreaterEqual(bursts[name], median, name)

    def test_every_effect_starts_at_once_and_ends_without_a_click(self):
        self.assertTrue(self.recipes)
        for name, recipe in self.recipes.items():
            with self.subTest(name):
                sound = self.effects[name]
                self.assertGreater(np.abs(sound[: dsp.samples(0.01)]).max(), 0.03 * np.abs(sound).max())
                next_sample = sound[0] if "loop" in recipe else 0
                steepest = np.abs(np.diff(sound[-500:])).max()
                self.assertLessEqual(abs(next_sample - sound[-1]), 1.5 * steepest)
