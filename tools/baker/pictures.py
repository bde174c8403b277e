"""The stage that bakes atlases and whole pictures, and copies the data files that go with them."""

from collections import defaultdict

from .atlas import PAGES, SHEETS, SPLITS, build_sheet
from .pixels import Sprite, bleed, encode_jpeg, encode_png, piece_names, trim
from .project import ART, SETS, BakeError, Output, in_parallel
from .recipe import Recipe, Sequence, WholeFile, read_recipe, recipe_paths
from .render import Shot, render, render_overscanned

# Sources that the game reads as they are, and the folders they go to.
COPIED = {"particles/*.xml": "assets/builtin/particles", "bodies/*.json": "assets/jsonBody"}


def bake(output: Output) -> None:
    bake_recipes([read_recipe(path) for path in recipe_paths()], output)
    for pattern, folder in COPIED.items():
        for source in sorted(ART.glob(pattern)):
            output.write(f"{folder}/{source.name}", source.read_bytes())


def bake_recipes(recipes: list[Recipe], output: Output) -> None:
    sequences = [sequence for recipe in recipes for sequence in recipe.sequences]
    _check_unique(sequences)
    for picture_set in SETS:
        _bake_atlases(sequences, picture_set, output)

    files = [file for recipe in recipes for file in recipe.files]
    for file, data in zip(files, in_parallel(_encode_file, files)):
        output.write(file.path, data)


def _check_unique(sequences: list[Sequence]) -> None:
    owners = {}
    for sequence in sequences:
        for atlas in sequence.atlases:
            for name in sequence.names:
                owner = owners.setdefault((atlas, name), sequence)
                if owner is not sequence:
                    raise BakeError(f"{owner.source.stem} and {sequence.source.stem} both give '{name}' in {atlas}")


def _bake_atlases(sequences: list[Sequence], picture_set: str, output: Output) -> None:
    frames = [(sequence, name, shot) for sequence in sequences for name, shot in sequence.shots(picture_set).items()]
    sprites = in_parallel(_sprite, [(shot, sequence.trim) for sequence, _, shot in frames])

    sheets = defaultdict(lambda: defaultdict(dict))
    for (sequence, name, _), sprite in zip(frames, sprites):
        for atlas in sequence.atlases:
            sheets[SHEETS[atlas]][atlas][name] = sprite
    for page, (atlas, sheet, names) in PAGES.items():
        whole = sheets.get(SHEETS[atlas], {}).get(atlas)
        if whole is None:
            continue
        if missing := [name for name in names if name not in whole]:
            raise BakeError(f"the page {page} asks for '{missing[0]}', which {atlas} has not")
        sheets[sheet][page] = {name: whole[name] for name in names}

    jobs = [(sheet, atlases, SPLITS.get(sheet, {})) for sheet, atlases in sheets.items()]
    for sheet_pieces, descriptions in in_parallel(_build_sheet, jobs):
        for sheet, pieces in sheet_pieces.items():
            names = piece_names(f"assets/graphics/{picture_set}/{sheet}", len(pieces))
            for name, piece in zip(names, pieces):
                output.write(name, piece)
            # The game stacks every piece that follows on, so those left from a taller sheet must go.
            output.remove_others(names[0].removesuffix(".png") + ".*.png", names)
        for atlas, description in descriptions.items():
            output.write(f"assets/builtin/{picture_set}/{atlas}.xml", description)


def _sprite(job: tuple[Shot, bool]) -> Sprite:
    shot, trimmed = job
    return trim(render(shot)) if trimmed else Sprite(render(shot), (0, 0), shot.size)


def _build_sheet(job: tuple[str, dict, dict]) -> tuple[dict[str, list[bytes]], dict[str, bytes]]:
    return build_sheet(*job)


def _encode_file(file: WholeFile) -> bytes:
    if file.path.endswith(".jpg"):
        return encode_jpeg(render_overscanned(file.shot), file.quality)
    return encode_png(bleed(render(file.shot)))
