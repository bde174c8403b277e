#!/usr/bin/env bash
# Starts the real program in a window, wins level 1 with the mouse and finds the win in the saved file.
#   xvfb-run real-window.sh GAME
set -euo pipefail
data=$(mktemp -d)
save=$data/storage/Tindravel/gameState.xml
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 "$1" --screen 800x480 --data-dir "$data" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$data"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name Tindravel)
xdotool windowfocus "$window"

mouse() { xdotool mousemove --window "$window" "$@"; }
click() { mouse "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1; }

# A busy machine may be slow to show the next screen, so each step is repeated until the save proves it.
until_saved() {
    local pattern=$1
    shift
    for _ in $(seq 40); do
        "$@"
        sleep 1
        if grep -qs "$pattern" "$save"; then return; fi
        kill -0 $game
    done
    echo "never saved: $pattern" >&2
    exit 1
}

choose_first_level() {
    click 135 395 # Skips the video; then the first chapter's porthole.
    sleep 2
    click 135 135 # The first card.
}

fling_upwards() {
    click 720 110 # Skips the video; after a lost try, plays again.
    sleep 2
    mouse 400 240 mousedown 1
    for y in $(seq 246 6 470); do mouse 400 "$y" sleep 0.03; done
    xdotool mouseup 1
    sleep 2
}

until_saved '<video0 available="true"' click 628 80
until_saved '<video1 available="true"' choose_first_level
until_saved 'collectable="[0-3]">[1-9]' fling_upwards

kill -TERM $game
wait $game
