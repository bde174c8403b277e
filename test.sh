#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#   ./test.sh [release|sanitize] [options for ctest]
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

preset=release
if [[ ${1:-} == release || ${1:-} == sanitize ]]; then
    preset=$1
    shift
fi

install_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BAKER_PACKAGES[@]}"
cmake --preset "$preset" -DTINDRAVEL_TESTS=ON -DTINDRAVEL_WERROR="${CI:-OFF}" --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
