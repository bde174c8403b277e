"""The video stage: the story videos, from the storyboards in art/video/. art/README.md describes their format."""

from ..project import Output, in_parallel
from . import film, storyboard


def bake(output: Output) -> None:
    paths = storyboard.paths()
    for path, data in zip(paths, in_parallel(film.encode, paths)):
        output.write(film.destination(path), data)
