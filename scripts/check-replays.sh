#!/bin/sh
# Races the bot over the ladder and runs each race's kept replay again: the replay's report must equal
# the race's apart from the timing and coin fields, pay nothing, and leave the profile and the kept
# replays as they were.
#   scripts/check-replays.sh [PROGRAM] [RACES] [--drawn]
# RACES seeded races spread over the 50 levels (default 50); --drawn replays each one offscreen too
# (small surface; minutes a race on a software renderer).
set -eu
program=${1:-build/gridlight}
races=${2:-50}
drawn=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
i=0
while [ "$i" -lt "$races" ]; do
    level=$(( (i * 50 / races) % 50 ))
    seed=$(( i + 1 ))
    run="$work/$i"
    mkdir -p "$run"
    store="$run/settings.db"
    "$program" --headless --race "$level" --autopilot --seed "$seed" --until finish --max-seconds 900 \
        --store "$store" --report "$run/race.json" >/dev/null 2>"$run/race.err"
    "$program" --dump-store --store "$store" >"$run/before.json"
    cp "$run/replays/last.glreplay" "$run/kept.glreplay"
    "$program" --headless --replay "$run/replays/last.glreplay" --until finish --max-seconds 900 \
        --store "$store" --report "$run/replay.json" >/dev/null 2>"$run/replay.err"
    reports="$run/replay.json"
    if [ "$drawn" = "--drawn" ]; then
        "$program" --offscreen --size 160x90 --replay "$run/replays/last.glreplay" --until finish \
            --max-seconds 900 --store "$store" --report "$run/drawn.json" >/dev/null 2>"$run/drawn.err"
        reports="$reports $run/drawn.json"
    fi
    "$program" --dump-store --store "$store" >"$run/after.json"
    verdict=$(python3 - "$run" "$level" $reports <<'PY'
import json, os, sys
run, level, reports = sys.argv[1], sys.argv[2], sys.argv[3:]
skip = {"frames", "gameSeconds", "frameSeconds", "wallSeconds", "physicsSteps", "coinsBefore", "coinsAfter", "payoutKept",
        "drawing"}
race = json.load(open(os.path.join(run, "race.json")))
problems = []
for path in reports:
    replay = json.load(open(path))
    diff = [k for k in set(race) | set(replay) if k not in skip and race.get(k) != replay.get(k)]
    if diff:
        problems.append(os.path.basename(path) + " differs in " + ",".join(sorted(diff)))
    if replay.get("coinsAfter") != replay.get("coinsBefore"):
        problems.append(os.path.basename(path) + " paid")
if open(os.path.join(run, "before.json")).read() != open(os.path.join(run, "after.json")).read():
    problems.append("the profile changed")
if open(os.path.join(run, "kept.glreplay"), "rb").read() != open(os.path.join(run, "replays", "last.glreplay"), "rb").read():
    problems.append("the kept replay changed")
size = os.path.getsize(os.path.join(run, "kept.glreplay"))
kb_min = size / 1024 / (race["gameSeconds"] / 60)
print("level %2s %-4s place %2s %6.1f s %6d bytes %5.2f KB/min %s" % (
    level, race["result"], race["place"], race["gameSeconds"], size, kb_min,
    "; ".join(problems) if problems else "same"))
PY
)
    echo "$verdict"
    case "$verdict" in *same) ;; *) failures=$((failures + 1)) ;; esac
    i=$((i + 1))
done
echo "$races races, $failures failed"
[ "$failures" -eq 0 ]
