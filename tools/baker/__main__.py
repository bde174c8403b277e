"""The command line."""

import argparse
import importlib
import sys
from pathlib import Path

from .project import ROOT, BakeError, Output

# Each stage is a module of this package with a function `bake(output: Output)`. They run in this order.
STAGES = {
    "pictures": "atlases, backgrounds, start-up pictures, particle settings and shapes",
    "font": "the bitmap font",
    "sound": "effects and music",
    "video": "the story videos",
}

# Commands with options of their own, and the modules whose `main(arguments)` runs them.
COMMANDS = {"preview": ".preview", "film": ".video.command"}


def bake(arguments: list[str]) -> None:
    parser = argparse.ArgumentParser(
        prog="tools/bake",
        description="Bakes the sources in art/. See also `tools/bake preview --help` and `tools/bake film --help`.",
        epilog="stages:\n" + "\n".join(f"  {name:10}{what}" for name, what in STAGES.items()),
        formatter_class=argparse.RawDescriptionHelpFormatter,
    )
    parser.add_argument("stages", nargs="*", metavar="STAGE", help="what to bake; everything if left out")
    parser.add_argument("--out", type=Path, default=ROOT, metavar="DIR", help="write here instead of into the project")
    options = parser.parse_args(arguments)
    for stage in options.stages:
        if stage not in STAGES:
            parser.error(f"there is no stage '{stage}'")

    for stage in options.stages or STAGES:
        output = Output(options.out)
        importlib.import_module(f".{stage}", __package__).bake(output)
        print(f"{stage}: {output.summary()}")


def main(arguments: list[str]) -> int:
    try:
        if arguments and arguments[0] in COMMANDS:
            importlib.import_module(COMMANDS[arguments[0]], __package__).main(arguments[1:])
        else:
            bake(arguments)
    except BakeError as error:
        print(f"bake: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
