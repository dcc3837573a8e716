#!/usr/bin/env bash
# Times the whole program on the level with the most cars and reports game seconds per wall second
# and peak memory. Usage: bench/RaceBench.sh [path/to/gridlight] [runs]
set -euo pipefail
binary=${1:-build/gridlight}
runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for run in $(seq 1 "$runs"); do
    rm -f "$work"/store.db*
    /usr/bin/time -v "$binary" --headless --race 47 --autopilot --seed 1 --until finish \
        --store "$work/store.db" --report "$work/report.json" 2> "$work/time.txt" > /dev/null
    python3 - "$work/report.json" "$work/time.txt" "$run" <<'PY'
import json, re, sys
report = json.load(open(sys.argv[1]))
timing = open(sys.argv[2]).read()
wall = re.search(r"Elapsed \(wall clock\) time.*: (?:(\d+):)?(\d+):([\d.]+)", timing)
wall_seconds = (int(wall.group(1) or 0) * 3600 + int(wall.group(2)) * 60 + float(wall.group(3)))
cpu = float(re.search(r"User time \(seconds\): ([\d.]+)", timing).group(1)) + float(
    re.search(r"System time \(seconds\): ([\d.]+)", timing).group(1))
peak_kb = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", timing).group(1))
game = report["gameSeconds"]
print(f"run {sys.argv[3]}: {report['result']} place {report['place']} of {len(report['cars'])}, "
      f"{game:.1f} game s in {wall_seconds:.2f} wall s (loop {report['wallSeconds']:.2f} s): "
      f"{game / wall_seconds:.0f} game s per wall s ({game / cpu:.0f} per CPU s), peak memory {peak_kb / 1024:.1f} MB")
PY
done
