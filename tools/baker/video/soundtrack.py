"""A video's sound: its cue, and the effects that its shots call for."""

import numpy as np

from .. import dsp, score, synth
from ..project import ART, BakeError
from .storyboard import FOLDER, Storyboard
from .timing import FRAME_RATE

_FADE_OUT = 0.6


def mix(board: Storyboard) -> np.ndarray:
    """A stereo signal exactly as long as the picture, as loud as the game's music."""
    recipes = synth.load_recipes(ART / "sound") | synth.load_recipes(FOLDER / "sounds")

    def effect(name: str, gain: float = 0, pan: float = 0) -> np.ndarray:
        if name not in recipes:
            raise BakeError(f"{board.path.name}: there is no sound '{name}'")
        return dsp.stereo(synth.render(recipes[name]) * dsp.amplitude(gain + 3), pan)

    length = dsp.samples(board.frame_count / FRAME_RATE)
    parts = [(0, np.zeros((length, 2))), (0, score.render_file(board.path.with_suffix(".abc")))]
    for shot in board.shots:
        parts += [(shot.first_frame / FRAME_RATE + time, effect(*cue)) for time, *cue in shot.sounds]
    sound = dsp.fade(dsp.mix(parts)[:length], 0.005, _FADE_OUT)
    return dsp.mastered(sound, score.LOUDNESS, score.TRUE_PEAK)
