#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options are passed on; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/packages.sh"

install_packages "${GAME_PACKAGES[@]}"
if [ ! -f "$root/build/release/build.ninja" ]; then
    cmake -S "$root" --preset release -DTINDRAVEL_TESTS=OFF --log-level=WARNING >&2
fi
cmake --build "$root/build/release" --target tindravel tindravel-drive >&2
exec "$root/build/release/tindravel" "$@"
