#!/usr/bin/env bash
# Makes the README's screenshots from drawn runs of the game (--offscreen --screenshot): a race from the
# chase camera, the garage behind the main menu, the race HUD with the pause panel open, and a race with
# the developer overlay and all its world marks just after the start (at the window's size, where the
# panel leaves room for the race).
# Usage: scripts/make-screenshots.sh [path/to/gridlight]   (writes docs/screenshots/*.png)
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/gridlight}
out=docs/screenshots
size=640x360
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

shoot() { # name, then the run's flags
    local name=$1
    shift
    rm -f "$work"/store.db*
    "$binary" --offscreen --size "$size" --store "$work/store.db" --screenshot "$out/$name.png" "$@" > /dev/null
    echo "$out/$name.png: $(stat -c %s "$out/$name.png") bytes"
}

shoot race --race 47 --autopilot --seed 1 --max-seconds 12
shoot garage --seed 1 --max-seconds 5.2
printf '@8 tap RaceUI/IngamePanel/Button_Pause\n' > "$work/pause.txt"
shoot hud-panel --race 0 --autopilot --seed 1 --script "$work/pause.txt" --max-seconds 8.6
size=1280x720 shoot overlay --race 5 --autopilot --seed 7 --max-seconds 5.5 --overlay all
