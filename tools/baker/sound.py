"""The sound stage: effects from art/sound/ and looping music from art/music/."""

from pathlib import Path

from . import dsp, mp3, score, synth
from .project import ART, BakeError, Output, in_parallel


def _bake_effect(named_recipe: tuple[str, dict]) -> bytes:
    name, recipe = named_recipe
    try:
        return mp3.encode(synth.render(recipe), loop="loop" in recipe)
    except (KeyError, TypeError, ValueError, BakeError) as error:
        raise BakeError(f"effect {name}: {error!r}") from error


def _bake_music(path: Path) -> bytes:
    data = dsp.encoded_at(
        score.render_file(path, loop=True),
        score.LOUDNESS,
        score.HIGHEST_TRUE_PEAK,
        lambda music: mp3.encode(music, loop=True),
        mp3.decode,
        loop=True,
    )
    if data is None:
        raise BakeError(f"{path.name}: a true peak passes {score.HIGHEST_TRUE_PEAK} dBTP once encoded")
    return data


def bake(output: Output) -> None:
    recipes = synth.load_recipes(ART / "sound")
    for name, data in zip(recipes, in_parallel(_bake_effect, recipes.items())):
        output.write(f"assets/audio/fx/{name}.mp3", data)

    scores = sorted((ART / "music").glob("*.abc"))
    for path, data in zip(scores, in_parallel(_bake_music, scores)):
        output.write(f"assets/audio/soundtrack/{path.stem}.mp3", data)
