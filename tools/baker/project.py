"""What every stage shares: where things are, writing results, the cache and the worker pool."""

import hashlib
import os
from collections.abc import Callable, Iterable
from concurrent.futures import ProcessPoolExecutor
from multiprocessing import get_context
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "art"
CACHE = ROOT / "build" / "bake-cache"

# The picture sets and their scale factors.
SETS = {"ld": 1, "sd": 2, "hd": 3}

WORKERS = 3


class BakeError(Exception):
    """A fault in the sources, worded for the artist."""


class Output:
    """The folder that a stage writes to. A file that already has the right bytes is left untouched."""

    def __init__(self, root: Path):
        self.root = root
        self._files = 0
        self._changed = 0
        self._bytes = 0

    def write(self, path: str, data: bytes) -> None:
        target = self.root / path
        self._files += 1
        self._bytes += len(data)
        if not target.is_file() or target.read_bytes() != data:
            self._changed += 1
            write_whole(target, data)

    def remove_others(self, pattern: str, kept: list[str]) -> None:
        """Removes the files that match `pattern` but for those kept."""
        for path in self.root.glob(pattern):
            if path.relative_to(self.root).as_posix() not in kept:
                path.unlink()
                self._changed += 1

    def summary(self) -> str:
        return f"{self._files} files, {self._bytes / 1e6:.1f} MB, {self._changed} rewritten"


def write_whole(path: Path, data: bytes) -> None:
    """Writes a file so that an interrupted bake never leaves half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


def cached(inputs: Iterable[bytes], make: Callable[[], bytes]) -> bytes:
    """Returns what `make` gives, calling it only if these inputs have not been seen before."""
    key = hashlib.sha256(b"".join(hashlib.sha256(part).digest() for part in inputs)).hexdigest()
    path = CACHE / key[:2] / key[2:]
    if path.is_file():
        return path.read_bytes()
    data = make()
    write_whole(path, data)
    return data


def in_parallel(function: Callable, items: Iterable) -> list:
    """Maps a module-level function over picklable items, keeping their order."""
    # Workers come from a fresh process: the SVG renderer's threads do not survive a fork.
    with ProcessPoolExecutor(WORKERS, mp_context=get_context("forkserver")) as pool:
        return list(pool.map(function, items))
